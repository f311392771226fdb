/*
 * Turns the YAML models of each kind into prefabs. PackModels hands a model to PackModel, whose
 * Mesher walks the node tree and replaces the parts it finds with renderers and their meshes. The
 * Mesher adds up triangles and meshes on the way, and MeshModel holds the totals against the
 * limits of the kind once the walk is over. Where a kind has a texture, the faces claim their
 * colours from a Palette as they are added, so the texture can be painted only after the meshing.
 * BuildMesh and WithMeshes use the same Mesher without a palette and without limits.
 */
#include "pack/models/models.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>

#include "engine/assets/fields.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"
#include "pack/models/palette.h"
#include "pack/models/parts.h"
#include "pack/models/shapes.h"
#include "pack/scenes/prefabs.h"

namespace pack {

using namespace engine;

namespace {

constexpr std::string_view SCENERY_MATERIAL = "mat/scenery";
constexpr std::string_view FIGURE_SHADER = "Dawnmoth/Dawnmoth_StandardPBR01";

struct ModelKind {
    std::string_view folder;
    // Empty for a kind with vertex colours.
    std::string_view texturePrefix;
    // A count must stay under this: 1499 triangles pass for a character and 1500 fail.
    int triangleLimit;
    // Of meshes, each a draw call; 0 for any number. A match shows dozens of characters at once.
    int meshLimit = 0;
    // Whether its meshes get a coarse twin, for when they are seen small and for their shadows.
    bool hasCoarseTwins = false;
};

constexpr ModelKind MODEL_KINDS[] = {
    {"characters", "character_", 1500, 1, true},
    {"blades", "blade_", 900, 0, true},
    {"props", "prop_", 300},
    {"buildings", "", 4000},
    {"places", "", 30000},
};

struct Bone {
    std::string name;
    // From the node that has the mesh.
    std::string path;
    // The poses from the renderer's node down to this one, multiplied. The pose of the renderer's
    // node itself is left out, so this takes a point from the bone's space to the renderer's.
    Mat4 rest;
};

// Adds every node below that one.
void ListBones(const Value& node, const Bone& parent, std::vector<Bone>& bones) {
    for (const Value children = node.Get("children", {}); const Value& child : children.AsList()) {
        const std::string name = child.Get("name", "").AsText();
        const Mat4 pose = Compose(child.Get("position", 0).AsVec3(), child.Get("rotation", IDENTITY).AsQuat(),
                                  child.Get("scale", 1).AsVec3());
        // Directly below the renderer's node the path is the bare name, with no slash before it:
        // "Hips", then "Hips/Spine".
        const Bone bone{name, parent.path.empty() ? name : parent.path + "/" + name, parent.rest * pose};
        bones.push_back(bone);
        ListBones(child, bone, bones);
    }
}

// Turns the parts of one model's nodes into meshes.
class Mesher {
public:
    // Without a palette the colours go to the vertices.
    Mesher(Palette* palette, Value material, bool makesTwins = false)
        : _palette(palette), _material(std::move(material)), _makesTwins(makesTwins) {}

    int TriangleCount() const { return _triangles; }
    int MeshCount() const { return _meshes; }

    // Goes depth first. The parts are taken out of the node, so that the prefab gets the renderer
    // in place of their description.
    void MeshTree(Value& node) {
        // This has to come before the children are taken below, because a skinned renderer looks
        // for its bones among them.
        if (node.Has("parts") && !node.Has("sections")) {
            const Value parts = node.Take("parts");
            AddRenderer(node, BuildParts(parts), &parts);
        }
        if (!node.Has("children") && !node.Has("sections")) return;
        // A node may have sections and no children. The list then starts empty and the sections
        // become its first entries.
        Value children = node.Take("children");
        for (Value& child : children.EditList()) MeshTree(child);
        if (node.Has("sections")) AddSections(node, children.EditList());
        node.Set("children", std::move(children));
    }

