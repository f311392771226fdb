/*
 * Adds the player's volume settings to sound requests before they reach the audio manager. The
 * overloads that take an id look up its name and call those that take a name, so both share one
 * path. Ordinary sounds use AudioVolume, voices PlayerVolume and music MusicVolume.
 */
#include "config/config_manager.h"
#include "config/constants/define_audio_name.h"
#include "config/general/audio_config.h"
#include "core/global.h"
#include "data/manager/game_data_manager.h"
#include "engine/scene/random.h"
#include "framework/audio/audio_manager.h"

namespace game {

using namespace engine;

namespace {

// At volume 0 the sound is never started and the result is 0, so a loop requested while muted does
// not appear when the volume is raised later; it must be requested again.
uint64_t PlayUnlessMuted(std::string_view audioName, bool loop, Node* target, float volume) {
    return volume > 0 ? Global::AudioManager()->PlayAudio(audioName, loop, target, volume) : 0;
}

std::string AudioName(int audioId) {
    return Global::ConfigManager()->AudioConfig().GetAudioName(audioId);
}

}  // namespace

void Global::PlayNormalBGMusic() {
    PlayBGMusic(Random::Pick(DefineAudioName::MATCH_MUSIC_ARR));
}

void Global::PlayBGMusic(std::string_view musicPath) {
    AudioManager()->PlayBGMusic(musicPath, GameDataManager()->MusicVolume());
}

// Changes the volume at the audio manager only. The next PlayBGMusic reads MusicVolume from the
// game data again, so a lasting change must be stored there too.
void Global::SetBGMusicVolume(float volume) {
    AudioManager()->SetBGMusicVolume(volume);
}

void Global::StopBGMusic() {
    AudioManager()->StopBGMusic();
}

uint64_t Global::PlayAudio(std::string_view audioName, bool loop, Node* target) {
    return PlayUnlessMuted(audioName, loop, target, GameDataManager()->AudioVolume());
}

uint64_t Global::PlayAudio(int audioId, bool loop, Node* target) {
    return PlayAudio(AudioName(audioId), loop, target);
}

void Global::StopAudio(uint64_t id) {
    // Windows and modes stop their loops as they are destroyed, which at exit may be after the manager.
    if (AudioManager()) AudioManager()->StopAudio(id);
}

// The id of the sound is not handed back, so callers have nothing to give StopAudio.
void Global::PlayPlayerAudio(std::string_view audioName, bool loop, Node* target) {
    PlayUnlessMuted(audioName, loop, target, GameDataManager()->PlayerVolume());
}

void Global::PlayPlayerAudio(int audioId, bool loop, Node* target) {
    PlayPlayerAudio(AudioName(audioId), loop, target);
}

}  // namespace game
