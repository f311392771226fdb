#pragma once

#include <fmt/core.h>

#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

namespace engine {

// `Exception` marks an exception that escaped a hook, routine or callback. Tests and the driver fail on it.
enum class LogLevel { Info, Warning, Error, Exception };

// Writes one line to standard error and to every listener. Safe on any thread.
void Log(LogLevel level, std::string_view text);

template <class... Args>
void LogInfo(fmt::format_string<Args...> format, Args&&... args) {
    Log(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
    Log(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
    Log(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

// A text from outside the game as the log may quote it: whole when it is short, and otherwise its start and how long
// it was. A server may answer with megabytes.
std::string LogExcerpt(std::string_view text);
constexpr size_t LOG_EXCERPT_CHARACTERS = 300;

// Hears every log line for as long as it lives, on the thread that logged it.
class LogListener {
public:
    using Callback = std::function<void(LogLevel, std::string_view)>;

    explicit LogListener(Callback callback);
    ~LogListener();
    LogListener(const LogListener&) = delete;
    LogListener& operator=(const LogListener&) = delete;

private:
    Callback _callback;
};

// Logs the exception that is being handled; `where` says what was running.
void LogCurrentException(std::string_view where);

// Runs foreign code so that an exception ends only that call.
template <class Function>
void Guarded(std::string_view where, Function&& function) {
    try {
        std::forward<Function>(function)();
    } catch (...) {
        LogCurrentException(where);
    }
}

}  // namespace engine
