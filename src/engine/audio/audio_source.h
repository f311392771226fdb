#pragma once

#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace engine {

// Plays one clip at a time, flat or from where its node is. Whether it is playing follows the ticks, in real time,
// and not the sound device, so a run replays alike with and without one. Disabling it stops it.
class AudioSource : public Component {
public:
    const std::shared_ptr<AudioClip>& Clip() const { return _clip; }
    // Stops what was playing.
    void SetClip(std::shared_ptr<AudioClip> clip);
    // Takes effect at the next Play.
    void SetLoop(bool loop) { _loop = loop; }
    bool Loops() const { return _loop; }

    float Volume() const { return _volume; }
    void SetVolume(float volume);
    // A positional sound has its full volume within `minDistance` of the listener, and half at twice that.
    void SetPositional(bool positional) { _positional = positional; }
    bool IsPositional() const { return _positional; }
    void SetMinDistance(float distance) { _minDistance = distance; }
    float MinDistance() const { return _minDistance; }

    void Play();
    void Stop();
    bool IsPlaying() const;

private:
    void OnDisable() override { Stop(); }

    std::shared_ptr<AudioClip> _clip;
    float _volume = 1;
    float _minDistance = 1;
    bool _loop = false;
    bool _positional = false;
    double _endTime = 0;
};

// The ears: positional sounds are heard from the node of the listener that was enabled last.
class AudioListener : public Component {
private:
    void OnEnable() override;
};

}  // namespace engine
