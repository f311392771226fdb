/*
 * Builds a flat walking surface from rectangles and answers route and slide queries on it.
 * Enabling lays a grid of cells over the floors, leaves out the blocked ones, has Recast turn the
 * rest into polygons and gives those to Detour. The surface is in world x and z at height 0, fixed
 * where the node stood at that moment. Each query first locates its start on the surface and gives
 * up when there is none.
 */
#include "engine/navigation/navigation_mesh.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include <algorithm>
#include <array>

#include "engine/assets/fields.h"
#include "engine/navigation/navigation.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

constexpr float FINEST_CELL = 0.5f;
constexpr float MAX_CELLS_ACROSS = 2000;
constexpr float MAX_EDGE_ERROR_IN_CELLS = 0.5f;
constexpr int HEADROOM_IN_CELLS = 3;
// Sizes the query buffers as well, so BuildPolygons refuses a mesh with more.
constexpr int MAX_POLYGONS = 512;
constexpr int MAX_CORNERS = 64;
// Rounding may leave an agent that slides along an edge this far outside it.
constexpr float OFF_MESH_TOLERANCE = 0.1f;
constexpr float SAME_POINT_DISTANCE = 0.01f;

// Recast's objects go back through its own free functions, also when Check throws halfway.
template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

Vec3 OnFloor(const Vec2& point) {
    return {point.x, 0, point.y};
}

void Check(bool succeeded) {
    if (!succeeded) throw std::runtime_error("the navigation mesh cannot be built");
}

bool Covers(const std::vector<Rect>& rects, const Vec2& point) {
    return std::ranges::any_of(rects, [&](const Rect& rect) { return rect.Contains(point); });
}

// One layer of cells whose tops are at height 0.
Owned<rcHeightfield> Rasterize(rcContext& context, const std::vector<Rect>& floors, const std::vector<Rect>& blocks) {
    Bounds bounds;
    for (const Rect& floor : floors) bounds.Add(Bounds{OnFloor(floor.Min()) - UP, OnFloor(floor.Max()) + UP});
    // Cells grow once a side is longer than 1000: at 3000 they are 3000 / 2000 = 1.5 wide. A floor
    // of 60 by 700 keeps 0.5 and gets 120 by 1400 cells.
    const float cell = std::max(FINEST_CELL, std::max(bounds.Size().x, bounds.Size().z) / MAX_CELLS_ACROSS);
    const int width = CeilToInt(bounds.Size().x / cell);
    const int depth = CeilToInt(bounds.Size().z / cell);

    Owned<rcHeightfield> field(rcAllocHeightfield(), rcFreeHeightField);
    Check(rcCreateHeightfield(&context, *field, width, depth, &bounds.min.x, &bounds.max.x, cell, 1));
    for (int z = 0; z < depth; ++z) {
        for (int x = 0; x < width; ++x) {
            // The middle of a cell decides for all of it. With cells of 0.5, the one at x = 3 is
            // judged 1.75 from the lower bound.
            const Vec2 middle = OnPlan(bounds.min) + (Vec2(x, z) + 0.5f) * cell;
            if (!Covers(floors, middle) || Covers(blocks, middle)) continue;
            // Spans count in steps of 1 from the lower bound at -1, so one from 0 to 1 has its top
            // at height 0.
            Check(rcAddSpan(&context, *field, x, z, 0, 1, RC_WALKABLE_AREA, 1));
        }
    }
    return field;
}

Owned<rcPolyMesh> BuildPolygons(const std::vector<Rect>& floors, const std::vector<Rect>& blocks) {
    rcContext context(false);
    const Owned<rcCompactHeightfield> cells(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    const Owned<rcContourSet> contours(rcAllocContourSet(), rcFreeContourSet);
    Owned<rcPolyMesh> polygons(rcAllocPolyMesh(), rcFreePolyMesh);
    // The cells are not shrunk by any agent radius, because the rectangles already say where an
    // agent's middle may go.
    Check(rcBuildCompactHeightfield(&context, HEADROOM_IN_CELLS, 1, *Rasterize(context, floors, blocks), *cells));
    // The monotone method needs no distance field, so none is built. The zeros mean no border, and
    // no region dropped or merged for being small.
    Check(rcBuildRegionsMonotone(&context, *cells, 0, 0, 0));
    Check(rcBuildContours(&context, *cells, MAX_EDGE_ERROR_IN_CELLS, 0, *contours));
    Check(rcBuildPolyMesh(&context, *contours, DT_VERTS_PER_POLYGON, *polygons));
    Check(polygons->npolys <= MAX_POLYGONS);
    // The queries skip polygons without a flag.
    std::fill_n(polygons->flags, polygons->npolys, 1);
    return polygons;
}

}  // namespace

