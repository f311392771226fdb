#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "framework/manager.h"

namespace framework {

namespace resource {
class ResourceInfo;
}

class AudioItem;

// Plays sound effects, which are the clips of one bundle, by name, and one looping piece of music by its asset path.
// Every sound gets an id by which it can be stopped.
class AudioManager : public engine::Component, public IManager {
public:
    static constexpr std::string_view SOUND_BUNDLE = "data/audio";

    // Also true when the sounds could not be loaded; the game is then silent.
    bool IsInitialized() const override { return _isInitialized; }
    void Initialize() override;
    void UnInitialize() override;
    void OnAppFocus(bool, float) override {}

    // The sound's id, or 0 when nothing plays. With a target it is heard from there, and follows it.
    uint64_t PlayAudio(std::string_view name, bool loop, engine::Node* target, float volume);
    void StopAudio(uint64_t id);
    // For the effects that are playing now.
    void SetAudioVolume(float volume);

    // Asking for the current music again does not restart it.
    void PlayBGMusic(std::string_view musicName, float volume);
    void SetBGMusicVolume(float volume);
    void StopBGMusic();

    uint64_t GenerateId() { return ++_globalItemId; }

private:
    void Update() override;
    int UpdateOrder() const override { return MANAGER_ORDER; }

    void OnMusicLoaded(resource::ResourceInfo& info);
    void StopCurrentMusic();
    AudioItem& TakeItem();
    void ReturnItem(AudioItem& item);

    bool _isInitialized = false;
    std::vector<engine::Handle<AudioItem>> _playingItems;
    std::deque<engine::Handle<AudioItem>> _audioItemsCache;
    engine::Handle<resource::ResourceInfo> _audioInfo;
    engine::Handle<engine::Node> _audioParent;
    engine::Handle<AudioItem> _bgMusicItem;
    engine::Handle<resource::ResourceInfo> _bgResourceInfo;
    std::string _curMusicName;
    // Kept apart from the player, so that a change made while the music is still loading is not lost.
    float _musicVolume = 1;
    uint64_t _globalItemId = 0;
};

}  // namespace framework
