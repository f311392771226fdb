#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/scene/engine.h"

namespace game {

enum class ESyncRemoteState { None, NetNotReachable, Success, Failed, TimeError, Max };

// The clock behind Global::ServerTime. It can hold a time stamp from the publisher's time service, and then keeps the
// game's clock from running behind that. The game as shipped never asks for one, so it goes by the device's clock.
class SyncSystem : public engine::Service {
public:
    using OnSynced = std::function<void(ESyncRemoteState)>;

    // By how many seconds the device's clock may differ from the server's.
    static constexpr int CHECK_TIME_RANGE = 900;

    // Whole seconds since 1970 in local time.
    static int64_t CurrentZoneTimeStamp();
    static bool IsNetReachable();
    static bool IsOpenServerCheck() { return Get()._isOpenServerCheck; }
    static void SetOpenServerCheck(bool open) { Get()._isOpenServerCheck = open; }
    // Whether the device's clock is to be trusted. It is, as long as there is no server time to hold it against.
    static bool CheckTime();

    // Calls back once, inside this call if there is nothing to ask.
    static void SyncServerTime(OnSynced callback);
    // Moves the fetched stamp on by one tick of real time.
    static void Update();

private:
    static SyncSystem& Get() { return engine::Use<SyncSystem>(); }

    bool HasServerTime() const { return _requestSuccess && _isOpenServerCheck; }
    bool TakeReply(const std::string& content);

    // Seconds since 1970 in UTC, and the part of a second that has yet to be added.
    int64_t _remoteTimeStamp = 0;
    float _deltaTime = 0;
    bool _isStart = false;
    bool _requestSuccess = false;
    bool _isOpenServerCheck = false;
};

}  // namespace game
