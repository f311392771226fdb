/*
 * Turns the enabled renderers into the draw calls of one camera. Gather lists what can be drawn,
 * with bounds and a rank; Build culls that list, sorts it into groups of equal items and sends
 * each group to AddInstances, as poses of one mesh, or to AddToStream, as triangles. Instanced
 * shadow casters get calls over the same poses, while streamed ones collect their indices in
 * _castingIndices, which become the last range of the stream. Calls are ranges into _poses and
 * _stream, so they hold only until the next Build.
 */
#include "engine/render/gl/draw_list.h"

#include <glm/matrix.hpp>

#include <algorithm>
#include <tuple>
#include <unordered_map>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/render_world.h"
#include "engine/render/renderer.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

// Below this, copying the vertices every frame costs less than a call of their own.
constexpr size_t MAX_STREAMED_VERTICES = 1000;
// Below this share of the view's height, what has a coarse shape is drawn with it.
constexpr float SMALL_SHARE = 0.25f;

bool CastsShadows(const Drawable& drawable) {
    // Gather drops drawables without a material or shader, so neither pointer is checked here.
    const Shader& shader = *drawable.material->GetShader();
    return drawable.renderer->castsShadows && shader.castsShadows && !shader.transparent;
}

// Projects the centre and a point half the diagonal above it. The view is 2 high after the
// division by w, so the gap between them equals the share of the height that the whole diagonal
// takes: a gap of 0.2 means 0.4 of 2, a fifth, which is small.
bool LooksSmall(const Bounds& bounds, const DrawList::View& view) {
    const Vec3 center = bounds.Center();
    const Vec4 middle = view.viewProjection * Vec4(center, 1);
    const Vec4 top =
        view.viewProjection * Vec4(center + Rotate(view.rotation, UP) * (glm::length(bounds.Size()) / 2), 1);
    // At or behind the eye the division would mean nothing, so such a shape counts as large and
    // keeps its detail.
    if (middle.w <= 0 || top.w <= 0) return false;
    return std::abs(top.y / top.w - middle.y / middle.w) < SMALL_SHARE;
}

// Takes out the triangles from `first` on that turn their back to the view, as culling would: front faces run clockwise
// on the screen, which is anticlockwise here with y up. A triangle with a corner behind the eye is left to the
// clipping.
void DropBackFaces(const std::vector<Vertex>& vertices, std::vector<uint32_t>& indices, size_t first,
                   const Mat4& viewProjection) {
    // With an empty range, minmax_element would return the end, which must not be dereferenced
    // below.
    if (first >= indices.size()) return;
    const auto range = std::minmax_element(indices.begin() + static_cast<ptrdiff_t>(first), indices.end());
    const uint32_t lowest = *range.first, highest = *range.second;
    // Corners shared by several triangles are projected once. The table covers only the vertices
    // from lowest to highest, hence the offset in each lookup.
    std::vector<Vec3> onScreen(highest - lowest + 1);
    for (uint32_t i = lowest; i <= highest; ++i) {
        const Vec4 clip = viewProjection * Vec4(vertices[i].position, 1);
        // Keeps w in z for the test below. A w of 0 spoils x and y, but that test then keeps the
        // triangle.
        onScreen[i - lowest] = {clip.x / clip.w, clip.y / clip.w, clip.w};
    }
    // Packs the survivors in place. `kept` never overtakes `i`, so no unread index is overwritten.
    size_t kept = first;
    for (size_t i = first; i + 2 < indices.size(); i += 3) {
        const Vec3& a = onScreen[indices[i] - lowest];
        const Vec3& b = onScreen[indices[i + 1] - lowest];
        const Vec3& c = onScreen[indices[i + 2] - lowest];
        const float turn = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
        if (turn > 0 && a.z > 0 && b.z > 0 && c.z > 0) continue;
        for (size_t corner = 0; corner < 3; ++corner) indices[kept++] = indices[i + corner];
    }
    indices.resize(kept);
}

}  // namespace

Frustum::Frustum(const Mat4& viewProjection) {
    // GLM indexes columns, so the transpose makes rows reachable. A point is in view while -w <= x
    // <= w, which gives the two planes w + x >= 0 and w - x >= 0, and likewise for y and z.
    const Mat4 rows = glm::transpose(viewProjection);
    for (int axis = 0; axis < 3; ++axis) {
        _planes[axis * 2] = rows[3] + rows[axis];
        _planes[axis * 2 + 1] = rows[3] - rows[axis];
    }
}

