#pragma once

namespace framework {

// One of the game's long-lived managers. They are started together at launch and hear of focus changes in the order
// they were made.
class IManager {
public:
    virtual ~IManager() = default;

    // True once the start, which may take several ticks, is over.
    virtual bool IsInitialized() const = 0;
    virtual void Initialize() = 0;
    virtual void UnInitialize() = 0;
    // `time` is 0 on a loss, and the seconds spent away on a gain.
    virtual void OnAppFocus(bool focus, float time) = 0;
};

}  // namespace framework
