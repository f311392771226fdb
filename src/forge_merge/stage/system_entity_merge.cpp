/*
 * Takes characters of the merge board from their arrival to the merge and its result. MergePlayer
 * walks two of them to the centre and records the pair; CheckMergePlayer, called from LateUpdate,
 * waits until they meet, frees their slots, sends them away and calls the pair's listener. A
 * listener that answers with CreateMergedPlayer gets a new character that flies to a slot just
 * freed. Listeners of pairs and of merged characters run at most once, while the one for arrivals
 * is shared and stays.
 */
#include <algorithm>

#include "arena/character/player_entity.h"
#include "config/cast/player_config.h"
#include "config/constants/define_anim_name.h"
#include "config/constants/define_audio_name.h"
#include "config/constants/define_effect_name.h"
#include "config/known_row.h"
#include "core/global.h"
#include "engine/scene/random.h"
#include "forge_merge/stage/system_entity.h"
#include "framework/effects/effect_manager.h"
#include "framework/logger.h"

namespace game {

using namespace engine;
using namespace framework;
using State = EPlayerShowState;

namespace {

// A merged character appears this high, and higher on a larger stage.
constexpr float BIRTH_HEIGHT = 4;
constexpr float BIRTH_HEIGHT_PER_SCALE = 0.2f;
// The centre lies on the axis, so tripling it changes only the height.
constexpr Vec3 HEARTS_POSITION = SystemEntity::CENTER * 3.0f;

bool HaveMet(const PlayerEntity& first, const PlayerEntity& second) {
    const Vec2 a(first.Position().x, first.Position().z);
    const Vec2 b(second.Position().x, second.Position().z);
    // Height is ignored. Being near the centre is not enough: at x = 0.9 and x = -0.9 both are
    // within 1 of it, but they are 1.8 apart and have not met.
    return SqrLength(a) < 1 && SqrLength(b) < 1 && SqrLength(a - b) < 1;
}

// The entry leaves the map before the call, so a callback may add or erase entries, even under the
// same key, and cannot run twice. An unknown key or an empty function does nothing.
template <class Callback, class... Args>
void CallOnce(std::map<uint64_t, Callback>& callbacks, uint64_t key, Args... args) {
    const auto entry = callbacks.extract(key);
    if (entry && entry.mapped()) entry.mapped()(args...);
}

}  // namespace

void SystemEntity::AddMergePlayer(const std::vector<int>& playerIds, float animSpeed, float moveSpeed,
                                  OnPlayerStandBy onLoadComplete) {
    _onMergePlayerLoadComplete = std::move(onLoadComplete);
    for (const int playerId : playerIds) {
        if (_emptyPosLst.empty()) break;
        _normalPlayers.push_back(
            DropPlayer(playerId, KnownRow::NO_WEAPON, State::MergeEnter, DefineAnimName::Show_Merge_Fly));
    }
    // Comes after the arrivals have been added, because it sets the speeds of those on the stage
    // at that moment.
    SetPlayerAnimationSpeed(animSpeed, moveSpeed);
}

void SystemEntity::OnMergePlayerLoaded(const PlayerEntity& player) {
    // A copy, since the listener may bring in more characters and so replace itself.
    if (const OnPlayerStandBy listener = _onMergePlayerLoadComplete) listener(player.EntityId(), player.Config()->id);
}

void SystemEntity::MergePlayer(uint64_t playerId1, uint64_t playerId2, OnPairMerged onMergeComplete) {
    const Player first = FindPlayer(playerId1);
    const Player second = FindPlayer(playerId2);
    if (!first || !second) return;
    MergePlayerMove(*first);
    MergePlayerMove(*second);
    // Filed under the first id, which is the one OnPlayerMerged looks up. The pair must therefore
    // be stored in the same order.
    _onMergeCompleteCallbacks[playerId1] = std::move(onMergeComplete);
    _mergingPlayersDic.emplace_back(first, second);
}

// Leaving the list is what keeps a character from being picked twice: a second request for one
// already on its way logs an error and returns null.
SystemEntity::Player SystemEntity::FindPlayer(uint64_t entityId) {
    const auto found = std::ranges::find(_normalPlayers, entityId, &PlayerEntity::EntityId);
    if (found == _normalPlayers.end()) {
        CLogger::Log(ELoggerLevel::Error, "get player failed playerid = {0}", entityId);
        return nullptr;
    }
    // Copied before the erase, which makes `found` invalid.
    const Player player = *found;
    _normalPlayers.erase(found);
    return player;
}

void SystemEntity::MergePlayerMove(PlayerEntity& player) {
    WalkTo(player, CENTER, DefineAnimName::Show_Merge_Move);
}

bool SystemEntity::IsMerging(const PlayerEntity& player) const {
    return std::ranges::any_of(_mergingPlayersDic, [&](const auto& pair) {
        return pair.first.get() == &player || pair.second.get() == &player;
    });
}

// One pair a tick: the listener may change the stage under the others.
void SystemEntity::CheckMergePlayer() {
    const auto arrived =
        std::ranges::find_if(_mergingPlayersDic, [](const auto& pair) { return HaveMet(*pair.first, *pair.second); });
    if (arrived == _mergingPlayersDic.end()) return;
    // These copies keep both characters alive through the listener's call, even if it clears the
    // stage.
    const auto [first, second] = *arrived;
    _mergingPlayersDic.erase(arrived);
    for (const Player& player : {first, second}) {
        // Freed before the listener runs, so even a full ring has room for the result. The second
        // character's slot ends up in front and is the next one CreateMergedPlayer takes.
        AddEmptyPos(*player);
        player->SetForceState(State::ShowDisappear);
    }
    OnPlayerMerged(*first, *second);
    Global::PlayAudio(Random::Pick(DefineAudioName::SHOW_MERGED));
}

void SystemEntity::OnPlayerMerged(const PlayerEntity& first, const PlayerEntity& second) {
    CallOnce(_onMergeCompleteCallbacks, first.EntityId(), first.EntityId(), second.EntityId());
}

void SystemEntity::CreateMergedPlayer(int playerId, float animSpeed, float moveSpeed,
                                      OnPlayerStandBy onMergeFlyComplete) {
    // Without a slot nobody appears, and the listener is neither kept nor called.
    if (_emptyPosLst.empty()) return;
    const InitPosInfo slot = _emptyPosLst.front();
    _emptyPosLst.erase(_emptyPosLst.begin());
    // The height is 4.8 at stage scale 1 and 5.6 at scale 2.
    const Vec3 start = UP * (BIRTH_HEIGHT_PER_SCALE * show.stageScale + 1) * BIRTH_HEIGHT;

    const Player player = CreatePlayer(playerId, KnownRow::NO_WEAPON, start, slot.angle);
    // CreatePlayer has noted the floor under the starting point, which is the centre. The slot has
    // to replace it, or the centre would later be handed out as a free place.
    player->showProperty.bornPosition = slot.pos;
    player->showFly.startPos = start;
    player->showFly.targetPos = slot.pos;
    player->showFly.startScale = DefineConstant::SHOW_MERGE_PLAYER_SCALE;
    player->showFly.targetScale = DefineConstant::SHOW_BASE_PLAYER_SCALE;
    player->SetLocalScale(player->showFly.startScale);
    player->SetForceState(State::MergeFly);
    player->SetNextAnimState(DefineAnimName::Show_Merge_Complete_Fly);
    _normalPlayers.push_back(player);
    _onMergeFlyCompleteCallbacks[player->EntityId()] = std::move(onMergeFlyComplete);

    SetPlayerAnimationSpeed(animSpeed, moveSpeed);
    Global::EffectManager()->AddEffect(DefineEffectName::PLAYER_MERGE, HEARTS_POSITION);
}

void SystemEntity::OnMergeFlyComplete(const PlayerEntity& player) {
    CallOnce(_onMergeFlyCompleteCallbacks, player.EntityId(), player.EntityId(), player.Config()->id);
}

void SystemEntity::RemovePlayersOfKind(int playerId) {
    // The pairs are forgotten first, so that CheckMergePlayer cannot complete a merge between
    // characters who are on their way out.
    const auto isOfKind = [playerId](const Player& player) { return player->Config()->id == playerId; };
    // Both of a pair are of one kind.
    std::erase_if(_mergingPlayersDic, [&](const auto& pair) { return isOfKind(pair.first); });
    for (const Player& player : allPlayerEntities) {
        if (!isOfKind(player)) continue;
        // This overload only requests the departure and leaves `allPlayerEntities` as it is, so
        // the loop stays valid. The one that takes a reference erases from that list.
        RemovePlayer(player->EntityId());
        _onMergeCompleteCallbacks.erase(player->EntityId());
        _onMergeFlyCompleteCallbacks.erase(player->EntityId());
    }
}

}  // namespace game
