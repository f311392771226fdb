/*
 * Cuts a triangle mesh by a plane, working from the signed height of each vertex above it. Whole
 * triangles are copied to their half and crossed ones are split in three, which leaves one rim
 * edge each. The rim has to be complete before it is chained into outlines and capped, and the
 * caps have to be in place before the halves are measured, since the sum of pyramids gives a
 * volume only for a closed surface. A Cutter serves a single cut, because its halves are moved out
 * at the end.
 */
#include "engine/physics/slicing/mesh_cutter.h"

#include <algorithm>

#include "engine/physics/slicing/outline.h"

namespace engine {
namespace {

constexpr float SMALLEST_SHARE = 0.001f;
constexpr uint32_t NOT_COPIED = UINT32_MAX;
constexpr size_t FRONT = 0;
constexpr size_t BACK = 1;

struct Vertex {
    Vec3 position;
    Vec3 normal = UP;
    Vec2 uv;
    Color color;
};

Vertex VertexOf(const MeshData& mesh, uint32_t index) {
    Vertex vertex{mesh.positions[index]};
    if (!mesh.normals.empty()) vertex.normal = mesh.normals[index];
    if (!mesh.uvs.empty()) vertex.uv = mesh.uvs[index];
    if (!mesh.colors.empty()) {
        const auto channel = [&](int shift) { return static_cast<int>(mesh.colors[index] >> shift & 0xFF); };
        vertex.color = Color::FromBytes(channel(0), channel(8), channel(16), channel(24));
    }
    return vertex;
}

// All four arrays grow together, so a half has normals, uvs and colours even where the source mesh
// had none, and one index fits them all.
uint32_t Append(MeshData& mesh, const Vertex& vertex) {
    mesh.positions.push_back(vertex.position);
    mesh.normals.push_back(vertex.normal);
    mesh.uvs.push_back(vertex.uv);
    mesh.colors.push_back(vertex.color.Packed());
    return static_cast<uint32_t>(mesh.positions.size() - 1);
}

// Adds up the pyramids between each triangle and `apex`, which should be near to keep the rounding small.
void Measure(MeshHalf& half, const Vec3& apex) {
    const MeshData& mesh = half.data;
    double volume = 0;
    glm::dvec3 moment(0);
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto corner = [&](size_t k) { return glm::dvec3(mesh.positions[mesh.indices[i + k]] - apex); };
        // The sign tells which way the triangle faces as seen from the apex. Near and far sides
        // therefore cancel, and the apex may lie outside the shape. Corners at (1, 0, 0), (0, 1,
        // 0) and (0, 0, 1) give 1/6.
        const double pyramid = glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
        volume += pyramid;
        // A pyramid's centre is the mean of its four corners. The apex is the origin here and adds
        // nothing to the sum, but still counts in the 4.
        moment += (corner(0) + corner(1) + corner(2)) * (pyramid / 4);
    }
    // Inward winding makes both sums negative. That cancels in the centre's division, so only the
    // volume needs its sign removed.
    half.volume = static_cast<float>(std::abs(volume));
    half.center = volume == 0 ? apex : apex + Vec3(moment / volume);
}

// One cut. A vertex in the plane counts as behind it, so every triangle is either whole or crossed on two edges.
class Cutter {
public:
    Cutter(const MeshData& mesh, const Vec3& normal, const Vec3& point)
        : _mesh(mesh), _normal(normal), _copies(mesh.positions.size(), NOT_COPIED) {
        for (const Vec3& position : mesh.positions) _heights.push_back(glm::dot(position - point, normal));
    }

    std::array<MeshHalf, 2> Cut(const CapPaint& paint) {
        for (size_t i = 0; i < _mesh.indices.size(); i += 3) Distribute(&_mesh.indices[i]);
        for (const Outline& outline : ChainOutlines(_rim)) Cap(outline.points, paint, outline.color);
        for (MeshHalf& half : _halves) {
            // A vertex of the half itself serves as the nearby apex. An empty half keeps a volume
            // of 0, which CutMesh turns down.
            if (!half.data.positions.empty()) Measure(half, half.data.positions.back());
        }
        return std::move(_halves);
    }

private:
    size_t SideOf(uint32_t index) const { return _heights[index] > 0 ? FRONT : BACK; }

    // Triangles that share a vertex share its copy too. One slot for each vertex is enough, as it
    // lies on one side only.
    uint32_t Copy(uint32_t index) {
        if (_copies[index] == NOT_COPIED) _copies[index] = Append(_halves[SideOf(index)].data, VertexOf(_mesh, index));
        return _copies[index];
    }

    // Always worked out from the front, so that the two triangles on an edge get the very same point.
    Vertex Crossing(uint32_t from, uint32_t to) const {
        if (SideOf(from) == BACK) std::swap(from, to);
        const Vertex a = VertexOf(_mesh, from);
        const Vertex b = VertexOf(_mesh, to);
        // After the swap `from` is above 0 and `to` is not, so the divisor is positive. Heights of
        // 3 and -1 give 0.75, three quarters of the way to `to`.
        const float t = _heights[from] / (_heights[from] - _heights[to]);
        return {Lerp(a.position, b.position, t), Normalized(Lerp(a.normal, b.normal, t)), Lerp(a.uv, b.uv, t),
                Lerp(a.color, b.color, t)};
    }

