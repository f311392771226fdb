#pragma once

#include <memory>
#include <string>

#include "engine/scene/component.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace framework {

// A pooled player of one sound at a time: flat, or in space at a node that it follows.
class AudioItem : public engine::Component {
public:
    uint64_t Id() const { return _id; }
    void SetAudioId(uint64_t id) { _id = id; }
    // Empty while it has no clip.
    std::string AudioName() const;

    void Play(std::shared_ptr<engine::AudioClip> clip, bool isLoop, float volume, engine::Node* target);
    void Stop();
    // Whether the sound is over, in which case the clip is let go.
    bool CheckStop();
    void OnUpdate();
    void SetVolume(float volume);

private:
    void Awake() override;

    uint64_t _id = 0;
    engine::Handle<engine::AudioSource> _audioSource;
    engine::Handle<engine::Node> _target;
};

}  // namespace framework
