/*
 * Runs one clock that times in turn the stay of an egg and the wait for the next. ShowEgg and
 * RemoveEgg both go through Restart, which clears the stage and sets the new length. The caller
 * feeds the clock through Advance and acts when that returns true.
 */
#include "forge_merge/shared/stage_egg.h"

#include <algorithm>

#include "arena/match/match_manager.h"
#include "config/config_manager.h"
#include "config/general/global_config.h"
#include "core/entity/egg_entity.h"
#include "core/global.h"
#include "data/manager/game_data_manager.h"
#include "engine/ui/rect_transform.h"
#include "framework/util.h"
#include "framework/windows/ui_manager.h"

namespace game {

using namespace engine;
using framework::Util;

void StageEgg::Init(Node* button, float lift, int cooldownRow) {
    const GlobalConfig& tuning = Global::ConfigManager()->GlobalConfig();
    _btnEgg = button;
    _lift = lift;
    _defaultShowEggCooldown = tuning.GetFloatValue(cooldownRow);
    _watchVideoParam = tuning.GetIntValue(GlobalRow::WATCH_VIDEO_PARAM);
}

void StageEgg::Define(BuffType type, int row) {
    if (const std::optional<EggData> data = ReadEggData(row)) _buffEggs[type] = *data;
}

bool StageEgg::ShowEgg(BuffType type) {
    const auto data = _buffEggs.find(type);
    if (data == _buffEggs.end()) return false;
    // The old egg has to go before the new one is added. If adding fails, the clock still runs for
    // this egg's stay, but no egg counts as shown.
    Restart(data->second.Time);
    const EggEntity* egg = Global::MatchManager()->AddEgg(data->second.Id);
    if (!egg) return false;
    _eggType = type;
    if (_btnEgg) {
        const auto& window = *_btnEgg->Parent()->Get<RectTransform>();
        // The place is worked out within the button's parent, because it is then set as a local
        // position.
        const Vec2 place = Global::UIManager()->ConvertWorldPos2UIPos(egg->RenderPosition(), window);
        _btnEgg->SetLocalPosition({place.x, place.y + _lift, 0});
        _btnEgg->SetActive(true);
    }
    return true;
}

void StageEgg::RemoveEgg() {
    // The wait is looked up before Restart runs, which sets _eggType to None.
    if (IsShown()) Restart(GetShowEggTotalTime(_eggType));
}

float StageEgg::GetShowEggTotalTime(BuffType type) const {
    const auto data = _buffEggs.find(type);
    if (data == _buffEggs.end()) return _defaultShowEggCooldown;
    // With a limit of 10, 13 videos add 3 to the cooldown, and 8 videos add nothing.
    const int extraVideos = std::max(Global::GameDataManager()->DailyWatchVideoTime() - _watchVideoParam, 0);
    return data->second.Cooldown + static_cast<float>(extraVideos);
}

void StageEgg::Restart(float wait) {
    // The match is asked to remove an egg only if one was shown.
    if (std::exchange(_eggType, BuffType::None) != BuffType::None) Global::MatchManager()->RemoveEgg();
    Util::SetActive(_btnEgg, false);
    _showEggDelay = 0;
    _showEggTime = wait;
    _hasEnded = false;
}

bool StageEgg::Advance(float seconds) {
    if (_hasEnded) return false;
    _showEggDelay += seconds;
    _hasEnded = _showEggDelay >= _showEggTime;
    // With a length of 5 and steps of 2, the third step returns true. Later steps return false, so
    // the end is reported once.
    return _hasEnded;
}

}  // namespace game
