/*
 * Keeps a pool of audio items under one parent node that outlives scene loads. PlayAudio takes an
 * item from the pool and lists it as playing, and Update returns it once its sound is over. Music
 * uses the same pool but is held apart from that list, so StopAudio and SetAudioVolume do not
 * reach it. Initialize has to finish loading the sound bundle before effects can be heard.
 */
#include "framework/audio/audio_manager.h"

#include <algorithm>

#include "engine/audio/audio_clip.h"
#include "engine/scene/node.h"
#include "framework/audio/audio_item.h"
#include "framework/resource/resource_info.h"
#include "framework/resource/resource_manager.h"

namespace framework {

using namespace engine;
using resource::ResourceInfo;
using resource::ResourceManager;

void AudioManager::Initialize() {
    _audioParent = &Node::Create("AudioParent");
    _audioParent->SurviveSceneLoads();
    const auto onLoaded = [this](ResourceInfo& info) {
        _audioInfo = &info;
        _isInitialized = true;
    };
    const auto onError = [this](std::string_view, int) { _isInitialized = true; };
    ResourceManager::Instance()->LoadAsync(SOUND_BUNDLE, resource::BindLoad(this, onLoaded), Bind(this, onError));
}

void AudioManager::UnInitialize() {
    _isInitialized = false;
    // The music's item is stopped and returned first, while its node still exists. Clearing the
    // music name also makes a load that is still under way release its result.
    StopBGMusic();
    if (ResourceInfo* info = std::exchange(_audioInfo, nullptr)) info->Release();
    if (Node* parent = std::exchange(_audioParent, nullptr)) parent->Destroy();
    _playingItems.clear();
    _audioItemsCache.clear();
}

uint64_t AudioManager::PlayAudio(std::string_view name, bool loop, Node* target, float volume) {
    if (!_audioInfo || name.empty()) return 0;
    auto clip = _audioInfo->Require<AudioClip>(nullptr, name);
    if (!clip) return 0;
    AudioItem& item = TakeItem();
    item.Play(std::move(clip), loop, volume, target);
    _playingItems.push_back(&item);
    return item.Id();
}

void AudioManager::StopAudio(uint64_t id) {
    // An id that is unknown, or whose sound has ended, is ignored.
    const auto playing = std::ranges::find_if(_playingItems, [id](AudioItem* item) { return item->Id() == id; });
    if (playing == _playingItems.end()) return;
    ReturnItem(**playing);
    _playingItems.erase(playing);
}

void AudioManager::SetAudioVolume(float volume) {
    for (AudioItem* item : _playingItems) item->SetVolume(volume);
}

void AudioManager::Update() {
    // Runs backwards because StopAudio erases the entry: those that move down have already been
    // checked.
    for (size_t i = _playingItems.size(); i-- > 0;) {
        AudioItem& item = *_playingItems[i];
        item.CheckStop() ? StopAudio(item.Id()) : item.OnUpdate();
    }
}

void AudioManager::PlayBGMusic(std::string_view musicName, float volume) {
    if (musicName == _curMusicName) return;
    // Recorded before the load starts, since the callback compares its own copy with this name.
    _curMusicName = musicName;
    _musicVolume = volume;
    StopCurrentMusic();
    const auto onLoaded = [this, wanted = _curMusicName](ResourceInfo& info) {
        // Other music, or silence, may have been asked for in the meantime.
        if (wanted != _curMusicName || !_audioParent) return info.Release();
        OnMusicLoaded(info);
    };
    ResourceManager::Instance()->LoadAsync(musicName, resource::BindLoad(this, onLoaded));
}

void AudioManager::OnMusicLoaded(ResourceInfo& info) {
    // Asking for A, then B, then A again can let two loads of A through. The second one replaces
    // the first here, so neither item nor resource is leaked.
    StopCurrentMusic();
    auto clip = info.MainAsset<AudioClip>();
    if (!clip) return info.Release();
    // Held for as long as the music plays; StopCurrentMusic releases it.
    _bgResourceInfo = &info;
    _bgMusicItem = &TakeItem();
    _bgMusicItem->Play(std::move(clip), true, _musicVolume, nullptr);
}

void AudioManager::SetBGMusicVolume(float volume) {
    _musicVolume = volume;
    if (_bgMusicItem) _bgMusicItem->SetVolume(volume);
}

void AudioManager::StopBGMusic() {
    StopCurrentMusic();
    _curMusicName.clear();
}

void AudioManager::StopCurrentMusic() {
    if (ResourceInfo* info = std::exchange(_bgResourceInfo, nullptr)) info->Release();
    if (AudioItem* item = std::exchange(_bgMusicItem, nullptr)) ReturnItem(*item);
}

AudioItem& AudioManager::TakeItem() {
    if (_audioItemsCache.empty()) _audioItemsCache.push_back(&Node::Create("audioItem", _audioParent).Add<AudioItem>());
    AudioItem& item = *_audioItemsCache.front();
    _audioItemsCache.pop_front();
    // A fresh id for every use, so an old id cannot stop the sound that the item plays next.
    item.SetAudioId(GenerateId());
    return item;
}

// Does not touch the list of playing items; StopAudio erases the entry itself.
void AudioManager::ReturnItem(AudioItem& item) {
    item.Stop();
    _audioItemsCache.push_back(&item);
}

}  // namespace framework