    void AddTriangle(size_t side, uint32_t a, uint32_t b, uint32_t c) {
        std::vector<uint32_t>& indices = _halves[side].data.indices;
        indices.insert(indices.end(), {a, b, c});
    }

    void Distribute(const uint32_t* corners) {
        for (int i = 0; i < 3; ++i) {
            const uint32_t tip = corners[i], next = corners[(i + 1) % 3], last = corners[(i + 2) % 3];
            // Going round from the tip keeps the triangle's winding, which Split relies on. If no
            // corner stands alone, all three are on one side.
            if (SideOf(tip) != SideOf(next) && SideOf(tip) != SideOf(last)) return Split(tip, next, last);
        }
        const std::array copies{Copy(corners[0]), Copy(corners[1]), Copy(corners[2])};
        AddTriangle(SideOf(corners[0]), copies[0], copies[1], copies[2]);
    }

    // The tip is alone on its side.
    void Split(uint32_t tip, uint32_t next, uint32_t last) {
        const Vertex leaving = Crossing(tip, next);
        const Vertex returning = Crossing(last, tip);
        MeshData& tipMesh = _halves[SideOf(tip)].data;
        // Crossing points are appended anew for each triangle, not shared with the neighbour. The
        // halves still close because both compute equal positions.
        const std::array point{Copy(tip), Append(tipMesh, leaving), Append(tipMesh, returning)};
        AddTriangle(SideOf(tip), point[0], point[1], point[2]);

        MeshData& baseMesh = _halves[SideOf(next)].data;
        const std::array base{Append(baseMesh, leaving), Copy(next), Copy(last), Append(baseMesh, returning)};
        AddTriangle(SideOf(next), base[0], base[1], base[2]);
        AddTriangle(SideOf(next), base[0], base[2], base[3]);

        // The cap has to run along this edge against the front's own triangle. A front tip goes
        // from leaving to returning, so its rim edge is reversed; with the tip at the back, the
        // front holds the four-sided part, which goes from returning to leaving.
        _rim.push_back(SideOf(tip) == FRONT ? RimEdge{returning.position, leaving.position, leaving.color}
                                            : RimEdge{leaving.position, returning.position, leaving.color});
    }

    void Cap(std::vector<Vec3> points, const CapPaint& paint, const Color& rimColor) {
        // Turns the plane's normal onto the z axis, so that dropping z flattens the outline
        // without distorting it.
        const Quat toPlane = Inverse(LookRotation(_normal));
        const auto flatten = [&](const Vec3& point) { return Vec2(Rotate(toPlane, point)); };
        std::vector<Vec2> flat;
        Bounds bounds;
        Vec3 middle;
        for (const Vec3& point : points) {
            flat.push_back(flatten(point));
            bounds.Add(Vec3(flat.back(), 0));
            middle += point / static_cast<float>(points.size());
        }
        const std::vector<uint32_t> triangles = FillOutline(flat, flatten(middle));
        // Only a fan uses the index after the last point; clipped ears do not, and then the middle
        // would be a loose vertex. Outlines have at least three points, so there is a largest
        // index to find.
        if (std::ranges::max(triangles) == points.size()) points.push_back(middle);

        // Keeps the division below from meeting a zero width or height.
        const Vec2 size = glm::max(Vec2(bounds.Size()), Vec2(1e-6f));
        for (size_t side : {FRONT, BACK}) {
            const auto first = static_cast<uint32_t>(_halves[side].data.positions.size());
            for (const Vec3& point : points) {
                const Vec2 onFace = glm::clamp((flatten(point) - Vec2(bounds.min)) / size, 0.0f, 1.0f);
                // The cap has vertices of its own, because the rim's carry the normals of the
                // outer surface. The front half lies where the normal points, so its cap looks the
                // opposite way.
                Append(_halves[side].data, {point, side == FRONT ? -_normal : _normal,
                                            paint.textureCoordinate(onFace, point), paint.color.value_or(rimColor)});
            }
            for (size_t i = 0; i < triangles.size(); i += 3) {
                // The back's cap faces the other way.
                const uint32_t second = triangles[i + (side == FRONT ? 1 : 2)];
                const uint32_t third = triangles[i + (side == FRONT ? 2 : 1)];
                AddTriangle(side, first + triangles[i], first + second, first + third);
            }
        }
    }

    const MeshData& _mesh;
    Vec3 _normal;
    // For each vertex: how far in front of the plane it is, and its index in its half.
    std::vector<float> _heights;
    std::vector<uint32_t> _copies;
    // Directed as the front's cap needs them.
    std::vector<RimEdge> _rim;
    std::array<MeshHalf, 2> _halves;
};

}  // namespace

std::optional<std::array<MeshHalf, 2>> CutMesh(const MeshData& mesh, const Vec3& normal, const Vec3& point,
                                               const CapPaint& paint) {
    // Unit length makes the heights true distances and lets the caps use the normal as it stands.
    std::array<MeshHalf, 2> halves = Cutter(mesh, Normalized(normal), point).Cut(paint);
    const float smallest = (halves[FRONT].volume + halves[BACK].volume) * SMALLEST_SHARE;
    // Volumes of 999.5 and 0.5 set the limit at 1, so that cut is refused. The negated form also
    // refuses two empty halves and volumes that are not numbers.
    if (!(halves[FRONT].volume > smallest && halves[BACK].volume > smallest)) return std::nullopt;
    return halves;
}

}  // namespace engine
