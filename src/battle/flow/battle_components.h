#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "battle/character/battle_player_list.h"
#include "engine/base/maths.h"
#include "framework/state/entity.h"

namespace engine {
class Node;
}

namespace game {

struct ChapterConfigItem;
struct ChapterInfo;

enum class EBattleState {
    None,
    Enter,      // everybody is in place, behind the loading window
    ShowScene,  // the camera flies over the road
    Prepare,    // the team drops in
    Battle,
    MissionOver,    // a skill giver performs
    ChapterOver,    // the team celebrates
    OperateCamera,  // the fight goes on while the player pans
    Exit,           // the result is shown
    Max
};

// The chapter that is being played, and where its missions lie.
struct BattlePropertyComponent : framework::BaseComponent {
    void Reset() override { *this = {}; }

    const ChapterConfigItem* config = nullptr;
    // Null until the map has been read.
    const ChapterInfo* chapterInfo = nullptr;
    // The lowest and the highest z that the player may pan to.
    engine::Vec2 missionArea;
};

// Times are on the battle's clock.
struct BattleRuntimeComponent : framework::BaseComponent {
    void Reset() override { *this = {}; }

    // Null when there is no such mission.
    const BattlePlayerList* CurrentMissionEnemyList() const {
        return curMission < std::ssize(missionEnemies) ? &missionEnemies[curMission] : nullptr;
    }

    // From 0.
    int curMission = 0;
    // The last one given out.
    uint64_t entityId = 0;
    // The clock runs, which it does from the drop-in on.
    bool isStart = false;
    float deltaTime = 0;
    float time = 0;
    // A retreat has not yet reached every member.
    bool waiteRetreat = false;
    // The order that is in force.
    bool isAttacking = false;
    bool isRetreating = false;
    float nextCheckRetreatTime = 0;
    engine::Vec3 retreatPos;
    // The team is walking to its flags.
    bool isMovingPlayer = false;
    float chapterOverTime = 0;
    bool missionOver = false;
    bool isShowResult = false;
    // The hum of a waiting skill giver, or 0.
    uint64_t duckerKeepAudioId = 0;
    bool autoSelectSkill = false;
    std::vector<BattlePlayerList> missionEnemies;
};

// The camera's course through a chapter: the fly-over, then the captain, and whatever the player pans to.
struct BattleCameraComponent : framework::BaseComponent {
    // Destroys the target.
    void Reset() override;

    // Seconds left before the fly-over, and again before the camera first follows the captain.
    float delayTime = 0;
    // Seconds left of the fly-over, once it has begun.
    std::optional<float> animTime;
    // What the camera and the ears follow.
    engine::Handle<engine::Node> target;
    float nextCheckTime = 0;
    // The player's last drag, or 0.
    float cameraOperate = 0;
    // Until then the camera stays where the player left it.
    float nextOperateTime = 0;
};

// The team's drop-in at the start of a chapter, one member after another.
struct BattlePlayerDropComponent : framework::BaseComponent {
    static constexpr int NOBODY = -1;
    static constexpr float NEVER = -1;

    void Reset() override { *this = {}; }

    // Which team member drops in next, and when.
    int curIndex = NOBODY;
    float nextDropTime = 0;
};

// The skills that the player has picked in this chapter.
struct BattleSelfSkillComponent : framework::BaseComponent {
    void Reset() override { *this = {}; }

    // One entry for each pick, revives aside.
    std::vector<int> ownSkills;
    // By skill id: what its next pick is multiplied by.
    std::map<int, float> nextDecRates;
};

}  // namespace game
