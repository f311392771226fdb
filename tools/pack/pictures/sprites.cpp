/*
 * Turns the yaml lists of sprites and single pictures into textures and atlases. Each entry is
 * first composed into a complete SVG document, then all documents are drawn in parallel, and at
 * last the results are written one after another. A single picture becomes a texture under its own
 * key, while sprites are gathered by atlas key and go through MakeAtlas together.
 */
#include "pack/pictures/sprites.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/render/texture.h"
#include "pack/packer.h"
#include "pack/pictures/atlas.h"
#include "pack/pictures/svg.h"

namespace pack {

using namespace engine;

namespace {

struct Drawing {
    Value entry;
    // Of its atlas, or its own.
    std::string key;
    // Complete before the parallel drawing starts, which then needs only this and the entry's
    // origin.
    std::string document;
    Picture picture;
};

void ListDrawings(const Packer& packer, const Value& file, std::vector<Drawing>& drawings) {
    file.AllowOnly({"atlas", "sprites", "pictures"});
    // The named copy keeps the list alive while the loop refers to its entries.
    for (const Value sprites = file.Get("sprites", {}); const Value& entry : sprites.AsList()) {
        entry.AllowOnly({"name", "atlas", "border", "size", "view", "svg", "with", "draw"});
        // An entry's own `atlas` wins over the one at the top of its file.
        const std::string key = AtlasKey((entry.Has("atlas") ? entry : file)["atlas"].AsText());
        drawings.push_back({entry, key, ComposeSvg(packer, entry)});
    }
    for (const Value pictures = file.Get("pictures", {}); const Value& entry : pictures.AsList()) {
        entry.AllowOnly({"key", "size", "view", "svg", "with", "draw"});
        drawings.push_back({entry, entry["key"].AsText(), ComposeSvg(packer, entry)});
    }
}

// Must get the drawing after it is rendered, since the border is checked against the picture's
// size. Left and right together must be less than the width: 8 and 8 fail at 16 pixels and pass at
// 17.
void AddSprite(Drawing drawing, std::vector<AtlasEntry>& atlas) {
    const Value& name = drawing.entry["name"];
    if (std::ranges::find(atlas, name.AsText(), &AtlasEntry::name) != atlas.end()) {
        name.Fail(fmt::format("'{}' already has a sprite '{}'", drawing.key, name.AsText()));
    }
    const Vec4 border = ReadEdges(drawing.entry.Get("border", 0));
    if (std::min({border.x, border.y, border.z, border.w}) < 0 || border.x + border.z >= drawing.picture.width ||
        border.y + border.w >= drawing.picture.height) {
        drawing.entry.Fail("the border must leave a middle to stretch");
    }
    atlas.push_back({name.AsText(), std::move(drawing.picture), border, drawing.entry.GetOrigin()});
}

}  // namespace

std::string AtlasKey(std::string_view name) {
    return fmt::format("{}{}.png", ATLAS_FOLDER, name);
}

// Two numbers are used twice: [6, 10] gives 6 left, 10 bottom, 6 right and 10 top.
Vec4 ReadEdges(const Value& value) {
    return value.IsList() && value.AsList().size() == 2 ? Vec4(value.AsVec2(), value.AsVec2()) : value.AsVec4();
}

void PackSprites(Packer& packer) {
    std::vector<Drawing> drawings;
    for (const std::string& file : packer.Files("sprites", ".yaml")) {
        ListDrawings(packer, packer.LoadYaml(file), drawings);
    }
    if (drawings.empty()) return;
    // Each job writes only its own drawing, so no lock is needed here.
    ParallelFor(drawings.size(), [&](size_t i) {
        drawings[i].picture = RenderSvg(packer, drawings[i].document, drawings[i].entry.GetOrigin());
    });

    std::map<std::string, std::vector<AtlasEntry>> atlases;
    for (Drawing& drawing : drawings) {
        // Only entries under `pictures` may have a `key`; ListDrawings refuses it on a sprite.
        if (drawing.entry.Has("key")) {
            const auto texture = std::make_shared<Texture>(std::move(drawing.picture), Sampling{.mipmaps = true});
            packer.Write(drawing.key, {texture}, drawing.entry.GetOrigin());
        } else {
            // Looked up first, because the next line moves the drawing away together with its key.
            std::vector<AtlasEntry>& atlas = atlases[drawing.key];
            AddSprite(std::move(drawing), atlas);
        }
    }
    for (auto& [key, entries] : atlases) {
        // Copied before the entries are moved into MakeAtlas.
        const Origin origin = entries.front().origin;
        packer.Write(key, MakeAtlas(std::move(entries)), origin);
    }
}

}  // namespace pack
