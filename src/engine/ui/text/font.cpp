/*
 * Describes a typeface's data and finds kerning by binary search.
 */
#include "engine/ui/text/font.h"

#include <algorithm>

#include "engine/assets/fields.h"

namespace engine {

float Font::Kerning(char32_t left, char32_t right) const {
    // Pairs are widened instead of narrowing the arguments, so a character above 0xFFFF cannot
    // match a wrong pair.
    const auto key = [](const KerningPair& pair) { return std::pair<char32_t, char32_t>(pair.left, pair.right); };
    const auto found = std::ranges::lower_bound(kerning, std::pair(left, right), {}, key);
    return found != kerning.end() && key(*found) == std::pair(left, right) ? found->change : 0;
}

void Font::Describe(Fields& fields) {
    fields.Raw("file", file);
    fields.Raw("kerning", kerning);
}

}  // namespace engine
