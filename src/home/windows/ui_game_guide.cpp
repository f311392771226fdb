#include "home/windows/ui_game_guide.h"

#include <algorithm>

#include "config/constants/define_guide_step.h"
#include "core/global.h"
#include "core/windows/windows.h"
#include "data/manager/game_data_manager.h"
#include "engine/animation/clip_player.h"
#include "engine/scene/time.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/text.h"
#include "framework/widgets/guide.h"
#include "framework/widgets/ui_actions.h"
#include "framework/windows/ui_manager.h"

namespace game {

using namespace engine;
using namespace framework;

namespace {

using Step = DefineGuideStep;

// The hand and the tip wait for the hole to close in.
constexpr float POINT_DELAY = 1;
constexpr float TIP_GROW_SECONDS = 0.5f;
constexpr float TIP_PULSE_DELAY = 0.75f;
// From the first of these on the hole widens, by that many canvas units a second, and at the second the step ends.
constexpr float LEAVE_SECONDS = 7;
constexpr float CLOSE_SECONDS = 8;
constexpr float WIDEN_SPEED = 3000;

// The hand comes from the side on which the step's control leaves room.
struct HandPose {
    int step;
    float rotation;
    bool isMirrored = false;
};

constexpr HandPose HAND_POSES[] = {
    {Step::GS_UNLOCK_SKIN_SELECT, 90, true},
    {Step::GS_SCENE_SELECT, 90, true},
    {Step::GS_UNLOCK_SKIN_BUY, 180},
    {Step::GS_WEAPON_BUY, 180},
    {Step::GS_RPG_BATTLE, 180},
    {Step::GS_UNLOCK_SKIN_SPEEDUP, 0},
    {Step::GS_UNLOCK_SKIN_EGG, 0},
    {Step::GS_WEAPON_SPEEDUP, 0},
    {Step::GS_WEAPON_EGG, 0},
    {Step::GS_WEAPON_SELECT, -90},
    {Step::GS_UPGRADE_SKILL, -90},
};

void PoseHand(Node& hand, int step) {
    const HandPose* pose = std::ranges::find(HAND_POSES, step, &HandPose::step);
    if (pose == std::end(HAND_POSES)) return;
    hand.SetLocalEulerAngles({0, 0, pose->rotation});
    hand.SetLocalScale({pose->isMirrored ? -1 : 1, 1, 1});
}

}  // namespace

void UIGameGuide::AwakeImpl() {
    _guide = Child<Guide>("img_block");
    _handPivot = Child("hand_pivot");
    _txtTips = Child<Text>("txt_tips");
    if (_guide) _guide->Init();
    Util::SetActive(_handPivot, false);
    Util::SetActive(_txtTips, false);
    if (_txtTips) _txtTips->GetNode().SetLocalScale(0);
}

void UIGameGuide::OnShow() {
    for (const char* window :
         {DefineUIName::UI_GAME_START, DefineUIName::UI_UNLOCK_SKIN, DefineUIName::UI_FORG_WEAPON}) {
        Windows::Refresh(window, UIParam::Require("tag", "guide"));
    }
}

void UIGameGuide::OnGuide() {
    if (!_uiParam || !_guide) return;
    if (auto* target = Util::GetComponent<RectTransform>(ParamOr<Node*>("target"))) {
        ShowHand(_guide->Init(target, Global::UIManager()->UiCanvas()));
    } else {
        _guide->Init();
    }
    if (std::string tips; TryGetParam("tips", tips)) ShowTips(std::move(tips));
    _uiParam.reset();
}

void UIGameGuide::ShowHand(const Vec2& pos) {
    if (!_handPivot) return;
    DelayedCall(*this, POINT_DELAY, [this, pos] {
        _handPivot->SetActive(true);
        _handPivot->SetLocalPosition({pos, 0});
        if (auto* motion = Util::FindChild<ClipPlayer>(_handPivot, "img_hand")) motion->Play("finger_guide");
        PoseHand(*_handPivot, Global::GameDataManager()->CurGuideStep());
    });
}

void UIGameGuide::ShowTips(std::string content) {
    if (!_txtTips) return;
    Sequence(*this)
        .Wait(POINT_DELAY)
        .Call([this, content = std::move(content)] {
            Util::SetActive(_txtTips, true);
            TweenScale(_txtTips->GetNode(), 1, TIP_GROW_SECONDS);
            _txtTips->SetText(content);
        })
        .Wait(TIP_PULSE_DELAY)
        .Call([this] { _txtTips->GetNode().GetOrAdd<UIScaleAction>(); });
}

void UIGameGuide::UpdateImpl() {
    // The first home window is made beneath the logo panel, where a step would run out unseen.
    if (Global::StartUp().IsUILogoShowing) return;
    _delayClose += Time::Delta();
    if (_delayClose <= LEAVE_SECONDS) return;

    if (_guide) _guide->SetSilder((_delayClose - LEAVE_SECONDS) * WIDEN_SPEED);
    // A late refresh must not bring the two back.
    KillTweens(*this);
    Util::SetActive(_txtTips, false);
    Util::SetActive(_handPivot, false);
    if (_delayClose <= CLOSE_SECONDS) return;

    GameDataManager& data = *Global::GameDataManager();
    data.SetStepDone(data.CurGuideStep());
    data.SetCurGuideStep(Step::GS_NONE);
}

}  // namespace game
