/*
 * Reads the sound table of the launch language and turns a row id into a sound's name.
 */
#include "config/general/audio_config.h"

#include "config/locallization_system.h"

namespace game {

AudioConfig::AudioConfig()
    : KeyedTable(LocallizationSystem::AudioConfigPath(), {.duplicate = "audio config the item is exists id = {0}"}) {}

std::string AudioConfig::GetAudioName(int itemId) const {
    const Row* row = GetItem(itemId);
    return row ? row->name : "";
}

}  // namespace game
