/*
 * Keeps a registry of panels and turns the visible ones into screen rectangles on request. A panel
 * enters it on Awake and leaves on OnDestroy; visibility is tested at each query.
 */
#include "arena/windows/overlay/hides_marks.h"

#include <algorithm>

#include "engine/scene/engine.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/rect_transform.h"

namespace game {

using namespace engine;

namespace {

// Every panel that has woken, shown or not.
struct Panels : Service {
    std::vector<Handle<HidesMarks>> all;
};

}  // namespace

void HidesMarks::Shown(std::vector<Rect>& shown) {
    shown.clear();
    // There is no registry until a first panel has woken, which gives an empty result.
    const auto* panels = FindService<Panels>();
    if (!panels) return;
    for (const Handle<HidesMarks>& panel : panels->all) {
        if (!panel || !panel->IsEnabled() || !panel->GetNode().IsActiveInHierarchy()) continue;
        if (const auto* rect = panel->GetNode().Get<RectTransform>()) shown.push_back(ScreenRect(*rect));
    }
}

void HidesMarks::Awake() {
    Use<Panels>().all.emplace_back(this);
}

void HidesMarks::OnDestroy() {
    if (auto* panels = FindService<Panels>()) {
        // Handles that have already gone null are swept out as well.
        std::erase_if(panels->all, [this](const Handle<HidesMarks>& panel) { return !panel || panel.Get() == this; });
    }
}

}  // namespace game
