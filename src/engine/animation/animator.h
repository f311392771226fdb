#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animated.h"
#include "engine/base/maths.h"

namespace engine {

class RigClips;

// Poses the bones of a rig from named states, one for each of its clips. The bones are the nodes below it, found by
// name; their poses as it wakes are the rest pose. It goes back to its default state whenever it is disabled.
//
// In content: `clips` (the address of a RigClips), `state` (the default state, if any) and `speed`.
//
// Only layer 0 moves the bones. Calls for another layer, and for a state that does not exist, change nothing.
class Animator : public Animated {
public:
    void SetClips(std::shared_ptr<const RigClips> clips);
    bool HasState(std::string_view state) const;

    // Switches at once. The time is normalised: 0 is the clip's start and 1 its end.
    void Play(std::string_view state, int layer = 0, float normalizedTime = 0);
    // Blends into the state's start, over that fraction of the present state's length. A looping state that is
    // already playing just goes on.
    void CrossFade(std::string_view state, float normalizedDuration, int layer = 0);

    // 0 freezes the pose and any cross-fade.
    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }

    // The state last asked for, also during its cross-fade. Empty when there is none.
    std::string_view State() const;
    // Runs on past 1, whether the clip loops or holds.
    float NormalizedTime() const { return static_cast<float>(_current.time); }
    // The state's length in seconds at speed 1.
    float Length() const;
    bool IsInTransition() const { return _fadeLeft > 0; }

    void Describe(Fields& fields) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Pose {
        Vec3 position;
        Quat rotation = IDENTITY;
        Vec3 scale{1};
    };

    struct Bone {
        Handle<Node> node;
        Pose rest;
        // Both relative to the rest pose: what was last shown, and where an interrupted cross-fade had got to.
        Pose shown;
        Pose frozen;
    };

    struct Playback {
        int clip = -1;
        double time = 0;
    };

    void Advance(float seconds) override;
    void FindBones();
    int ClipFor(std::string_view state, int layer) const;
    void ShowPose();
    Pose Sample(int clip, float phase, size_t bone) const;
    float PhaseOf(const Playback& playback) const;

    std::shared_ptr<const RigClips> _clips;
    std::string _defaultState;
    float _speed = 1;
    std::vector<Bone> _bones;
    Playback _current;
    // What is fading out. Without a clip it is the bones' frozen poses.
    Playback _previous;
    float _fadeLength = 0;
    float _fadeLeft = 0;
};

}  // namespace engine
