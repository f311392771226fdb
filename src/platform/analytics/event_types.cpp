/*
 * Finds a step's name by position, so NAMES must keep the order of GuideStep; a number outside it
 * throws.
 */
#include "platform/analytics/event_types.h"

#include <array>

namespace sdk {

const char* NameOf(GuideStep step) {
    static constexpr std::array NAMES = {
        "None",        "EnterMain", "OnGameStartClick", "GameEnd", "DisplayGameOverUI", "OnThirdGoldClick",
        "OnBackClick", "Default"};
    return NAMES.at(static_cast<int>(step));
}

}  // namespace sdk
