/*
 * Shrinks the arena one edge at a time. GenerateNextScaleIndex picks an edge and a length,
 * StartScale sets the target and shows the strip, CheckMapScale creeps towards it call by call,
 * and CompleteScale cuts the ground when the step's time is up. InitMap must come first, since the
 * steps read the rects, edge lists and scene row that it stores in _map; StartMatch then announces
 * the first step.
 */
#include <algorithm>

#include "arena/character/player_entity.h"
#include "arena/match/match_entity.h"
#include "config/constants/define_constant.h"
#include "core/global.h"
#include "core/world/map_object_manager.h"
#include "engine/scene/random.h"

namespace game {

using namespace engine;

namespace {

constexpr float CREEP_SECONDS = 3;
constexpr float BLINK_SECONDS = 3;
// By more steps than this one direction never gets ahead of the other, so the arena does not become a corridor.
constexpr int MAX_STEP_LEAD = 5;

}  // namespace

void MatchEntity::InitMap(const SceneConfigItem& sceneConfig) {
    const float width = sceneConfig.gameMapWidth;
    const float height = sceneConfig.gameMapHeight;
    // mapRect is the ground that still stands, mapSlicedRect what the announced step will leave,
    // and mapSlicingRect follows the creeping edge in between.
    _map.mapRect = _map.mapSlicedRect = _map.mapSlicingRect = {width, width, height, height};
    _map.originalOffset = {width, height};
    _map.sceneConfig = &sceneConfig;
    _map.hDirLst = {MapRect::LEFT_EDGE, MapRect::RIGHT_EDGE};
    _map.vDirLst = {MapRect::TOP_EDGE, MapRect::BOTTOM_EDGE};
    _map.allDirLst = {MapRect::LEFT_EDGE, MapRect::RIGHT_EDGE, MapRect::TOP_EDGE, MapRect::BOTTOM_EDGE};
    _map.remainSliceCount = sceneConfig.sliceCount < 0 ? MatchMapComponent::ENDLESS : sceneConfig.sliceCount;
}

bool MatchEntity::IsSelfInSlicingArea() const {
    const PlayerEntity* self = PlayerEntity::Self();
    return self && IsInMapArea(self->Position()) && !IsInScalingArea(self->Position());
}

void MatchEntity::GenerateNextScaleIndex() {
    // Without a step to announce, the strip would hang in the air where the last piece of ground was.
    Global::MapObjectManager()->HideMapScaleNotice();
    const SceneConfigItem* scene = _map.sceneConfig;
    if (!scene || _map.remainSliceCount <= 0) {
        _map.nextScaleTime = MatchRuntimeComponent::NEVER;
        return;
    }
    --_map.remainSliceCount;
    // Added to the last due time and not to the clock, so a late tick does not push the later
    // steps back.
    _map.nextScaleTime += scene->scaleTime;

    // With a last step of 4 and a delta of -5 the next length is 0, not -1.
    const float length = _map.lastScaleDelta ? std::max(*_map.lastScaleDelta + scene->scaleLengthDelta, 0.0f)
                                             : scene->GetScaleLengthByIndex(0);
    // An edge that retires here leaves all three lists for good, so the one chosen below is longer
    // than its step.
    for (int edge = 0; edge < MapRect::EDGE_COUNT; ++edge) {
        if (length >= _map.mapRect[edge]) RetireEdge(edge);
    }
    if (const std::vector<int>& edges = EdgesToChooseFrom(); !edges.empty()) StartScale(Random::Pick(edges), length);
}

const std::vector<int>& MatchEntity::EdgesToChooseFrom() const {
    // A lead of -6 leaves just the left and right edges to choose from, while 5 either way still
    // allows all that have not retired.
    const int lead = _map.scaleWidthCount - _map.scaleHeightCount;
    if (std::abs(lead) <= MAX_STEP_LEAD) return _map.allDirLst;
    return lead < 0 ? _map.hDirLst : _map.vDirLst;
}

void MatchEntity::RetireEdge(int edge) {
    for (std::vector<int>* edges : {&_map.allDirLst, &_map.hDirLst, &_map.vDirLst}) std::erase(*edges, edge);
}

void MatchEntity::StartScale(int edge, float length) {
    const bool isSide = edge == MapRect::LEFT_EDGE || edge == MapRect::RIGHT_EDGE;
    ++(isSide ? _map.scaleWidthCount : _map.scaleHeightCount);
    _map.scaling = true;
    _map.scaleIndex = edge;
    _map.lastScaleDelta = length;
    _map.curEdgeValue = _map.mapRect[edge];
    // With a frame interval of 0.02 the creep takes 150 calls, and a length of 6 moves 0.04 in
    // each.
    _map.scaleStep = length / (CREEP_SECONDS / DefineConstant::FRAME_INTERVAL());
    _map.scaleTarget = std::max(0.0f, _map.mapRect[edge] - length);
    _map.mapSlicedRect.Set(edge, _map.scaleTarget);
    Global::MapObjectManager()->ShowMapScaleNotice(edge, _map.mapRect);
    // An edge at 10 cut by 6 keeps 4, too little for another such step, and retires now; an edge
    // at 20 keeps 14 and stays.
    if (length >= _map.scaleTarget) RetireEdge(edge);
}

void MatchEntity::CheckMapScale() {
    DoMapScale();
    if (_runtime.time > _map.nextScaleTime) {
        // No edge has ever been chosen when the arena is too small for its first step.
        if (_map.lastScaleDelta) CompleteScale();
        // After CompleteScale, which still needs the old edge and target that this overwrites.
        GenerateNextScaleIndex();
    } else if (_runtime.time >= _map.nextScaleTime - BLINK_SECONDS && _map.scaleTarget > 0) {
        Global::MapObjectManager()->StartFadeMapNotice();
    }
}

void MatchEntity::DoMapScale() {
    if (!_map.scaling) return;
    _map.curEdgeValue = std::max(_map.curEdgeValue - _map.scaleStep, _map.scaleTarget);
    _map.scaling = _map.curEdgeValue > _map.scaleTarget;
    _map.mapSlicingRect.Set(_map.scaleIndex, _map.curEdgeValue);
    Global::MapObjectManager()->UpdateMapScaleNoticePos(_map.scaleIndex,
                                                        _map.mapRect[_map.scaleIndex] - _map.curEdgeValue);
}

void MatchEntity::CompleteScale() {
    _map.mapRect.Set(_map.scaleIndex, _map.scaleTarget);
    Global::MapObjectManager()->StopFadeMapNotice();
    Global::MapObjectManager()->SplitGround(MapRect::GetNormal(_map.scaleIndex), _map.scaleTarget);
    for (const auto& player : alivePlayerEntities) {
        if (!IsInMapArea(player->Position())) player->OnPlayerDead(DefineConstant::PLAYER_INVALID_ENTITYID);
    }
}

}  // namespace game
