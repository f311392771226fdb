/*
 * Turns descriptions of parts into one solid. BuildPart makes a shape, or calls BuildParts again
 * for nested parts, then jitters, paints, ties to a bone, places and copies the result, in that
 * order. Each step takes its keys out of the part, so what is left at the end is a key that
 * nothing understood. Random numbers come from the seed and from positions or settings, so the
 * same description gives the same solid each time.
 */
#include "pack/models/parts.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/base/random_source.h"
#include "pack/models/shapes.h"

namespace pack {

using namespace engine;

namespace {

// For each copy that is wanted, pooled over the whole scatter: ten copies have 2000 tries between
// them.
constexpr int SCATTER_TRIES = 200;
// No camera of the game sees a face whose normal points further down.
constexpr float FACING_DOWN = -0.85f;

// The same numbers for the same point, so that faces which share a corner agree on where it goes.
RandomSource RandomAt(const Vec3& point, int seed) {
    uint64_t state = static_cast<uint64_t>(seed);
    for (int axis = 0; axis < 3; ++axis) {
        // Rounding to thousandths lets corners agree that differ by a rounding error: 0.5 and
        // 0.50001 both count as 500. Each axis builds on the state left by the one before, so
        // swapped coordinates give other numbers.
        state = RandomSource(state + static_cast<uint64_t>(RoundToInt(point[axis] * 1000.0))).NextBits();
    }
    return RandomSource(state);
}

int AxisNamed(const Value& name) {
    const std::string& text = name.AsText();
    if (text != "x" && text != "y" && text != "z") name.Fail("an axis is x, y or z");
    return text.front() - 'x';
}

// Paints only faces that have no colour yet, so the pattern applied first wins. The index wraps
// round: with three colours, band 4 gets the second. An empty cycle is skipped before the modulo
// could divide by zero.
template <class IndexOf>
void PaintPattern(Solid& solid, const Value& colors, IndexOf indexOf) {
    const Value::List& cycle = colors.AsList();
    for (Face& face : solid) {
        if (face.color || cycle.empty()) continue;
        // A blank lets what lies beneath show.
        const Value& color = cycle[indexOf(face) % cycle.size()];
        if (!color.IsNull()) face.color = color.AsColor();
    }
}

// Unlike a pattern this replaces the colour a face already has, so the last patch that covers a
// face wins.
void PaintPatch(Solid& solid, const Value& patch) {
    patch.AllowOnly({"color", "x", "y", "z"});
    // An axis that the patch leaves out stays unbounded, so a patch with just a y range is a layer
    // through the whole part.
    Bounds region{Vec3(-INFINITY), Vec3(INFINITY)};
    for (const char* name : {"x", "y", "z"}) {
        if (!patch.Has(name)) continue;
        region.min[AxisNamed(name)] = patch[name].AsVec2().x;
        region.max[AxisNamed(name)] = patch[name].AsVec2().y;
    }
    for (Face& face : solid) {
        if (region.Intersects({face.Center(), face.Center()})) face.color = patch["color"].AsColor();
    }
}

float TakeGlow(Value& part) {
    const Value glow = part.Take("glow");
    if (glow.IsNull()) return 0;
    // Glow may be a flag or a number. The words are looked for first, and true then counts as 1.
    const bool isFlag = glow.AsText() == "true" || glow.AsText() == "false";
    return isFlag ? static_cast<float>(glow.AsBool()) : glow.AsFloat();
}

// The plain color comes after the patterns and fills what they left blank. A part without one
// leaves its faces uncoloured, for the part around it to paint.
void Paint(Solid& solid, Value& part, int seed) {
    PaintPattern(solid, part.Take("bands"), [](const Face& face) { return face.band; });
    PaintPattern(solid, part.Take("stripes"), [](const Face& face) { return face.stripe; });
    PaintPattern(solid, part.Take("checks"), [](const Face& face) { return face.band + face.stripe; });
    PaintPattern(solid, Value::List{part.Take("color")}, [](const Face&) { return 0; });
    for (const Value patches = part.Take("paint"); const Value& patch : patches.AsList()) PaintPatch(solid, patch);

    const float shade = TakeFloat(part, "shade", 1);
    const float mottle = TakeFloat(part, "mottle", 0);
    const float glow = TakeGlow(part);
    for (Face& face : solid) {
        // Shades multiply through nested parts: 0.5 inside 0.8 gives 0.4. A mottle of 0.2 darkens
        // a face by up to a fifth.
        face.shade *= shade * (1 - RandomAt(face.Center(), seed).Range(0.0f, mottle));
        face.glow = std::max(face.glow, glow);
    }
}

void Jitter(Solid& solid, const Vec3& reach, int seed) {
    // A face with four corners would no longer be flat once each had moved its own way. Triangles
    // always are.
    solid = Triangulated(solid);
    for (Face& face : solid) {
        for (Vec3& corner : face.corners) corner += RandomAt(corner, seed).InsideUnitSphere() * reach;
    }
}

Mat4 TakePose(Value& part) {
    const auto take = [&](std::string_view key, const Vec3& fallback) {
        return part.Has(key) ? part.Take(key).AsVec3() : fallback;
    };
    const Mat4 pose = Compose(take("at", {}), Euler(take("turn", {})), take("scale", Vec3(1)));
    const Vec3 orbit = take("orbit", {});
    // Orbit is two angles and a distance. The part, already posed by the other keys, is turned to
    // look outwards and moved that far in the same direction. Without an orbit both are nothing
    // and the pose stays as it is.
    const Quat outwards = Euler(-orbit.y, orbit.x, 0);
    return Compose(Rotate(outwards, FORWARD) * orbit.z, outwards, Vec3(1)) * pose;
}

using Poses = std::vector<Mat4>;

// The first copy stays where the part is: [3, 2, 0, 0] puts copies at x 0, 2 and 4.
Poses Row(const Value& row) {
    const Value::List& numbers = ItemsOf(row, 4, 4);
    const Vec3 step(numbers[1].AsFloat(), numbers[2].AsFloat(), numbers[3].AsFloat());
    Poses poses;
    for (int i = 0; i < FloorToInt(numbers[0].AsFloat()); ++i)
        poses.push_back(Compose(step * static_cast<float>(i), IDENTITY, Vec3(1)));
    return poses;
}

// A count goes all the way round. With an angle the copies fan out over it, to both sides.
Poses Circle(const Value& ring, int axis) {
    const bool isFan = ring.IsList();
    const int count = (isFan ? ItemsOf(ring, 2, 2).front() : ring).AsInt();
    const float span = isFan ? ring.AsVec2().y : 0;
    // A ring of 6 steps by 60 degrees. A fan of [3, 90] steps by 45, from -45 over 0 to 45, with a
    // copy at both ends. The lower bound of 1 keeps a fan of one from dividing by zero.
    const float step = isFan ? span / std::max(count - 1, 1) : 360.0f / count;
    Poses poses;
    for (int i = 0; i < count; ++i) {
        Vec3 angles;
        angles[axis] = step * i - span / 2;
        poses.push_back(Compose({}, Euler(angles), Vec3(1)));
    }
    return poses;
}

// Each place is x, y and z, then a turn about y in degrees and a scale, which may be left out.
Poses Places(const Value& places) {
    Poses poses;
    for (const Value& place : places.AsList()) {
        const Value::List& numbers = ItemsOf(place, 3, 5);
        const auto number = [&](size_t i, float fallback) {
            return i < numbers.size() ? numbers[i].AsFloat() : fallback;
        };
        poses.push_back(
            Compose({number(0, 0), number(1, 0), number(2, 0)}, Euler(0, number(3, 0), 0), Vec3(number(4, 1))));
    }
    return poses;
}

// [k, n] takes every nth from the kth on.
Poses ShareOf(const Poses& poses, const Value& share) {
    const Value::List& numbers = ItemsOf(share, 2, 2);
    const int first = numbers.front().AsInt(), step = numbers.back().AsInt();
    if (first < 0 || first >= step) share.Fail("the shares of n count from 0 to n - 1");
    Poses taken;
    // Of seven poses, [1, 3] takes those at 1 and 4. Shares with the same n and different k have
    // no pose in common.
    for (int i = first; i < std::ssize(poses); i += step) taken.push_back(poses[i]);
    return taken;
}

Poses Scatter(const Value& scatter, int seed) {
    scatter.AllowOnly({"count", "within", "outside", "apart", "scale", "yaw", "avoid", "share"});
    const Vec2 within = scatter["within"].AsVec2();
    const Vec2 outside = scatter.Get("outside", 0).AsVec2();
    const Vec2 scale = scatter.Get("scale", 1).AsVec2();
    const float apart = scatter.Get("apart", 0).AsFloat();
    const float yaw = scatter.Get("yaw", 180).AsFloat();
    const Value avoided = scatter.Get("avoid", {});
    const int count = FloorToInt(scatter["count"].AsFloat());
    // Parts with the same seed and the same settings scatter alike. That lets several parts split
    // one scatter by share without landing on each other.
    RandomSource random = RandomAt({within, count}, seed);
    Poses poses;
    for (int tries = SCATTER_TRIES * count; std::ssize(poses) < count; --tries) {
        if (tries == 0) scatter["count"].Fail(fmt::format("there is no room for so many, only for {}", poses.size()));
        const Vec3 place{random.Range(-within.x, within.x), 0, random.Range(-within.y, within.y)};
        // Outside is a rectangle round the middle that stays clear. A place is refused only if it
        // is within both limits: with [2, 3], x 1 and z 5 is free, x 1 and z 1 is not.
        bool isFree = std::abs(place.x) >= outside.x || std::abs(place.z) >= outside.y;
        for (const Mat4& other : poses) isFree &= glm::distance(Vec3(other[3]), place) >= apart;
        for (const Value& spot : avoided.AsList()) {
            // A spot to avoid is x, z and a radius, so the third number is a distance and no
            // coordinate.
            isFree &= glm::distance(Vec2(spot.AsVec3()), Vec2(place.x, place.z)) >= spot.AsVec3().z;
        }
        if (!isFree) continue;
        const Quat turn = Euler(0, random.Range(-yaw, yaw), 0);
        poses.push_back(Compose(place, turn, Vec3(random.Range(scale.x, scale.y))));
    }
    // The share is taken after the whole scatter is placed, so the copies of the other shares have
    // kept their room too.
    return scatter.Has("share") ? ShareOf(poses, scatter["share"]) : poses;
}

// The solid is replaced by its copies. It stays in its own place only if one of the poses leaves
// it there, and no poses leave nothing.
void Copy(Solid& solid, const Poses& poses) {
    Solid copies;
    for (const Mat4& pose : poses) {
        Solid copy = solid;
        Transform(copy, pose);
        copies.insert(copies.end(), copy.begin(), copy.end());
    }
    solid = std::move(copies);
}

// What follows a bone on the right follows its twin on the left in the mirror image.
void Mirror(Solid& solid, int axis) {
    Vec3 flip(1);
    flip[axis] = -1;
    const size_t first = solid.size();
    Copy(solid, {Mat4(1), Compose({}, IDENTITY, flip)});
    for (size_t i = first; i < solid.size(); ++i) {
        // The originals come first and keep their bones. In the second half Arm_R becomes Arm_L,
        // so the part has to be modelled on the right.
        if (solid[i].bone.ends_with("_R")) solid[i].bone.back() = 'L';
    }
}

// Each step copies what the one before made: a row of 3 in a ring of 4 gives 12, with the row
// turned as a whole.
void Multiply(Solid& solid, Value& part, int seed) {
    if (part.Has("row")) Copy(solid, Row(part.Take("row")));
    if (part.Has("ring"))
        Copy(solid, Circle(part.Take("ring"), AxisNamed(part.Has("about") ? part.Take("about") : "y")));
    if (part.Has("places")) Copy(solid, Places(part.Take("places")));
    if (part.Has("scatter")) Copy(solid, Scatter(part.Take("scatter"), seed));
    const Value mirror = part.Take("mirror");
    if (mirror.IsText()) return Mirror(solid, AxisNamed(mirror));
    for (const Value& axis : mirror.AsList()) Mirror(solid, AxisNamed(axis));
}

Solid BuildPart(Value part) {
    std::optional<Solid> shape = TakeShape(part);
    if (!shape && !part.Has("parts")) part.Fail("a part needs a shape or parts of its own");
    Solid solid = shape ? std::move(*shape) : BuildParts(part.Take("parts"));

    const int seed = TakeCount(part, "seed", 0, 0);
    // Before the paint and the pose, so the reach is in the shape's own units, and mottling goes
    // by the moved faces.
    if (part.Has("jitter")) Jitter(solid, part.Take("jitter").AsVec3(), seed);
    Paint(solid, part, seed);
    if (const Value bone = part.Take("bone"); !bone.IsNull()) {
        for (Face& face : solid) {
            // A bone named by a nested part wins over that of the part around it.
            if (face.bone.empty()) face.bone = bone.AsText();
        }
    }
    Transform(solid, TakePose(part));
    // Which faces look down is known only once the part is turned. The limit covers those within
    // about 32 degrees of straight down.
    if (TakeFlag(part, "floorless"))
        std::erase_if(solid, [](const Face& face) { return face.Normal().y < FACING_DOWN; });
    Multiply(solid, part, seed);
    // Catches misspelt keys as well as keys that this shape does not read, such as a depth on a
    // sphere.
    for (const auto& [key, value] : part.AsMap()) value.Fail(fmt::format("'{}' means nothing in this part", key));
    return solid;
}

}  // namespace

Solid BuildParts(const Value& parts) {
    Solid solid;
    for (const Value& part : parts.AsList()) {
        for (Face& face : BuildPart(part)) solid.push_back(std::move(face));
    }
    return solid;
}

}  // namespace pack
