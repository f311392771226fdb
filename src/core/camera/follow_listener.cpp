/*
 * Copies a position alone, not a rotation, onto its node in every update, asking the target before
 * the player.
 */
#include "core/camera/follow_listener.h"

#include "core/entity/base_entity.h"
#include "core/global.h"
#include "engine/scene/node.h"

namespace game {

void FollowListener::Update() {
    if (_target) {
        GetNode().SetPosition(_target->Position());
    } else if (const BaseEntity* player = Global::LocalPlayer()) {
        GetNode().SetPosition(player->Position());
    }
}

}  // namespace game