    // Each mesh passes through here, skinned or not, which is what keeps the triangle count
    // complete.
    MeshData Flatten(const Solid& solid, const Origin& origin) {
        MeshData mesh;
        for (const Face& face : solid) AddFace(mesh, face, origin);
        _triangles += static_cast<int>(mesh.indices.size() / 3);
        return mesh;
    }

private:
    // A child for each square of the ground plan, so that what is out of sight is not drawn.
    void AddSections(Value& node, Value::List& children) {
        const float side = node.Take("sections").AsFloat();
        std::map<std::pair<int, int>, Solid> sections;
        for (Face& face : BuildParts(node.Take("parts"))) {
            // A face goes whole to the square that its centre is in, so a section can reach a
            // little over its edge. Rounding down keeps the squares on both sides of zero apart:
            // with a side of 10, a centre at x -3 and z 12 belongs to square (-1, 1).
            const Vec3 square = face.Center() / side;
            sections[{FloorToInt(square.x), FloorToInt(square.z)}].push_back(std::move(face));
        }
        // Taken off the node once and given to each section, since the node itself gets no
        // renderer here.
        const Value material = node.Has("material") ? node.Take("material") : _material;
        for (auto& [square, solid] : sections) {
            Value& child = children.emplace_back(Value::Map{{"name", "section"}, {"material", material}});
            child.SetOrigin(node.GetOrigin());
            // A section has no children to search for bones, so a part that names a bone fails
            // here.
            AddRenderer(child, std::move(solid));
        }
    }

    void AddRenderer(Value& node, Solid solid, const Value* parts = nullptr) {
        // One face that follows a bone makes the whole mesh skinned. Faces without a bone then
        // follow the renderer's own node.
        const bool isSkinned = std::ranges::any_of(solid, [](const Face& face) { return !face.bone.empty(); });
        const std::string_view component = isSkinned ? "SkinnedMeshRenderer" : "MeshRenderer";
        // Fields that the model already gives this component are kept, and the mesh and material
        // are added to them.
        Value renderer = node.Take(component);
        // The fine mesh and its twin share this one list, so an index into it means the same bone
        // in both.
        const std::vector<Bone> bones = isSkinned ? BonesOf(solid, node) : std::vector<Bone>{};
        // Sections come without their parts, and so without a twin.
        if (_makesTwins && parts) {
            // The twin is extra, and counts against no limit.
            const int triangles = _triangles;
            Solid coarse = BuildParts(Coarsened(*parts));
            MeshData twin = isSkinned ? Skin(std::move(coarse), bones, node) : Flatten(coarse, node.GetOrigin());
            _triangles = triangles;
            renderer.Set("coarseMesh", Value(std::shared_ptr<Asset>(std::make_shared<Mesh>(std::move(twin)))));
        }
        if (isSkinned) {
            Value paths;
            for (const Bone& bone : bones) paths.EditList().emplace_back(bone.path);
            renderer.Set("bones", std::move(paths));
        }
        MeshData mesh = isSkinned ? Skin(std::move(solid), bones, node) : Flatten(solid, node.GetOrigin());
        ++_meshes;
        renderer.Set("mesh", Value(std::shared_ptr<Asset>(std::make_shared<Mesh>(std::move(mesh)))));
        renderer.Set("material", node.Has("material") ? node.Take("material") : _material);
        node.Set(component, std::move(renderer));
    }

    void AddFace(MeshData& mesh, const Face& face, const Origin& origin) {
        if (!face.color) origin.Fail("a part has no colour");
        const size_t first = mesh.positions.size(), end = first + face.corners.size();
        mesh.positions.insert(mesh.positions.end(), face.corners.begin(), face.corners.end());
        // Glow bends the normal upwards: at 0 it is the face's own, at 1 it points straight up
        // whichever way the face looks. The corners of a face share it, so faces are shaded flat.
        mesh.normals.resize(end, Normalized(Lerp(face.Normal(), UP, face.glow)));
        const Color shade{face.shade, face.shade, face.shade};
        // With a palette the texture supplies the colour, and the vertex carries only the shade.
        // Multiplying by the colour here too would apply it twice.
        mesh.colors.resize(end, (_palette ? shade : shade * *face.color).Packed());
        if (_palette) mesh.uvs.resize(end, _palette->PlaceOf(*face.color, origin));
        // A fan from the first corner, which suits convex faces. Four corners from index 10 on
        // give 10, 11, 12 and 10, 12, 13.
        for (size_t i = first + 2; i < end; ++i) {
            for (const size_t index : {first, i - 1, i}) mesh.indices.push_back(static_cast<uint32_t>(index));
        }
    }

    // Those that the solid follows, and the renderer's node first.
    static std::vector<Bone> BonesOf(const Solid& solid, const Value& node) {
        std::vector<Bone> bones{{"", "", Mat4(1)}};
        // The parent is passed as a copy, because ListBones grows the same vector, and a reference
        // to its front would dangle once it reallocates.
        ListBones(node, Bone(bones.front()), bones);
        // The renderer's node has an empty name, like the bone of a face that follows none, so it
        // stays only if there are such faces.
        std::erase_if(bones, [&](const Bone& bone) { return std::ranges::count(solid, bone.name, &Face::bone) == 0; });
        return bones;
    }

