/*
 * Turns Play and Stop into requests to Speakers, while an end time on the real-time clock decides
 * what IsPlaying answers.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/speakers.h"
#include "engine/base/maths.h"
#include "engine/scene/time.h"

namespace engine {

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    Stop();
    _clip = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    _volume = Clamp01(volume);
}

void AudioSource::Play() {
    Stop();
    if (!_clip || !IsActiveAndEnabled()) return;
    // A clip of 2 seconds started at 10 ends at 12; a looping one has no end until Stop.
    _endTime = _loop ? INFINITY : Time::PreciseRealNow() + _clip->Length();
    Use<Speakers>().Start(*this);
}

void AudioSource::Stop() {
    // IsPlaying must be asked before _endTime is cleared, or the sound would not be cut.
    if (auto* speakers = FindService<Speakers>()) speakers->Stop(*this, IsPlaying());
    _endTime = 0;
}

bool AudioSource::IsPlaying() const {
    return Time::PreciseRealNow() < _endTime;
}

void AudioListener::OnEnable() {
    Use<Speakers>().SetListener(this);
}

}  // namespace engine
