#pragma once

#include <array>
#include <string_view>

namespace super_calculator {

// The units of amounts from 10^16 on. Each pattern serves 26 limb counts, its letter running through the alphabet.
struct DefineBigNumberUnit {
    static constexpr std::array<std::string_view, 24> Units = {
        "aa",  "AA",  "aaa", "AAA", "$aa", "$AA", "$$a", "$$A", "@aa", "@AA", "@@a", "@@A",
        "#aa", "#AA", "##a", "##A", "&aa", "&AA", "&&a", "&&A", "%aa", "%AA", "%%a", "%%A",
    };
};

}  // namespace super_calculator
