/*
 * Collects every recipe as a job, renders the jobs in parallel and then writes the clips one after
 * another in job order. Each rendering goes through the packer's cache under a key made of the
 * channel count and the recipe. Music is written as one asset per clip, while the effects are
 * gathered and written together at the end.
 */
#include "pack/sounds/sounds.h"

#include "engine/audio/audio_clip.h"
#include "pack/packer.h"
#include "pack/sounds/vorbis.h"

namespace pack {

using namespace engine;

namespace {

struct Job {
    std::string name;
    Value recipe;
    AudioClip::Kind kind;
};

// The kind and the counts go in beside the contents, so that values of different shape do not
// yield the same bytes: the text "a" differs from a list holding "a".
void WriteCacheKey(const Value& value, BinaryWriter& key) {
    key.WriteByte(static_cast<uint8_t>(value.GetKind()));
    if (value.IsText()) key.WriteString(value.AsText());
    if (value.IsList()) {
        key.WriteCount(value.AsList().size());
        for (const Value& item : value.AsList()) WriteCacheKey(item, key);
    }
    if (value.IsMap()) {
        key.WriteCount(value.AsMap().size());
        for (const auto& [name, item] : value.AsMap()) {
            key.WriteString(name);
            WriteCacheKey(item, key);
        }
    }
}

std::shared_ptr<AudioClip> MakeClip(const Packer& packer, const Job& job) {
    const int channelCount = job.kind == AudioClip::Kind::Music ? 2 : 1;
    BinaryWriter key;
    // The same recipe sounds different as music and as an effect, so the channel count belongs to
    // the key. The name does not, because the cached bytes do not contain it.
    key.WriteInt32(channelCount);
    WriteCacheKey(job.recipe, key);
    const Bytes cached = packer.Cached("sounds", key.Data(), [&] {
        const Channels channels = MixDown(job.recipe, channelCount);
        BinaryWriter result;
        // The cached bytes begin with the length in seconds, and the rest is the Vorbis file; the
        // reader below relies on this order. 88200 samples per channel give 2 seconds.
        result.WriteSingle(static_cast<float>(channels.front().size()) / SAMPLE_RATE);
        result.WriteBytes(EncodeVorbis(channels));
        return result.Take();
    });

    BinaryReader reader(cached);
    const float length = reader.ReadSingle();
    const ByteView vorbis = reader.ReadBytes(reader.Remaining());
    auto clip = std::make_shared<AudioClip>(Bytes(vorbis.begin(), vorbis.end()), length, job.kind);
    clip->SetName(job.name);
    return clip;
}

}  // namespace

void PackSounds(Packer& packer) {
    std::vector<Job> jobs;
    for (const std::string& file : packer.Files("sounds/music", ".yaml")) {
        jobs.push_back({Stem(file), packer.LoadYaml(file), AudioClip::Kind::Music});
    }
    for (const std::string& file : packer.Files("sounds/effects", ".yaml")) {
        for (const Value sounds = packer.LoadYaml(file); const auto& [name, recipe] : sounds.AsMap()) {
            jobs.push_back({name, recipe, AudioClip::Kind::Effect});
        }
    }

    std::vector<std::shared_ptr<AudioClip>> clips(jobs.size());
    // The list already has its full size, so each call fills only its own slot and the order does
    // not depend on which finishes first.
    ParallelFor(jobs.size(), [&](size_t i) { clips[i] = MakeClip(packer, jobs[i]); });

    std::vector<std::shared_ptr<Asset>> effects;
    for (const auto& clip : clips) {
        // The ending .mp3 is just part of the address; the clip holds Ogg Vorbis data.
        clip->IsMusic() ? packer.Write("data/music/" + clip->Name() + ".mp3", {clip}) : effects.push_back(clip);
    }
    packer.Write("data/audio", effects, Packer::OriginOf("sounds/effects"));
}

}  // namespace pack
