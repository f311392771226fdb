/*
 * Describes the stored parts of a clip; the decoded sound is left out because Speakers can rebuild
 * it.
 */
#include "engine/audio/audio_clip.h"

#include "engine/assets/fields.h"

namespace engine {

void AudioClip::Describe(Fields& fields) {
    fields.Raw("vorbis", _vorbis);
    fields("length", _length);
    fields.Choice("kind", _kind, {"effect", "music"});
}

}  // namespace engine
