#pragma once

#include "engine/ui/graphics/graphic.h"

namespace framework {

// Mirrors the image on its node, unless that is sliced or filled.
//
//     UIImageFlip: {direction: horizontal}
class UIImageFlip : public engine::MeshModifier {
public:
    enum class MirrorDir { Horizontal, Vertical, Both };

    void ModifyMesh(const engine::Graphic& graphic, engine::UiMesh& mesh) const override;
    void Describe(engine::Fields& fields) override;

private:
    MirrorDir _direction = MirrorDir::Horizontal;
};

}  // namespace framework
