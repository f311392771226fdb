/*
 * Takes the game from the first frame to the home screen. InitManagers is a routine that waits, a
 * frame at a time, for the resources, the player's consent, the managers, the save and the A/B
 * test, in that order, and later stages use what earlier ones have made ready. It ends by calling
 * InitSdks, and from there callbacks carry on through OnSdksReady to OnMainSceneLoaded. The list
 * of managers, _isFirst and the start-up flags are the state these steps share.
 */
#include <algorithm>

#include "arena/match/battle_data.h"
#include "arena/match/match_manager.h"
#include "arena/robots/ai_manager.h"
#include "battle/battle_ai_manager.h"
#include "battle/battle_manager.h"
#include "config/config_manager.h"
#include "config/constants/define_analysis_event_id.h"
#include "config/constants/define_effect_name.h"
#include "config/constants/define_resource_path.h"
#include "config/constants/define_shader_name.h"
#include "config/constants/define_ui_name.h"
#include "config/general/channel_config.h"
#include "config/general/global_config.h"
#include "config/known_row.h"
#include "core/ab_tests/ab_test_manager.h"
#include "core/camera/follow_camera.h"
#include "core/camera/follow_listener.h"
#include "core/global.h"
#include "core/startup/global_root.h"
#include "core/world/map_object_manager.h"
#include "data/manager/game_data_manager.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/scene/time.h"
#include "framework/audio/audio_manager.h"
#include "framework/device/device_manager.h"
#include "framework/effects/effect_manager.h"
#include "framework/resource/resource_manager.h"
#include "framework/resource/scene_manager.h"
#include "framework/settings/setting.h"
#include "framework/util.h"
#include "framework/web_request_manager.h"
#include "framework/windows/ui_manager.h"
#include "home/gacha/duck_master_manager.h"
#include "platform/sdk_manager.h"

