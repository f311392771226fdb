#pragma once

#include "platform/analytics/event_types.h"

namespace game {

// Follows a new player through the first match: one who stands at `from` moves on to `to`, and analytics hears of it.
// For anybody else it does nothing.
void AdvanceFirstMatchGuide(sdk::GuideStep from, sdk::GuideStep to);

}  // namespace game
