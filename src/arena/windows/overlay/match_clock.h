#pragma once

#include "engine/base/objects/object.h"

namespace engine {
class Node;
class Text;
}  // namespace engine

namespace game {

// The corner of the match display that says how much is left. In a timed match that is the time, which moves to the
// middle of the screen for the last ten seconds; in a survival match it is the players.
class MatchClock {
public:
    void Attach(engine::Node& window);
    void Begin();
    void Update();
    bool IsInLastSeconds() const { return _isInLastSeconds; }

private:
    static constexpr int LAST_SECONDS = 10;

    // Two texts that read as one: "1:" and "24", or "7/" and "12".
    struct Face {
        engine::Handle<engine::Node> panel;
        engine::Handle<engine::Text> txtMinute;
        engine::Handle<engine::Text> txtSecond;
    };

    static Face FindFace(engine::Node* panel);
    void UpdateTime();
    void UpdateAliveCount();

    Face _left;
    Face _middle;
    bool _isSurvival = false;
    bool _isInLastSeconds = false;
    // What was written last.
    int _lastMatchTimeMinute = -1;
    int _lastMatchTimeSecond = -1;
    int _lastRemainPlayer = -1;
};

}  // namespace game
