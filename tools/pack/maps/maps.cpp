/*
 * Lays out arenas from YAML recipes and writes each as a binary map. A Layout keeps the circles
 * that are already taken: the starts come first, then the items, and each item must find a place
 * clear of them and of the edge. PackSceneMaps takes an arena's size from its scene row and the
 * items' sizes from their models. The random numbers come from the recipe's seed, so the order of
 * its entries and of the draws is part of the result.
 */
#include "pack/maps/maps.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/assets/prefab.h"
#include "engine/base/random_source.h"
#include "engine/render/geometry.h"
#include "engine/render/renderer.h"
#include "engine/scene/node.h"
#include "pack/packer.h"
#include "pack/tables/table_set.h"

namespace pack {

using namespace engine;
using namespace game;

namespace {

constexpr std::string_view RECIPES = "maps/scenes.yaml";

// Starts lie on rings at these shares of the half size. The inner one takes a third of them in a crowded arena.
constexpr float OUTER_RING = 0.74f;
constexpr float INNER_RING = 0.28f;
constexpr int MOST_ON_ONE_RING = 8;
constexpr float ROOM_AT_START = 4;

constexpr float EDGE_MARGIN = 1;
constexpr float ITEM_GAP = 0.15f;
// A cluster is put at the loneliest of this many random places, which leaves no corner of the arena bare.
constexpr int CANDIDATES = 6;
constexpr int MOST_TRIES = 400;
// How much further from its cluster's middle an item looks with each try.
constexpr float WIDENING = 0.08f;

Vec3 Heading(float yaw) {
    return Rotate(Euler(0, yaw, 0), FORWARD);
}

class Layout {
public:
    Layout(const Vec2& halfSize, int seed) : _half(halfSize.x, 0, halfSize.y), _random(static_cast<uint64_t>(seed)) {}

    const MapInfo& Map() const { return _map; }

    void AddStarts(int count) {
        // Up to 8 starts share the outer ring. With 9, 3 go to the inner ring and 6 stay on the
        // outer one.
        const int inner = count > MOST_ON_ONE_RING ? count / 3 : 0;
        AddRing(count - inner, OUTER_RING, 180);
        AddRing(inner, INNER_RING, 0);
        // The player takes the first start of the outer ring and the robots take the others. This
        // needs a count of at least 1, which LayOutMap sees to.
        _map.playerPos = _starts.front();
        _map.robotPos.assign(_starts.begin() + 1, _starts.end());
    }

    // Puts a cluster near each start, shifted by the same step in x and z whichever way the start
    // faces, and then the free clusters. These come one at a time, so that each sees the room left
    // by those before it.
    void AddItems(const Value& entry, const ItemKind& kind) {
        entry.AllowOnly({"item", "clusters", "byStarts", "size", "scale", "outside"});
        if (entry.Has("byStarts")) {
            const Vec2 step = entry["byStarts"].AsVec2();
            for (const MapTransformInfo& start : _starts) AddCluster(entry, kind, start.pos + Vec3(step.x, 0, step.y));
        }
        for (int i = entry.Get("clusters", 0).AsInt(); i > 0; --i) AddCluster(entry, kind, LonelyPlace(entry));
    }

private:
    struct Circle {
        Vec3 center;
        float radius;
    };

    // Spreads the starts evenly, each turned towards the middle, and takes a circle for each to
    // keep items away. Scaling by the half size makes the ring an ellipse in an oblong arena. A
    // count of 0 adds nothing.
    void AddRing(int count, float share, float firstYaw) {
        for (int i = 0; i < count; ++i) {
            const float yaw = firstYaw + 360.0f * i / count;
            _starts.push_back({.pos = Heading(yaw) * _half * share, .rot = Euler(0, yaw + 180, 0)});
            _taken.push_back({_starts.back().pos, ROOM_AT_START});
        }
    }

    // The radius of the largest free circle round the place.
    float RoomAt(const Vec3& place) const {
        // In a half size of 20 by 20, a place at x = 15 has 20 - 15 - 1 = 4 to the edge. A taken
        // circle of radius 2 at x = 10 cuts that to 5 - 2 = 3. The result is negative inside a
        // taken circle or too near the edge.
        float room = std::min(_half.x - std::abs(place.x), _half.z - std::abs(place.z)) - EDGE_MARGIN;
        for (const Circle& other : _taken) room = std::min(room, glm::distance(place, other.center) - other.radius);
        return room;
    }

    // Draws places over the whole arena until enough of them lie far enough out, and returns the
    // one with the most room. 'outside' is measured in shares of the half size, so it shuts out an
    // ellipse round the middle. The corners reach about 1.41, so even a value of 1 leaves some
    // room there.
    Vec3 LonelyPlace(const Value& entry) {
        const float outside = entry.Get("outside", 0).AsFloat();
        std::vector<Vec3> places;
        for (int tries = 0; std::ssize(places) < CANDIDATES; ++tries) {
            if (tries == MOST_TRIES) entry.Fail("'outside' leaves no room");
            const Vec3 share{_random.Range(-1.0f, 1.0f), 0, _random.Range(-1.0f, 1.0f)};
            if (glm::length(share) >= outside) places.push_back(share * _half);
        }
        return std::ranges::max(places, {}, [&](const Vec3& place) { return RoomAt(place); });
    }

