#pragma once

#include <memory>

#include "engine/assets/asset.h"

struct Mix_Chunk;

namespace engine {

// A sound as Ogg Vorbis. An effect is decoded when it is first heard; music is decoded as it plays, one piece at a
// time.
class AudioClip : public Asset {
public:
    enum class Kind { Effect, Music };

    AudioClip() = default;
    AudioClip(Bytes vorbis, float length, Kind kind) : _vorbis(std::move(vorbis)), _length(length), _kind(kind) {}

    const Bytes& Vorbis() const { return _vorbis; }
    // In seconds.
    float Length() const { return _length; }
    bool IsMusic() const { return _kind == Kind::Music; }

    void Describe(Fields& fields) override;

private:
    friend class Speakers;

    Bytes _vorbis;
    float _length = 0;
    Kind _kind = Kind::Effect;
    std::shared_ptr<Mix_Chunk> _decoded;
};

}  // namespace engine
