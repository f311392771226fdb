#pragma once

#include <string>

#include "engine/scene/component.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class BattlePlayerEntity;

// The health bar over a monster or the captain. It follows its character, and removes itself when that dies.
class UIHpbar : public engine::Component {
public:
    void SetTarget(BattlePlayerEntity& targetPlayer);

private:
    void Awake() override;
    void Update() override;
    // Late, so that the camera has moved.
    void LateUpdate() override { Follow(); }

    void Follow();
    void ShowHealth();

    engine::Handle<engine::Text> _hpVal;
    engine::Handle<engine::Image> _hpbarForeground;
    engine::Handle<BattlePlayerEntity> _targetPlayer;
    // The whole number that _hpValStr shows.
    float _lastHp = 0;
    std::string _hpValStr;
};

}  // namespace game
