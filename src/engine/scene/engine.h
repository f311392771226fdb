#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/base/objects/object.h"
#include "engine/base/system/clock.h"

namespace engine {

// The points in a tick at which services run, in order. Start hooks, updates and routines come between Input and
// Tweens; late updates before Layout; end-of-frame routines and destruction before Commit.
enum class Phase { Input, Tweens, Navigation, Animation, Physics, Particles, Layout, Commit };

// State of which there is one for each run of the engine. It is made on first use (see Use) and destroyed after the
// last node, newest first. This takes the place of mutable statics, in the engine and in the game.
class Service : public Object {
private:
    friend class Engine;

    virtual void Step(Phase) {}
    // Comes after every component has heard of the change.
    virtual void OnFocus(bool) {}
};

// The game cannot run, for a reason that the message explains to the player.
class StartError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Everything that the engine knows about the outside. The same settings and input replay exactly.
struct EngineSettings {
    // Where the game may write.
    std::string dataFolder;
    // Where the packed bundles are.
    std::string contentFolder;
    std::shared_ptr<const Clock> clock = std::make_shared<ManualClock>();
    uint64_t seed = 0;
    // Such as "en_GB" or "zh_CN".
    std::string locale = "en";
    // The screen that the game sees: always 1080 wide, whatever the window's pixels.
    int screenWidth = 1080;
    int screenHeight = 1920;
    // 0 when unknown.
    int processorMegahertz = 0;
};

// One run of the game: it owns the services, the scene among them, and advances them one fixed tick at a time. It
// opens no window; whoever owns it calls Tick and draws. There is at most one at a time.
class Engine {
public:
    explicit Engine(EngineSettings settings);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static bool Exists() { return _current != nullptr; }

    const EngineSettings& Settings() const { return _settings; }

    void Tick();

    // Tells components, then services. Repeating the present state does nothing.
    void SetFocus(bool focus);
    bool HasFocus() const { return _hasFocus; }

    // Asks the owner to deliver a loss of focus and stop.
    void Quit() { _wantsToQuit = true; }
    bool WantsToQuit() const { return _wantsToQuit; }
    // True while the last nodes and the services are being destroyed.
    bool IsShuttingDown() const { return _isShuttingDown; }

    template <class T>
    T& Use() {
        if (Service* service = FindService(&SERVICE_KEY<T>)) return static_cast<T&>(*service);
        return static_cast<T&>(AddService(&SERVICE_KEY<T>, std::unique_ptr<Service>(new T())));
    }

    // The service if it has been made and not yet destroyed. This is the call for destructors.
    template <class T>
    T* Find() const {
        return static_cast<T*>(FindService(&SERVICE_KEY<T>));
    }

private:
    struct ServiceEntry {
        const void* key;
        std::unique_ptr<Service> service;
    };

    // Only its address matters.
    template <class T>
    static inline char SERVICE_KEY = 0;

    Service* FindService(const void* key) const;
    Service& AddService(const void* key, std::unique_ptr<Service> service);
    void Step(Phase phase);
    void NoticeSleep();
    void DeliverFocus(bool focus);

    static Engine* _current;

    EngineSettings _settings;
    std::vector<ServiceEntry> _services;
    bool _hasFocus = true;
    bool _wantsToQuit = false;
    bool _isShuttingDown = false;
};

template <class T>
T& Use() {
    return Engine::Current().Use<T>();
}

template <class T>
T* FindService() {
    return Engine::Exists() ? Engine::Current().Find<T>() : nullptr;
}

}  // namespace engine
