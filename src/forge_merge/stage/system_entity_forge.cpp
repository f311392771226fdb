/*
 * Drops the blade and its workers onto the stage, and moves the workers between hammering, resting
 * and admiring. Both ways of bringing a blade end in DropWeapon, which requests the fall, notes
 * the state that follows it and keeps the listener for OnForgeWeaponLoaded. A worker starts on the
 * temporary or the permanent list, and a permanent one moves to the lazy list while it rests.
 * Those sent away stay on their lists until RemovePlayer takes them off.
 */
#include <algorithm>

#include "arena/character/player_entity.h"
#include "config/cast/model_config.h"
#include "config/constants/define_anim_name.h"
#include "config/constants/define_audio_name.h"
#include "core/global.h"
#include "engine/scene/random.h"
#include "engine/scene/time.h"
#include "forge_merge/stage/show_render_objects.h"
#include "forge_merge/stage/show_weapon_entity.h"
#include "forge_merge/stage/system_entity.h"

namespace game {

using namespace engine;
using State = EPlayerShowState;

namespace {

constexpr double SPARK_SECONDS = 1.1;

}  // namespace

void SystemEntity::LoadForgeWeapon(int weaponId, float scale, Action onComplete) {
    weaponEntity = std::make_shared<ShowWeaponEntity>(weaponId);
    const float size = DefineConstant::STAGE_BASE_SCALE * scale;
    // The hilt is the model's origin, and the middle of the blade belongs on the anvil.
    if (const ModelConfigItem* model = weaponEntity->render.model) {
        // RestingPoint gives the height, and half the scaled length is then taken off along the
        // blade. One that is 2 long at size 1 has its hilt 1 behind the centre and its tip 1 in
        // front.
        weaponEntity->AimDrop(weaponEntity->RestingPoint(size) - FORWARD * (size * model->ColliderBoxVec().z / 2));
    }
    DropWeapon(IDENTITY, size, EWeaponState::Forge, std::move(onComplete));
}

void SystemEntity::SwitchForgeWeapon(int weaponId, float scale, Action onComplete) {
    if (weaponEntity) weaponEntity->OnDisappear();
    weaponEntity = std::make_shared<ShowWeaponEntity>(weaponId);
    if (weaponEntity->render.model) weaponEntity->AimDrop(weaponEntity->RestingPoint(weaponEntity->LocalScale().x));
    DropWeapon(Euler(ShowWeaponEntity::UPRIGHT), DefineConstant::STAGE_BASE_SCALE * scale, EWeaponState::ForgeComplete,
               std::move(onComplete));
}

void SystemEntity::DropWeapon(const Quat& rotation, float scale, EWeaponState landedState, Action onComplete) {
    // AimDrop has to come before this, as it sets both ends of the fall. A blade without a model
    // is not aimed and keeps the default points.
    weaponEntity->SetPosition(weaponEntity->fly.startPos);
    weaponEntity->SetLocalRotation(rotation);
    weaponEntity->SetLocalScale(scale);
    weaponEntity->LoadResource<ShowWeaponRenderObject>();
    weaponEntity->SetNextState(EWeaponState::Fly);
    weaponEntity->fly.nextStateId = static_cast<int>(landedState);
    _onForgeWeaponLoaded = std::move(onComplete);
}

void SystemEntity::OnForgeWeaponLoaded() {
    // Taken out before the call, so the listener may load another blade and register anew without
    // being wiped afterwards. A second call reports nothing.
    if (const Action listener = std::exchange(_onForgeWeaponLoaded, nullptr)) listener();
}

void SystemEntity::OnWeaponForgeComplete() {
    if (weaponEntity) weaponEntity->SetNextState(EWeaponState::ForgeTran);
    // The temporary workers may have been sent away in this very tick.
    PlayerList staying = allPlayerEntities;
    // RemoveTempPlayer forces this state, and the walk ordered below would replace it and keep the
    // worker on the stage.
    std::erase_if(staying, [](const Player& player) { return player->state.forceState == State::ShowDisappear; });
    const auto count = static_cast<float>(staying.size());
    for (size_t i = 0; i < staying.size(); ++i) {
        PlayerEntity& player = *staying[i];
        // Spread evenly over everyone who stays, whatever slots they hold: three go to 0, 120 and
        // 240 degrees.
        const InitPosInfo place = RingPlace(static_cast<float>(i) * 2 * PI / count);
        WalkTo(player, place.pos, DefineAnimName::Show_Forge_Move);
        player.SetLocalRotation(SlotFacing(place.angle));
    }
    // Emptied so that a later ForgeExitLazy cannot send anyone back to hammering.
    _forgeLazyPlayers.clear();
}

void SystemEntity::PlayWeaponCompleteAudio() {
    StopWeaponCompleteAudio();
    _weaponCompleteAudioId = Global::PlayAudio(DefineAudioName::SHOW_WEAPON_FINISH, true);
}

void SystemEntity::StopWeaponCompleteAudio() {
    if (_weaponCompleteAudioId != 0) Global::StopAudio(std::exchange(_weaponCompleteAudioId, 0));
}

bool SystemEntity::OnShowWeaponCollision() {
    // While the limit is reached, further blows give no spark until CheckFireEffects has dropped
    // an old one.
    if (std::ssize(_playingFireEffects) >= DefineConstant::SHOW_FIRE_MAX_COUNT) return false;
    _playingFireEffects.push_back(Time::PreciseNow());
    return true;
}

void SystemEntity::CheckFireEffects() {
    // The times were added in order, so the oldest is in front and the loop can stop at the first
    // living spark. One begun at 10.0 goes at the first check after 11.1.
    while (!_playingFireEffects.empty() && Time::PreciseNow() - _playingFireEffects.front() > SPARK_SECONDS) {
        _playingFireEffects.pop_front();
    }
}

void SystemEntity::AddForgePlayer(int playerId, const std::vector<int>& weaponIds, float animSpeed, float moveSpeed,
                                  bool isTemp, State completeState) {
    for (const int weaponId : weaponIds) {
        // Each worker needs a slot of its own, so the blades left over get nobody.
        if (_emptyPosLst.empty()) break;
        const Player worker = DropPlayer(playerId, weaponId, State::ForgeFly, DefineAnimName::Show_Forge_Fly);
        // Kept on the worker because it applies only after the landing; until then ForgeFly is in
        // force.
        worker->forgeEnterComplete.state = static_cast<int>(completeState);
        worker->forgeEnterComplete.animState = completeState == State::ShowIdle
                                                   ? Random::Pick(DefineAnimName::Show_Idles)
                                                   : DefineAnimName::Show_Forge_Move;
        (isTemp ? _forgeTempPlayers : _normalPlayers).push_back(worker);
    }
    SetPlayerAnimationSpeed(animSpeed, moveSpeed);
}

void SystemEntity::RemoveTempPlayer(int count) {
    for (int i = 0; i < count && i < std::ssize(_forgeTempPlayers); ++i) {
        // Nobody is erased here, so the indices hold during the loop.
        _forgeTempPlayers[i]->SetForceState(State::ShowDisappear);
    }
}

void SystemEntity::ForgeEnterLazy(int count) {
    // A copy, so those who are not hammering drop out of the draw but stay in `_normalPlayers`.
    PlayerList hammering = _normalPlayers;
    std::erase_if(hammering, [](const Player& worker) { return worker->state.curState != State::ShowForge; });
    for (; count > 0 && !hammering.empty(); --count) {
        const Player worker = Random::Pick(hammering);
        // Out of the draw as well, or the same worker could be picked twice.
        std::erase(hammering, worker);
        std::erase(_normalPlayers, worker);
        _forgeLazyPlayers.push_back(worker);
        worker->SetNextAnimState(Random::Pick(DefineAnimName::Show_Idles));
        worker->SetNextState(State::ShowIdle);
    }
}

void SystemEntity::ForgeExitLazy() {
    // The list is emptied first, so the workers are each handed back once.
    for (const Player& worker : std::exchange(_forgeLazyPlayers, {})) {
        _normalPlayers.push_back(worker);
        worker->SetNextAnimState(DefineAnimName::Show_Forge);
        worker->SetNextState(State::ShowForge);
    }
}

}  // namespace game