    // Parts on a bone are described in that bone's space. The rest pose moves them to the
    // renderer's space, and the bind pose, its inverse, lets the skinning take them back.
    MeshData Skin(Solid solid, const std::vector<Bone>& bones, const Value& node) {
        std::vector<BoneWeights> skin;
        for (Face& face : solid) {
            const auto bone = std::ranges::find(bones, face.bone, &Bone::name);
            if (bone == bones.end()) node.Fail(fmt::format("there is no bone '{}'", face.bone));
            for (Vec3& corner : face.corners) corner = TransformPoint(bone->rest, corner);
            // One entry for each corner, in the order in which AddFace appends the corners, so
            // that skin and positions line up. The index is held in a byte, which leaves room for
            // 256 bones.
            skin.resize(skin.size() + face.corners.size(), {.bones = {static_cast<uint8_t>(bone - bones.begin())}});
        }
        MeshData mesh = Flatten(solid, node.GetOrigin());
        mesh.skin = std::move(skin);
        // In the order of the bone list, which is also that of the paths given to the renderer.
        for (const Bone& bone : bones) mesh.bindPoses.push_back(Inverse(bone.rest));
        return mesh;
    }

    Palette* _palette;
    Value _material;
    bool _makesTwins;
    // Runs over everything this Mesher builds, so a model that is to be held to a limit needs a
    // Mesher of its own.
    int _triangles = 0;
    int _meshes = 0;
};

void MeshModel(Value& model, Mesher mesher, const ModelKind& kind) {
    mesher.MeshTree(model);
    if (kind.meshLimit > 0 && mesher.MeshCount() > kind.meshLimit) {
        model.Fail(fmt::format("{} meshes; {} have at most {}, so keep every part on the root and its bones",
                               mesher.MeshCount(), kind.folder, kind.meshLimit));
    }
    if (mesher.TriangleCount() < kind.triangleLimit) return;
    model.Fail(fmt::format("{} triangles; {} stay under {}", mesher.TriangleCount(), kind.folder, kind.triangleLimit));
}

void MeshWithTexture(Packer& packer, Value& model, const ModelKind& kind, std::string_view name) {
    // The renderers hold this material while it still has no texture. They share it by pointer, so
    // setting the texture at the end reaches them all.
    const auto material = std::make_shared<Material>(LoadBuiltIn<Shader>(Shader::AddressOf(FIGURE_SHADER)));
    // Taken out before the walk, as it describes the texture and is no part of the prefab.
    const Value inside = model.Take("inside");
    Palette palette;
    MeshModel(model, {&palette, Value(std::shared_ptr<Asset>(material)), kind.hasCoarseTwins}, kind);

    const std::shared_ptr<Texture> texture = palette.MakeTexture(inside);
    packer.Write(fmt::format("data/textures/models/{}{}.png", kind.texturePrefix, name), {texture}, model.GetOrigin());
    material->SetMainTexture(texture);
    // Tells the component which part of the texture shows the inside. A model without one gets no
    // such component.
    if (!inside.IsNull()) model.Set("CutFaceMapper", Value::Map{{"inside", Palette::INSIDE}, {"color", WHITE}});
}

void PackModel(Packer& packer, Value model, const ModelKind& kind, std::string_view name) {
    if (kind.texturePrefix.empty()) {
        MeshModel(model, {nullptr, SCENERY_MATERIAL}, kind);
    } else {
        MeshWithTexture(packer, model, kind, name);
    }
    WritePrefab(packer, std::move(model), fmt::format("data/models/{}/{}.prefab", kind.folder, name));
}

}  // namespace

std::shared_ptr<Mesh> BuildMesh(const Value& parts) {
    return std::make_shared<Mesh>(Mesher(nullptr, {}).Flatten(BuildParts(parts), parts.GetOrigin()));
}

Value WithMeshes(Value tree) {
    Mesher(nullptr, SCENERY_MATERIAL).MeshTree(tree);
    return tree;
}

void PackModels(Packer& packer) {
    for (const ModelKind& kind : MODEL_KINDS) {
        for (const std::string& file : packer.Files(fmt::format("models/{}", kind.folder), ".yaml")) {
            const Value document = packer.LoadYaml(file);
            document.AllowOnly({"models"});
            for (const auto& [name, model] : document["models"].AsMap()) PackModel(packer, model, kind, name);
        }
    }
}

}  // namespace pack