namespace game {

using namespace engine;
using namespace framework;
using resource::ResourceManager;

namespace {

// After that long, and again each time it has passed, the log says who is holding the start up.
constexpr double UNREADY_LOG_SECONDS = 10;
// Added on top of what the player has, at each launch with the recording setting on.
constexpr int RECORDING_STAMINA = 10'000'000;
// The windows of play, whose bundles stay loaded from the start so that each opens on the tick it is asked for.
// The developer's recording window is not among them.
using Name = DefineUIName;
constexpr std::string_view WINDOWS_OF_PLAY[] = {Name::UI_GAME_START,
                                                Name::UI_FORG_WEAPON,
                                                Name::UI_GAME_INFO,
                                                Name::UI_GAME_OVER,
                                                Name::UI_JOYSTICK,
                                                Name::UI_PLAYER_INFO,
                                                Name::UI_UNLOCK_SKIN,
                                                Name::UI_GAME_REVIVE,
                                                Name::UI_OFFLINE_NOTE,
                                                Name::UI_GAME_PREPARE,
                                                Name::UI_GAME_BUFF,
                                                Name::UI_SELECT_BATTLE,
                                                Name::UI_BUFF_POPUP,
                                                Name::UI_GAME_SETTING,
                                                Name::UI_UNLOCK_POPUP,
                                                Name::UI_GAME_NOTICE,
                                                Name::UI_GAME_GUIDE,
                                                Name::UI_SEVEN_DAY,
                                                Name::UI_GAME_GACHA,
                                                Name::UI_BATTLE_DYNAMIC,
                                                Name::UI_HPBAR,
                                                Name::UI_DAMAGE,
                                                Name::UI_BATTLE_CAMERA_OPERATION,
                                                Name::UI_RPG_GETSKILL,
                                                Name::UI_RPG_UPGRADESKILL,
                                                Name::UI_BATTLE_MAIN,
                                                Name::UI_SELECT_CHAPTER,
                                                Name::UI_CHAPTER_OVER,
                                                Name::UI_RPG_PAUSE,
                                                Name::UI_LOADING,
                                                Name::UI_CONNECTING,
                                                Name::UI_BATTLE_SMART};

// So that the first death in a fight does not have to wait for its effect.
void WarmUpEffects() {
    Global::EffectManager()->AddEffect(DefineEffectName::PLAYER_DIE, Vec3())->Stop();
}

// Puts the scene's camera, light and listener into the global state, so that other code need not
// search for them. They sit under the launcher's node, which outlives scene loads, so linking them
// once is enough.
void LinkScene() {
    Global::State& state = Use<Global::State>();
    state.camera = Util::GetComponent<FollowCamera>(Camera::Main());
    state.light = Use<Scene>().FindComponent<Light>();
    state.audioListener = Use<Scene>().FindComponent<FollowListener>();
}

void OpenEverythingForRecording() {
    Global::GameDataManager()->SaveCompleteChapter(KnownRow::LAST_CHAPTER, 0);
    Global::GameDataManager()->AddStamina(RECORDING_STAMINA);
}

}  // namespace

// Makes one manager, fills its slot and appends it to the list that start-up, focus and shutdown
// walk through. A second call for the same manager would list it twice, and it would then be
// initialized and told of everything twice.
template <class Manager>
void GlobalRoot::AddManager(Handle<Manager>& slot, std::string_view name) {
    // A manager that is a component lives on this node, and the node owns it. Any other is owned
    // by _plainManagers. Growth of that vector moves the unique_ptrs and not the managers, so the
    // raw pointers in the slot and in _managers stay valid.
    if constexpr (std::derived_from<Manager, Component>) {
        slot = &GetNode().GetOrAdd<Manager>();
    } else {
        slot = static_cast<Manager*>(_plainManagers.emplace_back(std::make_unique<Manager>()).get());
    }
    _managers.push_back({name, slot.Get()});
}

// In the order of `Managers`, which is also the order in which they update and hear of the focus.
void GlobalRoot::AddManagers() {
    Managers& all = Use<Managers>();
    AddManager(all.match, "MatchManager");
    AddManager(all.mapObjects, "MapObjectManager");
    AddManager(all.config, "ConfigManager");
    AddManager(all.ai, "AIManager");
    AddManager(all.gameData, "GameDataManager");
    AddManager(all.effects, "EffectManager");
    AddManager(all.sdk, "SDKManager");
    AddManager(all.device, "DeviceManager");
    AddManager(all.webRequests, "WebRequestManager");
    AddManager(all.audio, "AudioManager");
    AddManager(all.abTests, "ABTestManager");
    AddManager(all.duckMaster, "DuckMasterManager");
    AddManager(all.battle, "BattleManager");
    AddManager(all.scenes, "SceneManager");
    AddManager(all.battleAI, "BattleAIManager");
}

Routine GlobalRoot::InitManagers() {
    // Update adds each frame's delta to this, so the count starts here.
    Use<Global::State>().bootTime = 0;
    while (!ResourceManager::Instance()->IsInitialized()) co_await NextFrame{};

    // Until the player has agreed there is only the logo panel, and nothing that could use the network.
    AddManager(Use<Managers>().ui, "UIManager");
    Global::UIManager()->Init();
    while (!Global::StartUp().IsPrivcyAgree) co_await NextFrame{};

    // Every manager is made before the first is initialized, so the slots are already filled when
    // one manager's Initialize reaches for another.
    AddManagers();
    // The list begins with the UI manager added above, so it gets its Initialize here too, after
    // its own Init.
    for (const NamedManager& entry : _managers) entry.manager->Initialize();
    co_await NextFrame{};
    // Initialize may leave work running, so readiness is asked for once a frame. The wait has no
    // limit: a manager that never gets ready holds the start-up here, and only the log shows it. A
    // wait of 25 seconds logs twice, at about 10 and 20.
    for (double waitingSince = Time::PreciseRealNow(); !AreManagersReady();) {
        if (Time::PreciseRealNow() - waitingSince >= UNREADY_LOG_SECONDS) {
            LogUnreadyManagers();
            waitingSince = Time::PreciseRealNow();
        }
        co_await NextFrame{};
    }
    co_await NextFrame{};
    Global::UIManager()->KeepLoaded(WINDOWS_OF_PLAY);

    const GlobalConfig& tuning = Global::ConfigManager()->GlobalConfig();
    // Only the exact value 1 turns the check on. With it off, SyncSystem ignores any server time
    // and CheckTime passes.
    SyncSystem::SetOpenServerCheck(tuning.GetIntValue(GlobalRow::CHECK_SERVER_TIME) == 1);
    WarmUpEffects();
    LinkScene();

    // The action has to be set first, because SyncServerTime calls it at once, inside the call.
    // The save is therefore read before the next line, and the loop there normally ends without
    // waiting a frame.
    _checkServerTimeAction = &GlobalRoot::OnLaunchSyncServerTimeFinished;
    SyncServerTime();
    while (!_isAllInited) co_await NextFrame{};
    // Comes after the save has been read, since it changes the loaded player data.
    if (Setting::Config().zizivuvRecord) OpenEverythingForRecording();
    // From now on a time step means a return of focus. No frame passes between the end of the loop
    // above and this line, so OnFocus cannot slip in with the launch action still set.
    _checkServerTimeAction = &GlobalRoot::OnFocusSyncServerTimeFinished;
    Util::InitGreyMaterial(ResourceManager::GetShader(DefineShaderName::UI_GREY));

    // Needs _isFirst, which is known only once the save has been looked for. The callback just
    // sets a flag, so it may come inside this call or many frames later.
    Global::ABTestManager()->InitABTest(!_isFirst, Bind(this, [this] { _isABTestFinished = true; }));
    while (!_isABTestFinished) co_await NextFrame{};

    BattleData::Load(KnownRow::ARENA_TUNING);
    Global::GameDataManager()->FinishLogin();
    // Has to follow the A/B test, whose mark it hands to the SDKs.
    InitSdks();
}

// Asks the managers in list order and stops at the first that is not ready. An empty list would
// count as ready.
bool GlobalRoot::AreManagersReady() const {
    return std::ranges::all_of(_managers, &IManager::IsInitialized, &NamedManager::manager);
}

void GlobalRoot::LogUnreadyManagers() const {
    for (const NamedManager& entry : _managers) {
        if (!entry.manager->IsInitialized()) LogError("Start-up is still waiting for {}", entry.name);
    }
}

// Reads the save, once. A load that returns false marks this as a first launch. _isAllInited is
// set only after the load, since OnFocus and SyncServerTime take it to mean that there is player
// data to work with.
void GlobalRoot::OnLaunchSyncServerTimeFinished() {
    if (_isAllInited) return;
    _isFirst = !Global::GameDataManager()->Load();
    _isAllInited = true;
    // SyncServerTime left the gate shut, because _isAllInited was still false when it ran.
    Global::StartUp().IsCheckTimeFinished = true;
}

// Gathers what the SDKs need from the tables and the A/B test: the row of this build's channel,
// the full-screen ad value and the test mark. OnSdksReady continues the start-up when they report
// back.
void GlobalRoot::InitSdks() {
    const ConfigManager& tables = *Global::ConfigManager();
    Global::SDKManager()->InitSdks(tables.ChannelConfig().GetItem(Setting::Config().channelId),
                                   tables.GlobalConfig().GetFloatValue(GlobalRow::FULL_SCREEN_AD_CD),
                                   Global::ABTestManager()->TestMark(), Bind(this, &GlobalRoot::OnSdksReady));
}

void GlobalRoot::OnSdksReady() {
    sdk::SDKManager& services = *Global::SDKManager();
    // Registration goes first, so that a new player's register event is sent before the login
    // event.
    if (_isFirst) {
        Global::Register();
        services.SendEvent(DefineAnalysisEventId::GAME_REGISTER);
    }
    Global::CheckSevenDayReward();
    services.SendEvent(DefineAnalysisEventId::GAME_LOGIN);
    services.SendEvent(DefineAnalysisEventId::GAME_UID, Global::DeviceManager()->DeviceIdfa());
    services.Login();
    Global::UIManager()->SendEvent(EUIOption::Show, DefineUIName::UI_GAME_NOTICE);
    Global::SceneManager()->LoadScene(DefineSceneName::GAME_MAIN, Bind(this, &GlobalRoot::OnMainSceneLoaded), {}, {});
}

// Ends the start-up once the main scene is in. The battle is chosen before the start window is
// asked for, and the flag that the main scene has been reached is raised last.
void GlobalRoot::OnMainSceneLoaded() {
    Global::InitCurSelectedBattle();
    // "first" goes by matches and not by the save: a player who returns with a match count of 0
    // still gets true, although _isFirst is false.
    Global::UIManager()->SendEvent(EUIOption::Show, DefineUIName::UI_GAME_START,
                                   UIParam::Require("first", Global::GameDataManager()->MatchCount() <= 0));
    Global::StartUp().IsMainSceneReached = true;
}

}  // namespace game
