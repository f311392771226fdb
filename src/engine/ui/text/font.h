#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/assets/asset.h"

namespace engine {

// A typeface: its file, and how much closer certain pairs of letters stand.
class Font : public Asset {
public:
    // The built-in resource that every text is set in.
    static constexpr std::string_view ADDRESS = "fonts/main";

    struct KerningPair {
        uint16_t left = 0;
        uint16_t right = 0;
        // Added to the advance of the left one, in font sizes.
        float change = 0;
    };

    float Kerning(char32_t left, char32_t right) const;
    void Describe(Fields& fields) override;

    Bytes file;
    // Sorted by left, then by right.
    std::vector<KerningPair> kerning;
};

}  // namespace engine
