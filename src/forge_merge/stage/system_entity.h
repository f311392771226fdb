#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "arena/match/player_list.h"
#include "config/constants/define_constant.h"
#include "engine/base/maths.h"
#include "engine/base/objects/bind.h"
#include "forge_merge/stage/stage_types.h"
#include "framework/state/entity.h"

namespace game {

class EggEntity;
class ItemEntity;
class ShowWeaponEntity;
struct MapInfo;
struct MapItemInfo;
struct SceneConfigItem;

struct SystemShowComponent : framework::BaseComponent {
    void Reset() override { *this = {}; }

    float stageScale = 1;
    // The radius of the ring of slots, and its square.
    float bornRadius = 1;
    float sqrtBornRadius = 1;
    // How much larger than the smallest stage this one is.
    float scaleDelta = 0;
};

// The turning stage of the merge board and the forge: the characters with their slots on the rim, the pairs on their
// way to the centre, the blade on the anvil and the eggs. MatchManager owns one while either window is open, and the
// windows reach it only through that class. Positions are local to the stage.
class SystemEntity : public framework::Entity {
public:
    // A standing place on the rim.
    struct InitPosInfo {
        engine::Vec3 pos;
        // In radians.
        float angle = 0;
    };

    static constexpr engine::Vec3 CENTER{0, DefineConstant::FORGE_STAGE_HEIGHT, 0};
    // From how far above its place everything falls in.
    static constexpr engine::Vec3 DROP{0, 20, 0};

    // The rotation that looks at the centre from that angle of the rim.
    static engine::Quat SlotFacing(float angle);

    // The stage itself

    void InitSystem(const SceneConfigItem* sceneConfig, int posCount, float stageScale);
    void ExitSystem() { ClearSystem(); }
    // Forgets everything but the slots and the decorations. The views go with their root, which the caller renews.
    void ClearSystem();
    // At least 1. The slots stay where they are.
    void SetStageScale(float scale);
    // Lays the slots on the present ring, and deals them out again to whoever is on the stage.
    void SetEmptyPosCount(int posCount);
    const std::vector<InitPosInfo>& EmptySlots() const { return _emptyPosLst; }
    // The nearest point that is on or above the floor, and within the ring.
    engine::Vec3 MakeSureInSide(engine::Vec3 pos) const;
    uint64_t GenerateEntityId() { return ++_entityId; }

    void PreUpdate();
    void LateUpdate();

    // Every character. Arrivals for whom there is no slot are left out.

    PlayerEntity* GetPlayer(uint64_t entityId) const;
    void SetPlayerAnimationSpeed(float animSpeed, float moveSpeed);
    // Sends it away. Its slot is free at once.
    void RemovePlayer(uint64_t entityId);
    // Takes one that has disappeared off the lists.
    void RemovePlayer(PlayerEntity& player);

    // The merge board

    // `onLoadComplete` also takes over for those who are still falling.
    void AddMergePlayer(const std::vector<int>& playerIds, float animSpeed, float moveSpeed,
                        OnPlayerStandBy onLoadComplete);
    void MergePlayer(uint64_t playerId1, uint64_t playerId2, OnPairMerged onMergeComplete);
    // It takes the slot that was freed last.
    void CreateMergedPlayer(int playerId, float animSpeed, float moveSpeed, OnPlayerStandBy onMergeFlyComplete);
    // Sends away everyone of that row, whether standing, falling or walking. Nothing more is reported of them.
    void RemovePlayersOfKind(int playerId);
    void OnMergePlayerLoaded(const PlayerEntity& player);
    void OnMergeFlyComplete(const PlayerEntity& player);

    // The forge

    // `onComplete` runs once the blade lies on the anvil.
    void LoadForgeWeapon(int weaponId, float scale, engine::Action onComplete);
    // The new blade comes finished and never lies down, so `onComplete` is only kept.
    void SwitchForgeWeapon(int weaponId, float scale, engine::Action onComplete);
    void OnForgeWeaponLoaded();
    // Raises the blade, and sends everyone to the rim to admire it.
    void OnWeaponForgeComplete();
    void PlayWeaponCompleteAudio();
    void StopWeaponCompleteAudio();
    // Whether a blow on the blade may throw a spark now.
    bool OnShowWeaponCollision();

    // One worker for each blade. With ShowMove they walk to the anvil after landing, and with ShowIdle they stay.
    void AddForgePlayer(int playerId, const std::vector<int>& weaponIds, float animSpeed, float moveSpeed, bool isTemp,
                        EPlayerShowState completeState);
    void RemoveTempPlayer(int count);
    // Rests that many of the permanent workers, or as many as are hammering.
    void ForgeEnterLazy(int count);
    void ForgeExitLazy();

    // Eggs. `eggId` is a row of the item table.

    EggEntity* AddEgg(int eggId);
    void RemoveEgg();

    std::shared_ptr<ShowWeaponEntity> weaponEntity;
    PlayerList allPlayerEntities;
    std::map<uint64_t, std::shared_ptr<EggEntity>> eggs;
    SystemShowComponent show;
    // Of this tick, and since the stage was opened.
    float deltaTime = 0;
    float time = 0;
    // In degrees.
    float stageAngle = 0;

private:
    using Player = std::shared_ptr<PlayerEntity>;

    void InitItem(const MapInfo* mapInfo);
    static std::shared_ptr<ItemEntity> CreateItemEntity(const MapItemInfo& itemInfo);

    InitPosInfo RingPlace(float angle) const;
    // There must be one.
    InitPosInfo TakeRandomSlot();
    void AddEmptyPos(PlayerEntity& player);
    Player CreatePlayer(int playerId, int weaponId, const engine::Vec3& pos, float angle);
    // A new character that falls onto a free slot.
    Player DropPlayer(int playerId, int weaponId, EPlayerShowState flight, std::string_view animation);
    static void WalkTo(PlayerEntity& player, const engine::Vec3& target, std::string_view animation);

    // Takes it out of `_normalPlayers`.
    Player FindPlayer(uint64_t entityId);
    static void MergePlayerMove(PlayerEntity& player);
    bool IsMerging(const PlayerEntity& player) const;
    void CheckMergePlayer();
    void OnPlayerMerged(const PlayerEntity& first, const PlayerEntity& second);

    // Puts `weaponEntity` into the air above its `fly.targetPos`.
    void DropWeapon(const engine::Quat& rotation, float scale, EWeaponState landedState, engine::Action onComplete);
    void CheckFireEffects();
    void StopEggAudio();

    PlayerList _forgeTempPlayers;
    PlayerList _forgeLazyPlayers;
    // Those who may be picked for a merge or a rest.
    PlayerList _normalPlayers;
    // When each of the living sparks began, in game time.
    std::deque<double> _playingFireEffects;
    // One for each record of the layout; null where the item has no row.
    std::vector<std::shared_ptr<ItemEntity>> _items;
    std::vector<InitPosInfo> _emptyPosLst;
    // In the order they set off.
    std::vector<std::pair<Player, Player>> _mergingPlayersDic;
    engine::Action _onForgeWeaponLoaded;
    OnPlayerStandBy _onMergePlayerLoadComplete;
    // By the entity id of a pair's first character, and of a merged one.
    std::map<uint64_t, OnPairMerged> _onMergeCompleteCallbacks;
    std::map<uint64_t, OnPlayerStandBy> _onMergeFlyCompleteCallbacks;
    uint64_t _weaponCompleteAudioId = 0;
    uint64_t _eggAudioId = 0;
    const SceneConfigItem* _sceneConfig = nullptr;
    uint64_t _entityId = 0;
};

}  // namespace game
