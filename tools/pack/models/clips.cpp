/*
 * Bakes the clips described in YAML into tracks of evenly spaced frames for each bone.
 * ReadRigBones collects the names that a clip may use, and BakeClip reads keys and waves against
 * them, adds them up into a pose for each frame and has BakeTrack turn each bone's offsets into
 * positions, rotations and scales. A pose holds differences from the rest, and a bone missing from
 * it is at rest, which is why poses can simply be weighted and summed. PackClips puts the clips of
 * all files into one asset.
 */
#include "pack/models/clips.h"

#include <fmt/core.h>

#include <algorithm>
#include <functional>
#include <map>

#include "engine/tween/ease.h"
#include "pack/models/shapes.h"
#include "pack/packer.h"
#include "pack/text/yaml.h"

namespace pack {

using namespace engine;

namespace {

// Short clips are quick ones, and get a key for every tick.
constexpr float SHORT_CLIP_SECONDS = 1;
constexpr float KEYS_PER_SECOND = 60;
constexpr float KEYS_PER_SECOND_WHEN_LONG = 24;
// The share of its cycle that a pulse lasts.
constexpr float PULSE_WIDTH = 0.09f;

// How far a bone is from its rest. Turns stay angles until they are baked, so that a key can be a whole turn away.
struct Offset {
    Vec3 move;
    Vec3 turn;
    // The scale less one, so that zero means rest here too: a scale of 1.2 is kept as 0.2.
    Vec3 growth;

