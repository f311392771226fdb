#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Text is UTF-8 throughout, and nothing here depends on the locale.
namespace engine {

// A malformed byte decodes as U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);
size_t CountCharacters(std::string_view text);
// The start of the text, `count` characters long or the whole text if shorter.
std::string_view FirstCharacters(std::string_view text, size_t count);

// Only the ASCII letters change.
std::string ToLower(std::string_view text);
std::string_view Trim(std::string_view text);
// Keeps empty pieces, so the result has one more entry than the text has separators.
std::vector<std::string_view> Split(std::string_view text, char separator);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

// The whole text, blanks around it aside, must be the number.
std::optional<int> ParseInt(std::string_view text);
std::optional<int64_t> ParseInt64(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

}  // namespace engine
