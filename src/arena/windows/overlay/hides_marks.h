#pragma once

#include <vector>

#include "engine/base/maths.h"
#include "engine/scene/component.h"

namespace game {

// On a panel of a match's window that is drawn over the player overlay: a rival's label or taunt that would fall under
// the panel is hidden while it would, so that neither the panel nor the name is half covered. The panel counts while
// it is shown.
class HidesMarks : public engine::Component {
public:
    // Of the panels that are shown now, in screen pixels, in place of what `shown` held.
    static void Shown(std::vector<engine::Rect>& shown);

private:
    // Each panel makes itself known once, so that the overlay need not search every window for them in every tick.
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace game
