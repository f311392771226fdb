#pragma once

#include <map>

#include "data/buff_type.h"
#include "engine/base/objects/object.h"
#include "forge_merge/shared/stage_tuning.h"

namespace engine {
class Node;
}

namespace game {

// The bonus egg over the stage, the button that lies over it, and the clock that times both its stay and the wait for
// the next one. The window decides when the clock runs and which egg comes.
class StageEgg {
public:
    // `button` is a child of the window, and is placed `lift` above the egg. `cooldownRow` is the global row with the
    // wait that follows no egg in particular.
    void Init(engine::Node* button, float lift, int cooldownRow);
    // Takes that egg from a global row. If the row is malformed there is no such egg.
    void Define(BuffType type, int row);

    // None while there is no egg.
    BuffType Type() const { return _eggType; }
    bool IsShown() const { return _eggType != BuffType::None; }
    engine::Node* Button() const { return _btnEgg; }

    // Replaces any egg, and starts its stay. False when there is no such egg.
    bool ShowEgg(BuffType type);
    // Starts the wait that follows it. Nothing happens without an egg.
    void RemoveEgg();
    // The wait after an egg of that type, which grows for a player who has watched many videos today.
    float GetShowEggTotalTime(BuffType type) const;

    // Takes away any egg, and waits that long.
    void Restart(float wait);
    // True when this step ends the stay or the wait. The clock then stands until one of the calls above restarts it.
    bool Advance(float seconds);

private:
    std::map<BuffType, EggData> _buffEggs;
    BuffType _eggType = BuffType::None;
    engine::Handle<engine::Node> _btnEgg;
    float _lift = 0;
    // The clock, and the length of what it times.
    float _showEggDelay = 0;
    float _showEggTime = 0;
    // The clock has reached the end, and stands.
    bool _hasEnded = false;
    float _defaultShowEggCooldown = 0;
    int _watchVideoParam = 0;
};

}  // namespace game
