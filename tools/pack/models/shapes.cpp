/*
 * Makes the solid for the shape a part names. TakeShape looks the name up in SHAPES and calls its
 * maker, which takes the keys it knows out of the part and leaves the rest for the caller. Round
 * shapes describe a profile for Revolve, flat ones an outline for Slab, while Box and Tube set out
 * their own rings; Loft then joins the rings into faces. Coarsened works earlier, on the
 * description itself, and lowers the counts that these makers will read.
 */
#include "pack/models/shapes.h"

#include <fmt/core.h>

#include <algorithm>

namespace pack {

using namespace engine;

namespace {

using Outline = std::vector<Vec2>;

constexpr int ROUND_SIDES = 8;
constexpr int TUBE_SIDES = 5;
// Keeps the bevel of a sharp corner from reaching far into the shape.
constexpr float LONGEST_MITRE = 3;
// The share of sides and rings that a coarse part keeps.
constexpr float COARSE_SHARE = 0.6f;

// A round part's count, as its shape reads it, and the least that its shape takes.
struct Count {
    std::string_view shape;
    std::string_view key;
    int usual;
    int least;
};

// These must match the fallbacks and minimums that the makers below pass to TakeCount. Coarsened
// uses the usual count when a part gives none, so a wrong one here would give the twin the wrong
// detail.
constexpr Count ROUND_COUNTS[] = {
    {"sphere", "sides", ROUND_SIDES, 3},
    {"sphere", "rings", 5, 2},
    {"dome", "sides", ROUND_SIDES, 3},
    {"dome", "rings", 3, 1},
    {"cylinder", "sides", ROUND_SIDES, 3},
    {"cone", "sides", ROUND_SIDES, 3},
    {"lathe", "sides", ROUND_SIDES, 3},
    {"torus", "sides", ROUND_SIDES, 3},
    {"torus", "rings", 4, 3},
    {"disc", "sides", ROUND_SIDES, 3},
    {"tube", "sides", TUBE_SIDES, 3},
    {"tube", "smooth", 1, 1},
};

// An even count stays even, so that stripes still alternate all round.
int Fewer(int count, int least) {
    const float kept = static_cast<float>(count) * COARSE_SHARE;
    // 8 keeps 4.8, which goes up to the even 6; 7 keeps 4.2, which goes up to 5. Small counts may
    // not shrink at all: 4 stays 4.
    const int fewer = count % 2 == 0 ? 2 * CeilToInt(kept / 2) : CeilToInt(kept);
    return std::min(count, std::max(fewer, least));
}

// Zero degrees is straight up at (0, 1) and 90 is at (1, 0).
Vec2 OnCircle(float degrees) {
    return {std::sin(degrees * DEG_TO_RAD), std::cos(degrees * DEG_TO_RAD)};
}

// Clockwise from the top, which is the middle of a side.
Outline Polygon(const Vec2& radius, int sides) {
    Outline outline;
    for (int i = 0; i < sides; ++i) outline.push_back(radius * OnCircle(360 * (i + 0.5f) / sides));
    return outline;
}

// Turns a closed outline of radius and height about y. Its edges are the bands.
Solid Revolve(const Outline& profile, Value& part) {
    const int sides = TakeCount(part, "sides", ROUND_SIDES, 1);
    const bool isWhole = !part.Has("arc");
    if (isWhole && sides < 3) part.Fail("a whole turn needs three sides");
    // A whole turn starts half a side early, so that a side and not an edge faces +z: with 8 sides
    // it runs from -22.5 to 337.5 degrees.
    const Vec2 arc = isWhole ? Vec2(0, 360) - 180.0f / sides : part.Take("arc").AsVec2();
    // A whole turn joins its last ring to the first. An arc needs one more ring to end on: 4 sides
    // take 5 rings, and both ends are closed.
    std::vector<Ring> rings(isWhole ? sides : sides + 1);
    for (size_t i = 0; i < rings.size(); ++i) {
        const Vec2 out = OnCircle(Lerp(arc.x, arc.y, static_cast<float>(i) / sides));
        for (const Vec2& point : profile) rings[i].push_back({out.x * point.x, point.y, out.y * point.x});
    }
    Solid solid = Loft(rings, isWhole ? Ends::Joined : Ends::Capped);
    // The rings follow each other round the axis, so Loft counts bands that way. Swapping makes
    // the bands run along the profile and the stripes round the axis.
    for (Face& face : solid) std::swap(face.band, face.stripe);
    return solid;
}

// The same for an open outline, whose ends are joined to the axis. Each end counts as the band beside it.
Solid RevolveOpen(Outline profile, Value& part) {
    // A profile of n points has bands 0 to n - 2. The two points added on the axis bring three
    // more edges.
    const int lastBand = static_cast<int>(profile.size()) - 2;
    const Vec2 bottom(0, profile.front().y), top(0, profile.back().y);
    profile.insert(profile.end(), {top, bottom});
    Solid solid = Revolve(profile, part);
    // The edge from the last point to the axis takes the last band, and the two after it take band
    // 0. For three points, edge 2 becomes band 1, and edges 3 and 4 become band 0.
    for (Face& face : solid) face.band = face.band > lastBand + 1 ? 0 : std::min(face.band, lastBand);
    return solid;
}

Outline ReadPoints(const Value& points, size_t fewest) {
    Outline outline;
    for (const Value& point : ItemsOf(points, fewest)) outline.push_back(point.AsVec2());
    return outline;
}

Solid Lathe(const Value& points, Value& part) {
    const Outline profile = ReadPoints(points, 2);
    // A hollow outline closes from its last point to its first and leaves the middle open.
    // Otherwise both ends are joined to the axis.
    return TakeFlag(part, "hollow") ? Revolve(profile, part) : RevolveOpen(profile, part);
}

// From that many degrees above the lower pole up to the upper one.
Solid Ball(const Value& radius, Value& part, float from, int usualRings) {
    // A sphere needs two rings, as a single one would run from pole to pole with no width. A dome
    // starts at its widest, so one is enough.
    const int rings = TakeCount(part, "rings", usualRings, from > 0 ? 1 : 2);
    Outline profile;
    for (int i = 0; i <= rings; ++i) {
        const Vec2 point = OnCircle(Lerp(from, 180.0f, static_cast<float>(i) / rings));
        // The sine of 180 degrees comes out slightly off zero, so a pole is set exactly on the
        // axis.
        profile.push_back({std::abs(point.x) < 1e-4f ? 0 : point.x, -point.y});
    }
    Solid solid = RevolveOpen(profile, part);
    // The ball is made with radius 1 and then stretched, so it may have a different radius along
    // each axis.
    Transform(solid, Compose({}, IDENTITY, radius.AsVec3()));
    return solid;
}

Solid Sphere(const Value& radius, Value& part) {
    return Ball(radius, part, 0, 5);
}

Solid Dome(const Value& radius, Value& part) {
    return Ball(radius, part, 90, 3);
}

Solid Cylinder(const Value& size, Value& part) {
    const Value::List& numbers = ItemsOf(size, 2, 3);
    // Of two numbers this is the first again, so [1, 3] is straight. Of three it is the second:
    // [1, 0.5, 3] narrows from 1 to 0.5 over a height of 3.
    const float upper = numbers[numbers.size() - 2].AsFloat();
    return RevolveOpen({{numbers.front().AsFloat(), 0}, {upper, numbers.back().AsFloat()}}, part);
}

Solid Cone(const Value& size, Value& part) {
    return RevolveOpen({{size.AsVec2().x, 0}, {0, size.AsVec2().y}}, part);
}

Solid Torus(const Value& radii, Value& part) {
    Outline profile = Polygon(Vec2(radii.AsVec2().y), TakeCount(part, "rings", 4, 3));
    // Gives the section a quarter turn and moves it out by the first radius, so that with 4 rings
    // band 0 is the underside. For radii [2, 0.5] that band runs from about 1.65 to 2.35 from the
    // axis.
    for (Vec2& point : profile) point = {radii.AsVec2().x - point.y, -point.x};
    return Revolve(profile, part);
}

Solid Box(const Value& size, Value& part) {
    const Vec3 half = size.AsVec3() / 2.0f;
    const float bevel = TakeFloat(part, "bevel", 0);
    const Vec2 taper = part.Has("taper") ? part.Take("taper").AsVec2() : Vec2(1);
    const auto ringAt = [&](float y, float inset) {
        // The taper scales x and z evenly from nothing changed at the bottom to its full value at
        // the top.
        const Vec2 scale = Lerp(Vec2(1), taper, InverseLerp(-half.y, half.y, y));
        Ring ring;
        for (const Vec2& sign : {Vec2(1, 1), Vec2(1, -1), Vec2(-1, -1), Vec2(-1, 1)}) {
            // Each corner is cut into two points. Their order alternates from corner to corner, so
            // that the ring keeps going round and does not cross itself.
            const Vec2 first = sign.x == sign.y ? Vec2(bevel, inset) : Vec2(inset, bevel);
            for (const Vec2& cut : {first, Vec2(first.y, first.x)}) {
                const Vec2 point = (Vec2(half.x, half.z) - cut) * sign * scale;
                ring.push_back({point.x, y, point.y});
            }
        }
        return ring;
    };
    if (bevel == 0) return Loft({ringAt(-half.y, 0), ringAt(half.y, 0)}, Ends::Capped);
    // The bottom and top rings are drawn in by the bevel and the two between have the full width.
    // A height of 2 with a bevel of 0.1 puts them at -1, -0.9, 0.9 and 1.
    return Loft({ringAt(-half.y, bevel), ringAt(bevel - half.y, 0), ringAt(half.y - bevel, 0), ringAt(half.y, bevel)},
                Ends::Capped);
}

Ring AtDepth(const Outline& outline, float z) {
    Ring ring;
    for (const Vec2& point : outline) ring.push_back({point, z});
    return ring;
}

// Seen from +z.
Outline Clockwise(Outline outline) {
    // Points may be listed either way round, and are reversed here if the face they make looks
    // away from +z.
    if (Face{AtDepth(outline, 0)}.Normal().z < 0) std::ranges::reverse(outline);
    return outline;
}

// The order of the points decides which way they move, so the outline has to come from Clockwise.
// In the opposite order it would grow.
Outline Inset(const Outline& outline, float distance) {
    Outline inner;
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vec2 in = Normalized(outline[i] - outline[(i + outline.size() - 1) % outline.size()]);
        const Vec2 out = Normalized(outline[(i + 1) % outline.size()] - outline[i]);
        const Vec2 along = Normalized(in + out);
        // A corner has to move further than its edges for them to move by the distance: at a right
        // angle the dot product is 0.71 and the factor 1.41. The bound holds the factor to 3.
        const float mitre = 1 / std::max(glm::dot(along, in), 1 / LONGEST_MITRE);
        inner.push_back(outline[i] + Vec2(-along.y, along.x) * (distance * mitre));
    }
    return inner;
}

// Without a depth it is a single face.
Solid Slab(Outline outline, Value& part) {
    outline = Clockwise(std::move(outline));
    // Bevel and peak are not read in this case, so they stay in the part and BuildPart reports
    // them.
    if (!part.Has("depth")) return Fill(AtDepth(outline, 0));
    const float half = part.Take("depth").AsFloat() / 2;
    const float bevel = TakeFloat(part, "bevel", 0);
    Outline inner = Inset(outline, bevel);
    // A peak draws the whole front and the whole back together to that one point, and takes the
    // place of the bevel.
    if (part.Has("peak")) inner.assign(outline.size(), part.Take("peak").AsVec2());
    const bool isPlain = inner == outline;
    std::vector<Ring> rings{AtDepth(inner, -half), AtDepth(inner, half)};
    // With a bevel or peak the full outline lies halfway through the depth, and the shape narrows
    // from there to both faces.
    if (!isPlain) rings.insert(rings.begin() + 1, AtDepth(outline, 0));
    Solid solid = Loft(rings, Ends::Capped);
    for (Face& face : solid) {
        // The front and back are band 0 and the rim is band 1, however many rings there are. The
        // depths were copied unchanged from AtDepth, so comparing them exactly works.
        face.band = std::ranges::all_of(face.corners, [&](const Vec3& p) { return p.z == face.corners[0].z; }) ? 0 : 1;
    }
    return solid;
}

Solid Extrude(const Value& points, Value& part) {
    const bool isHalf = TakeFlag(part, "symmetric");
    Outline outline = ReadPoints(points, isHalf ? 2 : 3);
    // Walks back from the last point, adding mirrored ones, so that the outline closes. A point at
    // x 0 is its own mirror image and is not repeated: (0, 1), (1, 0), (0, -1) gains just (-1, 0).
    for (size_t i = outline.size(); isHalf && i-- > 0;) {
        if (outline[i].x != 0) outline.push_back({-outline[i].x, outline[i].y});
    }
    return Slab(std::move(outline), part);
}

Solid Disc(const Value& radius, Value& part) {
    return Slab(Polygon(radius.AsVec2(), TakeCount(part, "sides", ROUND_SIDES, 3)), part);
}

Solid Star(const Value& radii, Value& part) {
    const int corners = 2 * TakeCount(part, "points", 5, 2);
    Outline outline;
    // Even corners use the first radius and odd ones the second, beginning straight up. Five
    // points make ten corners, 36 degrees apart.
    for (int i = 0; i < corners; ++i) outline.push_back(radii.AsVec2()[i % 2] * OnCircle(360.0f * i / corners));
    return Slab(std::move(outline), part);
}

// A Catmull-Rom curve through the points, in that many steps from each to the next.
std::vector<Vec4> Smoothed(const std::vector<Vec4>& points, int steps) {
    std::vector<Vec4> curve;
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        const Vec4 &b = points[i], &c = points[i + 1];
        // The ends lack a neighbour, so one is made by carrying the line straight on. With one
        // step the curve is just the given points.
        const Vec4 a = i > 0 ? points[i - 1] : 2.0f * b - c;
        const Vec4 d = i + 2 < points.size() ? points[i + 2] : 2.0f * c - b;
        for (int step = 0; step < steps; ++step) {
            const float t = static_cast<float>(step) / steps;
            curve.push_back(b + 0.5f * t *
                                    (c - a + t * (2.0f * a - 5.0f * b + 4.0f * c - d + t * (3.0f * (b - c) + d - a))));
        }
    }
    // Each stretch stops short of its end, so the last point is added here: 3 points in 4 steps
    // give 9.
    curve.push_back(points.back());
    return curve;
}

