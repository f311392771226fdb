#pragma once

#include <array>
#include <map>
#include <set>
#include <unordered_map>

#include "arena/match/match_components.h"
#include "arena/match/player_list.h"

namespace engine {
class Node;
class Texture;
}  // namespace engine

namespace game {

class BaseEntity;
class ItemEntity;
class ItemRenderObject;
struct ItemConfigItem;

// The "action" of a refresh that the match display is sent.
enum class EGameInfoAction {
    // With "rankUpdate", a std::vector<uint64_t> of entity ids, the leader first.
    RankUpdate = 1,
    // With the entity ids "killer" and "deader".
    Kill = 2,
    // With "show".
    AttackNotice = 3,
};

// The arena of one scene: its characters, its items, its closing ground and its clock. It starts as the backdrop of the
// home screen with only the player's character in it, gets robots and boxes when a match is prepared, and runs on
// behind the result window until MatchManager replaces it. Its bodies are in the match_entity_<topic>.cpp files.
class MatchEntity : public framework::Entity {
public:
    // The turns of a character's two harmonic copies, to its left and to its right.
    static const std::array<engine::Quat, 2> HarmonicsRotation;

    float Time() const { return _runtime.time; }
    float DeltaTime() const { return _runtime.deltaTime; }
    float RemainTime() const { return _runtime.remainTime; }
    bool IsStart() const { return _runtime.isStart; }
    bool IsGameOver() const { return _runtime.remainTime <= 0 || _runtime.isGameOver; }
    bool NotResume() const { return _runtime.notResume; }
    int RobotCount() const { return _runtime.robotCount; }
    EBattleType BattleType() const { return _property.battleType; }
    int TotalPlayerCount() const { return _property.totalPlayerCount; }
    // The player and the robots who still stand, without the harmonic copies that `alivePlayerEntities` holds.
    int AliveFighterCount() const;
    bool IsRookieScene() const { return _map.sceneConfig && _map.sceneConfig->rookie == 1; }
    float NextAIInfoModifyTime() const { return _runtime.nextAIModifyTime; }
    void SetNextAIInfoModifyTime(float time) { _runtime.nextAIModifyTime = time; }
    const MatchRuntimeComponent& Runtime() const { return _runtime; }
    const MatchMapComponent& Map() const { return _map; }

    // Set-up

    // The player's character and the items appear once the layout has been read: at once, except for the first time
    // that a scene is used. Without a row or a layout they never do.
    void InitMatch(const SceneConfigItem* sceneConfig, const std::vector<int>& boxes);
    void PrepareNormalMatch(std::vector<int> extraBuffs);
    void StartAddExtraBuff();
    void StartMatch();
    // Afterwards there is no PlayerEntity::Self.
    void ExitMatch();
    // Forgets every character but the player's own, and with them the figures that windows have shown.
    void OnExitSystem();
    // Forgets one of those figures.
    void RemoveFigure(PlayerEntity& figure);

    // The record's scale is not used.
    std::shared_ptr<PlayerEntity> CreatePlayer(int playerId, int weaponId, const MapTransformInfo& transform,
                                               const engine::Color& innerColor, const engine::Color& outColor,
                                               OnPlayerLoaded callback = {}, bool isHarmonic = false);
    // Takes one of the start points that are left.
    MapTransformInfo GetNextBornPos();

    // The looks that robots may wear: more of `list` for every character that the player owns, and at least `count`.
    static std::vector<int> InitSkinOrWeaponLst(int openCount, int count, std::vector<int> list);

    // Rules

    void PreUpdate();
    void LateUpdate();
    void GameOver();
    void OnAppFocus(float time);
    void SortPlayerRank();
    // Once for each death, from the dead state. It takes the character out of `alivePlayerEntities`.
    void OnPlayerDead(PlayerEntity& deadPlayer);
    // Appends the copies to `alivePlayerEntities`.
    void CreateHarmonics(PlayerEntity& player);
    void DestroyHarmonics(PlayerEntity& player);

    // Replaces the player's character by a new one with its entity id, statistics and blade length.
    void ResumeSelf(int skinId, int weaponId);
    void RefreshSkin(int skinId);
    void RefreshWeapon(int weaponId);
    void RefreshAll(int skinId, int weaponId);
    // The answer to the offer of a revive.
    void OnResumeCallback(bool result);

    // Null when there is none.
    PlayerEntity* GetPlayer(uint64_t entityId) const;
    PlayerEntity* GetAlivePlayer(uint64_t entityId) const;
    ItemEntity* GetItem(uint64_t entityId) const;

    // Items

