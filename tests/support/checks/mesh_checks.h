#pragma once

namespace engine {
struct MeshData;
}

namespace test {

// Whether the mesh has no hole and no edge folded over: every edge is walked once in each direction, which also means
// that its triangles are wound alike.
bool IsClosed(const engine::MeshData& mesh);

}  // namespace test
