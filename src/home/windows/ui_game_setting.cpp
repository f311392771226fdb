/*
 * Lets the player change the vibration setting and three volumes. InitData puts the stored values
 * into the controls, the listeners attached in AwakeImpl write each change to GameDataManager at
 * once, and OnHide syncs the data when the window goes.
 */
#include "home/windows/ui_game_setting.h"

#include "config/constants/define_audio_name.h"
#include "core/game_text.h"
#include "core/global.h"
#include "core/windows/windows.h"
#include "data/manager/game_data_manager.h"
#include "engine/ui/controls/slider.h"
#include "framework/widgets/ui_switch.h"
#include "platform/sdk_manager.h"

namespace game {

using namespace engine;
using namespace framework;

namespace {

constexpr GameText TITLE = {150001, "Setting"};
constexpr GameText MUSIC = {150002, "music"};
constexpr GameText SOUNDS = {150003, "audio"};
constexpr GameText VOICES = {150004, "player voice"};
constexpr GameText VIBRATION = {150100, "vibration"};
constexpr GameText CONTACT = {140172};

void PlayClick() {
    Global::PlayAudio(DefineAudioName::UI_CLICK);
}

// The toggle's new state is not passed on, as ModifyOpenVibrate takes no value. The toggle
// therefore has to start out from the stored flag, which InitData sees to.
void OnVibrateClicked(bool) {
    Global::GameDataManager()->ModifyOpenVibrate();
    PlayClick();
}

// The new volume goes straight to the background music, so this slider plays no sample, unlike the
// other two.
void OnMusicChanged(float value) {
    Global::GameDataManager()->SetMusicVolume(value);
    Global::SetBGMusicVolume(value);
}

// The new volume is stored before the sample is played. The same order holds in OnPlayerChanged.
void OnAudioChanged(float value) {
    Global::GameDataManager()->SetAudioVolume(value);
    Global::PlayAudio(DefineAudioName::UI_SLIDER_CHANGE1);
}

// The sample goes through PlayPlayerAudio instead of PlayAudio, to match the volume that is being
// set.
void OnPlayerChanged(float value) {
    Global::GameDataManager()->SetPlayerVolume(value);
    Global::PlayPlayerAudio(DefineAudioName::UI_SLIDER_CHANGE2);
}

void OnBackClicked() {
    Windows::Hide(DefineUIName::UI_GAME_SETTING);
    PlayClick();
}

}  // namespace

void UIGameSetting::AwakeImpl() {
    _vibrateToggle = Child<UIToggle>("root_panel/middle_panel/btn_vibrate");
    if (_vibrateToggle) _vibrateToggle->AddEventListener(OnVibrateClicked);

    Node* volumes = Child("root_panel/buttom_panel");
    _musicSlider = Util::AddSliderValueChange(volumes, "music_panel/value", OnMusicChanged);
    _audioSlider = Util::AddSliderValueChange(volumes, "audio_panel/value", OnAudioChanged);
    _playerSlider = Util::AddSliderValueChange(volumes, "player_panel/value", OnPlayerChanged);

    OnClick("root_panel/btn_back", OnBackClicked);
    OnClick("root_panel/middle_panel/btn_ads", PlayClick);
    OnClick("root_panel/middle_panel/btn_iap", PlayClick);
    // Without a contact line, its strip would stand empty under the panel.
    const bool hasContact = Global::SDKManager()->ShowContactInfo();
    Util::SetActive(Child("root_panel/Bottom_BG"), hasContact);
    Util::SetText(this, "root_panel/Bottom_BG/Text", hasContact ? CONTACT.Get() : "");
}

void UIGameSetting::InitStaticLanguage() {
    TITLE.ShowAt(this, "root_panel/txt_title");
    VIBRATION.ShowAt(this, "root_panel/middle_panel/txt_name");
    MUSIC.ShowAt(this, "root_panel/buttom_panel/music_panel/txt_name");
    SOUNDS.ShowAt(this, "root_panel/buttom_panel/audio_panel/txt_name");
    VOICES.ShowAt(this, "root_panel/buttom_panel/player_panel/txt_name");
}

// Silently, or opening the window would play the samples.
void UIGameSetting::InitData() {
    const GameDataManager& data = *Global::GameDataManager();
    if (_vibrateToggle) _vibrateToggle->SetOn(data.OpenVibrate());
    if (_musicSlider) _musicSlider->SetValueSilently(data.MusicVolume());
    if (_audioSlider) _audioSlider->SetValueSilently(data.AudioVolume());
    if (_playerSlider) _playerSlider->SetValueSilently(data.PlayerVolume());
}

void UIGameSetting::OnHide() {
    // Dragging a slider can call its handler many times. Syncing here does it once for the whole
    // visit instead of once for each change.
    Global::GameDataManager()->SyncGameData();
}

}  // namespace game