// The built mesh, at height 0, and the searches on it.
class NavigationMesh::Surface {
public:
    // Polygon 0 is Detour's null reference.
    struct Place {
        dtPolyRef polygon = 0;
        Vec3 point;
    };

    explicit Surface(const rcPolyMesh& polygons) {
        dtNavMeshCreateParams params{};
        params.verts = polygons.verts;
        params.vertCount = polygons.nverts;
        params.polys = polygons.polys;
        params.polyFlags = polygons.flags;
        params.polyAreas = polygons.areas;
        params.polyCount = polygons.npolys;
        params.nvp = polygons.nvp;
        // The vertices are whole cell numbers; cell size, cell height and bounds turn them back
        // into world positions.
        params.cs = polygons.cs;
        params.ch = polygons.ch;
        rcVcopy(params.bmin, polygons.bmin);
        rcVcopy(params.bmax, polygons.bmax);
        unsigned char* data = nullptr;
        int size = 0;
        Check(dtCreateNavMeshData(&params, &data, &size));
        // The flag hands the data over to the mesh, which frees it.
        Check(dtStatusSucceed(_mesh.init(data, size, DT_TILE_FREE_DATA)));
        Check(dtStatusSucceed(_query.init(&_mesh, MAX_POLYGONS)));
    }

    std::optional<Place> Locate(const Vec2& point) const {
        const Vec3 center = OnFloor(point);
        const Vec3 reach(OFF_MESH_TOLERANCE, 1, OFF_MESH_TOLERANCE);
        Place place;
        _query.findNearestPoly(&center.x, &reach.x, &_filter, &place.polygon, &place.point.x);
        // The search box is square and may touch polygons whose nearest point is further off, so
        // the true distance is tested: 0.09 off on both axes is about 0.13 and is refused.
        if (!place.polygon || glm::distance(OnPlan(place.point), point) > OFF_MESH_TOLERANCE) return std::nullopt;
        return place;
    }

    bool IsInSight(const Place& from, const Vec3& to) const {
        dtRaycastHit hit{};
        // Detour reports a wall as a fraction of the way, from 0 to 1, and a huge number when the
        // ray arrives.
        return dtStatusSucceed(_query.raycast(from.polygon, &from.point.x, &to.x, &_filter, 0, &hit)) && hit.t > 1;
    }

    Place NearestReachable(const Place& from, const Vec3& to) const {
        std::array<dtPolyRef, MAX_POLYGONS> connected;
        int count = 0;
        // The huge radius gathers every polygon connected to the start. The closest point of each
        // to the target is compared, beginning with the start itself, so the result is never
        // further away than standing still. A target inside a polygon is its own closest point.
        _query.findPolysAroundCircle(from.polygon, &from.point.x, 1e9f, &_filter, connected.data(), nullptr, nullptr,
                                     &count, MAX_POLYGONS);
        Place nearest = from;
        for (int i = 0; i < count; ++i) {
            Place place{connected[i]};
            _query.closestPointOnPolyBoundary(place.polygon, &to.x, &place.point.x);
            if (SqrLength(place.point - to) < SqrLength(nearest.point - to)) nearest = place;
        }
        return nearest;
    }

