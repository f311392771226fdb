#pragma once

#include "engine/ui/graphics/graphic.h"
#include "engine/ui/graphics/sprite.h"

namespace engine {

// Shows a sprite, or a plain rectangle when it has none. A sprite with a border is nine-sliced.
class Image : public Graphic {
public:
    enum class Mode { Simple, Sliced, Filled };
    // The way in which the shown part grows. The radial ones start at the top.
    enum class Fill { None, Right, Left, Up, Down, Clockwise, Anticlockwise };

    const std::shared_ptr<Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite);
    // Simple is the one mode in which the mesh is a single quad.
    Mode GetMode() const;

    void SetFill(Fill fill);
    float FillAmount() const { return _fillAmount; }
    // Clamped to between 0 and 1; what is not a number counts as 0.
    void SetFillAmount(float amount);

    std::shared_ptr<Texture> MainTexture() const override;
    Vec2 PreferredSize() const override;
    void Describe(Fields& fields) override;

private:
    void BuildMesh(const Rect& rect, UiMesh& mesh) override;
    bool HasBorder() const;

    std::shared_ptr<Sprite> _sprite;
    Fill _fill = Fill::None;
    float _fillAmount = 1;
    float _borderScale = 1;
    bool _keepsAspect = false;
};

// Shows a whole texture: a single picture, or what a camera draws. Without one it shows nothing.
class RawImage : public Graphic {
public:
    const std::shared_ptr<Texture>& GetTexture() const { return _texture; }
    void SetTexture(std::shared_ptr<Texture> texture);

    std::shared_ptr<Texture> MainTexture() const override { return _texture; }
    Vec2 PreferredSize() const override;
    void Describe(Fields& fields) override;

private:
    void BuildMesh(const Rect& rect, UiMesh& mesh) override;

    std::shared_ptr<Texture> _texture;
    bool _keepsAspect = false;
};

}  // namespace engine
