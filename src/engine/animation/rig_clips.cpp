/*
 * Holds the clips of a rig and a table that finds a clip's track for a bone without a search.
 * IndexBones builds the bone list and the table from the clips, on construction and after reading,
 * as neither is stored. Bone numbers are places in that list.
 */
#include "engine/animation/rig_clips.h"

#include <algorithm>

#include "engine/assets/fields.h"

namespace engine {

void BoneTrack::Describe(Fields& fields) {
    fields("bone", bone);
    fields.Raw("positions", positions);
    fields.Raw("rotations", rotations);
    fields.Raw("scales", scales);
}

void RigClip::Describe(Fields& fields) {
    fields("name", name);
    fields("length", length);
    fields("loop", loop);
    fields("tracks", tracks);
    // Animator divides by the length to move its time on.
    fields.Require(length > 0 && std::isfinite(length), "a clip needs a length");
}

RigClips::RigClips(std::vector<RigClip> clips) : _clips(std::move(clips)) {
    IndexBones();
}

int RigClips::IndexOf(std::string_view name) const {
    const auto found = std::ranges::find(_clips, name, &RigClip::name);
    return found == _clips.end() ? -1 : static_cast<int>(found - _clips.begin());
}

const BoneTrack* RigClips::TrackOf(int clip, size_t bone) const {
    // The table has one row of bones for each clip: with 3 bones, clip 2 and bone 1 are at 7. Both
    // must be in range.
    const int index = _trackIndices[clip * _bones.size() + bone];
    return index < 0 ? nullptr : &_clips[clip].tracks[index];
}

void RigClips::Describe(Fields& fields) {
    fields("clips", _clips);
    if (fields.IsReading()) IndexBones();
}

void RigClips::IndexBones() {
    _bones.clear();
    for (const RigClip& clip : _clips) {
        for (const BoneTrack& track : clip.tracks) {
            if (std::ranges::find(_bones, track.bone) == _bones.end()) _bones.push_back(track.bone);
        }
    }
    _trackIndices.clear();
    for (const RigClip& clip : _clips) {
        for (const std::string& bone : _bones) {
            // If a clip has two tracks for a bone, the first is used.
            const auto found = std::ranges::find(clip.tracks, bone, &BoneTrack::bone);
            _trackIndices.push_back(found == clip.tracks.end() ? -1 : static_cast<int>(found - clip.tracks.begin()));
        }
    }
}

}  // namespace engine
