#pragma once

#include "home/selection/carousel_window.h"

namespace game {

struct SceneUnlockConfigItem;

class UISelectBattleCell : public CarouselCard {
    void ShowRow(int index) override;
};

// Where the player chooses the arena of the next matches, and sees how many stars the others need. Below the cards it
// shows the boxes that stars unlock or, in the test group whose boxes belong to scenes, the box of the centred scene.
//
// Show takes "focusIndex". A scene other than the chosen one is announced as new.
class UISelectBattle : public CarouselWindow {
public:
    void InitData(int index) override;

private:
    void AwakeImpl() override;
    void InitStaticLanguage() override;
    void OnShow() override;
    void UpdateImpl() override;

    void ShowBuffIcons();
    void ShowNextBuffUnlock();
    void ShowSceneItem(const SceneUnlockConfigItem& scene);
    void ShowUnlockState(const SceneUnlockConfigItem& scene);
    void OnSelectBattleClick();
    engine::Routine DisplayNewSceneUnlock();

    engine::Handle<engine::Text> _title;
    int _maxUnlockScene = 0;
    // The centred scene's sound waits for the cards to slow down.
    bool _readyPlayAudio = false;
    bool _isSceneTestB = false;
    bool _isTimeTestB = false;
};

}  // namespace game