Solid Tube(const Value& points, Value& part) {
    std::vector<Vec4> path;
    // The fourth number is the thickness there. It is smoothed along with the position.
    for (const Value& point : ItemsOf(points, 2)) path.push_back(point.AsVec4());
    path = Smoothed(path, TakeCount(part, "smooth", 1, 1));
    // Made with a radius of 1, since each ring below is scaled by the thickness at its point.
    const Outline section = Polygon({1, TakeFloat(part, "flatten", 1)}, TakeCount(part, "sides", TUBE_SIDES, 3));

    std::vector<Ring> rings;
    Quat frame = IDENTITY;
    for (size_t i = 0; i < path.size(); ++i) {
        const Vec3 here(path[i]), before(path[i > 0 ? i - 1 : 0]), after(path[std::min(i + 1, path.size() - 1)]);
        // The section is carried along without twisting.
        frame = FromToRotation(Rotate(frame, UP), Normalized(here - before) + Normalized(after - here)) * frame;
        Ring& ring = rings.emplace_back();
        for (const Vec2& point : section) ring.push_back(here + Rotate(frame, {point.x, 0, point.y}) * path[i].w);
    }
    return Loft(rings, Ends::Capped);
}

constexpr std::pair<std::string_view, Solid (*)(const Value&, Value&)> SHAPES[] = {
    {"box", Box},     {"sphere", Sphere},   {"dome", Dome}, {"cylinder", Cylinder}, {"cone", Cone}, {"lathe", Lathe},
    {"torus", Torus}, {"extrude", Extrude}, {"disc", Disc}, {"star", Star},         {"tube", Tube},
};

}  // namespace

