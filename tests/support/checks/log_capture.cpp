/*
 * Gathers log lines through a listener and answers questions about them under one mutex.
 * Exceptions are kept apart from the rest: Clear() spares them, and those not fetched with
 * TakeExceptions() fail the test at the end.
 */
#include "support/checks/log_capture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace test {

using engine::LogLevel;

// The listener is the last member, so it starts after the mutex and the list it uses and stops
// before they go. The text is copied, since the view needn't outlive the call.
LogCapture::LogCapture()
    : _listener([this](LogLevel level, std::string_view text) {
          const std::lock_guard lock(_mutex);
          _lines.push_back({level, std::string(text)});
      }) {}

LogCapture::~LogCapture() {
    for (const std::string& text : TakeExceptions()) ADD_FAILURE() << "escaped exception: " << text;
}

bool LogCapture::Contains(std::string_view text) const {
    const std::lock_guard lock(_mutex);
    return std::ranges::any_of(_lines, [&](const Line& line) { return line.text.find(text) != std::string::npos; });
}

std::vector<std::string> LogCapture::Errors() const {
    return TextsAt(LogLevel::Error);
}

std::vector<std::string> LogCapture::LinesStartingWith(std::string_view start) const {
    const std::lock_guard lock(_mutex);
    std::vector<std::string> texts;
    for (const Line& line : _lines) {
        if (line.text.starts_with(start)) texts.push_back(line.text);
    }
    return texts;
}

// TextsAt() takes the mutex itself and the mutex is not recursive, so locking before that call
// would deadlock.
std::vector<std::string> LogCapture::TakeExceptions() {
    std::vector<std::string> texts = TextsAt(LogLevel::Exception);
    const std::lock_guard lock(_mutex);
    std::erase_if(_lines, [](const Line& line) { return line.level == LogLevel::Exception; });
    return texts;
}

void LogCapture::Clear() {
    const std::lock_guard lock(_mutex);
    std::erase_if(_lines, [](const Line& line) { return line.level != LogLevel::Exception; });
}

std::vector<std::string> LogCapture::TextsAt(LogLevel level) const {
    const std::lock_guard lock(_mutex);
    std::vector<std::string> texts;
    for (const Line& line : _lines) {
        if (line.level == level) texts.push_back(line.text);
    }
    return texts;
}

}  // namespace test
