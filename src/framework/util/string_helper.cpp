#include "framework/util/string_helper.h"

#include "engine/base/strings.h"

namespace framework {

namespace {

// A run of capitals whose small letters follow in the same order.
struct Capitals {
    char32_t first;
    char32_t last;
    char32_t firstSmall;
};

constexpr Capitals CAPITALS[] = {{U'A', U'Z', U'a'}, {U'À', U'Ö', U'à'}, {U'Ø', U'Þ', U'ø'},   {U'Α', U'Ω', U'α'},
                                 {U'Ѐ', U'Џ', U'ѐ'}, {U'А', U'Я', U'а'}, {U'Ａ', U'Ｚ', U'ａ'}};

}  // namespace

std::string StringHelper::Append(std::string_view first, std::string_view second) {
    return std::string(first).append(second);
}

std::string StringHelper::ToLowerAndRemove(std::string_view src, std::u32string_view removeChars) {
    std::u32string kept;
    for (const char32_t character : engine::DecodeUtf8(src)) {
        if (removeChars.find(character) == std::u32string_view::npos) kept += ToLower(character);
    }
    return engine::EncodeUtf8(kept);
}

char32_t StringHelper::ToLower(char32_t character) {
    for (const Capitals& run : CAPITALS) {
        if (character >= run.first && character <= run.last) return character - run.first + run.firstSmall;
    }
    return character;
}

}  // namespace framework
