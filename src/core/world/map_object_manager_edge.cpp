/*
 * Draws the warning strip on an edge of the arena and cuts the ground off there.
 * ShowMapScaleNotice lays the strip, UpdateMapScaleNoticePos widens it and UpdateMapNoticeFade,
 * run from the manager's Update, makes it blink. There is one strip with one material, so a second
 * edge takes it over from the first. SplitGround works on the slab that PrepareGround found in the
 * loaded arena, and does nothing before that or when the arena has no "ground".
 */
#include <algorithm>

#include "config/constants/define_layer.h"
#include "config/constants/define_render_queue.h"
#include "core/map/map_rect.h"
#include "core/world/map_object_manager.h"
#include "engine/assets/assets.h"
#include "engine/physics/body.h"
#include "engine/physics/slicing/cut_face_mapper.h"
#include "engine/physics/slicing/slicer.h"
#include "engine/render/material.h"
#include "engine/tween/tween.h"
#include "framework/meshes/procedural_mesh.h"
#include "framework/util.h"

namespace game {

using namespace engine;
using framework::Util;

namespace {

constexpr std::string_view COLOR_PROPERTY = "_Color";
constexpr float NOTICE_HEIGHT = 0.03f;
constexpr float NOTICE_HALF_WIDTH = 0.5f;
constexpr float NOTICE_ALPHA = 0.8f;
constexpr float BLINK_RADIANS_PER_TICK = 0.1f;
// By then the ground that fell away is far out of sight.
constexpr float FALL_SECONDS = 6;

// Out of this tick's physics too.
void Discard(Node& node) {
    node.SetActive(false);
    node.Destroy();
}

}  // namespace

void MapObjectManager::CreateMapScaleNotice() {
    Node& node = Node::Create("MapScaleNotice");
    node.SurviveSceneLoads();
    node.SetLayer(DefineLayer::Ground);
    node.SetPosition({0, NOTICE_HEIGHT, 0});
    _mapScaleNotice = &node.Add<framework::ProceduralQuadMesh>();
    _mapScaleNotice->InitMesh(CreateMapScaleMaterial());
    node.SetActive(false);
}

std::shared_ptr<Material> MapObjectManager::CreateMapScaleMaterial() {
    if (_mapScaleNoticeMat) return _mapScaleNoticeMat;
    _mapScaleNoticeMat = LoadBuiltIn<Material>("mat/map_scale");
    if (_mapScaleNoticeMat) {
        _mapScaleNoticeMat->SetRenderQueue(DefineRenderQueue::MAP_SCALE_NOTICE);
        // This is the colour at full strength: the blink scales its alpha, and StopFadeMapNotice
        // puts it back.
        _mapScaleColor = _mapScaleNoticeMat->GetColor(COLOR_PROPERTY).WithAlpha(NOTICE_ALPHA);
    }
    return _mapScaleNoticeMat;
}

void MapObjectManager::ShowMapScaleNotice(int index, const MapRect& rect) {
    if (!_mapScaleNotice) return;
    Node& node = _mapScaleNotice->GetNode();
    node.SetActive(true);
    // The rect's values are distances from the origin, and the node stands where the edge's normal
    // meets the edge. The vertices are relative to that point: with bottom 5 and top 7, a left
    // edge gets x from -0.5 to 0.5 and z from -5 to 7.
    node.SetPosition(MapRect::GetNormal(index) * rect[index] + UP * NOTICE_HEIGHT);

    const auto span = [this](float left, float right, float bottom, float top) {
        _scaleNoticeVertexes = {Vec3(left, 0, bottom), Vec3(left, 0, top), Vec3(right, 0, bottom), Vec3(right, 0, top)};
    };
    if (index == MapRect::LEFT_EDGE || index == MapRect::RIGHT_EDGE) {
        span(-NOTICE_HALF_WIDTH, NOTICE_HALF_WIDTH, -rect.bottom, rect.top);
    } else if (index == MapRect::TOP_EDGE || index == MapRect::BOTTOM_EDGE) {
        span(-rect.left, rect.right, -NOTICE_HALF_WIDTH, NOTICE_HALF_WIDTH);
    }
    _mapScaleNotice->ApplyVertex(_scaleNoticeVertexes);
}

// `delta` counts from the edge, not from the last position, and only the two inner vertices move.
// On the right edge a delta of 2 puts them at x -2 while the outer ones stay at 0.5, so the strip
// is 2.5 wide.
void MapObjectManager::UpdateMapScaleNoticePos(int index, float delta) {
    auto& [bottomLeft, topLeft, bottomRight, topRight] = _scaleNoticeVertexes;
    if (index == MapRect::LEFT_EDGE) bottomRight.x = topRight.x = delta;
    if (index == MapRect::RIGHT_EDGE) bottomLeft.x = topLeft.x = -delta;
    if (index == MapRect::TOP_EDGE) bottomLeft.z = bottomRight.z = -delta;
    if (index == MapRect::BOTTOM_EDGE) topLeft.z = topRight.z = delta;
    if (_mapScaleNotice) _mapScaleNotice->ApplyVertex(_scaleNoticeVertexes);
}

void MapObjectManager::HideMapScaleNotice() {
    Util::SetActive(_mapScaleNotice, false);
}

void MapObjectManager::StopFadeMapNotice() {
    _isMapNoticeFading = false;
    if (_mapScaleNoticeMat) _mapScaleNoticeMat->SetColor(COLOR_PROPERTY, _mapScaleColor);
}

void MapObjectManager::UpdateMapNoticeFade() {
    if (!_isMapNoticeFading || !_mapScaleNoticeMat) return;
    _mapNoticeFadeEslapseAngle += BLINK_RADIANS_PER_TICK;
    // The absolute cosine takes the alpha from full to zero and back in pi radians, which is about
    // 31 ticks at 0.1 each.
    const float alpha = _mapScaleColor.a * std::abs(std::cos(_mapNoticeFadeEslapseAngle));
    _mapScaleNoticeMat->SetColor(COLOR_PROPERTY, _mapScaleColor.WithAlpha(alpha));
}

void MapObjectManager::PrepareGround(Node& arena) {
    _ground = Util::FindChild(arena, "ground");
    if (!_ground) return;
    _ground->GetOrAdd<CutFaceMapper>();
    _ground->GetOrAdd<Slicer>();
    // Taken before the first cut, but after the slicing components are on, because RebuildGround
    // slices clones of this copy.
    _wholeGround = &_ground->Clone(&arena);
    _wholeGround->SetActive(false);
    _groundCuts.clear();
}

// Cutting what earlier cuts have left multiplies its triangles each time, so this starts from the whole slab again and
// makes only the last cut of each edge.
void MapObjectManager::RebuildGround() {
    Discard(*_ground);
    _ground = &_wholeGround->Clone(_wholeGround->Parent());
    _ground->SetActive(true);
    // The list still holds the old cut of the edge that SplitGround is about to move; the new one
    // lies further in. The outer pieces have fallen once already, so these copies are discarded at
    // once.
    for (const GroundCut& cut : _groundCuts) {
        if (Node* outer = CutGround(cut)) Discard(*outer);
    }
}

// The plane goes through `normal` times `length`: a normal of (1, 0, 0) and a length of 4 cut at x
// 4. The last piece is kept as the ground and loses its Body so that it stays in place; the first
// is the one beyond the cut.
Node* MapObjectManager::CutGround(const GroundCut& cut) {
    const std::vector<SlicePiece> pieces = _ground->Get<Slicer>()->Slice(cut.normal, cut.normal * cut.length);
    if (pieces.empty()) return nullptr;
    _ground = pieces.back().node;
    _ground->Get<Body>()->Destroy();
    return pieces.front().node;
}

void MapObjectManager::SplitGround(const Vec3& normal, float length) {
    if (!_ground) return;
    const auto earlier = std::ranges::find(_groundCuts, normal, &GroundCut::normal);
    // An edge only moves inward. After a cut at 6, a call with 6 or 8 changes nothing and one with
    // 4 cuts again. Edges are told apart by exactly equal normals.
    if (earlier != _groundCuts.end() && earlier->length <= length) return;

    // The first cut finds the slab still whole. The rebuild leaves the list alone, so `earlier`
    // stays valid for the assignment below.
    if (!_groundCuts.empty()) RebuildGround();
    const GroundCut cut{normal, length};
    (earlier == _groundCuts.end() ? _groundCuts.emplace_back() : *earlier) = cut;
    if (Node* outer = CutGround(cut)) {
        outer->Get<Body>()->SetDrag(0);
        DelayedCall(*outer, FALL_SECONDS, [outer] { outer->Destroy(); });
    }
}

}  // namespace game
