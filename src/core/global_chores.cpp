/*
 * Joins tables, save data and windows for jobs that need several managers at once: registering a
 * player, restoring sign-in rewards, finding the chosen arena and picking the next window. The
 * managers are used without a null test, so start-up must have made the ones a function needs
 * before it is called.
 */
#include "arena/match/match_manager.h"
#include "config/arena/scene_unlock_config.h"
#include "config/config_manager.h"
#include "config/constants/define_ui_name.h"
#include "config/features/sevenday_config.h"
#include "config/general/channel_config.h"
#include "config/known_row.h"
#include "core/global.h"
#include "data/manager/game_data_manager.h"
#include "framework/settings/setting.h"
#include "framework/windows/ui_manager.h"
#include "platform/sdk_manager.h"

namespace game {

using namespace framework;

namespace {

constexpr int REPLAYED_SIGN_IN_DAYS = 4;

}  // namespace

void Global::Register() {
    // A channel that has no row still registers, with an empty mark.
    const ChannelConfigItem* channel = ConfigManager()->ChannelConfig().GetItem(Setting::Config().channelId);
    SDKManager()->RegisterUserInfo(GameDataManager()->UserId(), GameDataManager()->UserCreateTime(),
                                   channel ? channel->channelMark : "", "", GameVersion());
}

void Global::CheckSevenDayReward() {
    for (int index = 0; index < REPLAYED_SIGN_IN_DAYS; ++index) {
        // The count is compared with an index from 0: a count of 2 restores indices 0 and 1, and a
        // count of 7 stops at index 3.
        if (GameDataManager()->SevenDaySignCount() > index) UnlockSevenDayRewrad(index);
    }
}

void Global::UnlockSevenDayRewrad(int index) {
    const SevendayConfigItem* day = ConfigManager()->SevendayConfig().GetItemByIndex(index);
    // The first reward entry must hold a type and then an id. A missing row or a shorter entry
    // grants nothing, and later entries are not read.
    if (!day || day->reward.empty() || day->reward.front().size() < 2) return;
    const auto type = static_cast<ESevenDayRewardType>(day->reward.front()[0]);
    const int id = day->reward.front()[1];
    if (type == ESevenDayRewardType::Weapon) GameDataManager()->AddActivityWeapon(id);
    if (type == ESevenDayRewardType::Skin) GameDataManager()->AddActivitySkin(id);
}

int Global::CurSelectedSceneId() {
    const auto* card = ConfigManager()->SceneUnlockConfig().GetItem(GameDataManager()->CurSelectSceneIndex());
    // A chosen index without a row gives the fallback arena, so callers need not handle a missing
    // one.
    return card ? card->sceneId : KnownRow::FALLBACK_ARENA_SCENE;
}

void Global::InitCurSelectedBattle() {
    MatchManager()->InitMatch(CurSelectedSceneId(), GameDataManager()->GetUnlockBoxes());
}

void Global::CheckGachaState(std::string_view endView, OptionalParam param) {
    if (GameDataManager()->CanShowGacha(endView)) {
        // The gacha is shown without `param`, which is dropped on this path.
        UIManager()->SendEvent(EUIOption::Show, DefineUIName::UI_GAME_GACHA);
    } else {
        UIManager()->SendEvent(EUIOption::Show, DefineUIName::UI_GAME_START, std::move(param));
    }
}

}  // namespace game
