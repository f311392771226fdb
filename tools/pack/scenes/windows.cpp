/*
 * Turns the shorthand of window files into plain node trees and writes them as prefabs. ExpandNode
 * works from the root down: it first completes the components, then derives the RectTransform from
 * size, anchor, pivot, margin and position, and then does the same for the children. Shorthand
 * entries are taken out of the node as they are used. Sprites are looked up among the assets
 * already written, so the atlases must be packed before.
 */
#include "pack/scenes/windows.h"

#include <fmt/core.h>

#include "engine/assets/fields.h"
#include "engine/render/texture.h"
#include "engine/ui/graphics/sprite.h"
#include "engine/ui/layout.h"
#include "pack/packer.h"
#include "pack/pictures/sprites.h"
#include "pack/scenes/prefabs.h"
#include "pack/text/yaml.h"

namespace pack {

using namespace engine;

namespace {

constexpr int INTERFACE_LAYER = 5;
constexpr std::string_view MAIN_ATLAS = "ui_all";

// False for a list, so a size can be tested before its form is known.
bool Is(const Value& value, std::string_view word) {
    return value.IsText() && value.AsText() == word;
}

// The name of an alignment, or fractions from the bottom left.
Vec2 ReadPoint(const Value& value) {
    if (value.IsList()) return value.AsVec2();
    // A throwaway object with one field, so that Fields turns the word into an Alignment.
    struct {
        Alignment alignment = Alignment::Center;
        void Describe(Fields& fields) { DescribeAlignment(fields, alignment); }
    } named;
    Fields::Read(named, At(value, Value::Map{{"align", value}}));
    return AlignmentPoint(named.alignment);
}

// A bare name is looked for in the main atlas, and then in all the others.
std::string SpriteAddress(const Packer& packer, const Value& sprite) {
    const std::string& name = sprite.AsText();
    if (name.find('#') != name.npos) return name;
    if (const size_t slash = name.find('/'); slash != name.npos) {
        return AtlasKey(name.substr(0, slash)) + '#' + name.substr(slash + 1);
    }
    std::vector<std::string> found;
    for (const auto& [key, written] : packer.AllWritten()) {
        if (!key.starts_with(ATLAS_FOLDER) || !written.bundle->Find(name)) continue;
        if (key == AtlasKey(MAIN_ATLAS)) return key + '#' + name;
        found.push_back(key);
    }
    if (found.empty()) sprite.Fail(fmt::format("no atlas has a sprite '{}'", name));
    if (found.size() > 1) sprite.Fail(fmt::format("several atlases have it: write '{}/{}'", Stem(found[0]), name));
    return found[0] + '#' + name;
}

// "Image: heart" becomes a map with `sprite`, and a bare RawImage one with `texture`. Sprite names
// then become full addresses, which NativeSize relies on.
void ExpandComponents(const Packer& packer, Value& node) {
    for (auto& [type, fields] : node.EditMap()) {
        if (fields.IsText() && (type == "Image" || type == "RawImage")) {
            fields = At(fields, Value::Map{{type == "Image" ? "sprite" : "texture", fields}});
        }
        if (!fields.IsMap()) continue;
        if (const Value sprite = fields.Get("sprite", {}); type == "Image" && !sprite.IsNull()) {
            fields.Set("sprite", At(sprite, SpriteAddress(packer, sprite)));
        }
        if (type.ends_with("Layout") && fields.Has("padding")) fields.Set("padding", ReadEdges(fields["padding"]));
    }
}

// An Image's sprite goes before a RawImage's texture. A sprite's size is that of its drawing,
// without the atlas margin.
Vec2 NativeSize(const Packer& packer, const Value& node) {
    if (const Value sprite = node.Get("Image", {}).Get("sprite", {}); !sprite.IsNull()) {
        return packer.RequireAsset<Sprite>(sprite.AsText(), sprite.GetOrigin())->Size();
    }
    const Value texture = node.Get("RawImage", {}).Get("texture", {});
    if (texture.IsNull()) node.Fail("this node needs a size, since it has no picture to take one from");
    return packer.RequireAsset<Texture>(texture.AsText(), texture.GetOrigin())->Size();
}

// The width and the height, each a number or "fill".
Value::List TakeLengths(const Packer& packer, Value& node) {
    Value size = node.Take("size");
    // A node that is placed somewhere takes its picture's size, and one that is not fills its
    // parent.
    if (size.IsNull()) size = node.Has("at") || node.Has("pos") ? "native" : "fill";
    if (Is(size, "native")) size = NativeSize(packer, node);
    // One value serves both axes: 40 means 40 by 40. "native" is understood only for the whole
    // size, whereas "fill" may also stand for a single axis.
    if (!size.IsList()) return {size, size};
    if (size.AsList().size() != 2) size.Fail("a size is a width and a height");
    return size.AsList();
}

// The fields of the node's RectTransform, from its shorthand.
Value TakeRect(const Packer& packer, Value& node) {
    // Must come first, since the default size depends on `at` and `pos`, which are taken out
    // below.
    const Value::List lengths = TakeLengths(packer, node);
    const Vec2 anchor = node.Has("at") ? ReadPoint(node.Take("at")) : Vec2(0.5f);
    // Without a pivot of its own, a node anchored to a corner hangs by that same corner.
    const Vec2 pivot = node.Has("pivot") ? ReadPoint(node.Take("pivot")) : anchor;
    const Vec4 margin = node.Has("margin") ? ReadEdges(node.Take("margin")) : Vec4();
    Vec2 position = node.Has("pos") ? node.Take("pos").AsVec2() : Vec2();
    Vec2 anchorMin = anchor;
    Vec2 anchorMax = anchor;
    Vec2 sizeDelta;
    for (int axis = 0; axis < 2; ++axis) {
        const float before = margin[axis];
        const float after = margin[axis + 2];
        // Edges come as left, bottom, right, top, so axis + 2 is the opposite side. With 10 left,
        // 30 right and a pivot of 0.5, the position moves by -10; a filling node also gets a
        // sizeDelta of -40, which makes it 40 narrower than its parent.
        position[axis] += Lerp(before, -after, pivot[axis]);
        if (Is(lengths[axis], "fill")) {
            anchorMin[axis] = 0;
            anchorMax[axis] = 1;
            sizeDelta[axis] = -before - after;
        } else {
            sizeDelta[axis] = lengths[axis].AsFloat();
        }
    }
    return At(node, Value::Map{{"anchorMin", anchorMin},
                               {"anchorMax", anchorMax},
                               {"pivot", pivot},
                               {"sizeDelta", sizeDelta},
                               {"anchoredPosition", position}});
}

void ExpandNode(const Packer& packer, Value& node) {
    // Refused because `z` is written into this entry further down.
    if (node.Has("position")) node["position"].Fail("a window's node is placed with `pos` and `z`");
    // Before TakeRect, which may need the full address of the sprite for the native size.
    ExpandComponents(packer, node);
    Value rect = TakeRect(packer, node);
    // Fields written out under RectTransform win over the ones worked out from shorthand.
    for (const Value own = node.Take("RectTransform"); const auto& [name, value] : own.AsMap()) rect.Set(name, value);
    node.EditMap().emplace(node.EditMap().begin(), "RectTransform", std::move(rect));
    if (node.Has("z")) node.Set("position", FORWARD * node.Take("z").AsFloat());
    // A single value is an angle about FORWARD, so 90 becomes FORWARD * 90; a list is left alone.
    if (node.Get("rotation", {}).IsText()) node.Set("rotation", FORWARD * node["rotation"].AsFloat());

    // The children are taken out while they are expanded, and then put back whole.
    Value children = node.Take("children");
    for (Value& child : children.EditList()) ExpandNode(packer, child);
    node.Set("children", std::move(children));
}

}  // namespace

Value ExpandWindow(const Packer& packer, Value window) {
    // Set on the root alone, and only where the file names no layer.
    if (!window.Has("layer")) window.Set("layer", INTERFACE_LAYER);
    ExpandNode(packer, window);
    return window;
}

void PackWindows(Packer& packer) {
    for (const std::string& file : packer.Files("windows", ".yaml")) {
        // Expanding leaves `key` and `name` in place for WritePrefab, which reads them next.
        WritePrefab(packer, ExpandWindow(packer, packer.LoadYaml(file)), "data/ui/" + Stem(file) + ".prefab");
    }
}

}  // namespace pack
