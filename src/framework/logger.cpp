/*
 * The on/off switch lives in an engine service, and text goes on to the engine's log at the
 * matching level.
 */
#include "framework/logger.h"

#include "engine/base/log.h"
#include "engine/base/log_mute.h"
#include "engine/scene/engine.h"

namespace framework {

using namespace engine;

namespace {

struct LoggerState : Service {
    ~LoggerState() override { SetLogMuted(false); }

    bool isEnable = false;
};

}  // namespace

void CLogger::SetEnable(bool enable) {
    Use<LoggerState>().isEnable = enable;
    SetLogMuted(!enable);
}

bool CLogger::IsEnabled() {
    // Before the first SetEnable there may be no state, which counts as off.
    const auto* state = FindService<LoggerState>();
    return state && state->isEnable;
}

// Max matches no branch and writes nothing.
void CLogger::Write(ELoggerLevel level, std::string_view text) {
    if (level == ELoggerLevel::Log) engine::Log(LogLevel::Info, text);
    if (level == ELoggerLevel::Warning) engine::Log(LogLevel::Warning, text);
    if (level == ELoggerLevel::Error) engine::Log(LogLevel::Error, text);
}

}  // namespace framework
