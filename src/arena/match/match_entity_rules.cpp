#include <algorithm>

#include "arena/character/move_system.h"
#include "arena/character/player_entity.h"
#include "arena/match/battle_data.h"
#include "arena/match/frame_cache_system.h"
#include "arena/match/match_entity.h"
#include "config/cast/player_config.h"
#include "config/constants/define_audio_name.h"
#include "config/constants/define_constant.h"
#include "config/constants/define_layer.h"
#include "core/entity/death_burst.h"
#include "core/global.h"
#include "core/windows/windows.h"
#include "data/manager/game_data_manager.h"
#include "engine/scene/time.h"

namespace game {

using namespace engine;
using namespace framework;

namespace {

constexpr float EXTRA_BUFF_INTERVAL = 0.5f;
constexpr float RANK_INTERVAL = 1;
constexpr float LONGEST_ABSENCE = 120;

// Once half of the players are dead, a field this small gets two boxes for each.
constexpr int SMALL_FIELD = 10;
constexpr int BOXES_PER_SURVIVOR = 2;

// Items as they stand and the pieces cut from them.
constexpr uint32_t ITEMS_THAT_PASS_COPIES = 1u << DefineLayer::Item | 1u << DefineLayer::SliceItem;

PlayerEntity* FindLast(const PlayerList& players, uint64_t entityId) {
    const auto found = std::find_if(players.rbegin(), players.rend(),
                                    [entityId](const auto& player) { return player->EntityId() == entityId; });
    return found == players.rend() ? nullptr : found->get();
}

float GrowthForKill(const PlayerEntity& killer, const PlayerEntity& victim) {
    const float lead = victim.WeaponLength() - killer.WeaponLength();
    if (lead <= 0) return BattleData::KillPlayerAddLength();
    return std::max(lead * BattleData::KillPlayerAddRate(), BattleData::KillPlayerAddLength());
}

void RewardKill(PlayerEntity& killer, PlayerEntity& victim) {
    if (killer.Config()) killer.PlayPlayerAudio(killer.Config()->audioName);
    ++killer.analysis.killPlayerCount;
    const float growth = GrowthForKill(killer, victim);
    killer.ModifyWeaponLength(growth);

    if (killer.IsSelf()) {
        ++victim.analysis.aiKillBySelf;
        Windows::Refresh(DefineUIName::UI_PLAYER_INFO,
                         UIParam::Require("pick", victim.Position(), "length", growth, "big", true));
    }
    if (victim.IsSelf()) ++killer.analysis.selfKillByAI;
    Windows::Refresh(DefineUIName::UI_PLAYER_INFO, UIParam::Require("kill", killer.EntityId()));
    Windows::Refresh(DefineUIName::UI_GAME_INFO, UIParam::Require("action", EGameInfoAction::Kill, "killer",
                                                                  killer.EntityId(), "deader", victim.EntityId()));
}

}  // namespace

const std::array<Quat, 2> MatchEntity::HarmonicsRotation{AngleAxis(-90, UP), AngleAxis(90, UP)};

void MatchEntity::PreUpdate() {
    if (_runtime.isStart && _runtime.remainTime > 0) AdvanceClock();
    CheckExtraBuffs();
}

void MatchEntity::AdvanceClock() {
    FrameCacheSystem::Clear();
    _runtime.deltaTime = engine::Time::Delta();
    _runtime.time += _runtime.deltaTime;
    _runtime.remainTime -= _runtime.deltaTime;
    ++_runtime.frameCount;
    if (_runtime.remainTime > 0) return;
    // Nothing steers them from now on, and they would run on in their last direction.
    for (const auto& player : alivePlayerEntities) player->SetInput(false, {});
}

void MatchEntity::StartAddExtraBuff() {
    _runtime.startAddBuff = engine::Time::Now();
}

void MatchEntity::CheckExtraBuffs() {
    if (_runtime.startAddBuff < 0 || _runtime.lastBuffCheckTime < 0) return;
    PlayerEntity* self = PlayerEntity::Self();
    std::vector<int>& buffs = _runtime.extraBuffs;
    const float now = engine::Time::Now();
    if (!self || buffs.empty() || now <= _runtime.lastBuffCheckTime) return;

    self->AddExtraBuff(buffs.front());
    buffs.erase(buffs.begin());
    _runtime.lastBuffCheckTime = buffs.empty() ? MatchRuntimeComponent::NO_TIME : now + EXTRA_BUFF_INTERVAL;
}

void MatchEntity::LateUpdate() {
    CheckPlayerRank();
    CheckMapScale();
    CheckSelfNeedBox();
}

void MatchEntity::CheckPlayerRank() {
    if (_runtime.time <= _runtime.rankTime) return;
    SortPlayerRank();
    std::vector<uint64_t> rankPlayerIds;
    for (const auto& player : allMatchMainPlayers) rankPlayerIds.push_back(player->EntityId());
    Windows::Refresh(DefineUIName::UI_GAME_INFO,
                     UIParam::Require("action", EGameInfoAction::RankUpdate, "rankUpdate", std::move(rankPlayerIds)));
    _runtime.rankTime = _runtime.time + RANK_INTERVAL;
}

void MatchEntity::SortPlayerRank() {
    // Stable, so that equal blades do not trade places on the leaderboard every second.
    std::ranges::stable_sort(allMatchMainPlayers, [](const auto& lhs, const auto& rhs) {
        if (lhs->IsDead() != rhs->IsDead()) return rhs->IsDead();
        return PlayerRankComparer::Compare(*lhs, *rhs) < 0;
    });
    for (int rank = 0; const auto& player : allMatchMainPlayers) player->runtime.rank = rank++;
}

void MatchEntity::GameOver() {
    _runtime.isGameOver = true;
    SortPlayerRank();
}

void MatchEntity::OnAppFocus(float time) {
    if (_runtime.isStart && time >= LONGEST_ABSENCE) GameOver();
}

void MatchEntity::OnPlayerDead(PlayerEntity& deadPlayer) {
    ShowDeathBurst(deadPlayer);
    DestroyHarmonics(deadPlayer);
    if (PlayerEntity* killer = GetPlayer(deadPlayer.runtime.lastOppo)) RewardKill(*killer, deadPlayer);
    ++deadPlayer.analysis.killedCount;

    std::erase_if(alivePlayerEntities, [&](const auto& player) { return player.get() == &deadPlayer; });
    MoveToCell(deadPlayer, TransformComponent::NO_CELL);
    LowerBoxSupply();

    if (deadPlayer.IsSelf()) Global::PlayAudio(DefineAudioName::PLAYER_DIE);
    // Copies are no fighters of their own: the last one standing wins at once, not once its twins lapse.
    if (deadPlayer.IsSelf() || AliveFighterCount() <= 1) GameOver();
}

void MatchEntity::LowerBoxSupply() {
    const int alive = static_cast<int>(alivePlayerEntities.size());
    const int half = _property.totalPlayerCount / 2;
    if (alive > half) {
        _runtime.initBoxCount = half;
    } else {
        _runtime.initBoxCount = alive <= SMALL_FIELD ? alive * BOXES_PER_SURVIVOR : alive;
    }
}

void MatchEntity::CreateHarmonics(PlayerEntity& player) {
    const MapTransformInfo pose{.pos = player.Position(), .rot = player.LocalRotation()};
    // Their bodies overlap the owner's whenever they face a little askew, and would shove it about. The owner's handle
    // names no other character, in this match or any other, and a view that goes back to the pool leaves the group.
    const uint64_t group = Handle(&player).Id();
    player.SetBodyGroup(group);
    for (const Quat& rotation : HarmonicsRotation) {
        PlayerEntity& copy =
            *CreatePlayer(SkinIdOf(player), WeaponIdOf(player), pose, DefineConstant::SELF_AREA_IN_COLOR,
                          DefineConstant::SELF_AREA_OUT_COLOR, {}, true);
        copy.InitAsHormonic();
        copy.harmonic.owner = player.EntityId();
        copy.harmonic.rotation = rotation;
        copy.SetBodyGroup(group);
        // Put in its place anew every tick, a copy would shove an item that it stands in at its owner, who would give
        // way tick after tick. So items and their pieces pass through its body, while its blade cuts them as ever.
        copy.SetBodyPassedLayers(ITEMS_THAT_PASS_COPIES);
        copy.SetName(player.Name());
        // Not the buffed length: a copy's first cut writes its length back to the owner, for good.
        copy.ResponseWeaponLength(player.NormalWeaponLength());
        // A finger that rests on the pad sends nothing new.
        copy.SetInput(player.input.touched, player.input.moveDir);
        player.harmonic.harmonics.insert(copy.EntityId());
    }
    // In formation at once, not for a tick inside their owner.
    MoveSystem::CheckHarmonicPosition(*this, player);
}

void MatchEntity::DestroyHarmonics(PlayerEntity& player) {
    for (const uint64_t id : player.harmonic.harmonics) {
        if (PlayerEntity* copy = GetAlivePlayer(id)) copy->OnPlayerDead(DefineConstant::PLAYER_INVALID_ENTITYID);
    }
}

void MatchEntity::OnResumeCallback(bool result) {
    if (!result) {
        GameOver();
        _runtime.notResume = true;
        return;
    }
    if (!PlayerEntity::Self()) return;
    ++PlayerEntity::Self()->analysis.resumeCount;
    ResumeSelf(Global::GameDataManager()->CurSkinId(), Global::GameDataManager()->CurWeaponId());
    PlayerEntity::Self()->LoadProperty();
    Windows::Refresh(DefineUIName::UI_PLAYER_INFO, UIParam::Require("resume", PlayerEntity::Self()->EntityId()));
}

PlayerEntity* MatchEntity::GetPlayer(uint64_t entityId) const {
    return FindLast(_allMatchPlayers, entityId);
}

PlayerEntity* MatchEntity::GetAlivePlayer(uint64_t entityId) const {
    return FindLast(alivePlayerEntities, entityId);
}

int MatchEntity::AliveFighterCount() const {
    return static_cast<int>(
        std::ranges::count_if(alivePlayerEntities, [](const auto& player) { return !player->IsHarmonic(); }));
}

}  // namespace game
