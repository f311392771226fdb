#include "arena/windows/overlay/hides_marks.h"

#include "engine/scene/node.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/rect_transform.h"

namespace game {

using namespace engine;

std::vector<Rect> HidesMarks::ShownUnder(const Node& root) {
    std::vector<Rect> shown;
    for (const HidesMarks* panel : root.GetAllInChildren<HidesMarks>()) {
        const auto* rect = panel->GetNode().Get<RectTransform>();
        if (rect && panel->IsEnabled()) shown.push_back(ScreenRect(*rect));
    }
    return shown;
}

}  // namespace game
