/*
 * Objects are sorted by shader, then by texture, and textures of equal size are laid out in a grid
 * on shared atlases. Combine asks the caller for one material per atlas, and Atlas::Add gives each
 * renderer that material and a copy of its mesh whose UVs point into the right tile. The atlas
 * records what it replaced, and ReleaseTexture uses that record to undo the change. Objects that
 * do not qualify keep their own mesh and material.
 */
#include "framework/meshes/dynamic_combiner.h"

#include <algorithm>
#include <map>
#include <span>

#include "engine/base/log.h"
#include "engine/physics/slicing/cut_face_mapper.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/node.h"

namespace framework {

using namespace engine;

namespace {

constexpr int ATLAS_SIDE = 2048;
// Each must divide ATLAS_SIDE, or the grid would leave a strip unused.
constexpr int TILE_SIDES[] = {128, 256};

// A texture and everything that is drawn with it.
struct CombineModel {
    std::shared_ptr<Texture> texture;
    std::vector<MeshRenderer*> meshRender;
};

// The material of the first object found with a shader stands for the whole group. Other materials
// of that shader contribute their main texture alone.
struct ShaderGroup {
    std::shared_ptr<Material> baseMaterial;
    std::vector<CombineModel> models;
};

// A grid of equal textures. It remembers what it changed on each renderer. Its pixels are put together only when they
// are asked for, as when the atlas is first drawn, and again should they be asked for after the renderer has let
// them go.
class Atlas : public Texture {
public:
    explicit Atlas(bool smooth)
        : Texture(ATLAS_SIDE, ATLAS_SIDE, PixelFormat::Rgba, {.smooth = smooth, .mipmaps = true}) {
        SetName("combine");
    }

    // Tiles fill row by row, and the arithmetic holds only while every model in the atlas has the
    // same side. With side 256 there are 8 to a row, so tile 10 lies at x = 10 % 8 * 256 = 512 and
    // y = 10 / 8 * 256 = 256.
    void Add(const CombineModel& model, const std::shared_ptr<Material>& material) {
        const int side = model.texture->Width();
        const int x = _tileCount % (ATLAS_SIDE / side) * side;
        const int y = _tileCount / (ATLAS_SIDE / side) * side;
        ++_tileCount;
        _tiles.push_back({model.texture, x, y});

        constexpr float TEXEL = 1.0f / ATLAS_SIDE;
        const Rect tile{x * TEXEL, y * TEXEL, side * TEXEL, side * TEXEL};
        // Renderers that share a mesh also share its remapped copy. The map lasts for one model,
        // since another texture means another tile.
        std::map<std::shared_ptr<Mesh>, std::shared_ptr<Mesh>> remapped;
        for (MeshRenderer* renderer : model.meshRender) {
            std::shared_ptr<Mesh>& mesh = remapped[renderer->GetMesh()];
            if (!mesh) mesh = Remap(*renderer->GetMesh(), tile);
            // Recorded before the two setters below, while the renderer still has its own mesh and
            // material.
            _members.push_back({renderer, renderer->GetMesh(), renderer->GetMaterial(), mesh});
            renderer->SetMesh(mesh);
            renderer->SetMaterial(material);
            MapCutFaces(*renderer, tile);
        }
    }

    // Clearing the tiles lets go of the source textures and makes Unpack fail from here on. The
    // handle of a renderer that has been destroyed is null and is skipped.
    void RestoreMembers() {
        _tiles.clear();
        for (const Member& member : std::exchange(_members, {})) {
            MeshRenderer* renderer = member.renderer;
            if (!renderer) continue;
            // A mesh or material that was replaced after combining is left as it is. The material
            // is recognised by its main texture, so another material that shows this atlas is
            // swapped back too.
            if (renderer->GetMesh() == member.remappedMesh) renderer->SetMesh(member.ownMesh);
            const Material* material = renderer->GetMaterial().get();
            if (material && material->MainTexture().get() == this) renderer->SetMaterial(member.ownMaterial);
            // The full square undoes the tile that Add set for cut faces.
            MapCutFaces(*renderer, {0, 0, 1, 1});
        }
    }

private:
    struct Member {
        Handle<MeshRenderer> renderer;
        std::shared_ptr<Mesh> ownMesh;
        std::shared_ptr<Material> ownMaterial;
        std::shared_ptr<Mesh> remappedMesh;
    };

    // Scales and shifts the UVs into the tile. For the tile at 512, 256 with side 256, `tile`
    // starts at (0.25, 0.125) and is 0.125 wide, so (1, 1) becomes (0.375, 0.25). UVs must lie
    // between 0 and 1, or they reach into neighbouring tiles.
    static std::shared_ptr<Mesh> Remap(const Mesh& mesh, const Rect& tile) {
        MeshData data = mesh.Data();
        // Vertices without a UV get (0, 0), and so the tile's corner.
        data.uvs.resize(data.positions.size());
        for (Vec2& uv : data.uvs) uv = uv * tile.Size() + tile.Min();
        return std::make_shared<Mesh>(std::move(data));
    }

