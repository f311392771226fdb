#pragma once

#include <string>
#include <string_view>

#include "engine/render/renderer.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/text/text_layout.h"

namespace engine {

// Text that stands in the world, in its node's xy plane and readable when looking along +z. Its size is in world
// units, and its alignment says which point of it is at the node.
class Text3D : public Renderer {
public:
    const std::string& GetText() const { return _text; }
    void SetText(std::string_view text);

    Bounds WorldBounds() const override;
    void AppendGeometry(Geometry& geometry, const Quat& viewRotation) const override;
    void Describe(Fields& fields) override;

private:
    void Awake() override;
    void Rebuild();

    std::string _text;
    TextStyle _style{.size = 1, .wraps = false};
    Color _color;
    TextEffects _effects;
    UiMesh _mesh;
};

}  // namespace engine
