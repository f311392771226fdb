#pragma once

#include <vector>

#include "engine/base/maths.h"

// The geometry of walking among round things, seen from above.
namespace engine {

struct Disc {
    Vec2 center;
    float radius = 0;

    bool Contains(const Vec2& point) const { return SqrLength(point - center) < radius * radius; }
};

// The shortest move that takes `disc` out of `other`. With one centre they part along `whenCentred`.
Vec2 Escape(const Disc& disc, const Disc& other, const Vec2& whenCentred);

// The point outside every disc that is nearest to `wanted`; of several about as near, the handiest from `from`.
Vec2 NearestFreePoint(const Vec2& wanted, const Vec2& from, const std::vector<Disc>& discs);

// The direction in which to walk so as to pass the discs: straight, or along the edge of the whole group that is in
// the way. `side` is the way round (1 or -1). It is chosen when it is 0, kept while something is in the way, and then
// reset. Zero when the walker is walled in. A disc that covers `to` is not walked round.
Vec2 HeadingRound(const Vec2& from, const Vec2& to, const std::vector<Disc>& discs, int& side);

}  // namespace engine
