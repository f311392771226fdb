#pragma once

#include <functional>

#include "engine/base/maths.h"

namespace engine {
class Node;
}

namespace framework {
class UI3DEffect;
class UIBaseWindow;
}  // namespace framework

// Lifeless models for a window to show in a UI3DEffect. Each is loaded through the window, painted with a material of
// its own and put under the window's node. The callback may capture the window's `this`, and may run inside the call.
// A missing row or a failed load never calls back.
namespace game {

struct ModelConfigItem;

using OnPreviewLoaded = std::function<void(engine::Node& model, const ModelConfigItem& row)>;

void LoadWeaponPreview(framework::UIBaseWindow& window, int weaponId, OnPreviewLoaded callback);
// What the character wears on its head may arrive later.
void LoadSkinPreview(framework::UIBaseWindow& window, int skinId, OnPreviewLoaded callback);

// Hands a posed model to the view, at `position` before its camera. Without a view the model is destroyed.
void PutOnShow(framework::UI3DEffect* view, engine::Node& model, const engine::Vec3& position);

}  // namespace game
