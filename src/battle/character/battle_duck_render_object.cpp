/*
 * Keeps the view of a skill giver hanging where it is put, by freezing its physics body on waking.
 */
#include "battle/character/battle_duck_render_object.h"

#include "engine/physics/body.h"

namespace game {

void BattleDuckRenderObject::Awake() {
    BasePlayerRenderObject::Awake();
    if (_rigidbody) _rigidbody->Freeze(engine::Body::Frozen::All);
}

void BattleDuckRenderObject::Initialize() {
    InitTransform();
    ResumeAnimation();
}

}  // namespace game