    void Add(const Offset& other, float weight) {
        move += other.move * weight;
        turn += other.turn * weight;
        growth += other.growth * weight;
    }
};

// By bone.
using Pose = std::map<std::string, Offset>;

// A bone that the sum lacks is added to it even at weight 0, which BakeClip uses to collect names.
void AddPose(Pose& sum, const Pose& pose, float weight) {
    for (const auto& [bone, offset] : pose) sum[bone].Add(offset, weight);
}

// "hand_*" stands for the right hand and its mirror image. A bone that the rig lacks would be passed over without a
// word in the game, so it is a mistake at its line.
Pose ReadPose(const Value& bones, const RigBones& rig) {
    Pose pose;
    for (const auto& [bone, entry] : bones.AsMap()) {
        const bool isPair = bone.ends_with('*');
        const std::string stem = isPair ? bone.substr(0, bone.size() - 1) : bone;
        for (const std::string& name : isPair ? std::vector{stem + 'R', stem + 'L'} : std::vector{stem}) {
            if (!rig.contains(name)) entry.Fail(fmt::format("the rig has no bone '{}'", name));
        }
        entry.AllowOnly({"move", "turn", "scale"});
        const Offset offset{entry.Get("move", 0).AsVec3(), entry.Get("turn", 0).AsVec3(),
                            entry.Get("scale", 1).AsVec3() - 1.0f};
        if (isPair) {
            // Adding instead of assigning lets a pose name a pair and one of its bones as well:
            // "hand_*" and "hand_R" together sum up on the right hand.
            pose[stem + 'R'].Add(offset, 1);
            // The mirror image across the plane x = 0: a move changes sign along x, and a turn
            // keeps its angle about x but reverses those about y and z.
            pose[stem + 'L'].Add({offset.move * Vec3(-1, 1, 1), offset.turn * Vec3(1, -1, -1), offset.growth}, 1);
        } else {
            pose[bone].Add(offset, 1);
        }
    }
    return pose;
}

struct Key {
    float time = 0;
    // Of the way to this key.
    Ease ease = Ease::InOutSine;
    Pose pose;
};

std::vector<Key> ReadKeys(const Value& list, bool loops, const RigBones& rig) {
    std::vector<Key> keys;
    // Each entry is a copy, because its time and ease are taken out of it and what is left is read
    // as bones.
    for (Value entry : ItemsOf(list, 1)) {
        Key key{TakeFloat(entry, "t", 0)};
        // The first key must be at 0, and each later one after its forerunner. Two keys at the
        // same time would leave PoseAt a span of no length to divide by.
        if (keys.empty() ? key.time != 0 : key.time <= keys.back().time || key.time > 1) {
            entry.Fail("the times of the keys must rise from 0 to at most 1");
        }
        if (entry.Has("ease")) key.ease = ReadEase(entry.Take("ease"));
        key.pose = ReadPose(entry, rig);
        keys.push_back(std::move(key));
    }
    // Fills the clip up to its end: a loop goes back to its first key, and other clips hold their
    // last. The copy brings its ease along, so the first key's ease shapes the way back in a loop.
    // It also turns a single key at 0 into the pair that PoseAt needs.
    if (keys.back().time < 1) {
        Key last = loops ? keys.front() : keys.back();
        last.time = 1;
        keys.push_back(std::move(last));
    }
    return keys;
}

// Blends the two keys round the time, which runs from 0 to 1. The search starts at the second key,
// so there is one before it even at time 0, and ReadKeys makes sure that the last key is at 1.
// With keys at 0, 0.4 and 1, time 0.55 is 0.15 / 0.6 = 0.25 of the way from the second to the
// third, before easing.
Pose PoseAt(const std::vector<Key>& keys, float time) {
    const auto to = std::ranges::lower_bound(keys.begin() + 1, keys.end(), time, {}, &Key::time);
    const auto from = to - 1;
    const float share = Eased(to->ease, InverseLerp(from->time, to->time, time));
    Pose pose;
    AddPose(pose, from->pose, 1 - share);
    AddPose(pose, to->pose, share);
    return pose;
}

using WaveForm = float (*)(float phase);

// The phase runs from 0 to 1 over a cycle. A sine swings both ways, a hop is one arch over the
// whole cycle, and a lift is an arch in the first half with rest in the second. A pulse is an arch
// of double height cut off at 1, which gives it a flat top, and it is over once the phase reaches
// 0.09.
constexpr std::pair<std::string_view, WaveForm> WAVE_FORMS[] = {
    {"sine", [](float phase) { return std::sin(2 * PI * phase); }},
    {"hop", [](float phase) { return std::sin(PI * phase); }},
    {"lift", [](float phase) { return std::max(std::sin(2 * PI * phase), 0.0f); }},
    {"pulse", [](float phase) { return std::min(2 * std::sin(PI * std::min(phase / PULSE_WIDTH, 1.0f)), 1.0f); }},
};

// A pose that swells and fades on top of the keys.
struct Wave {
    WaveForm form = nullptr;
    int cycles = 1;
    float phase = 0;
    Pose pose;
};

Wave ReadWave(Value entry, const RigBones& rig) {
    const Value name = entry.Take("wave");
    const auto* form = std::ranges::find(WAVE_FORMS, name.IsText() ? name.AsText() : "",
                                         &std::pair<std::string_view, WaveForm>::first);
    if (form == std::end(WAVE_FORMS)) entry.Fail("'wave' is sine, hop, lift or pulse");
    Wave wave{form->second, TakeCount(entry, "cycles", 1, 1), TakeFloat(entry, "phase", 0)};
    wave.pose = ReadPose(entry, rig);
    return wave;
}

// Leaves one key of a constant, and none of the rest pose.
template <class T>
void Thin(std::vector<T>& keys, const T& rest) {
    const auto isLikeFirst = [&](const T& key) { return Approximately(key, keys.front()); };
    // Comparing with the first key, not with the neighbour, keeps a slow drift from passing for a
    // constant. The list must not be empty.
    if (std::ranges::all_of(keys, isLikeFirst)) keys.resize(isLikeFirst(rest) ? 0 : 1);
}

// The frames are not const because looking up a bone that a frame lacks adds it there at rest.
// Every track thus starts with one entry per frame, before thinning.
BoneTrack BakeTrack(const std::string& bone, std::vector<Pose>& frames) {
    BoneTrack track{bone};
    for (Pose& frame : frames) {
        const Offset& offset = frame[bone];
        track.positions.push_back(offset.move);
        track.rotations.push_back(Euler(offset.turn));
        track.scales.push_back(offset.growth + 1.0f);
    }
    Thin(track.positions, Vec3());
    Thin(track.rotations, IDENTITY);
    Thin(track.scales, Vec3(1));
    return track;
}

}  // namespace

// Expands a small document that uses the kit's character and collects the names of all nodes below
// it. The character's own top node is not among them, so a clip cannot move it.
RigBones ReadRigBones(const Packer& packer) {
    const Value document =
        packer.Expand(ParseYaml(fmt::format("{{import: [{}], children: [{{use: character}}]}}", CHARACTER_KIT), "rig"));
    RigBones bones;
    const std::function<void(const Value&)> walk = [&](const Value& node) {
        for (const Value children = node.Get("children", {}); const Value& child : children.AsList()) {
            bones.insert(child["name"].AsText());
            walk(child);
        }
    };
    walk(document["children"].AsList().front());
    return bones;
}

RigClip BakeClip(std::string name, const Value& description, const RigBones& rig) {
    description.AllowOnly({"length", "loop", "keys", "waves"});
    RigClip clip{std::move(name), description["length"].AsFloat(), description.Get("loop", false).AsBool()};
    if (clip.length <= 0) description.Fail("a clip needs a length");
    const std::vector<Key> keys = ReadKeys(description["keys"], clip.loop, rig);
    std::vector<Wave> waves;
    for (const Value list = description.Get("waves", {}); const Value& entry : list.AsList()) {
        waves.push_back(ReadWave(entry, rig));
    }

    // A clip of 0.5 seconds gets 30 steps and one of 2 seconds gets 48, each with one frame more
    // than steps so that both ends are baked. There is at least one step, as the time is divided
    // by their number.
    const float rate = clip.length <= SHORT_CLIP_SECONDS ? KEYS_PER_SECOND : KEYS_PER_SECOND_WHEN_LONG;
    const int steps = std::max(RoundToInt(clip.length * rate), 1);
    std::vector<Pose> frames;
    Pose everyBone;
    for (int step = 0; step <= steps; ++step) {
        const float time = static_cast<float>(step) / steps;
        Pose& pose = frames.emplace_back(PoseAt(keys, time));
        // At time 0.5, a sine with 3 cycles and phase 0.25 is at 1.5 - 0.25 = 1.25, which wraps to
        // 0.25, its peak. A larger phase thus delays the wave. Since the cycles are whole, a wave
        // ends where it began and a loop closes without a jump.
        for (const Wave& wave : waves) AddPose(pose, wave.pose, wave.form(Repeat(time * wave.cycles - wave.phase, 1)));
        // The weight of 0 adds no movement and only gathers the names of the bones that some frame
        // uses, so that each gets one track.
        AddPose(everyBone, pose, 0);
    }
    for (const auto& [bone, offset] : everyBone) clip.tracks.push_back(BakeTrack(bone, frames));
    return clip;
}

void PackClips(Packer& packer) {
    const RigBones rig = ReadRigBones(packer);
    std::vector<RigClip> clips;
    for (const std::string& file : packer.Files("clips", ".yaml")) {
        const Value document = packer.LoadYaml(file);
        document.AllowOnly({"clips"});
        for (const auto& [name, description] : document["clips"].AsMap()) {
            // The clips of all files share one list, so a name must be unique across files and not
            // just within its own.
            if (std::ranges::count(clips, name, &RigClip::name) > 0) {
                description.Fail(fmt::format("there is another clip '{}'", name));
            }
            clips.push_back(BakeClip(name, description, rig));
        }
    }
    packer.Write(CHARACTER_CLIPS, {std::make_shared<RigClips>(std::move(clips))});
}

}  // namespace pack
