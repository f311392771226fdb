#pragma once

#include <string_view>

#include "framework/text_format.h"

namespace framework {

enum class ELoggerLevel { Log, Warning, Error, Max };

// The game's diagnostics, with the placeholders of FormatText. It is silent until the build settings switch it on.
// Main thread only.
class CLogger {
public:
    // Off also keeps the engine's own lines out of the terminal.
    static void SetEnable(bool enable);

    template <class... Args>
    static void Log(ELoggerLevel level, std::string_view format, const Args&... args) {
        if (IsEnabled()) Write(level, FormatText(format, args...));
    }

    // These three write whether or not the logger is on.
    template <class... Args>
    static void LogFormat(std::string_view format, const Args&... args) {
        Write(ELoggerLevel::Log, FormatText(format, args...));
    }

    template <class... Args>
    static void LogWarningFormat(std::string_view format, const Args&... args) {
        Write(ELoggerLevel::Warning, FormatText(format, args...));
    }

    template <class... Args>
    static void LogErrorFormat(std::string_view format, const Args&... args) {
        Write(ELoggerLevel::Error, FormatText(format, args...));
    }

private:
    static bool IsEnabled();
    static void Write(ELoggerLevel level, std::string_view text);
};

}  // namespace framework
