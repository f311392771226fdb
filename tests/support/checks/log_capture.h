#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/log.h"

namespace test {

// Collects the log while it lives. It fails the test if an exception escaped that the test did not take.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();

    bool Contains(std::string_view text) const;
    std::vector<std::string> Errors() const;
    // The lines of any level that begin so.
    std::vector<std::string> LinesStartingWith(std::string_view start) const;
    // Hands over the escaped exceptions so far, for a test that provokes them.
    std::vector<std::string> TakeExceptions();
    void Clear();

private:
    struct Line {
        engine::LogLevel level;
        std::string text;
    };

    std::vector<std::string> TextsAt(engine::LogLevel level) const;

    mutable std::mutex _mutex;
    std::vector<Line> _lines;
    engine::LogListener _listener;
};

}  // namespace test
