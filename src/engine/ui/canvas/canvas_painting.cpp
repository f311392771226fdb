/*
 * Draws a canvas by walking its node tree depth first, each graphic before those of its children.
 * Every node takes a copy of the state from above, alters it by its own groups, controls and
 * masks, and passes it on, so siblings do not affect each other. Graphics have their mesh moved
 * into the world and tinted with that state, then go to the batcher under the current clip.
 */
#include <algorithm>

#include "engine/render/effects/particle_system.h"
#include "engine/render/material.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/ui_materials.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

// A dip of 1 shrinks to 0.93 of the size and darkens to 0.9 of the brightness.
constexpr float DIP_SHRINK = 0.07f;
constexpr float DIP_DARKENING = 0.1f;
// Less than half a step of an eight-bit channel.
constexpr float INVISIBLE_ALPHA = 0.002f;

// What the nodes above pass down to a graphic.
struct Inherited {
    Color tint;
    bool isGrey = false;
    // Empty means that no mask applies, unlike a clip without area, which leaves nothing to see.
    std::optional<Rect> clip;
    // Dipped buttons scale and then shift what is on them, in the world.
    float scale = 1;
    Vec2 shift;

    Vec2 Moved(const Vec2& world) const { return world * scale + shift; }
};

// By its brightest channel, so that red letters stay as legible inside their outline as white ones.
Color Greyed(const Color& color) {
    const float light = std::max({color.r, color.g, color.b});
    return {light, light, light, color.a};
}

void Dip(const RectTransform& rect, float dip, Inherited& state) {
    const float scale = 1 - DIP_SHRINK * dip;
    const float light = 1 - DIP_DARKENING * dip;
    // Shrinks about the button's centre. The shift uses the outer scale and so must be changed
    // before it. With a dip of 1 and a centre at x = 100, the scale is 0.93 and the shift 7, so
    // 100 stays at 93 + 7 = 100, while 200 moves to 193.
    state.shift += Vec2(rect.WorldCenter()) * (1 - scale) * state.scale;
    state.scale *= scale;
    state.tint = state.tint * Color{light, light, light, 1};
}

void Clip(const RectTransform& rect, Inherited& state) {
    Bounds box;
    // The corners go through Moved, so a mask on a dipped button shrinks along with what it cuts.
    for (const Vec3& corner : rect.WorldCorners()) box.Add(Vec3(state.Moved(corner), 0));
    const Rect clip{box.min.x, box.min.y, box.Size().x, box.Size().y};
    // A nested mask can only narrow the clip it is given.
    state.clip = state.clip ? Intersection(*state.clip, clip) : clip;
}

// Walks a canvas's tree and hands each graphic to the batcher.
class TreePainter {
public:
    explicit TreePainter(Batcher& batcher) : _batcher(batcher) {}

    void Paint(const Node& node, Inherited state) {
        Graphic* graphic = nullptr;
        const ParticleSystem* particles = nullptr;
        const RectTransform* rect = node.Get<RectTransform>();
        // All components are read before anything is drawn, so a group, button or mask also
        // affects the graphic on its own node, whatever their order. If a node has several active
        // graphics, the last one is drawn.
        for (const auto& component : node.Components()) {
            if (component.get() == rect || !component->IsActiveAndEnabled()) continue;
            if (auto* found = dynamic_cast<Graphic*>(component.get())) {
                graphic = found;
            } else if (const auto* system = dynamic_cast<const ParticleSystem*>(component.get())) {
                particles = system;
            } else if (rect) {
                Inherit(*component, *rect, state);
            }
        }
        // Skips the whole subtree, as group alphas are clamped to at most 1 by SetAlpha and cannot
        // bring it back. A faint graphic, by contrast, skips only itself, and its children are
        // still drawn.
        if (state.tint.a < INVISIBLE_ALPHA) return;
        if (graphic && graphic->Alpha() >= INVISIBLE_ALPHA) Paint(*graphic, state);
        if (particles) {
            _batcher.SetClip(state.clip);
            particles->Paint(_batcher, state.tint.a);
        }
        for (int i = 0; i < node.ChildCount(); ++i) {
            // The node's own flag is enough, because the walk never gets below an inactive parent.
            if (node.Child(i).IsActiveSelf()) Paint(node.Child(i), state);
        }
    }

private:
    static void Inherit(const Component& component, const RectTransform& rect, Inherited& state) {
        if (const auto* group = dynamic_cast<const CanvasGroup*>(&component)) {
            state.tint.a *= group->Alpha();
        } else if (const auto* control = dynamic_cast<const Control*>(&component)) {
            // Once grey, everything below stays grey, even a control that is interactable itself.
            state.isGrey |= !control->IsInteractable();
            if (const auto* button = dynamic_cast<const Button*>(control)) Dip(rect, button->Dip(), state);
        } else if (dynamic_cast<const RectMask*>(&component)) {
            Clip(rect, state);
        }
    }

    void Paint(Graphic& graphic, const Inherited& state) {
        const UiMesh& mesh = graphic.GetMesh();
        if (mesh.vertices.empty()) return;
        std::shared_ptr<Material> material = graphic.GetMaterial();
        // Must be worked out before the material is replaced, since it asks about the graphic's
        // own one. Lettering always takes the letters material, so its grey has to go into the
        // vertex colours.
        const bool greysColors = mesh.isLettering && (state.isGrey || _materials.TurnsGrey(material.get()));
        if (mesh.isLettering) {
            material = _materials.Letters();
        } else if (state.isGrey) {
            material = _materials.Grey();
        }

        const Mat4& pose = graphic.GetNode().WorldMatrix();
        // Folds the dip into the pose: the axes take only the scale, while the origin takes the
        // scale and the shift.
        const Vec2 right = Vec2(pose[0]) * state.scale;
        const Vec2 up = Vec2(pose[1]) * state.scale;
        const Vec2 origin = state.Moved(pose[3]);
        const Color tint = graphic.GetColor() * state.tint;
        // For vertices with a colour of their own: they skip the graphic's colour but not its
        // alpha. A red graphic at alpha 0.5 under a white tint of 0.8 gives them white at 0.4, so
        // they keep their hue and still fade.
        const Color fade = state.tint.WithAlpha(tint.a);
        // The buffer is kept between graphics to reuse its memory, so it has to be emptied for
        // each.
        _vertices.clear();
        for (const UiVertex& vertex : mesh.vertices) {
            const Color color = vertex.color * (vertex.hasOwnColor ? fade : tint);
            _vertices.push_back({origin + right * vertex.position.x + up * vertex.position.y, vertex.uv,
                                 (greysColors ? Greyed(color) : color).Packed()});
        }
        _batcher.SetClip(state.clip);
        _batcher.AddQuads(_vertices, mesh.texture, material);
    }

    Batcher& _batcher;
    UiMaterials& _materials = Use<UiMaterials>();
    std::vector<Vertex2D> _vertices;
};

}  // namespace

void Canvas::Paint(Batcher& batcher) {
    batcher.SetLocalSpace(GetNode().Position(), GetNode().WorldScale());
    TreePainter(batcher).Paint(GetNode(), {});
}

}  // namespace engine
