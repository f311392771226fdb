#pragma once

#include <string>
#include <string_view>

#include "framework/text_format.h"

namespace framework {

// Small operations on text. All are safe on any thread.
struct StringHelper {
    template <class... Args>
    static std::string Format(std::string_view format, const Args&... args) {
        return FormatText(format, args...);
    }

    static std::string Append(std::string_view first, std::string_view second);
    // `src` without the characters of `removeChars`, and with its Latin, Greek, Cyrillic and Armenian capitals lowered.
    static std::string ToLowerAndRemove(std::string_view src, std::u32string_view removeChars);
    // One character of the above.
    static char32_t ToLower(char32_t character);
};

}  // namespace framework