std::optional<Solid> TakeShape(Value& part) {
    for (const auto& [name, make] : SHAPES) {
        // The first name in the table that the part has decides. A second shape in the same part
        // stays behind and is reported by BuildPart.
        if (part.Has(name)) return make(part.Take(name), part);
    }
    return std::nullopt;
}

Value Coarsened(Value parts) {
    for (Value& part : parts.EditList()) {
        // Whatever is not a map is left as it is, for the building to complain about.
        if (!part.IsMap()) continue;
        if (part.Has("parts")) part.Set("parts", Coarsened(part.Take("parts")));
        // An arc has sides of its own measure.
        if (part.Has("arc")) continue;
        for (const Count& count : ROUND_COUNTS) {
            if (!part.Has(count.shape)) continue;
            const int now = part.Has(count.key) ? part[count.key].AsInt() : count.usual;
            // A count that is already too low stays as written, so that TakeCount still rejects it
            // and it is not quietly raised.
            if (now >= count.least) part.Set(count.key, Fewer(now, count.least));
        }
    }
    return parts;
}

float TakeFloat(Value& part, std::string_view key, float fallback) {
    return part.Has(key) ? part.Take(key).AsFloat() : fallback;
}

int TakeCount(Value& part, std::string_view key, int fallback, int least) {
    const int count = part.Has(key) ? part.Take(key).AsInt() : fallback;
    // The fallback is checked as well, so it must not be below the minimum either.
    if (count < least) part.Fail(fmt::format("'{}' must be {} or more", key, least));
    return count;
}

bool TakeFlag(Value& part, std::string_view key) {
    return part.Has(key) && part.Take(key).AsBool();
}

// The reference points to the items of the given list, so that list has to outlive its use.
const Value::List& ItemsOf(const Value& list, size_t fewest, size_t most) {
    const Value::List& items = list.AsList();
    if (items.size() < fewest) list.Fail(fmt::format("this needs {} items or more", fewest));
    if (items.size() > most) list.Fail(fmt::format("this takes {} items at most", most));
    return items;
}

}  // namespace pack
