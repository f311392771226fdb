#include <gmock/gmock.h>

#include <array>
#include <bit>
#include <cmath>
#include <vector>

#include "engine/physics/simulation/convex.h"

namespace test {
namespace {

using namespace engine;

// A ring with a tilted rim, so that many of its points tie along the axes, as a cut piece's do.
std::vector<Vec3> Ring() {
    std::vector<Vec3> points;
    for (int i = 0; i < 24; ++i) {
        const float angle = static_cast<float>(i) * 15 * DEG_TO_RAD;
        points.emplace_back(std::cos(angle) * 3, 0, std::sin(angle) * 2);
        points.emplace_back(std::cos(angle) * 3, 1 + std::cos(angle) * 0.5f, std::sin(angle) * 2);
    }
    points.emplace_back(0, -0.0f, 0);
    points.emplace_back(0, 0.0f, 0);
    return points;
}

// Tells 0 from -0.
std::array<uint32_t, 3> Bits(const Vec3& point) {
    return {std::bit_cast<uint32_t>(point.x), std::bit_cast<uint32_t>(point.y), std::bit_cast<uint32_t>(point.z)};
}

// A mesh carries a corner once for each face that meets there; the copies must not change which corners are kept.
TEST(HullCornersTest, CopiesOfPointsChangeNothing) {
    const std::vector<Vec3> once = Ring();
    const std::vector<Vec3> corners = HullCorners(once);
    ASSERT_GT(corners.size(), 8u);
    // The centre, last of the points, ties with the whole bottom rim looking down, and the first of those wins.
    for (const Vec3& corner : corners) EXPECT_NE(corner, Vec3(0)) << "the centre is no corner";

    std::vector<Vec3> copiesAfter = once, copiesBetween;
    copiesAfter.insert(copiesAfter.end(), once.rbegin(), once.rend());
    for (const Vec3& point : once) copiesBetween.insert(copiesBetween.end(), 3, point);
    for (const auto& points : {copiesAfter, copiesBetween}) {
        const std::vector<Vec3> found = HullCorners(points);
        ASSERT_EQ(found.size(), corners.size());
        for (size_t i = 0; i < found.size(); ++i) EXPECT_EQ(Bits(found[i]), Bits(corners[i])) << i;
    }
}

}  // namespace
}  // namespace test
