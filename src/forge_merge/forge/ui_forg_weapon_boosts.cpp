/*
 * Handles the two boosts of a forge, the speed-up and the extra workers, and chooses the tutorial
 * step to show. A click on the button or the egg only makes an offer; the boost begins when a
 * startBuff message reaches OnStartBuff, which passes it on by type. Levels and remaining times
 * are kept in GameDataManager, and CurBuffData finds the table row from the level stored there, so
 * the level has to be set before anything is redrawn. Both boosts take effect only while a blade
 * is being forged, and both end a rest in progress.
 */
#include "config/constants/define_audio_name.h"
#include "config/economy/weapon_forge_config.h"
#include "core/global.h"
#include "data/manager/game_data_manager.h"
#include "engine/animation/clip_player.h"
#include "engine/ui/graphics/image.h"
#include "forge_merge/forge/ui_forg_weapon.h"

namespace game {

using namespace engine;
using namespace framework;

namespace {

using Step = DefineGuideStep;

constexpr GameText SPEED_UP_OFFER = {140066, "打鸡血后再打铁！疯狂打铁{0}分钟；连续打两次，鬼畜疯狂打铁{1}分钟！"};
constexpr GameText FREE_WORKERS_OFFER = {140118,
                                         "打造得太慢？可呼叫一大波临时工小黄人快速合体！本次可免广告直接使用。"};
constexpr GameText WORKERS_OFFER = {140058, "呼叫一堆临时工小黄人，疯狂打铁快速锻造！"};

constexpr float BUY_GUIDE_DELAY = 5;
constexpr float EGG_GUIDE_DELAY = 8;
// The work that must be left for the egg's step to be chosen, and still be left when the egg is to come.
constexpr float EGG_GUIDE_WORK = 10;
constexpr float EGG_GUIDE_LAST_WORK = 3;

bool IsBuyGuideDue() {
    const GameDataManager& data = *Global::GameDataManager();
    return !data.BuyWeaponClicked() && !data.IsForgingWeapon();
}

// The limit is strict: 12 left passes the 10 needed when the step is chosen, and 4 left still
// passes the 3 needed when the egg is to appear, but exactly 3 does not.
bool IsEggGuideDue(float leastWork) {
    const GameDataManager& data = *Global::GameDataManager();
    return !data.WeaponEggClicked() && data.BuyWeaponClicked() && data.IsForgingWeapon() &&
           data.ForgingWeaponRemainTime() > leastWork;
}

}  // namespace

const SpeedUpBuffData& UIForgWeapon::CurBuffData() const {
    return _speedUpBuffDatas[Global::GameDataManager()->ForgeSpeedUpBuffLevel()];
}

void UIForgWeapon::RefreshSpeedUp() {
    const GameDataManager& data = *Global::GameDataManager();
    if (data.IsForgingWeapon()) {
        _speedUp.Show(CurBuffData(), _speedUpBuffDatas.TopLevel(), data.ForgeSpeedUpBuffRemainTime());
    } else {
        _speedUp.ShowUnavailable();
    }
    auto* glow = Util::GetComponent<ClipPlayer>(_imgForgeProgress);
    if (!glow) return;
    // The clip may have been cut off halfway, so the bar goes back to white before it starts
    // afresh. At level 0, which means no boost, it stays white.
    glow->Stop();
    _imgForgeProgress->SetColor(WHITE);
    if (data.IsForgingWeapon() && CurBuffData().Level != 0) glow->Play("progress_fade");
}

void UIForgWeapon::PlayTopSpeedMusic() const {
    if (_speedUpBuffDatas.IsTop(CurBuffData().Level)) Global::PlayBGMusic(DefineAudioName::SPEED_UP_MUSIC);
}

void UIForgWeapon::OnSpeedButtonClicked() {
    Global::GameDataManager()->SetWeaponSpeedUpClicked(true);
    const std::string desc = SPEED_UP_OFFER.Format(_speedUpBuffDatas.Minutes(_speedUpBuffDatas.TopLevel()));
    // Offers the level above the present one: from level 1 the parameter is 2. It travels as a
    // float and is cut back to an integer in OnStartBuff. StartSpeedUp ignores a level that the
    // table does not have.
    Offer(BuffType::ForgeSpeedUp, static_cast<float>(CurBuffData().Level + 1), desc, false);
    Global::PlayAudio(DefineAudioName::UI_CLICK);
}

// Called once a second, so Advance is given one second at a time. The counter stands still while
// extra workers are active and up to the level limit; with a limit of 3, level 4 is the first to
// get eggs. When Advance gives true, the egg switches between shown and hidden.
void UIForgWeapon::UpdateEgg() {
    if (Global::GameDataManager()->ForgeExtraWorkerBuffLevel() != 0) return;
    if (_curForgeConfigItem->id <= _showEggLevelLimit || !_egg.Advance(1)) return;
    if (_egg.IsShown()) {
        RemoveEgg();
    } else {
        _egg.ShowEgg(BuffType::ForgeExtraWorkers);
    }
}

void UIForgWeapon::RemoveEgg() {
    // This tutorial step points at the egg's button, so it is closed before the egg goes.
    if (Global::GameDataManager()->CurGuideStep() == Step::GS_WEAPON_EGG) CloseGuide();
    _egg.RemoveEgg();
}

void UIForgWeapon::OnEggButtonClicked() {
    if (!_egg.IsShown()) return;
    GameDataManager& data = *Global::GameDataManager();
    data.SetWeaponEggClicked(true);
    // The first use is free. The flag is set in StartExtraWorkers and not here, so an offer that
    // is not taken up leaves the next one free as well.
    const bool isFree = !data.WeaponEggUse();
    Offer(BuffType::ForgeExtraWorkers, 0, (isFree ? FREE_WORKERS_OFFER : WORKERS_OFFER).Get(), isFree, false);
    RemoveEgg();
}

void UIForgWeapon::OnStartBuff() {
    BuffType type = BuffType::None;
    float param = 0;
    if (TryGetParam("buffType", type) && TryGetParam("buffParam", param)) {
        if (type == BuffType::ForgeSpeedUp) StartSpeedUp(TruncateToInt(param));
        if (type == BuffType::ForgeExtraWorkers) StartExtraWorkers();
    }
    Global::GameDataManager()->SyncGameData();
}

void UIForgWeapon::StartSpeedUp(int level) {
    GameDataManager& data = *Global::GameDataManager();
    // The use is recorded even if no blade is being forged or the level is not in the table; only
    // the boost itself is skipped then.
    data.SetWeaponSpeedUpUse(true);
    if (data.IsForgingWeapon() && _speedUpBuffDatas.Has(level)) {
        const SpeedUpBuffData& buff = _speedUpBuffDatas[level];
        data.SetForgeSpeedUpBuffLevel(buff.Level);
        data.SetForgeSpeedUpBuffValue(buff.Speed);
        data.SetForgeSpeedUpBuffRemainTime(buff.Time);
        RefreshSpeedUp();
        PlayTopSpeedMusic();
    }
    EndRest();
}

void UIForgWeapon::StartExtraWorkers() {
    GameDataManager& data = *Global::GameDataManager();
    data.SetWeaponEggUse(true);
    if (data.IsForgingWeapon()) {
        // The level is a head count here. Elsewhere it matters that it is not zero: UpdateEgg then
        // holds back eggs, and OnForgingBladeLanded drops the workers again after the window is
        // reopened.
        data.SetForgeExtraWorkerBuffLevel(_curForgingConfigItem->workerNum);
        data.SetForgeExtraWorkerBuffRemainTime(_curForgingConfigItem->workerTime);
        DropTempWorkers();
    }
    EndRest();
    RemoveEgg();
}

int UIForgWeapon::CheckGuideState() {
    if (Global::GameDataManager()->IsInGuideState()) return Step::GS_NONE;
    if (IsBuyGuideDue()) return Step::GS_WEAPON_BUY;
    return IsEggGuideDue(EGG_GUIDE_WORK) ? Step::GS_WEAPON_EGG : Step::GS_NONE;
}

void UIForgWeapon::CheckNextGuide() {
    const int step = CheckGuideState();
    if (step != Step::GS_NONE) StartGuide(step, step == Step::GS_WEAPON_BUY ? BUY_GUIDE_DELAY : EGG_GUIDE_DELAY);
}

// The conditions are tested again because the player may have acted since the step was chosen, for
// example by buying the blade. A step that no longer holds is cleared and null is returned.
Node* UIForgWeapon::FindGuideTarget() {
    GameDataManager& data = *Global::GameDataManager();
    if (data.CurGuideStep() == Step::GS_WEAPON_BUY) {
        if (IsBuyGuideDue()) {
            GiveGuideGift(_curForgingConfigItem->Price());
            return RevealBuyButton(FindState(WeaponState::Unlocked));
        }
        data.SetCurGuideStep(Step::GS_NONE);
    } else if (data.CurGuideStep() == Step::GS_WEAPON_EGG) {
        // ShowEgg is tried only if no egg is out already, and the step is dropped if it fails.
        if (IsEggGuideDue(EGG_GUIDE_LAST_WORK) && (_egg.IsShown() || _egg.ShowEgg(BuffType::ForgeExtraWorkers))) {
            return _egg.Button();
        }
        data.SetCurGuideStep(Step::GS_NONE);
    }
    return nullptr;
}

}  // namespace game
