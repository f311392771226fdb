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
    // Of the panels that are shown under the node, in screen pixels.
    static std::vector<engine::Rect> ShownUnder(const engine::Node& root);
};

}  // namespace game
