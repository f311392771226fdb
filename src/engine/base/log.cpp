/*
 * Writes each line to standard error and passes it to the registered listeners, all under one
 * lock, so lines from different threads do not mix. A LogListener registers the address of its own
 * callback, which is why it cannot be copied.
 */
#include "engine/base/log.h"

#include <cstdio>
#include <mutex>
#include <vector>

#include "engine/base/log_mute.h"
#include "engine/base/strings.h"

namespace engine {
namespace {

// Recursive, because a listener may itself log.
std::recursive_mutex logMutex;
std::vector<const LogListener::Callback*> listeners;
bool isMuted = false;

std::string_view Label(LogLevel level) {
    // The order must match LogLevel, whose value is the index.
    constexpr std::string_view LABELS[] = {"info", "warning", "error", "exception"};
    return LABELS[static_cast<int>(level)];
}

}  // namespace

void Log(LogLevel level, std::string_view text) {
    const std::lock_guard lock(logMutex);
    const std::string line = fmt::format("[{}] {}\n", Label(level), text);
    if (!isMuted || level == LogLevel::Exception) std::fwrite(line.data(), 1, line.size(), stderr);
    // An index is used because a callback may add a listener, and the growing vector would
    // invalidate iterators.
    for (size_t i = 0; i < listeners.size(); ++i) (*listeners[i])(level, text);
}

void SetLogMuted(bool muted) {
    const std::lock_guard lock(logMutex);
    isMuted = muted;
}

std::string LogExcerpt(std::string_view text) {
    const std::string_view start = FirstCharacters(text, LOG_EXCERPT_CHARACTERS);
    if (start.size() == text.size()) return std::string(text);
    return fmt::format("{}… ({} bytes)", start, text.size());
}

LogListener::LogListener(Callback callback) : _callback(std::move(callback)) {
    const std::lock_guard lock(logMutex);
    listeners.push_back(&_callback);
}

LogListener::~LogListener() {
    // Taking the lock also waits for a Log on another thread to finish, so the callback is not
    // destroyed while it runs there.
    const std::lock_guard lock(logMutex);
    std::erase(listeners, &_callback);
}

void LogCurrentException(std::string_view where) {
    try {
        // Rethrowing recovers the type of the current exception. Outside a handler there is none,
        // and this would end the program.
        throw;
    } catch (const std::exception& error) {
        Log(LogLevel::Exception, fmt::format("{}: {}", where, error.what()));
    } catch (...) {
        Log(LogLevel::Exception, fmt::format("{}: unknown exception", where));
    }
}

}  // namespace engine
