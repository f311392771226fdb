#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "config/arena/scene_config.h"
#include "core/map/map_info.h"
#include "core/map/map_rect.h"
#include "framework/state/entity.h"

namespace game {

// A match's clock and counters. Times are match time, seconds since the start, unless they say otherwise.
struct MatchRuntimeComponent : framework::BaseComponent {
    static constexpr float NEVER = std::numeric_limits<float>::max();
    static constexpr float NO_TIME = -1;

    void Reset() override { *this = {}; }

    float time = 0;
    float remainTime = 0;
    float deltaTime = 0;
    // The last one given out. Characters and items share the counter.
    uint64_t entityId = 0;
    bool isStart = false;
    uint64_t frameCount = 0;
    // When the next rank list is due.
    float rankTime = 0;
    bool isGameOver = false;
    // The remaining time below which the robots toughen next.
    float nextAIModifyTime = 0;
    // The player has turned down a revive.
    bool notResume = false;
    float resetAIAttackValueTime = NEVER;
    // The field is filled up to the first number of boxes whenever fewer than the second remain.
    int initBoxCount = 0;
    int limitBoxCount = 0;
    int curBoxCount = 0;
    int robotCount = 0;
    // What the player brought into the match and has not been granted yet. The two times are game time.
    std::vector<int> extraBuffs;
    float lastBuffCheckTime = 0;
    float startAddBuff = NO_TIME;
};

// The ground of a match and the step by which it shrinks next. An edge is one of MapRect's numbers.
struct MatchMapComponent : framework::BaseComponent {
    static constexpr int ENDLESS = std::numeric_limits<int>::max();

    void Reset() override { *this = {}; }

    // What is in play now, what will be after the pending step, and what the warning strip has not covered yet.
    MapRect mapRect;
    MapRect mapSlicedRect;
    MapRect mapSlicingRect;
    // Where the strip's inner side is.
    float curEdgeValue = 0;
    // The match time at which the pending step completes.
    float nextScaleTime = 0;
    // The pending step's edge, and its size. There is no size before the first step.
    int scaleIndex = 0;
    std::optional<float> lastScaleDelta;
    // The strip is still creeping in, by `scaleStep` a tick and as far as `scaleTarget`.
    bool scaling = false;
    float scaleStep = 0;
    float scaleTarget = 0;
    const SceneConfigItem* sceneConfig = nullptr;
    // From the corner where the cells start to the centre.
    engine::Vec2 originalOffset;
    // Steps taken on the left and right, and on the top and bottom.
    int scaleWidthCount = 0;
    int scaleHeightCount = 0;
    // The edges that can still move: all of them, left and right, top and bottom.
    std::vector<int> allDirLst;
    std::vector<int> hDirLst;
    std::vector<int> vDirLst;
    int remainSliceCount = ENDLESS;
    // The start points that nobody has taken.
    std::vector<MapTransformInfo> remainPosInfos;
};

struct MatchPropertyComponent : framework::BaseComponent {
    void Reset() override { *this = {}; }

    EBattleType battleType = EBattleType::Normal;
    // Rows of the item table.
    std::vector<int> boxes;
    // The player and the robots.
    int totalPlayerCount = 0;
};

}  // namespace game
