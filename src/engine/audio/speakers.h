#pragma once

#include <memory>
#include <vector>

#include "engine/base/maths.h"
#include "engine/scene/engine.h"

namespace engine {

class AudioClip;
class AudioListener;
class AudioSource;

// Makes the playing sources heard. Until OpenDevice succeeds the game is silent and otherwise just the same.
class Speakers : public Service {
public:
    Speakers();
    ~Speakers() override;

    // False, with a warning in the log, when there is no sound device.
    bool OpenDevice();

    // How loud a source is in the left and the right ear, each from 0 to 1.
    Vec2 Loudness(const AudioSource& source) const;

private:
    friend class AudioListener;
    friend class AudioSource;

    struct Device;

    // A source that holds a channel of the device. The clip is kept, since the device reads it on its own thread.
    struct Voice {
        Handle<AudioSource> source;
        std::shared_ptr<AudioClip> clip;
        int channel;
    };

    void SetListener(AudioListener* listener);
    void Start(AudioSource& source);
    // The device lags a little behind the ticks, so a sound that has ended by itself is not cut but left to run out.
    void Stop(AudioSource& source, bool cut);

    void Step(Phase phase) override;
    void OnFocus(bool focus) override;
    void StartEffect(AudioSource& source);
    void StartMusic(AudioSource& source);
    void ApplyLoudness(const AudioSource& source, int channel) const;

    std::unique_ptr<Device> _device;
    Handle<AudioListener> _listener;
    // Sources begin at the end of the tick, when their volume and place have been set.
    std::vector<Handle<AudioSource>> _starting;
    std::vector<Voice> _voices;
};

}  // namespace engine
