#include "engine/navigation/steering.h"

#include <algorithm>

namespace engine {
namespace {

// A free point is looked for at this many places round each disc, just outside it.
constexpr int PLACES_PER_DISC = 16;
constexpr float PLACE_CLEARANCE = 0.02f;
// What a unit of walking counts against a unit of distance from the wanted point.
constexpr float WALK_COST = 0.1f;
constexpr float CLEARANCE_RADIANS = 0.01f;

float Cross(const Vec2& a, const Vec2& b) {
    return a.x * b.y - a.y * b.x;
}

Vec2 Turned(const Vec2& vector, float radians) {
    return vector * std::cos(radians) + Vec2(-vector.y, vector.x) * std::sin(radians);
}

bool IsCovered(const Vec2& point, const std::vector<Disc>& discs) {
    return std::ranges::any_of(discs, [&](const Disc& disc) { return disc.Contains(point); });
}

// How many radians the straight line must swing to that side until it is clear. A full turn means never.
float TurnToClear(const Vec2& from, const Vec2& to, const std::vector<Disc>& discs, int side) {
    const float reach = glm::distance(from, to);
    const auto sign = static_cast<float>(side);
    float turn = 0;
    while (turn < 2 * PI) {
        const Vec2 heading = Turned(Normalized(to - from), turn * sign);
        const auto blocker = std::ranges::find_if(discs, [&](const Disc& disc) {
            const float along = glm::dot(disc.center - from, heading);
            return along > 0 && disc.Contains(from + heading * std::min(along, reach)) && !disc.Contains(to);
        });
        if (blocker == discs.end()) return turn;
        const Vec2 offset = blocker->center - from;
        const float toCenter = std::atan2(Cross(heading, offset), glm::dot(heading, offset)) * sign;
        const float toEdge = std::asin(std::min(1.0f, blocker->radius / glm::length(offset)));
        turn += std::max(0.0f, toCenter + toEdge) + CLEARANCE_RADIANS;
    }
    return 2 * PI;
}

}  // namespace

Vec2 Escape(const Disc& disc, const Disc& other, const Vec2& whenCentred) {
    const Vec2 offset = disc.center - other.center;
    const float overlap = disc.radius + other.radius - glm::length(offset);
    if (overlap <= 0) return {};
    const Vec2 away = Normalized(offset);
    return (away == Vec2() ? whenCentred : away) * overlap;
}

Vec2 NearestFreePoint(const Vec2& wanted, const Vec2& from, const std::vector<Disc>& discs) {
    if (!IsCovered(wanted, discs)) return wanted;
    Vec2 best = from;
    float bestCost = INFINITY;
    const auto consider = [&](const Disc& disc, const Vec2& direction) {
        const Vec2 point = disc.center + direction * (disc.radius + PLACE_CLEARANCE);
        const float cost = glm::distance(point, wanted) + glm::distance(point, from) * WALK_COST;
        if (cost >= bestCost || IsCovered(point, discs)) return;
        best = point;
        bestCost = cost;
    };
    for (const Disc& disc : discs) {
        consider(disc, Normalized(from - disc.center));
        consider(disc, Normalized(wanted - disc.center));
    }
    for (const Disc& disc : discs) {
        if (glm::distance(disc.center, wanted) - disc.radius >= bestCost) continue;
        for (int i = 0; i < PLACES_PER_DISC; ++i) {
            consider(disc, Turned({1, 0}, 2 * PI * static_cast<float>(i) / PLACES_PER_DISC));
        }
    }
    return best;
}

Vec2 HeadingRound(const Vec2& from, const Vec2& to, const std::vector<Disc>& discs, int& side) {
    // Two who meet head on both take side 1, and so pass each other.
    if (side == 0) side = TurnToClear(from, to, discs, 1) <= TurnToClear(from, to, discs, -1) ? 1 : -1;
    const float turn = TurnToClear(from, to, discs, side);
    if (turn == 0) side = 0;
    return turn < 2 * PI ? Turned(Normalized(to - from), turn * static_cast<float>(side)) : Vec2();
}

}  // namespace engine
