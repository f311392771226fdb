/*
 * Adds the death effect at the character's x and z with height 0, so a character that dies in the
 * air still bursts on the ground.
 */
#include "core/entity/death_burst.h"

#include "config/cast/model_config.h"
#include "config/constants/define_effect_name.h"
#include "core/entity/player_base_entity.h"
#include "core/global.h"
#include "framework/effects/effect_manager.h"

namespace game {

using namespace engine;

void ShowDeathBurst(const PlayerBaseEntity& player) {
    const ModelConfigItem* model = player.baseComponent.playerModel;
    const Vec3 pos = player.Position();
    // The model is null if no row was found for the character, and the burst is then white.
    Global::EffectManager()->AddEffect(DefineEffectName::PLAYER_DIE, {pos.x, 0, pos.z}, "_EmissionColor",
                                       model ? model->SkinEffectColor() : WHITE);
}

}  // namespace game
