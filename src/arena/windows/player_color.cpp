/*
 * Takes a character's colour from the skin of its model, and chooses a text's outline by the
 * brightness of the text.
 */
#include "arena/windows/player_color.h"

#include "arena/character/player_entity.h"
#include "config/cast/model_config.h"
#include "engine/ui/text/text.h"
#include "framework/util.h"

namespace game {

using namespace engine;

namespace {

constexpr Color INK = Color::FromBytes(0x23, 0x20, 0x3A);
constexpr float DARK_BELOW = 0.42f;

float Brightness(const Color& color) {
    return 0.299f * color.r + 0.587f * color.g + 0.114f * color.b;
}

}  // namespace

Color PlayerColor(const PlayerEntity& player) {
    // White stands in while there is no model.
    return player.render.model ? player.render.model->SkinViewColor().WithAlpha(1) : WHITE;
}

void SetPlayerText(Text* ctrl, std::string_view text, const Color& color) {
    framework::Util::SetTextWithColor(ctrl, text, color);
    // Pure red has a brightness of 0.299 and gets a white outline; pure green, at 0.587, gets a
    // dark one.
    if (ctrl) ctrl->SetOutlineColor(Brightness(color) < DARK_BELOW ? WHITE : INK);
}

}  // namespace game
