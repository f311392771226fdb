/*
 * Gives a character's skin colour at full opacity, or white while it has no model.
 */
#include "arena/windows/overlay/player_color.h"

#include "arena/character/player_entity.h"
#include "config/cast/model_config.h"

namespace game {

engine::Color PlayerColor(const PlayerEntity& player) {
    return player.render.model ? player.render.model->SkinViewColor().WithAlpha(1) : engine::WHITE;
}

}  // namespace game
