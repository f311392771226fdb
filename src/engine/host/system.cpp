/*
 * Gets facts from the operating system through environment variables, SDL and the files under
 * /sys, and carries out the game's wishes for a browser and a lit display. The functions stand
 * alone except for the last two, which share a flag: CatchStopSignals lets a signal set it, and
 * HasStopSignalCome reads it. Nothing clears the flag again.
 */
#include "engine/host/system.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <cstdlib>
#include <fstream>

#include "engine/base/log.h"
#include "engine/base/system/files.h"
#include "engine/scene/engine.h"

namespace engine {
namespace {

// A signal handler can reach nothing but a global.
std::atomic<bool> stopSignalHasCome = false;

// An unset variable and an empty one look the same to the callers.
std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

}  // namespace

std::string UserDataFolder(std::string_view program) {
    // The standard says to ignore a relative path.
    const std::string dataHome = Environment("XDG_DATA_HOME");
    // An unset variable gives empty text, which fails this test too and leads on to HOME.
    if (dataHome.starts_with('/')) return JoinPath(dataHome, program);
    const std::string home = Environment("HOME");
    if (home.empty()) throw StartError("The game has nowhere to save: neither XDG_DATA_HOME nor HOME is set.");
    return JoinPath(JoinPath(home, ".local/share"), program);
}

std::string SystemLocale() {
    // These override LANG, and SDL does not read them.
    for (const char* name : {"LC_ALL", "LC_MESSAGES"}) {
        const std::string value = Environment(name);
        // Cuts off encoding and variant: "en_GB.UTF-8" gives "en_GB". With neither sign present
        // the whole text is kept.
        if (!value.empty()) return value.substr(0, value.find_first_of(".@"));
    }
    // SDL lists the locales by preference, so the first is used. The list may be null, and it is
    // the caller's to free.
    SDL_Locale* preferred = SDL_GetPreferredLocales();
    std::string locale = preferred && preferred->language ? preferred->language : "en";
    if (preferred && preferred->country) locale += fmt::format("_{}", preferred->country);
    SDL_free(preferred);
    return locale;
}

int MeasureProcessorMegahertz() {
    int fastest = 0;
    for (int core = 0; core < SDL_GetCPUCount(); ++core) {
        int kilohertz = 0;
        // A file that cannot be opened leaves the 0 in place, so that core does not count. The
        // file is in kilohertz: 3600000 becomes 3600 below.
        std::ifstream(fmt::format("/sys/devices/system/cpu/cpu{}/cpufreq/cpuinfo_max_freq", core)) >> kilohertz;
        fastest = std::max(fastest, kilohertz / 1000);
    }
    return fastest;
}

void LaunchBrowser(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) LogWarning("No browser could be opened for {}: {}", url, SDL_GetError());
}

void KeepDisplayAwake(bool keep) {
    keep ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

void CatchStopSignals() {
    for (const int stop : {SIGINT, SIGTERM, SIGHUP}) {
        struct sigaction action = {};
        // Storing to an atomic flag is among the few things a handler may do. The saving is left
        // to the main loop, which checks the flag before each pass.
        action.sa_handler = [](int) { stopSignalHasCome = true; };
        // System calls that a signal interrupts are resumed where possible instead of failing.
        action.sa_flags = SA_RESTART;
        sigaction(stop, &action, nullptr);
    }
    // A log that nobody reads any more must not end the game before it has saved.
    std::signal(SIGPIPE, SIG_IGN);
}

bool HasStopSignalCome() {
    return stopSignalHasCome;
}

}  // namespace engine
