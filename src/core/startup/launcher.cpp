/*
 * Prepares the process and then hands over to GlobalRoot. Awake loads the settings first, because
 * the frame rate, the log and the developer tools are all set up from them or after them.
 * GlobalRoot comes last, because its own Awake starts the boot routine.
 */
#include "core/startup/launcher.h"

#include "config/constants/define_constant.h"
#include "config/locallization_system.h"
#include "core/developer/debug_tools.h"
#include "core/startup/global_root.h"
#include "engine/host/application.h"
#include "engine/scene/time.h"
#include "framework/logger.h"
#include "framework/resource/resource_manager.h"
#include "framework/settings/setting.h"
#include "framework/threads/loom.h"
#include "framework/threads/main_thread_dispatcher.h"
#include "framework/widgets/fps_gui.h"

namespace game {

using namespace engine;
using namespace framework;

namespace {

// The limit itself counts as fast: 1800 gets the high frame rate, 1799 the low one.
constexpr int FAST_PROCESSOR_MEGAHERTZ = 1800;
constexpr std::string_view CONSOLE_PATH = "data/prefabs/ingame_debug_console.prefab";

}  // namespace

void Launcher::Awake() {
    InitGameSetting();
    // Other threads post to these two, and cannot make them.
    Loom::Initialize();
    MainThreadDispatcher::CheckInstance();
    AddDeveloperTools();
    GetNode().SurviveSceneLoads();
    GetNode().GetOrAdd<GlobalRoot>();
}

void Launcher::InitGameSetting() {
    Setting::LoadConfig();
    LocallizationSystem::Initialize();
    const SettingConfig& config = Setting::Config();
    // Either switch turns the log on, so a build with only the console enabled still logs.
    CLogger::SetEnable(config.enableLog || config.enableConsole);

    const int frameRate = Application::ProcessorMegahertz() >= FAST_PROCESSOR_MEGAHERTZ
                              ? DefineConstant::HIGH_FREQUENCY_FRAME_RATE
                              : DefineConstant::LOW_FREQUENCY_FRAME_RATE;
    Time::SetFrameRate(frameRate);
    // Kept in step with the frame rate: a rate of 60 would give about 0.0167 seconds.
    DefineConstant::SetFrameInterval(1.0f / static_cast<float>(frameRate));

    Application::SetRunInBackground(config.runInBackground);
    Application::SetKeepAwake(true);
}

void Launcher::AddDeveloperTools() {
    const SettingConfig& config = Setting::Config();
    if (config.enableConsole) {
        // Loads in the background, so Awake does not wait and the console appears some time later.
        resource::ResourceManager::Instance()->LoadAsync(
            CONSOLE_PATH, resource::BindLoad(this, [](resource::ResourceInfo& info) { info.Instantiate(); }));
    }
    if (config.enableFPS) GetNode().GetOrAdd<FPSGUI>();
    if (config.enableGM) GetNode().GetOrAdd<gm::DebugTools>();
}

}  // namespace game
