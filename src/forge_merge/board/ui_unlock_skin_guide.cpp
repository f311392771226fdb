#include <algorithm>

#include "arena/character/player_entity.h"
#include "arena/match/match_manager.h"
#include "config/economy/merge_system_config.h"
#include "core/global.h"
#include "data/manager/game_data_manager.h"
#include "engine/scene/node.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/text.h"
#include "forge_merge/board/ui_unlock_skin.h"

namespace game {

using namespace engine;
using framework::Util;

namespace {

using Step = DefineGuideStep;

constexpr GameText FIND_MY_MATCH = {140115, "找到那个TA\n创造新生命"};

constexpr float GUIDE_DELAY = 3;
// The speed-up is taught on a board with less room than this, and the egg on one with more.
constexpr float CROWDED_SHARE = 0.25f;
constexpr float DIALOG_LIFT = 150;

// What a bubble keeps clear of, and from which side: the counters of the top bar push it down, the shelf with its
// buttons pushes it up, and the egg's button whichever way is nearer.
enum class Side { Above, Below, Nearer };

struct ClearPart {
    const char* path;
    Side side;
};

constexpr ClearPart CLEAR_PARTS[] = {
    {"top_panel/panel_gold", Side::Above},         {"top_panel/panel_speedUp", Side::Above},
    {"move_parent/btn_back", Side::Below},         {"move_parent/panel", Side::Below},
    {"move_parent/panel/img_shadow", Side::Below}, {"btn_egg", Side::Nearer},
};

// In the local space of another node.
Rect RectIn(const Node& space, const Node& part) {
    const auto corners = part.Get<RectTransform>()->WorldCorners();
    const Vec2 low(space.InverseTransformPoint(corners[0]));
    const Vec2 high(space.InverseTransformPoint(corners[2]));
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

// Of the node with its tail, in its own space.
Rect OutlineOf(const Node& node) {
    Rect outline = node.Get<RectTransform>()->LocalRect();
    for (const Node* child : node.Children()) {
        if (!child->IsActiveSelf() || !child->Get<RectTransform>()) continue;
        const Rect rect = RectIn(node, *child);
        const Vec2 low = glm::min(outline.Min(), rect.Min()), high = glm::max(outline.Max(), rect.Max());
        outline = {low.x, low.y, high.x - low.x, high.y - low.y};
    }
    return outline;
}

}  // namespace

int UIUnlockSkin::CheckGuideState() const {
    if (Data().IsInGuideState()) return Step::GS_NONE;
    for (const int step : {Step::GS_UNLOCK_SKIN_BUY, Step::GS_UNLOCK_SKIN_SPEEDUP, Step::GS_UNLOCK_SKIN_EGG}) {
        if (IsGuideDue(step)) return step;
    }
    return Step::GS_NONE;
}

// Nothing is taught while the speech bubbles still explain the merge itself.
bool UIUnlockSkin::IsGuideDue(int step) const {
    const GameDataManager& data = Data();
    if (data.ShowSpeakDialog() || data.IsStepDone(step)) return false;
    if (step == Step::GS_UNLOCK_SKIN_SPEEDUP) return _board.FreeShare() < CROWDED_SHARE;
    if (step == Step::GS_UNLOCK_SKIN_EGG) return data.SkinSpeedUpClicked() && _board.FreeShare() > CROWDED_SHARE;
    return true;
}

void UIUnlockSkin::CheckNextGuide(bool delay) {
    if (const int step = CheckGuideState(); step != Step::GS_NONE) StartGuide(step, delay ? GUIDE_DELAY : 0);
}

Node* UIUnlockSkin::FindGuideTarget() {
    const int step = Data().CurGuideStep();
    if (step < Step::GS_UNLOCK_SKIN_BUY || step > Step::GS_UNLOCK_SKIN_EGG) return nullptr;
    if (IsGuideDue(step)) {
        if (step == Step::GS_UNLOCK_SKIN_BUY) {
            const auto first = std::ranges::find_if(_skinItems, &SkinInfo::MergeConfig);
            if (first != _skinItems.end()) GiveGuideGift(first->MergeConfig->RealTimeBuyPrice());
            return RevealBuyButton(FirstPosition(SkinState::CanBuy));
        }
        if (step == Step::GS_UNLOCK_SKIN_SPEEDUP) return framework::NodeRef(_speedUp.Button());
        if (ShowEgg(BuffType::MergeExtraRole)) return _egg.Button();
    }
    Data().SetCurGuideStep(Step::GS_NONE);
    return nullptr;
}

void UIUnlockSkin::InitGuideDialogs() {
    Node* original = Child("Image_dialog");
    if (!original || original->ChildCount() == 0) return;
    original->SetActive(false);
    for (GuideDialog& dialog : _guideDialogs) {
        dialog.node = &original->Clone(&GetNode());
        // Under the panels, as a character may fall or stand behind them.
        dialog.node->SetSiblingIndex(original->SiblingIndex());
        Util::SetText(dialog.node->Child(0).Get<Text>(), FIND_MY_MATCH.Get());
    }
}

void UIUnlockSkin::RefreshGuideDialog() {
    const bool isSpeaking = Data().ShowSpeakDialog();
    if (isSpeaking) AssignGuideDialogs();
    for (const GuideDialog& dialog : _guideDialogs) {
        const PlayerEntity* speaker = isSpeaking ? Global::MatchManager()->GetSystemEntity(dialog.entityId) : nullptr;
        Util::SetActive(dialog.node, speaker != nullptr);
        if (!speaker || !dialog.node) continue;
        const Vec2 over = WindowPositionOf(speaker->RenderPosition()) + Vec2(0, DIALOG_LIFT);
        dialog.node->SetLocalPosition({ClearOfPanels(*dialog.node, over), 0});
    }
}

// The bubble stays on the screen and off the counters and buttons, even if it then no longer hangs right over its
// character. Between the top bar and the shelf there is always room for it.
Vec2 UIUnlockSkin::ClearOfPanels(const Node& dialog, Vec2 position) const {
    const auto* own = dialog.Get<RectTransform>();
    const auto* screen = GetNode().Get<RectTransform>();
    if (!own || !screen) return position;
    const Rect bubble = OutlineOf(dialog);
    const Rect room = screen->LocalRect();
    position.x = Clamp(position.x, room.x - bubble.x, room.Max().x - bubble.Max().x);
    float ceiling = room.Max().y;
    float floor = room.y;
    for (const ClearPart& clear : CLEAR_PARTS) {
        const Node* part = Child(clear.path);
        if (!part || !part->IsActiveInHierarchy() || !part->Get<RectTransform>()) continue;
        const Rect rect = RectIn(GetNode(), *part);
        const bool isBeside = rect.x >= position.x + bubble.Max().x || rect.Max().x <= position.x + bubble.x;
        if (isBeside) continue;
        const bool isAbove =
            clear.side == Side::Nearer ? rect.Center().y > position.y + bubble.Center().y : clear.side == Side::Above;
        if (isAbove) {
            ceiling = std::min(ceiling, rect.y);
        } else {
            floor = std::max(floor, rect.Max().y);
        }
    }
    // The top bar wins over the rest.
    position.y = std::min(std::max(position.y, floor - bubble.y), ceiling - bubble.Max().y);
    return position;
}

// A bubble stays with its character until that has merged, and then moves to one who has none.
void UIUnlockSkin::AssignGuideDialogs() {
    const auto speaks = [](const RoleData* slot) {
        return slot && slot->EntityId != 0 && slot->Id >= Data().SkinSpeakIndex();
    };
    for (GuideDialog& dialog : _guideDialogs) {
        if (speaks(_board.FindByEntity(dialog.entityId))) continue;
        const auto next = std::ranges::find_if(_board.All(), [&](const RoleData& slot) {
            return speaks(&slot) && std::ranges::count(_guideDialogs, slot.EntityId, &GuideDialog::entityId) == 0;
        });
        dialog.entityId = next == _board.All().end() ? 0 : next->EntityId;
    }
}

}  // namespace game
