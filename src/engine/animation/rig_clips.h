#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/base/maths.h"

namespace engine {

// What one clip does to one bone. Each list holds keys that are evenly spread over the clip, the first at its start and
// the last at its end; one key is a constant, and none leaves the bone at rest. Keys are relative to the rest pose, so
// that characters of any build can share them.
struct BoneTrack {
    // The name of a node at any depth below the animator; empty for the animator's own node.
    std::string bone;
    // Added to the rest position.
    std::vector<Vec3> positions;
    // About the resting bone's own axes.
    std::vector<Quat> rotations;
    // Multiply the rest scale.
    std::vector<Vec3> scales;

    void Describe(Fields& fields);
};

// One state of an animator. It loops, or else holds its last pose.
struct RigClip {
    std::string name;
    float length = 1;
    bool loop = false;
    std::vector<BoneTrack> tracks;

    void Describe(Fields& fields);
};

// The baked clips of a rig, shared by everything that is built on it.
class RigClips : public Asset {
public:
    RigClips() = default;
    explicit RigClips(std::vector<RigClip> clips);

    const std::vector<RigClip>& Clips() const { return _clips; }
    // An index into Clips, or -1.
    int IndexOf(std::string_view name) const;
    // Every bone that some clip moves.
    const std::vector<std::string>& Bones() const { return _bones; }
    // Null when that clip leaves that bone at rest.
    const BoneTrack* TrackOf(int clip, size_t bone) const;

    void Describe(Fields& fields) override;

private:
    void IndexBones();

    std::vector<RigClip> _clips;
    std::vector<std::string> _bones;
    // For each clip and bone, an index into the clip's tracks or -1.
    std::vector<int> _trackIndices;
};

}  // namespace engine
