#pragma once

#include "engine/base/objects/object.h"

namespace engine {
class Button;
class Node;
class Text;
}  // namespace engine

namespace game {

struct SpeedUpBuffData;

// The speed-up button with its multiplier and its countdown. It blinks while there is no speed-up.
class SpeedUpPanel {
public:
    void Init(engine::Node* panel);

    // Also gives the stage that level's speeds. The button works below `topLevel`.
    void Show(const SpeedUpBuffData& buff, int topLevel, float remainTime);
    // For while there is nothing to speed up.
    void ShowUnavailable();
    // Does nothing once the time is up.
    void UpdateClock(float remainTime);

    engine::Button* Button() const { return _btnSpeedUp; }

private:
    void SetClock(float remainTime);
    void SetBlinking(bool isBlinking);

    engine::Handle<engine::Button> _btnSpeedUp;
    engine::Handle<engine::Text> _txtSpeedUp;
    engine::Handle<engine::Text> _txtTime;
    engine::Handle<engine::Node> _imgSpeedUpLight;
};

}  // namespace game
