/*
 * Plays sources through SDL_mixer, with effects on numbered channels and music on the mixer's
 * single music stream. Start only queues a source. In the Commit phase Step drops the voices that
 * have run out, updates the loudness of those that still have a source, and then starts the queued
 * ones. Stop takes a source out of the queue and detaches its voice, whose sound may play on
 * without an owner.
 */
#include "engine/audio/speakers.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/base/log.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

constexpr int SAMPLE_RATE = 44100;
constexpr int BUFFER_FRAMES = 1024;
constexpr int CHANNEL_COUNT = 32;
// Music has a stream of its own in the mixer; this stands for it where a channel number is expected.
constexpr int MUSIC_CHANNEL = -2;
// Room for several sounds at once before the sum clips.
constexpr float HEADROOM = 0.8f;
// How much quieter a sound straight to one side is in the other ear.
constexpr float MAX_PAN = 0.6f;

SDL_RWops* Stream(const AudioClip& clip) {
    // The stream reads the clip's bytes in place, so the clip must outlive whatever is still
    // reading from it.
    return SDL_RWFromConstMem(clip.Vorbis().data(), static_cast<int>(clip.Vorbis().size()));
}

bool IsBusy(int channel) {
    return channel == MUSIC_CHANNEL ? Mix_PlayingMusic() : Mix_Playing(channel);
}

}  // namespace

struct Speakers::Device {
    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> music{nullptr, &Mix_FreeMusic};

    ~Device() {
        // Members are destroyed after this body, when the mixer would already be closed, so the
        // music is freed by hand first.
        music.reset();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
};

Speakers::Speakers() = default;

Speakers::~Speakers() {
    // The device stops reading before the clips go.
    _device.reset();
}

bool Speakers::OpenDevice() {
    if (_device) return true;
    const bool hasDriver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (!hasDriver || Mix_OpenAudio(SAMPLE_RATE, AUDIO_S16SYS, 2, BUFFER_FRAMES) != 0) {
        LogWarning("playing without sound: {}", SDL_GetError());
        // SDL counts the starts of a subsystem, so only one that succeeded is undone.
        if (hasDriver) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(CHANNEL_COUNT);
    _device = std::make_unique<Device>();
    return true;
}

Vec2 Speakers::Loudness(const AudioSource& source) const {
    if (!source.IsPositional() || !_listener) return Vec2(source.Volume());
    const Vec3 offset = source.GetNode().Position() - _listener->GetNode().Position();
    // Distance is held at the minimum distance or more, which caps the gain at the source's
    // volume; 0.001 prevents a division by zero when both are 0.
    const float distance = std::max({glm::length(offset), source.MinDistance(), 0.001f});
    // Pan runs from -0.6 at the left to 0.6 at the right. At volume 1 and minimum distance 5, a
    // sound 10 units straight to the right has pan 0.6 and gain 0.5, which gives 0.2 in the left
    // ear and 0.5 in the right.
    const float pan = glm::dot(offset, _listener->GetNode().Right()) / distance * MAX_PAN;
    return Vec2(1 - std::max(pan, 0.0f), 1 + std::min(pan, 0.0f)) * (source.Volume() * source.MinDistance() / distance);
}

void Speakers::SetListener(AudioListener* listener) {
    _listener = listener;
}

void Speakers::Start(AudioSource& source) {
    // Without a device Step returns early, so a queued source would not be taken out again.
    if (_device) _starting.push_back(&source);
}

void Speakers::Stop(AudioSource& source, bool cut) {
    std::erase(_starting, &source);
    for (Voice& voice : _voices) {
        if (voice.source != &source) continue;
        // The voice stays listed without its source, which keeps the clip alive until Step finds
        // the channel idle.
        voice.source = nullptr;
        if (cut) voice.channel == MUSIC_CHANNEL ? Mix_HaltMusic() : Mix_HaltChannel(voice.channel);
    }
}

void Speakers::Step(Phase phase) {
    if (phase != Phase::Commit || !_device) return;
    // This comes before the sweep, which takes an empty music pointer as the sign that the music
    // voice has ended.
    if (!IsBusy(MUSIC_CHANNEL)) _device->music.reset();
    std::erase_if(_voices, [&](const Voice& voice) {
        return voice.channel == MUSIC_CHANNEL ? !_device->music : !IsBusy(voice.channel);
    });
    for (const Voice& voice : _voices) {
        if (voice.source) ApplyLoudness(*voice.source, voice.channel);
    }
    for (AudioSource* source : std::exchange(_starting, {})) {
        // The clip cannot be null here: Play refuses to start without one, and SetClip calls Stop,
        // which removes the source from the queue.
        if (source) source->Clip()->IsMusic() ? StartMusic(*source) : StartEffect(*source);
    }
}

void Speakers::OnFocus(bool focus) {
    if (!_device) return;
    focus ? Mix_Resume(-1) : Mix_Pause(-1);
    focus ? Mix_ResumeMusic() : Mix_PauseMusic();
}

void Speakers::StartEffect(AudioSource& source) {
    AudioClip& clip = *source.Clip();
    // The decoded sound is kept in the clip, so later plays and other sources share it. The 1
    // tells the mixer to close the stream itself.
    if (!clip._decoded) clip._decoded.reset(Mix_LoadWAV_RW(Stream(clip), 1), &Mix_FreeChunk);
    if (!clip._decoded) return LogError("cannot decode the sound {}: {}", clip.Name(), Mix_GetError());

    // With every channel busy, one more sound would not be missed.
    const int channel = Mix_GroupAvailable(-1);
    if (channel < 0) return;
    // The channel may have run out after Step's sweep. Its old voice has to go, or stopping or
    // adjusting that source would act on the new sound.
    std::erase_if(_voices, [channel](const Voice& voice) { return voice.channel == channel; });
    // Loudness is set before playback so that the first samples are already right.
    ApplyLoudness(source, channel);
    Mix_PlayChannel(channel, clip._decoded.get(), source.Loops() ? -1 : 0);
    _voices.push_back({&source, source.Clip(), channel});
}

void Speakers::StartMusic(AudioSource& source) {
    // The old music is freed before its voice is erased, because that voice's clip holds the bytes
    // being streamed.
    _device->music.reset(Mix_LoadMUS_RW(Stream(*source.Clip()), 1));
    std::erase_if(_voices, [](const Voice& voice) { return voice.channel == MUSIC_CHANNEL; });
    if (!_device->music) return LogError("cannot decode the music {}: {}", source.Clip()->Name(), Mix_GetError());

    ApplyLoudness(source, MUSIC_CHANNEL);
    // Music counts how often it is played, so once is 1, while a channel counts repeats, so once
    // is 0; -1 loops in both.
    Mix_PlayMusic(_device->music.get(), source.Loops() ? -1 : 1);
    _voices.push_back({&source, source.Clip(), MUSIC_CHANNEL});
}

void Speakers::ApplyLoudness(const AudioSource& source, int channel) const {
    const Vec2 loudness = Loudness(source) * HEADROOM;
    if (channel == MUSIC_CHANNEL) {
        // The music stream has one volume, so the left ear's value is used. Full loudness gives
        // 0.8 * 128, rounded to 102.
        Mix_VolumeMusic(RoundToInt(loudness.x * MIX_MAX_VOLUME));
    } else {
        Mix_SetPanning(channel, static_cast<Uint8>(loudness.x * 255), static_cast<Uint8>(loudness.y * 255));
    }
}

}  // namespace engine