    void AddCluster(const Value& entry, const ItemKind& kind, const Vec3& middle) {
        const Vec2 size = entry.Get("size", 1).AsVec2();
        const Vec2 scales = entry.Get("scale", 1).AsVec2();
        // The upper end of a range of whole numbers is left out, hence the + 1: a size of 2 to 4
        // asks for Range(2, 5).
        for (int left = _random.Range(RoundToInt(size.x), RoundToInt(size.y) + 1); left > 0; --left) {
            const float scale = _random.Range(scales.x, scales.y);
            // The gap is part of the circle that is taken as well as of the room that is asked
            // for, so two items end up at least 0.3 apart.
            const float radius = kind.radius * scale + ITEM_GAP;
            Vec3 place = middle;
            // The first item tries the middle itself. After that the distance grows with each try
            // in a random direction, to 8 at try 100, so a cluster stays as tight as the free room
            // allows.
            for (int tries = 0; RoomAt(place) < radius; ++tries) {
                if (tries == MOST_TRIES) entry.Fail("there is no room for so many");
                place = middle + Heading(_random.Range(0.0f, 360.0f)) * (WIDENING * tries);
            }
            _taken.push_back({place, radius});
            _map.items.push_back(
                {kind.id, kind.hasBody, {place, Vec3(scale), Euler(0, _random.Range(0.0f, 360.0f), 0)}});
        }
    }

    // The height is 0, so that scaling by this keeps a place on the ground.
    Vec3 _half;
    RandomSource _random;
    std::vector<MapTransformInfo> _starts;
    std::vector<Circle> _taken;
    MapInfo _map;
};

// Puts up the prefab for a moment, so that its parts' vertices are gathered where the hierarchy
// places them. The radius is measured from the prefab's origin and ignores height: a vertex at (3,
// 9, 4) counts as 5.
float RadiusOf(const Prefab& prefab) {
    Node& root = prefab.Instantiate(nullptr);
    Geometry geometry;
    for (const Renderer* renderer : root.GetAllInChildren<Renderer>()) renderer->AppendGeometry(geometry, IDENTITY);
    root.Destroy();
    float radius = 0;
    for (const Vertex& vertex : geometry.vertices)
        radius = std::max(radius, std::hypot(vertex.position.x, vertex.position.z));
    return radius;
}

// An item goes by the name of its model.
ItemKind KindNamed(const Value& name, const Packer& packer, const TableSet& tables) {
    for (const auto& row : tables.items) {
        const std::string& model = tables.models.Require(row.modelId, row).resourcePath;
        if (Stem(model) != name.AsText()) continue;
        return {row.id, RadiusOf(*packer.RequireAsset<Prefab>(model, row.origin)), row.Type() == EItemType::Normal};
    }
    name.Fail(fmt::format("no item has the model '{}'", name.AsText()));
}

}  // namespace

MapInfo LayOutMap(const Value& recipe, const Vec2& halfSize, const std::function<ItemKind(const Value&)>& kindOf) {
    recipe.AllowOnly({"rivals", "seed", "items"});
    Layout layout(halfSize, recipe.Get("seed", 0).AsInt());
    // One start more than the rivals, for the player. Without rivals there are no starts, and
    // 'byStarts' then places nothing.
    if (const int rivals = recipe.Get("rivals", 0).AsInt(); rivals > 0) layout.AddStarts(rivals + 1);
    // The named value keeps the list alive for as long as the loop refers to its entries.
    for (const Value items = recipe.Get("items", {}); const Value& entry : items.AsList()) {
        layout.AddItems(entry, kindOf(entry["item"]));
    }
    return layout.Map();
}

void PackSceneMaps(Packer& packer) {
    const TableSet tables(packer);
    const auto kindOf = [&](const Value& name) { return KindNamed(name, packer, tables); };
    for (const Value recipes = packer.LoadYaml(RECIPES); const auto& [name, recipe] : recipes.AsMap()) {
        const std::string key = fmt::format("data/maps/{}.bytes", name);
        // The recipe gives no size, so there must be a scene row to take it from. The entry
        // "arena" would need a row with the path "data/maps/arena.bytes".
        const auto scene = std::ranges::find(tables.scenes, key, &SceneConfigItem::dataPath);
        if (scene == tables.scenes.end()) recipe.Fail(fmt::format("no scene row has the map '{}'", key));
        BinaryWriter writer;
        LayOutMap(recipe, {scene->gameMapWidth, scene->gameMapHeight}, kindOf).Write(writer);
        packer.WriteData(key, writer.Take(), recipe.GetOrigin());
    }
}

}  // namespace pack
