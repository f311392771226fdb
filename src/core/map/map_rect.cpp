/*
 * Reads and sets the edges of the play area by number, and tests or corrects positions against
 * them. Left and bottom are stored as distances, so their signs are turned here: with left = 5,
 * the smallest x inside is -5.
 */
#include "core/map/map_rect.h"

#include <algorithm>
#include <array>

#include "engine/base/log.h"

using namespace engine;

namespace game {

namespace {

// Must keep the order of the edge constants, which index it directly.
constexpr std::array EDGES{&MapRect::left, &MapRect::right, &MapRect::top, &MapRect::bottom};

bool CheckEdge(int index) {
    if (index >= 0 && index < MapRect::EDGE_COUNT) return true;
    LogError("Invalid index {}", index);
    return false;
}

}  // namespace

float MapRect::operator[](int index) const {
    return CheckEdge(index) ? this->*EDGES[index] : 0;
}

void MapRect::Set(int index, float distance) {
    if (CheckEdge(index)) this->*EDGES[index] = distance;
}

bool MapRect::Contains(const Vec3& pos) const {
    return pos.x >= -left && pos.x <= right && pos.z >= -bottom && pos.z <= top;
}

bool MapRect::Clamp(Vec3& pos) const {
    // Taken before the position changes, since afterwards the test would no longer show that it
    // had been outside.
    const bool outside = !Contains(pos);
    // Put so that what fails the test above lands on an edge, a coordinate that is no number too.
    pos.x = pos.x >= -left ? std::min(pos.x, right) : -left;
    // With top 8 and bottom 3, a z of 10 becomes 8 and one of -7 becomes -3.
    pos.z = pos.z >= -bottom ? std::min(pos.z, top) : -bottom;
    return outside;
}

Vec3 MapRect::GetNormal(int index) {
    switch (index) {
        case LEFT_EDGE:
            return {-1, 0, 0};
        case RIGHT_EDGE:
            return {1, 0, 0};
        case BOTTOM_EDGE:
            return {0, 0, -1};
        // Covers TOP_EDGE, and also an index that is no edge, which is not logged here.
        default:
            return {0, 0, 1};
    }
}

}  // namespace game
