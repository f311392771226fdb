#pragma once

#include <string>
#include <string_view>

#include "engine/base/objects/event.h"
#include "engine/scene/engine.h"

namespace engine {

// The game tells Chinese from the rest and nothing more, so every other language reads as English.
enum class SystemLanguage { Chinese = 6, English = 10, ChineseSimplified = 40, ChineseTraditional = 41 };

// What the game asks of the system that it runs on. The wishes are only kept here; the main loop carries them out, so
// under the driver and in tests nothing happens outside the process.
class Application : public Service {
public:
    static SystemLanguage Language();
    static bool IsChinese() { return Language() != SystemLanguage::English; }
    // A processor of unknown speed counts as a fast one.
    static int ProcessorMegahertz();

    // Shows an http or https address in the browser. Anything else is refused.
    static bool OpenUrl(std::string_view url);

    // Whether the game plays on while its window is behind another.
    static bool RunsInBackground() { return Use<Application>()._runsInBackground; }
    static void SetRunInBackground(bool run) { Use<Application>()._runsInBackground = run; }
    // Whether the display is kept from dimming.
    static bool KeepsAwake() { return Use<Application>()._keepsAwake; }
    static void SetKeepAwake(bool keep) { Use<Application>()._keepsAwake = keep; }

    // Ends the game after this tick, with a loss of focus so that it saves.
    static void Quit() { Engine::Current().Quit(); }

    Event<const std::string&> onOpenUrl;

private:
    bool _runsInBackground = true;
    bool _keepsAwake = false;
};

}  // namespace engine