    // With both ends.
    std::vector<Vec3> Corners(const Place& from, const Place& to) const {
        std::array<dtPolyRef, MAX_POLYGONS> path;
        int pathLength = 0;
        // First the chain of polygons to cross, then the shortest line pulled tight within it.
        _query.findPath(from.polygon, to.polygon, &from.point.x, &to.point.x, &_filter, path.data(), &pathLength,
                        MAX_POLYGONS);
        std::vector<Vec3> corners(MAX_CORNERS);
        int count = 0;
        _query.findStraightPath(&from.point.x, &to.point.x, path.data(), pathLength, &corners[0].x, nullptr, nullptr,
                                &count, MAX_CORNERS);
        corners.resize(static_cast<size_t>(count));
        return corners;
    }

    Vec3 Slide(const Place& from, const Vec3& to) const {
        std::array<dtPolyRef, MAX_CORNERS> visited;
        int count = 0;
        // Stays at the start if the call writes nothing.
        Vec3 end = from.point;
        _query.moveAlongSurface(from.polygon, &from.point.x, &to.x, &_filter, &end.x, visited.data(), &count,
                                MAX_CORNERS);
        return end;
    }

private:
    dtNavMesh _mesh;
    // Keeps a pointer to _mesh, so both must stay in place together. Its searches share working
    // memory even in const methods, so two must not run at once.
    dtNavMeshQuery _query;
    dtQueryFilter _filter;
};

// Defined here because the unique_ptr can only destroy Surface where that type is complete.
NavigationMesh::NavigationMesh() = default;
NavigationMesh::~NavigationMesh() = default;

std::optional<NavigationMesh::Route> NavigationMesh::FindRoute(const Vec2& from, const Vec2& to) {
    const auto start = _surface ? _surface->Locate(from) : std::nullopt;
    if (!start) return std::nullopt;
    // In plain sight the exact destination is the only corner, and no path search is needed.
    if (_surface->IsInSight(*start, OnFloor(to))) return Route{{to}, glm::distance(from, to)};

    Route route;
    Vec2 last = from;
    for (const Vec3& corner : _surface->Corners(*start, _surface->NearestReachable(*start, OnFloor(to)))) {
        const float distance = glm::distance(last, OnPlan(corner));
        // Drops the start, which Corners includes, and repeated points. An agent 0.05 outside the
        // edge keeps that first point as a corner, since it leads back onto the mesh. `last` stays
        // put on a skip, so small gaps still count towards the next distance.
        if (distance < SAME_POINT_DISTANCE) continue;
        last = route.corners.emplace_back(OnPlan(corner));
        route.length += distance;
    }
    // An agent already at the nearest reachable point gets its own position and length 0, so a
    // route always has a last corner.
    if (route.corners.empty()) route.corners.push_back(from);
    return route;
}

Vec2 NavigationMesh::Slide(const Vec2& from, const Vec2& to) {
    const auto start = _surface ? _surface->Locate(from) : std::nullopt;
    return start ? OnPlan(_surface->Slide(*start, OnFloor(to))) : from;
}

void NavigationMesh::Area::Describe(Fields& fields) {
    fields("center", center);
    fields("size", size);
    // At the finest cell size, 1 spans two cells. Something thinner than a cell could slip between
    // the middles and leave no trace.
    fields.Require(size.x >= 1 && size.y >= 1, "an area must be at least 1 by 1");
}

void NavigationMesh::Describe(Fields& fields) {
    fields("floors", _floors);
    fields("blocks", _blocks);
    fields.Require(!_floors.empty(), "a navigation mesh needs a floor");
}

void NavigationMesh::OnEnable() {
    const auto inWorld = [this](const std::vector<Area>& areas) {
        std::vector<Rect> rects;
        for (const Area& area : areas) {
            // Only the node's position counts, not its turn or scale. A node at x = 10 with center
            // 0 and size 60 starts at -20.
            const Vec2 corner = OnPlan(GetNode().Position()) + area.center - area.size / 2.0f;
            rects.push_back({corner.x, corner.y, area.size.x, area.size.y});
        }
        return rects;
    };
    Check(!_floors.empty());
    _surface = std::make_unique<Surface>(*BuildPolygons(inWorld(_floors), inWorld(_blocks)));
    Use<Navigation>()._mesh = this;
}

void NavigationMesh::OnDisable() {
    // Navigation keeps its handle to this mesh, so the queries have to cope with a missing
    // surface: no route is found, and a slide ends where it began.
    _surface.reset();
}

}  // namespace engine