    ItemEntity& CreateItemEntity(const ItemConfigItem& config, const MapItemInfo& itemInfo,
                                 std::function<void(ItemRenderObject*)> loadedCallback);
    // Makes an item of a piece that is in the scene already. Null without a node or a row.
    ItemEntity* AddItemEntity(engine::Node* obj, const ItemConfigItem* config, int hp, float massPercent);
    void RemoveItem(ItemEntity& item);

    // The closing ground

    bool IsInMapArea(const engine::Vec3& pos) const { return _map.mapRect.Contains(pos); }
    bool IsInScaledArea(const engine::Vec3& pos) const { return _map.mapSlicedRect.Contains(pos); }
    bool IsInScalingArea(const engine::Vec3& pos) const { return _map.mapSlicingRect.Contains(pos); }
    // Whether the player stands on the warning strip.
    bool IsSelfInSlicingArea() const;
    // True if it was outside.
    bool MakeSureInSide(engine::Vec3& pos) const { return _map.mapRect.Clamp(pos); }
    // Inwards from the edge of the pending step.
    engine::Vec3 GetScaleBackNormal() const { return -MapRect::GetNormal(_map.scaleIndex); }
    void GenerateNextScaleIndex();
    void CheckMapScale();

    // Cells, which tell where there is room for a box. An index that is no cell is ignored.

    int ConvertToCellIndex(const engine::Vec3& pos) const;
    void AddItemToCell(int cellIndex, uint64_t itemId);
    void AddItemToCell(const engine::Vec3& pos, uint64_t itemId) { AddItemToCell(ConvertToCellIndex(pos), itemId); }
    void RemoveItemInCell(int cellIndex, uint64_t itemId);
    // Registers an entity in another cell, or nowhere for TransformComponent::NO_CELL, and notes that on the entity.
    void MoveToCell(BaseEntity& entity, int cellIndex);
    const std::set<int>& EmptyCells() const { return _emptyCellSet; }
    // Takes an empty cell that will survive the pending step.
    engine::Vec3 GetInMapRandomPos();
    engine::Vec3 GenerateInsideCirclePos(const engine::Vec3& center, float minDis, float maxDis) const;

    // Boxes

    void GenerateBox();
    // Without a row, any of the match's boxes.
    void CreateSingleBox(const engine::Vec3& pos, const ItemConfigItem* config = nullptr);
    void CheckRemainBox();
    void CheckSelfNeedBox();

    // With the harmonic copies. It changes during the characters' steps, so walk it by index from the end.
    PlayerList alivePlayerEntities;
    // By entity id, with the boxes and the pieces.
    std::map<uint64_t, std::shared_ptr<ItemEntity>> itemEntities;
    // The player and the robots, living or dead, in the order of their ranks.
    PlayerList allMatchMainPlayers;

private:
    static int SkinIdOf(const PlayerEntity& player);
    static int WeaponIdOf(const PlayerEntity& player);

    uint64_t NextEntityId() { return ++_runtime.entityId; }
    PlayerEntity& CreateSelf(int skinId, int weaponId, const MapTransformInfo& transform,
                             const engine::Color& innerColor, const engine::Color& outColor);

    void InitMap(const SceneConfigItem& sceneConfig);
    void InitCells();
    void InitSelf(const MapInfo* mapInfo);
    void OnMapInfoLoaded(const MapInfo* mapInfo);
    void InitRobots(int robotCount);

    ItemEntity& AddItem(std::shared_ptr<ItemEntity> item);
    void InitItem3(const MapInfo& mapInfo);
    void OnItemLoaded(ItemRenderObject* renderObject);

    void AdvanceClock();
    void CheckExtraBuffs();
    void CheckPlayerRank();
    void LowerBoxSupply();

    const std::vector<int>& EdgesToChooseFrom() const;
    void RetireEdge(int edge);
    void StartScale(int edge, float length);
    void DoMapScale();
    void CompleteScale();

    engine::Vec3 CornerOfCell(int cellIndex) const;

    // Every character that the match has made, with the copies.
    PlayerList _allMatchPlayers;
    // The map items that have loaded, while others have not.
    std::vector<engine::Handle<engine::Node>> _itemObjcts;
    std::vector<std::shared_ptr<engine::Texture>> _itemTextures;
    std::unordered_map<int, std::set<uint64_t>> _mapCells;
    // Cells in which nothing is registered, and which have not been taken for a box.
    std::set<int> _emptyCellSet;
    MatchRuntimeComponent _runtime;
    MatchMapComponent _map;
    MatchPropertyComponent _property;
    // Loads of map items that have not ended.
    int _itemCount = 0;
};

}  // namespace game
