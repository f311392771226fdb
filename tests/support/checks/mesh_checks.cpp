/*
 * Counts each triangle edge up in its own direction and down in the reverse, so shared edges
 * cancel out.
 */
#include "support/checks/mesh_checks.h"

#include <algorithm>
#include <array>
#include <map>

#include "engine/render/mesh.h"

namespace test {

using namespace engine;

bool IsClosed(const MeshData& mesh) {
    // Keyed by position, so duplicated vertices at a seam still match.
    std::map<std::array<float, 6>, int> balance;
    for (size_t i = 0; i < mesh.indices.size(); ++i) {
        const Vec3& a = mesh.positions[mesh.indices[i]];
        // The next corner within the triangle: 3 leads to 4, and 5 back to 3.
        const Vec3& b = mesh.positions[mesh.indices[i - i % 3 + (i + 1) % 3]];
        ++balance[{a.x, a.y, a.z, b.x, b.y, b.z}];
        --balance[{b.x, b.y, b.z, a.x, a.y, a.z}];
    }
    return std::ranges::all_of(balance, [](const auto& edge) { return edge.second == 0; });
}

}  // namespace test
