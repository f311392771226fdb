/*
 * Names the enums by indexing tables laid out in enumerator order, so a new enumerator needs its
 * name at the same place.
 */
#include "platform/ads/ad_types.h"

#include <array>

namespace sdk {

const char* NameOf(AdsPosType pos) {
    static constexpr std::array NAMES = {"None", "Pos0", "Pos1", "Pos2", "Pos3", "Pos4", "Max"};
    // None is -1, so None reads entry 0 and Pos0 entry 1.
    return NAMES.at(static_cast<int>(pos) - static_cast<int>(AdsPosType::None));
}

const char* NameOf(AdsType type) {
    static constexpr std::array NAMES = {"None", "FullScreen", "Reward", "Max"};
    return NAMES.at(static_cast<int>(type));
}

const char* NameOf(AdsPlayResult result) {
    static constexpr std::array NAMES = {"IdError",  "NotInitialized", "Show", "Click",  "Close",
                                         "Complete", "Error",          "Skip", "Reward", "AllDone"};
    return NAMES.at(static_cast<int>(result));
}

}  // namespace sdk
