/*
 * Plays one keyframe clip at a time on the nodes of its tracks. Play picks the clip; Advance moves
 * the time, wraps or ends it, and has the tracks show it. _playing points into _clips, so that
 * list must not change while a clip plays.
 */
#include "engine/animation/clip_player.h"

#include <algorithm>

#include "engine/animation/keyframe_clip.h"
#include "engine/assets/fields.h"

namespace engine {
namespace {

// So that rounding never keeps a clip playing for one tick more.
constexpr float TOLERANCE = 1e-4f;

}  // namespace

// Defined here, where KeyframeClip is complete, as the vector of it needs.
ClipPlayer::ClipPlayer() = default;
ClipPlayer::~ClipPlayer() = default;

bool ClipPlayer::Play(std::string_view name, float seconds) {
    const KeyframeClip* clip = Find(name);
    if (!clip) return false;
    // Rest places are noted once, for all the clips, before the first pose moves a node. Noted
    // later, offsets would count from a moved place.
    if (!std::exchange(_knowsRest, true)) {
        for (KeyframeClip& each : _clips) std::ranges::for_each(each.tracks, &KeyframeTrack::NoteRest);
    }
    _playing = clip;
    _time = seconds;
    Advance(0);
    return true;
}

bool ClipPlayer::Play() {
    return !_clips.empty() && Play(_autoplay.empty() ? _clips.front().name : _autoplay);
}

bool ClipPlayer::IsPlaying(std::string_view name) const {
    return _playing && _playing->name == name;
}

float ClipPlayer::Length(std::string_view name) const {
    const KeyframeClip* clip = Find(name);
    return clip ? clip->length : 0;
}

void ClipPlayer::Describe(Fields& fields) {
    fields("clips", _clips);
    fields("autoplay", _autoplay);
    fields.Require(_autoplay.empty() || HasClip(_autoplay), "autoplay names none of the clips");
}

void ClipPlayer::OnEnable() {
    Animated::OnEnable();
    if (!_playing && !_autoplay.empty()) Play(_autoplay);
}

void ClipPlayer::Advance(float seconds) {
    if (!_playing) return;
    const KeyframeClip& clip = *_playing;
    _time += seconds;
    if (clip.loop) {
        _time = Repeat(_time, clip.length);
    } else if (_time + TOLERANCE >= clip.length) {
        _time = clip.length;
        // This only clears _playing; the clip reference stays good, so the final pose is still
        // shown below.
        Stop();
    }
    for (const KeyframeTrack& track : clip.tracks) track.Show(_time);
}

const KeyframeClip* ClipPlayer::Find(std::string_view name) const {
    const auto found = std::ranges::find(_clips, name, &KeyframeClip::name);
    return found == _clips.end() ? nullptr : &*found;
}

}  // namespace engine
