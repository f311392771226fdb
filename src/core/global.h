#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/camera/camera_state.h"
#include "core/managers.h"
#include "engine/base/maths.h"
#include "engine/base/objects/bind.h"

namespace engine {
class Light;
class Node;
enum class LightShadows;
enum class SystemLanguage;
}  // namespace engine

namespace framework {
class UIParam;
}

namespace game {

class BaseEntity;
class FollowCamera;
class FollowListener;

// How every part of the game reaches the managers, the camera, the sound and the clock. Managers are only declared
// here, so include the header of each one that you use. A manager is null until start-up has made it.
class Global {
public:
    // What start-up and its windows tell each other.
    struct Flags {
        bool IsUILogoShowing = false;
        bool IsUIConnectingShowing = false;
        // The economy and the autosave run only while this is set.
        bool IsCheckTimeFinished = false;
        bool IsPrivcyAgree = false;
        bool IsRealNameAuth = false;
        // Start-up is over, whether or not the logo panel still hides that.
        bool IsMainSceneReached = false;
    };

    // All that is kept for one run of the game besides the managers.
    struct State : engine::Service {
        Flags flags;
        float bootTime = 0;
        engine::Handle<FollowCamera> camera;
        engine::Handle<engine::Light> light;
        engine::Handle<FollowListener> audioListener;
        engine::Handle<BaseEntity> localPlayer;
        std::string gameVersion;
    };

    static engine::Handle<framework::UIManager> UIManager() { return All().ui; }
    static engine::Handle<game::MatchManager> MatchManager() { return All().match; }
    static engine::Handle<game::MapObjectManager> MapObjectManager() { return All().mapObjects; }
    static engine::Handle<game::ConfigManager> ConfigManager() { return All().config; }
    static engine::Handle<game::AIManager> AIManager() { return All().ai; }
    static engine::Handle<game::GameDataManager> GameDataManager() { return All().gameData; }
    static engine::Handle<framework::EffectManager> EffectManager() { return All().effects; }
    static engine::Handle<sdk::SDKManager> SDKManager() { return All().sdk; }
    static engine::Handle<framework::DeviceManager> DeviceManager() { return All().device; }
    static engine::Handle<framework::WebRequestManager> WebRequestManager() { return All().webRequests; }
    static engine::Handle<framework::AudioManager> AudioManager() { return All().audio; }
    static engine::Handle<game::ABTestManager> ABTestManager() { return All().abTests; }
    static engine::Handle<game::DuckMasterManager> DuckMasterManager() { return All().duckMaster; }
    static engine::Handle<game::BattleManager> BattleManager() { return All().battle; }
    static engine::Handle<framework::SceneManager> SceneManager() { return All().scenes; }
    static engine::Handle<game::BattleAIManager> BattleAIManager() { return All().battleAI; }

    static Flags& StartUp() { return Kept().flags; }
    static bool IsCheckTimeFinished() { return StartUp().IsCheckTimeFinished; }
    // Game time since start-up began.
    static float BootTime() { return Kept().bootTime; }
    // The game's one clock: whole seconds since 1970 in local time.
    static int64_t ServerTime();
    // "v" and the first three parts of the application's version, such as "v1.2.0".
    static const std::string& GameVersion();
    static std::string FormatGameVersion(std::string_view appVersion);
    static engine::SystemLanguage SystemLanguage();
    static void Quit();

    // Tells the publisher's analytics about a new player.
    static void Register();
    // Hands out the characters and blades of the first sign-in days again. Nothing is doubled, so it only restores
    // what a save has lost.
    static void CheckSevenDayReward();
    static void UnlockSevenDayRewrad(int index);
    // The row of the scene table that the player has chosen to fight in.
    static int CurSelectedSceneId();
    // Builds that arena afresh, as the backdrop of the home screen.
    static void InitCurSelectedBattle();
    // Leaves a screen for the gacha if that is due, and otherwise for the home window with `param`.
    static void CheckGachaState(std::string_view endView, std::optional<framework::UIParam> param);

    // The player's own character, which the camera and the ears follow. The arena sets it.
    static BaseEntity* LocalPlayer() { return Kept().localPlayer; }
    static void SetLocalPlayer(engine::Handle<BaseEntity> player) { Kept().localPlayer = player; }

    // The camera, the light and the ears (see FollowCamera). Without one these do nothing, and never call back.

    static void ChangeCameraState(ECameraState state);
    static void SetCameraFactor(float factor);
    static void SetCameraOffset(float factor, float rotateX, const engine::Vec3& position);
    static void SetCameraOffset(const engine::Vec3& offset);
    static void SetCameraTarget(engine::Node* target);
    static void SetCameraPosition(const engine::Vec3& position);
    static void PlayCameraAnimation(std::string_view stateName, engine::Action onComplete);
    static void PlayCameraLineAnimation(const engine::Vec3& startPos, const engine::Vec3& endPos, float time,
                                        engine::Action onComplete);
    static void StartShake(float fps, float shakeTime, float shakeLevel);
    static void SetLightShadow(engine::LightShadows shadows);
    // Null hands the ears back to the local player.
    static void SetListenerTarget(engine::Node* target);

    // Sound, at the volumes that the player has chosen. An id is a row of the audio table.

    static void PlayNormalBGMusic();
    static void PlayBGMusic(std::string_view musicPath);
    static void SetBGMusicVolume(float volume);
    static void StopBGMusic();
    // The id for StopAudio, or 0 when nothing plays.
    static uint64_t PlayAudio(std::string_view audioName, bool loop = false, engine::Node* target = nullptr);
    static uint64_t PlayAudio(int audioId, bool loop = false, engine::Node* target = nullptr);
    static void StopAudio(uint64_t id);
    // A character's voice.
    static void PlayPlayerAudio(std::string_view audioName, bool loop = false, engine::Node* target = nullptr);
    static void PlayPlayerAudio(int audioId, bool loop = false, engine::Node* target = nullptr);

private:
    static Managers& All() { return engine::Use<Managers>(); }
    static State& Kept() { return engine::Use<State>(); }
};

}  // namespace game
