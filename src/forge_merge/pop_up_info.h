#pragma once

#include <string>

namespace game {

// One announcement of the unlock pop-up. Its parameter "infos" is a std::vector of these.
struct PopUpInfo {
    // The values of `type`, and of the parameter "displayType".
    static constexpr int SKIN = 0;
    static constexpr int WEAPON = 1;
    static constexpr int BUFF_BOX = 2;

    // A character, a blade or an item.
    int id = 0;
    int type = SKIN;
    // The window that hears the player's answer.
    std::string uiName;
};

}  // namespace game
