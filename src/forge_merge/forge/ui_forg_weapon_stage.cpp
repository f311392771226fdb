/*
 * Puts the blade and its workers on the stage and fits the stage and the camera to their number.
 * OnStartForgeWeapon prepares the stage and loads a blade, and the workers wait for its landing
 * callback. A blade in work sets _startForge, after which the workers of the owned blades drop in
 * one by one; a finished blade gets them all at once, standing idle. UpdateRest sends some of them
 * to rest from time to time, and EndRest calls them back.
 */
#include "arena/match/match_manager.h"
#include "config/constants/define_ui_name.h"
#include "config/economy/weapon_forge_config.h"
#include "config/known_row.h"
#include "core/global.h"
#include "data/manager/game_data_manager.h"
#include "engine/scene/random.h"
#include "engine/scene/time.h"
#include "forge_merge/forge/ui_forg_weapon.h"
#include "framework/windows/ui_manager.h"

namespace game {

using namespace engine;
using namespace framework;

namespace {

// On the smallest stage.
constexpr float BLADE_SCALE = 0.6f;
constexpr float WORKER_INTERVAL = 0.25f;

// The camera over the smallest stage, and how far it backs off for each unit of its factor.
constexpr Vec3 CAMERA_OFFSET{0, 20.6f, -25.5f};
constexpr Vec3 CAMERA_OFFSET_PER_FACTOR{0, 3.6f, -4.7f};
constexpr float CAMERA_PITCH = 45;
constexpr float CAMERA_PITCH_PER_FACTOR = 5.6f;
constexpr float CAMERA_FACTOR_PER_SCALE = 0.55f;
// A taller screen is also a narrower view.
constexpr Vec3 CAMERA_OFFSET_PER_EXTRA_HEIGHT{0, 5, -5};
// Makes room for a blade that stands upright.
constexpr float FINISHED_CAMERA_LIFT = 1.22f;

}  // namespace

// Counts the extra workers of the tier even if their boost is not running, so the stage already
// has room when they drop in. With 5 owned blades and a workerNum of 3 it is sized for 8.
StageSize UIForgWeapon::GetScaleSize() const {
    const int owned = static_cast<int>(Global::GameDataManager()->OwnedWeapons().size());
    return StageSize(owned + _curForgingConfigItem->workerNum);
}

float UIForgWeapon::BladeScale() const {
    return BLADE_SCALE * GetScaleSize().scale;
}

// At scale 2 the factor is 0.55, which gives a pitch of 48.08 and an offset of 22.58 in y and
// -28.085 in z. A display ratio of 1.2 then makes extraHeight 0.4, which moves y up by 2 and z
// back by 2. At scale 1 and ratio 1 only the base values remain.
void UIForgWeapon::SetCameraOffset() const {
    const float scale = GetScaleSize().scale;
    const float factor = (scale - 1) * CAMERA_FACTOR_PER_SCALE;
    const float extraHeight = (Global::UIManager()->DisplayRaito() - 1) * scale;
    Vec3 offset = CAMERA_OFFSET + CAMERA_OFFSET_PER_FACTOR * factor + CAMERA_OFFSET_PER_EXTRA_HEIGHT * extraHeight;
    // Applied last, so it also lifts the corrections for scale and height. It depends on whether a
    // forge is running, which is why OnForgeCompleted calls this method again.
    if (!Global::GameDataManager()->IsForgingWeapon()) offset.y *= FINISHED_CAMERA_LIFT;
    Global::SetCameraOffset(factor, CAMERA_PITCH + CAMERA_PITCH_PER_FACTOR * factor, offset);
}

// isInit is true when the window opens and false after a purchase. In the second case the scene is
// kept, so it is cleared before it gets its new size. The timers start over either way, while
// _loadWorkerIndex is reset only when the blade lands.
void UIForgWeapon::OnStartForgeWeapon(bool isInit) {
    MatchManager& stage = *Global::MatchManager();
    const StageSize size = GetScaleSize();
    SetCameraOffset();
    if (isInit) {
        stage.InitSystemInfo(KnownRow::STAGE_SCENE, size.posCount, size.scale);
    } else {
        stage.ClearSystem();
        stage.SetEmptyPosCount(size.posCount);
        stage.SetStageScale(size.scale);
    }
    _egg.Restart(_showEggInitTime);
    _fallDelay = 0;
    _lazyDelay = 0;
    _lazyTime = Util::RandomRange(_lazyTimeRange);

    const GameDataManager& data = *Global::GameDataManager();
    if (data.IsForgingWeapon()) {
        stage.LoadForgeWeapon(data.ForgingWeaponId(), BladeScale(), Bind(this, &UIForgWeapon::OnForgingBladeLanded));
    } else if (isInit) {
        ShowFinishedBlade();
    }
}

void UIForgWeapon::ShowFinishedBlade() {
    const GameDataManager& data = *Global::GameDataManager();
    ShowLevel();
    if (data.OwnedWeapons().empty()) return;
    // A newly forged blade comes first and is announced; otherwise the last owned one is put up.
    const int weaponId = data.HaveNewWeaponForged() ? data.UnlockedNewWeapon() : data.OwnedWeapons().back();
    if (data.HaveNewWeaponForged()) Announce(DefineUIName::UI_FORG_WEAPON, weaponId, DisplayType::Blade);
    Global::MatchManager()->LoadForgeWeapon(weaponId, BladeScale(), Bind(this, &UIForgWeapon::OnFinishedBladeLanded));
}

void UIForgWeapon::ShowLevel() const {
    Global::MatchManager()->SetLevel(std::to_string(_curForgeConfigItem->id));
}

// From here on workers, eggs and rests are let through. The extra workers are dropped again if
// their boost was already running when the window opened.
void UIForgWeapon::OnForgingBladeLanded() {
    _loadWorkerIndex = 0;
    _startForge = true;
    if (Global::GameDataManager()->ForgeExtraWorkerBuffLevel() > 0) DropTempWorkers();
}

void UIForgWeapon::OnFinishedBladeLanded() {
    Global::MatchManager()->OnWeaponForgeComplete();
    // One worker for each owned blade, in a single group. This path does not set _startForge, so
    // UpdateWorkerArrivals does not bring the same workers a second time.
    _tempWorkers = Global::GameDataManager()->OwnedWeapons();
    DropWorkers(KnownRow::FORGE_WORKER_SKIN, _tempWorkers, EPlayerShowState::ShowIdle);
}

void UIForgWeapon::DropWorkers(int playerId, const std::vector<int>& weaponIds, EPlayerShowState completeState) const {
    const SpeedUpBuffData& speeds = CurBuffData();
    // The skin alone decides whether the group counts as temporary for the stage.
    const bool isTemp = playerId == KnownRow::EXTRA_FORGE_WORKER_SKIN;
    Global::MatchManager()->AddForgePlayer(playerId, weaponIds, speeds.AniSpeed, speeds.MoveSpeed, isTemp,
                                           completeState);
}

// Each worker hammers with one of the player's blades.
void UIForgWeapon::UpdateWorkerArrivals() {
    const std::vector<int>& blades = Global::GameDataManager()->OwnedWeapons();
    // The delay also grows before the blade lands, so the first worker can come at once, and the
    // others follow more than 0.25 seconds apart.
    _fallDelay += Time::Delta();
    if (!_startForge || _loadWorkerIndex >= blades.size() || _fallDelay <= WORKER_INTERVAL) return;
    _fallDelay = 0;
    DropWorkers(KnownRow::FORGE_WORKER_SKIN, {blades[_loadWorkerIndex++]}, EPlayerShowState::ShowMove);
}

void UIForgWeapon::DropTempWorkers() {
    const std::vector<int>& blades = Global::GameDataManager()->OwnedWeapons();
    _tempWorkers.clear();
    // Blades are picked with repetition, so a player with a single blade sees it in the hands of
    // each extra worker. With no blade the loop ends before Pick is called and the group stays
    // empty.
    for (int i = 0; i < _curForgingConfigItem->workerNum && !blades.empty(); ++i) {
        _tempWorkers.push_back(Random::Pick(blades));
    }
    DropWorkers(KnownRow::EXTRA_FORGE_WORKER_SKIN, _tempWorkers, EPlayerShowState::ShowMove);
}

// The stage only lets temporary workers go, so a group that stands around a finished blade stays.
void UIForgWeapon::DismissTempWorkers() {
    Global::MatchManager()->RemoveTempPlayer(static_cast<int>(_tempWorkers.size()));
    _tempWorkers.clear();
}

void UIForgWeapon::UpdateRest() {
    GameDataManager& data = *Global::GameDataManager();
    // There is one rest at a time and none during a speed-up. The counter stands still meanwhile.
    if (data.LazyCount() != 0 || data.ForgeSpeedUpBuffLevel() != 0) return;
    // Counts calls, which come about once a second: a _lazyTime of 5.5 is passed on the sixth.
    if (++_lazyDelay <= _lazyTime) return;
    _lazyDelay = 0;
    // Rounded down, so a share of 0.3 sends 1 of 5 workers to rest and none of 3. In the latter
    // case the wait starts again with the same length.
    const int count = FloorToInt(Util::RandomRange(_lazyPercentRange) * static_cast<float>(data.OwnedWeapons().size()));
    if (count <= 0) return;
    data.SetLazyCount(count);
    Global::MatchManager()->ForgeEnterLazy(count);
    _lazyTime = Util::RandomRange(_lazyTimeRange);
}

// Clearing the count lets UpdateRest count towards the next rest. StartSpeedUp and
// StartExtraWorkers also call this, so a boost finds the workers awake.
void UIForgWeapon::EndRest() {
    Global::GameDataManager()->SetLazyCount(0);
    Global::MatchManager()->ForgeExitLazy();
}

}  // namespace game
