#pragma once

#include <string>

#include "engine/base/log.h"

namespace sdk {

// A vendor's service that collects crashes.
class ICrashReporter {
public:
    struct Configuration {
        std::string channel;
        std::string version;
        std::string user;
        // How long after a start the reports of the last run are held back.
        int delaySeconds = 0;
    };

    virtual ~ICrashReporter() = default;

    virtual void SetDebugMode(bool debug) = 0;
    virtual void Configure(const Configuration& configuration) = 0;
    virtual void Start(const std::string& appId) = 0;
    virtual void CatchUncaughtExceptions() = 0;
};

// Uploads nothing. It notes its set-up in the log, where the engine writes every uncaught exception already.
class LocalCrashReporter : public ICrashReporter {
public:
    void SetDebugMode(bool debug) override { engine::LogInfo("crash reports: debug mode {}", debug); }
    void Configure(const Configuration& c) override {
        engine::LogInfo("crash reports: channel {}, version {}, user {}, delay {}", c.channel, c.version, c.user,
                        c.delaySeconds);
    }
    void Start(const std::string&) override { engine::LogInfo("crash reports: started"); }
    void CatchUncaughtExceptions() override { engine::LogInfo("crash reports: uncaught exceptions go to this log"); }
};

}  // namespace sdk
