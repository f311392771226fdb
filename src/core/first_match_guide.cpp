/*
 * Compares the stored guide step with `from`, and only on an exact match advances it and reports
 * `to` to analytics.
 */
#include "core/first_match_guide.h"

#include "config/constants/define_analysis_event_id.h"
#include "core/global.h"
#include "data/manager/game_data_manager.h"
#include "platform/sdk_manager.h"

namespace game {

void AdvanceFirstMatchGuide(sdk::GuideStep from, sdk::GuideStep to) {
    GameDataManager& data = *Global::GameDataManager();
    if (data.GuideStep() != static_cast<int>(from)) return;
    // Passes the distance between the steps, not the target: from 3 to 5 gives 2.
    data.FinishGuide(static_cast<int>(to) - static_cast<int>(from));
    Global::SDKManager()->SendEvent(DefineAnalysisEventId::GAME_LOST, {{"step", NameOf(to)}});
}

}  // namespace game
