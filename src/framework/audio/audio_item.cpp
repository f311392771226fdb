/*
 * Plays one clip at a time through the audio source of its own node. Awake fetches that source, so
 * it has to run before the other methods. Play sets the target, OnUpdate copies its position, and
 * Stop lets go of both clip and target.
 */
#include "framework/audio/audio_item.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/node.h"

namespace framework {

using namespace engine;

namespace {

constexpr float FULL_VOLUME_DISTANCE = 6;

}  // namespace

void AudioItem::Awake() {
    _audioSource = &GetNode().GetOrAdd<AudioSource>();
    _audioSource->SetMinDistance(FULL_VOLUME_DISTANCE);
}

std::string AudioItem::AudioName() const {
    return _audioSource->Clip() ? _audioSource->Clip()->Name() : "";
}

void AudioItem::Play(std::shared_ptr<AudioClip> clip, bool isLoop, float volume, Node* target) {
    _audioSource->SetClip(std::move(clip));
    _audioSource->SetLoop(isLoop);
    _audioSource->Play();
    _audioSource->SetVolume(volume);
    _audioSource->SetPositional(target != nullptr);
    // A flat sound goes back to the origin, so a reused item does not keep its last place.
    GetNode().SetPosition(target ? target->Position() : Vec3());
    _target = target;
}

void AudioItem::Stop() {
    _audioSource->SetClip(nullptr);
    _target = nullptr;
}

// Leaves the target set; Stop clears it.
bool AudioItem::CheckStop() {
    if (_audioSource->IsPlaying()) return false;
    _audioSource->SetClip(nullptr);
    return true;
}

void AudioItem::OnUpdate() {
    if (_target) GetNode().SetPosition(_target->Position());
}

void AudioItem::SetVolume(float volume) {
    _audioSource->SetVolume(volume);
}

}  // namespace framework