    static void MapCutFaces(const MeshRenderer& renderer, const Rect& tile) {
        if (auto* mapper = renderer.GetNode().Get<CutFaceMapper>()) mapper->SetTarget(tile);
    }

    bool Unpack(Picture& picture) const override {
        if (_tiles.empty()) return false;
        picture = Picture(ATLAS_SIDE, ATLAS_SIDE);
        for (const Tile& tile : _tiles) {
            picture.Paste(tile.texture->GetPicture(), tile.x, tile.y);
            // The source's pixels are not needed once they are pasted. The texture itself stays in
            // `_tiles`, so that a later call can ask for them again.
            tile.texture->ForgetPixels();
        }
        return true;
    }

    struct Tile {
        std::shared_ptr<Texture> texture;
        int x = 0;
        int y = 0;
    };

    int _tileCount = 0;
    std::vector<Tile> _tiles;
    std::vector<Member> _members;
};

// Textures are matched by identity, not by content. If the first object of a group has no texture,
// the group may stay without models, and Combine then makes no atlas for it.
void AddToGroup(ShaderGroup& group, MeshRenderer& renderer) {
    const std::shared_ptr<Texture> texture = renderer.GetMaterial()->MainTexture();
    if (!texture) return LogError("the texture is null");
    auto model = std::ranges::find(group.models, texture, &CombineModel::texture);
    if (model == group.models.end()) model = group.models.insert(model, {texture});
    model->meshRender.push_back(&renderer);
}

std::vector<ShaderGroup> GroupByShader(const std::vector<Handle<Node>>& objects) {
    std::vector<ShaderGroup> groups;
    for (const Node* object : objects) {
        MeshRenderer* renderer = object ? object->Get<MeshRenderer>() : nullptr;
        // Objects that are gone, or lack a renderer, mesh, material or shader, are passed over
        // silently.
        const std::shared_ptr<Material> material = renderer && renderer->GetMesh() ? renderer->GetMaterial() : nullptr;
        if (!material || !material->GetShader()) continue;
        auto group = std::ranges::find(groups, material->GetShader()->Name(), [](const ShaderGroup& known) {
            return known.baseMaterial->GetShader()->Name();
        });
        if (group == groups.end()) group = groups.insert(group, {material});
        AddToGroup(*group, *renderer);
    }
    return groups;
}

// Takes the list by value, because the same group is filtered again for the next side.
std::vector<CombineModel> ModelsOfSide(std::vector<CombineModel> models, int side) {
    std::erase_if(models, [side](const CombineModel& model) {
        const Texture& texture = *model.texture;
        return texture.Width() != side || texture.Height() != side || texture.Format() != PixelFormat::Rgba;
    });
    return models;
}

std::shared_ptr<Atlas> CombineBatch(std::span<const CombineModel> batch, const std::shared_ptr<Material>& material) {
    // The first texture decides the sampling for the whole atlas.
    const auto atlas = std::make_shared<Atlas>(batch.front().texture->GetSampling().smooth);
    for (const CombineModel& model : batch) atlas->Add(model, material);
    material->SetMainTexture(atlas);
    return atlas;
}

}  // namespace

DynamicCombiner::Textures DynamicCombiner::Combine(const std::vector<Handle<Node>>& objects,
                                                   const MaterialSource& itemMaterial) {
    Textures atlases;
    // Keys are used up one per batch, even when the caller gives no material for it.
    int matIndex = -1;
    for (const ShaderGroup& group : GroupByShader(objects)) {
        for (const int side : TILE_SIDES) {
            const std::vector<CombineModel> models = ModelsOfSide(group.models, side);
            // 256 tiles for side 128 and 64 for side 256. The count is of textures, not objects:
            // 300 textures of 128 make one batch of 256 and one of 44.
            const size_t tilesPerAtlas = (ATLAS_SIDE / side) * (ATLAS_SIDE / side);
            for (size_t first = 0; first < models.size(); first += tilesPerAtlas) {
                const auto batch = std::span(models).subspan(first, std::min(tilesPerAtlas, models.size() - first));
                const std::shared_ptr<Material> material = itemMaterial(matIndex--, group.baseMaterial);
                // Without a material the batch's renderers have not been touched yet and stay as
                // they were.
                if (material) atlases.push_back(CombineBatch(batch, material));
            }
        }
    }
    return atlases;
}

void DynamicCombiner::ReleaseTexture(Textures& textures) {
    for (const std::shared_ptr<Texture>& texture : std::exchange(textures, {})) {
        // The members are restored first, so that they no longer draw with the atlas when its
        // picture is replaced.
        if (auto* atlas = dynamic_cast<Atlas*>(texture.get())) atlas->RestoreMembers();
        // The atlas's material may be cached for a while yet, and would keep all those pixels.
        if (texture) texture->SetPicture(Picture(1, 1, WHITE));
    }
}

}  // namespace framework
