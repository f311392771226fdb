#pragma once

#include <optional>

#include "engine/base/maths.h"
#include "engine/scene/component.h"

namespace engine {

// Says how the faces that a Slicer on the same node lays open are painted. Each is stretched over `inside`, the part
// of the object's own texture that shows what it is made of. Without a `color` a face takes the mean vertex colour
// of its rim.
//
//     CutFaceMapper: {inside: [0.5, 0, 0.5, 0.5], color: "#FFFFFF"}     # x, y, width, height
class CutFaceMapper : public Component {
public:
    // Where the object's own texture lies in the atlas that it has been packed into.
    const Rect& Target() const { return _target; }
    void SetTarget(const Rect& target) { _target = target; }

    const std::optional<Color>& FaceColor() const { return _color; }
    // `onFace` runs from 0 to 1 across the face, and `inWorld` is the same place in world units along the cut.
    virtual Vec2 TextureCoordinate(const Vec2& onFace, const Vec2& inWorld) const;
    // Gives the node a mapper that paints like this one.
    virtual void CopyTo(Node& node);

    void Describe(Fields& fields) override;

private:
    Rect _inside{0, 0, 1, 1};
    Rect _target{0, 0, 1, 1};
    std::optional<Color> _color;
};

// Repeats the whole texture every `repeatLength` world units instead, for something as large as the ground.
class WorldCutFaceMapper : public CutFaceMapper {
public:
    Vec2 TextureCoordinate(const Vec2& onFace, const Vec2& inWorld) const override;
    void CopyTo(Node& node) override;

    void Describe(Fields& fields) override;

private:
    float _repeatLength = 8;
};

}  // namespace engine
