#include "core/global.h"

#include "framework/date_time.h"
#include "framework/util.h"

namespace game {

int64_t Global::ServerTime() {
    return framework::Util::CaculateTimeStamp(framework::DateTime::Now());
}

void Global::Quit() {
    engine::Engine::Current().Quit();
}

}  // namespace game