bool Frustum::Touches(const Bounds& box) const {
    return std::ranges::all_of(_planes, [&box](const Vec4& plane) {
        // Picks, axis by axis, the corner that lies farthest to the plane's inner side; if even
        // that one is outside, the whole box is. For the plane 5 - x >= 0 and a box from x = 4 to
        // 7, the larger of -4 and -7 gives 1, so it touches.
        const Vec3 innermost = glm::max(Vec3(plane) * box.min, Vec3(plane) * box.max);
        return innermost.x + innermost.y + innermost.z + plane.w >= 0;
    });
}

std::vector<Drawable> Drawable::Gather() {
    std::vector<Drawable> drawables;
    // A fingerprint depends on memory addresses, so sorting by it would give another picture in every run. A solid
    // ranks with the first user of its material, and what blends in the order it was enabled.
    std::unordered_map<uint64_t, size_t> firstUsers;
    for (const Renderer* renderer : Use<RenderWorld>().renderers) {
        const Material* material = renderer->GetMaterial().get();
        if (!material || !material->GetShader()) continue;
        const Bounds bounds = renderer->WorldBounds();
        // A pose that is not finite would upset the sorting.
        if (bounds.IsEmpty() || !std::isfinite(SqrLength(bounds.Size()))) continue;
        size_t rank = drawables.size();
        if (material->RenderQueue() < TRANSPARENT_QUEUE) {
            // try_emplace leaves an existing entry alone, so solids with materials A, B, A get the
            // ranks 0, 1, 0.
            rank = firstUsers.try_emplace(material->Fingerprint(), rank).first->second;
        }
        drawables.push_back({renderer, material, bounds, renderer->GetNode().Layer(), rank});
    }
    return drawables;
}

void DrawList::Build(const std::vector<Drawable>& drawables, const View& view) {
    _calls.clear();
    _shadowCalls.clear();
    _poses.clear();
    _stream.Clear();
    _castingIndices.clear();
    Cull(drawables, view);

    const auto group = [](const Item& item) {
        return std::tie(item.queue, item.nearness, item.rank, item.receivesShadows, item.hasOneUvPerFace,
                        item.meshPrint);
    };
    // The role comes last in the key, so it orders items within a group without splitting it.
    // AddInstances relies on that order.
    std::ranges::stable_sort(_items, {}, [&](const Item& item) { return std::pair(group(item), item.role); });
    for (auto first = _items.begin(); first != _items.end();) {
        const auto end =
            std::find_if(first, _items.end(), [&](const Item& item) { return group(item) != group(*first); });
        const std::span<const Item> alike(first, end);
        const Mesh* mesh = first->meshPrint != 0 ? first->mesh : nullptr;
        // A mesh of 50 vertices is streamed for up to 20 items (1000 vertices) and instanced from
        // 21 on. Blending drawables have a rank of their own, so each forms a group of one.
        if (mesh && mesh->Data().positions.size() * alike.size() > MAX_STREAMED_VERTICES) {
            AddInstances(alike);
        } else {
            for (const Item& item : alike) AddToStream(item, view);
        }
        first = end;
    }

    if (_castingIndices.empty()) return;
    // Must wait until the loop has written the visible indices, since `first` is the stream's
    // length before the casters are appended.
    _shadowCalls.push_back({.first = _stream.indices.size(), .count = _castingIndices.size()});
    _stream.AppendIndices(_castingIndices, 0);
}

void DrawList::Cull(const std::vector<Drawable>& drawables, const View& view) {
    const Frustum sight(view.viewProjection);
    // Stays empty when the view has no shadow projection, and then nothing casts.
    const std::optional<Frustum> sun(view.shadowProjection);
    _items.clear();
    for (const Drawable& drawable : drawables) {
        if ((view.layerMask >> drawable.layer & 1) == 0) continue;
        const bool isSeen = sight.Touches(drawable.bounds);
        const bool casts = sun && CastsShadows(drawable) && sun->Touches(drawable.bounds);
        // What is out of sight is still kept if it casts, as its shadow may fall into view.
        if (!isSeen && !casts) continue;
        _items.push_back(
            MakeItem(drawable, isSeen ? (casts ? Role::SeenAndCasting : Role::Seen) : Role::Casting, view));
    }
}

