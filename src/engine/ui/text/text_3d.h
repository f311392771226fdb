#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "engine/ui/text/text_layout.h"

namespace engine {

// Text that stands in the world, in its node's xy plane and readable when looking along +z. Its size is in world
// units, and its alignment says which point of it is at the node.
class Text3D : public Component {
public:
    const std::string& GetText() const { return _text; }
    void SetText(std::string_view text);

    void Describe(Fields& fields) override;

private:
    void LateUpdate() override;
    void Rebuild();

    std::string _text;
    float _size = 1;
    Color _color;
    Alignment _alignment = Alignment::Center;
    TextEffects _effects;
    bool _isStale = true;
    int _glyphGeneration = 0;
};

}  // namespace engine
