#pragma once

#include <string>

#include "framework/date_time.h"

namespace game {

// A message for the push service to show while the game is in the background. The time is local.
struct LocalNotification {
    int group = 0;
    std::string title;
    std::string message;
    framework::DateTime time;
};

}  // namespace game
