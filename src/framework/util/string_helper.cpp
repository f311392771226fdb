#include "framework/util/string_helper.h"

#include "engine/base/strings.h"

namespace framework {

namespace {

// Capitals whose small letters lie `offset` further on, in the same order.
struct ShiftedCapitals {
    char32_t first;
    char32_t last;
    char32_t offset;
};

constexpr ShiftedCapitals SHIFTED[] = {
    {U'A', U'Z', 32},           {U'\u00C0', U'\u00D6', 32}, {U'\u00D8', U'\u00DE', 32}, {U'\u0386', U'\u0386', 38},
    {U'\u0388', U'\u038A', 37}, {U'\u038C', U'\u038C', 64}, {U'\u038E', U'\u038F', 63}, {U'\u0391', U'\u03A1', 32},
    {U'\u03A3', U'\u03AB', 32}, {U'\u0400', U'\u040F', 80}, {U'\u0410', U'\u042F', 32}, {U'\u0531', U'\u0556', 48},
    {U'\uFF21', U'\uFF3A', 32}};

// Runs in which capital and small letter take turns, the capital at the start of each pair.
struct PairedCapitals {
    char32_t first;
    char32_t last;
};

constexpr PairedCapitals PAIRED[] = {
    {U'\u0100', U'\u012F'}, {U'\u0132', U'\u0137'}, {U'\u0139', U'\u0148'}, {U'\u014A', U'\u0177'},
    {U'\u0179', U'\u017E'}, {U'\u01CD', U'\u01DC'}, {U'\u01DE', U'\u01EF'}, {U'\u01F8', U'\u021F'},
    {U'\u0222', U'\u0233'}, {U'\u0246', U'\u024F'}, {U'\u0460', U'\u0481'}, {U'\u048A', U'\u04BF'},
    {U'\u04C1', U'\u04CE'}, {U'\u04D0', U'\u052F'}, {U'\u1E00', U'\u1E95'}, {U'\u1EA0', U'\u1EFF'}};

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
    for (const ShiftedCapitals& run : SHIFTED) {
        if (character >= run.first && character <= run.last) return character + run.offset;
    }
    for (const PairedCapitals& run : PAIRED) {
        const bool isCapital = (character - run.first) % 2 == 0;
        if (character >= run.first && character <= run.last) return isCapital ? character + 1 : character;
    }
    if (character == U'\u0130') return U'i';
    if (character == U'\u0178') return U'\u00FF';
    return character;
}

}  // namespace framework
