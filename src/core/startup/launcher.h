#pragma once

#include "engine/scene/component.h"

namespace game {

// Where the game begins, in the boot scene. It applies the build's settings to the process, adds the developer overlays
// that they ask for, and hands over to GlobalRoot. Its node, with the camera, the light and the ears under it, outlives
// every scene.
class Launcher : public engine::Component {
private:
    void Awake() override;

    static void InitGameSetting();
    void AddDeveloperTools();
};

}  // namespace game
