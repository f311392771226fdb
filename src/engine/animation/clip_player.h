#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animated.h"

namespace engine {

struct KeyframeClip;

// Plays the named keyframe clips that animate a window or a prop, one at a time, on game time. The clips are written
// in its own fields (see docs/content.md). Disabling it or deactivating its node stops the clip.
class ClipPlayer : public Animated {
public:
    ClipPlayer();
    ~ClipPlayer() override;

    // Starts the clip anew, `seconds` into it, and shows that pose at once. False, with nothing changed, when there is
    // no such clip.
    bool Play(std::string_view name, float seconds = 0);
    // Starts the clip that plays automatically, or else the first.
    bool Play();
    // Leaves the pose as it is.
    void Stop() { _playing = nullptr; }

    // False again once a clip that does not loop has reached its end.
    bool IsPlaying() const { return _playing != nullptr; }
    bool IsPlaying(std::string_view name) const;
    bool HasClip(std::string_view name) const { return Find(name) != nullptr; }
    // In seconds; 0 when there is no such clip.
    float Length(std::string_view name) const;

    void Describe(Fields& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override { Stop(); }

private:
    void Advance(float seconds) override;
    const KeyframeClip* Find(std::string_view name) const;

    std::vector<KeyframeClip> _clips;
    std::string _autoplay;
    const KeyframeClip* _playing = nullptr;
    float _time = 0;
    bool _knowsRest = false;
};

}  // namespace engine
