/*
 * Plays the clips of a RigClips on an animator's node and the nodes below it. FindBones records
 * the nodes and their rest poses, and Play and CrossFade choose the clip. Advance then moves the
 * times on, and ShowPose samples the tracks and writes the nodes. Poses stay relative to rest
 * until that last write.
 */
#include "engine/animation/animator.h"

#include <algorithm>

#include "engine/animation/rig_clips.h"
#include "engine/assets/fields.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

// So that rounding never keeps a cross-fade going for one tick more.
constexpr float TOLERANCE = 1e-5f;

// Blends the two evenly spaced keys around the phase, which must lie in 0 to 1. With 5 keys, phase
// 0.6 gives place 2.4, so keys 2 and 3 are mixed at 0.4.
template <class T>
T Interpolate(const std::vector<T>& keys, float phase, const T& fallback) {
    if (keys.size() < 2) return keys.empty() ? fallback : keys.front();
    const float place = phase * static_cast<float>(keys.size() - 1);
    // At phase 1 the place is the last key itself; the cap keeps first + 1 inside the list.
    const size_t first = std::min(static_cast<size_t>(place), keys.size() - 2);
    return Lerp(keys[first], keys[first + 1], place - static_cast<float>(first));
}

}  // namespace

void Animator::SetClips(std::shared_ptr<const RigClips> clips) {
    // FindBones takes the nodes' present poses as rest, so the old clips' pose must be undone
    // first.
    for (const Bone& bone : _bones) {
        if (bone.node) bone.node->SetLocalPose(bone.rest.position, bone.rest.rotation, bone.rest.scale);
    }
    _clips = std::move(clips);
    _current = {};
    _fadeLeft = 0;
    FindBones();
}

bool Animator::HasState(std::string_view state) const {
    return ClipFor(state, 0) >= 0;
}

void Animator::Play(std::string_view state, int layer, float normalizedTime) {
    const int clip = ClipFor(state, layer);
    if (clip < 0) return;
    _current = {clip, normalizedTime};
    _fadeLeft = 0;
}

void Animator::CrossFade(std::string_view state, float normalizedDuration, int layer) {
    const int clip = ClipFor(state, layer);
    if (clip < 0 || (clip == _current.clip && _clips->Clips()[clip].loop)) return;
    // A cut-off fade has no single clip to go on from, so an empty Playback makes ShowPose blend
    // from the frozen poses.
    _previous = IsInTransition() ? Playback() : _current;
    for (Bone& bone : _bones) bone.frozen = bone.shown;
    // Must come before _current changes: 0.25 of a 2 s clip fades for 0.5 s. With no state playing
    // the length is 0 and the switch is immediate.
    _fadeLength = _fadeLeft = normalizedDuration * Length();
    _current = {clip, 0};
}

std::string_view Animator::State() const {
    return _current.clip < 0 ? std::string_view() : _clips->Clips()[_current.clip].name;
}

float Animator::Length() const {
    return _current.clip < 0 ? 0 : _clips->Clips()[_current.clip].length;
}

void Animator::Describe(Fields& fields) {
    fields("clips", _clips);
    fields("state", _defaultState);
    fields("speed", _speed);
    fields.Require(_defaultState.empty() || HasState(_defaultState), "the clips have no such state");
}

void Animator::Awake() {
    if (_bones.empty()) FindBones();
}

void Animator::OnEnable() {
    Animated::OnEnable();
    if (_current.clip < 0) Play(_defaultState);
    Advance(0);
}

void Animator::OnDisable() {
    // OnEnable plays the default state only when no clip is current.
    _current = {};
    _fadeLeft = 0;
}

void Animator::FindBones() {
    _bones.clear();
    if (!_clips) return;
    for (const std::string& name : _clips->Bones()) {
        // A bone without a node still takes a slot, because TrackOf is asked by the index in the
        // clips' bone list.
        Bone& bone = _bones.emplace_back();
        bone.node = name.empty() ? &GetNode() : GetNode().FindDescendant(name);
        if (const Node* node = bone.node)
            bone.rest = {node->LocalPosition(), node->LocalRotation(), node->LocalScale()};
    }
}

int Animator::ClipFor(std::string_view state, int layer) const {
    return _clips && layer == 0 ? _clips->IndexOf(state) : -1;
}

void Animator::Advance(float seconds) {
    if (_current.clip < 0) return;
    const float step = seconds * _speed;
    _current.time += step / Length();
    if (IsInTransition()) {
        if (_previous.clip >= 0) _previous.time += step / _clips->Clips()[_previous.clip].length;
        // Playing backwards must use up the fade too.
        _fadeLeft -= std::abs(step);
        if (_fadeLeft < TOLERANCE) _fadeLeft = 0;
    }
    ShowPose();
}

void Animator::ShowPose() {
    const float phase = PhaseOf(_current);
    const float previousPhase = IsInTransition() && _previous.clip >= 0 ? PhaseOf(_previous) : 0;
    for (size_t i = 0; i < _bones.size(); ++i) {
        Bone& bone = _bones[i];
        Node* node = bone.node;
        if (!node) continue;
        Pose pose = Sample(_current.clip, phase, i);
        if (IsInTransition()) {
            const Pose old = _previous.clip < 0 ? bone.frozen : Sample(_previous.clip, previousPhase, i);
            // The old pose's share falls from 1 to 0: with 0.1 s left of 0.5 s it is 0.2.
            const float weight = _fadeLeft / _fadeLength;
            pose = {Lerp(pose.position, old.position, weight), Lerp(pose.rotation, old.rotation, weight),
                    Lerp(pose.scale, old.scale, weight)};
        }
        bone.shown = pose;
        node->SetLocalPose(bone.rest.position + pose.position, bone.rest.rotation * pose.rotation,
                           bone.rest.scale * pose.scale);
    }
}

Animator::Pose Animator::Sample(int clip, float phase, size_t bone) const {
    const BoneTrack* track = _clips->TrackOf(clip, bone);
    if (!track) return {};
    return {Interpolate(track->positions, phase, Vec3()), Interpolate(track->rotations, phase, IDENTITY),
            Interpolate(track->scales, phase, Vec3(1))};
}

float Animator::PhaseOf(const Playback& playback) const {
    const double time = playback.time;
    // Infinity minus its floor is NaN, which must not become a key index.
    if (!std::isfinite(time)) return 0;
    // A time of 2.25 gives 0.25 when looping and 1 when holding; -0.25 gives 0.75 or 0.
    return Clamp01(static_cast<float>(_clips->Clips()[playback.clip].loop ? time - std::floor(time) : time));
}

}  // namespace engine
