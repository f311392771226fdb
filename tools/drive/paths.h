#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/maths.h"

namespace engine {
class Node;
}

// Finding things in the running scene as a player would see them.
//
// A path is names with "/" between them. The first may be anywhere in the scene, and is usually that of a window.
// "cell[2]" is the third active one of several with that name, and "**" stands for any nodes in between.
namespace drive {

// Every match, active or not, in the order of the scene.
std::vector<engine::Node*> FindAll(std::string_view path);
// The first match, active or not. Throws StepError without one.
engine::Node& Require(std::string_view path);

// On the screen, for a part of the interface; active, for anything else.
bool IsVisible(const engine::Node& node);
// The first visible match, or null.
engine::Node* FindVisible(std::string_view path);
std::string WhyNotVisible(std::string_view path);

// In screen pixels. Something in the world is seen through the main camera.
engine::Vec2 CenterOf(const engine::Node& node);
// What would take a press at the node's centre in its place, or null.
const engine::Node* CoverOf(const engine::Node& node);
// Of the node itself, or else of the first visible text under it; without tags.
std::optional<std::string> TextOf(const engine::Node& node);

// The visible and enabled controls that a press at their centre would reach, in the order of the scene.
std::vector<engine::Node*> ListReachable();
bool AnyReachable();

// A line for each visible control and text, with its path. From every root, unless one is given.
std::vector<std::string> ListControls(const engine::Node* root = nullptr);
// A line for each visible part of the interface, with its path, its picture and its text unless something covers it.
// What only moves, turns, fades or fills is left out, so two moments between which the player saw nothing new give the
// same lines.
std::vector<std::string> ListLooks();
// A line for each node, with its pose and its text. Two runs that went alike give the same lines.
std::vector<std::string> ListNodes(const engine::Node* root = nullptr);

}  // namespace drive
