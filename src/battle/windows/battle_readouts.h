#pragma once

#include <string>

#include "framework/windows/ui_param.h"

namespace engine {
class Node;
class Text;
}  // namespace engine

// What several of the battle's windows show in the same way.
namespace game {

class BattlePlayerEntity;

// Hit points as "999", "-1.50K" or "2.50M".
std::string FormatHitPoints(float value);

// Moves a child of the marks' window to where that height over the character is seen. Nothing happens without a view.
void PlaceAbove(engine::Node& mark, const BattlePlayerEntity& character, float height);

// Writes a window's "curMission" and "totalMission". False, with nothing written, unless it has both.
bool ShowMissionCounter(engine::Text* counter, const framework::OptionalParam& param);

}  // namespace game
