/*
 * Ties the rig clips asset and the two animation components to their type names in the registry it
 * is given.
 */
#include "engine/animation/animation_types.h"

#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/animation/rig_clips.h"
#include "engine/assets/type_registry.h"

namespace engine {

void RegisterAnimationTypes(TypeRegistry& types) {
    types.AddAsset<RigClips>("RigClips");
    types.AddComponent<Animator>("Animator");
    types.AddComponent<ClipPlayer>("ClipPlayer");
}

}  // namespace engine
