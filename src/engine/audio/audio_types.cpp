/*
 * Registers the names by which content refers to clips and listeners; AudioSource is not among
 * them.
 */
#include "engine/audio/audio_types.h"

#include "engine/assets/type_registry.h"
#include "engine/audio/audio_source.h"

namespace engine {

void RegisterAudioTypes(TypeRegistry& types) {
    types.AddAsset<AudioClip>("AudioClip");
    types.AddComponent<AudioListener>("AudioListener");
}

}  // namespace engine
