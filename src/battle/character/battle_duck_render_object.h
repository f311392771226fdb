#pragma once

#include "core/view/base_player_render_object.h"

namespace game {

// The view of a skill giver. It hangs where it is put, and keeps the material that its model came with.
class BattleDuckRenderObject : public BasePlayerRenderObject {
public:
    void Initialize() override;
    void OnCollision(const engine::Collision&) override {}

protected:
    void Awake() override;
};

}  // namespace game
