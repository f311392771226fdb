#pragma once

#include <string_view>

#include "engine/base/maths.h"

namespace engine {
class Text;
}

namespace game {

class PlayerEntity;

// The opaque colour by which the match's windows tell a character from the others.
engine::Color PlayerColor(const PlayerEntity& player);

// Writes in such a colour. It may be of any shade, so the outline turns light or dark to keep the text legible.
void SetPlayerText(engine::Text* ctrl, std::string_view text, const engine::Color& color);

}  // namespace game