DrawList::Item DrawList::MakeItem(const Drawable& drawable, Role role, const View& view) {
    const Renderer& renderer = *drawable.renderer;
    const int queue = drawable.material->RenderQueue();
    const Mesh* coarse = role == Role::Casting ? nullptr : renderer.RigidCoarseMesh();
    // Items that only cast carry the full mesh here and can so share a group with seen ones;
    // AddInstances picks the coarse twin for the shadow itself.
    const Mesh* mesh = coarse && LooksSmall(renderer.ShapeBounds(), view) ? coarse : renderer.RigidMesh();
    // A mirroring matrix reverses the winding of triangles, so such items get print 0 and are
    // streamed. Solids all have nearness 0, which leaves their order to the rank.
    return {
        .queue = queue,
        .nearness = queue >= TRANSPARENT_QUEUE ? -glm::distance(view.position, drawable.bounds.Center()) : 0,
        .rank = drawable.rank,
        .receivesShadows = renderer.receivesShadows && drawable.material->GetShader()->receivesShadows,
        .hasOneUvPerFace = renderer.HasOneUvPerFace(),
        .meshPrint = mesh && !IsMirror(renderer.GetNode().WorldMatrix()) ? mesh->Fingerprint() : 0,
        .mesh = mesh,
        .role = role,
        .drawable = &drawable,
    };
}

void DrawList::AddInstances(std::span<const Item> items) {
    const size_t first = _poses.size();
    for (const Item& item : items) {
        const Mat4 rows = glm::transpose(item.drawable->renderer->GetNode().WorldMatrix());
        _poses.push_back({rows[0], rows[1], rows[2]});
    }
    const Drawable& model = *items.front().drawable;
    const Mesh* mesh = items.front().mesh;
    // Equal meshes have equal twins.
    const Mesh* castingMesh = model.renderer->RigidCoarseMesh() ? model.renderer->RigidCoarseMesh() : mesh;
    // Seen items lead the run and casting ones end it, overlapping where an item is both. Four
    // items, two Seen, one SeenAndCasting and one Casting, with poses from 10 on, give 3 seen at
    // 10 to 12 and 2 casting at 12 and 13.
    const size_t seen = items.size() - std::ranges::count(items, Role::Casting, &Item::role);
    const size_t casting = items.size() - std::ranges::count(items, Role::Seen, &Item::role);
    if (seen > 0) {
        _calls.push_back(
            {model.material, mesh, first, seen, items.front().receivesShadows, items.front().hasOneUvPerFace});
    }
    if (casting > 0) _shadowCalls.push_back({nullptr, castingMesh, _poses.size() - casting, casting});
}

void DrawList::AddToStream(const Item& item, const View& view) {
    const Renderer& renderer = *item.drawable->renderer;
    std::vector<uint32_t>& indices = _stream.indices;
    const size_t first = indices.size();
    bool isCoarse = false;
    if (item.role != Role::Casting) {
        // Falls back to the full geometry when the shape looks large or has no coarse form.
        isCoarse = LooksSmall(renderer.ShapeBounds(), view) && renderer.AppendCoarseGeometry(_stream);
        if (!isCoarse) renderer.AppendGeometry(_stream, view.rotation);
    }
    const size_t seenEnd = indices.size();
    if (item.role != Role::Seen) {
        // A shadow shows no detail, so the coarse shape casts it wherever there is one.
        if (!isCoarse && !renderer.AppendCoarseGeometry(_stream) && item.role == Role::Casting) {
            renderer.AppendGeometry(_stream, view.rotation);
        }
        // If nothing was appended for the shadow, the seen triangles cast it too; otherwise only
        // the newly added ones do.
        const size_t casting = indices.size() > seenEnd ? seenEnd : first;
        const size_t firstCasting = _castingIndices.size();
        _castingIndices.insert(_castingIndices.end(), indices.begin() + static_cast<ptrdiff_t>(casting), indices.end());
        // Takes the casting indices out of the visible range again. Their vertices stay, because
        // _castingIndices refers to them.
        indices.resize(seenEnd);
        // The shadow map is drawn with culling.
        if (view.shadowProjection)
            DropBackFaces(_stream.vertices, _castingIndices, firstCasting, *view.shadowProjection);
    }
    // Comes after the casters were copied, since a triangle turned away from the camera may still
    // face the sun.
    if (!item.drawable->material->GetShader()->twoSided)
        DropBackFaces(_stream.vertices, indices, first, view.viewProjection);
    // Nothing is left for the camera when the item only casts or all its triangles were dropped.
    if (indices.size() == first) return;

    // Only the last call may grow, which keeps the sorted order; an instanced call in between
    // starts a new one. Visible indices are contiguous, so 36 at 0 followed by 24 at 36 become one
    // call of 60.
    const bool joinsLast = !_calls.empty() && !_calls.back().mesh &&
                           _calls.back().material->Fingerprint() == item.drawable->material->Fingerprint() &&
                           _calls.back().receivesShadows == item.receivesShadows &&
                           _calls.back().hasOneUvPerFace == item.hasOneUvPerFace;
    if (!joinsLast) {
        _calls.push_back({item.drawable->material, nullptr, first, 0, item.receivesShadows, item.hasOneUvPerFace});
    }
    _calls.back().count += indices.size() - first;
}

}  // namespace engine
