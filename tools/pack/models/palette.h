#pragma once

#include <memory>
#include <vector>

#include "engine/base/value.h"

namespace engine {
class Texture;
}

namespace pack {

// A model's texture. The lower half holds a swatch for each of its colours, and the upper left quarter shows what
// it looks like inside.
class Palette {
public:
    // A little short of its quarter, so that filtering never reaches a neighbour.
    static constexpr engine::Vec4 INSIDE{0.02f, 0.52f, 0.46f, 0.46f};

    // The middle of the colour's swatch. The model is blamed when there is no room for another.
    engine::Vec2 PlaceOf(const engine::Color& color, const engine::Origin& model);

    // `inside` is null, a colour, or a map of `color`, `rim`, `rings` and `seeds`.
    std::shared_ptr<engine::Texture> MakeTexture(const engine::Value& inside) const;

private:
    std::vector<engine::Color> _colors;
};

}  // namespace pack
