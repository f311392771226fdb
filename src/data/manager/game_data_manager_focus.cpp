/*
 * Brings the game up to date when the app regains focus and schedules push messages when it loses
 * it. OnAppFocus drives both ways: on return it clears the messages, resumes, lets CatchUp run the
 * timers over the time away and then syncs; on leaving it syncs and sends what Notifications
 * lists. PauseGame and ResumeGame switch the engine's time scale between 0 and 1 and apply the
 * volumes again.
 */
#include <algorithm>
#include <cmath>

#include "config/constants/define_ui_name.h"
#include "core/game_text.h"
#include "core/global.h"
#include "data/info/game_data_info.h"
#include "data/local_notification.h"
#include "data/manager/game_data_manager.h"
#include "data/neighbours.h"
#include "engine/scene/time.h"
#include "framework/audio/audio_manager.h"
#include "framework/util.h"

namespace game {

using namespace data;
using framework::DateTime;
using framework::Util;

namespace {

// A longer absence makes the return a new visit.
constexpr float VISIT_GAP_SECONDS = 600;

struct Topic {
    int group;
    GameText title;
    GameText message;
};

constexpr Topic FORGE_DONE{1, {150023, "锻造完成"}, {140001, "新武器出炉啦，快来试试手感！"}};
// This topic and STAMINA_FULL share group 2, while the others have a group to themselves.
constexpr Topic EARNINGS_FULL{2, {150024, "金币堆满了"}, {140002, "伙伴们替你攒了一大堆金币，快来领取吧！"}};
constexpr Topic STAMINA_FULL{2, {200004, "体力已回满"}, {200005, "小队休整完毕，就等你下令出发！"}};
constexpr Topic SIGN_IN_WAITS{3, {140162, "今天还没签到"}, {140163, "今天的签到奖励还在等你，别错过哦！"}};
constexpr Topic EVENING_CALL{4, {140164, "竞技场开打啦"}, {140165, "对手们已经磨好了刀，睡前来一局吧！"}};

constexpr int QUARTER_PAST = 15;
constexpr int LUNCH_HOUR = 12;
constexpr int SUPPER_HOUR = 18;
constexpr int EVENING_HOUR = 21;

LocalNotification At(DateTime time, const Topic& topic) {
    return {topic.group, topic.title.Get(), topic.message.Get(), time};
}

// The step under way counts as a single point, however many a step gives.
double SecondsToFullStamina(const GameDataInfo& info) {
    // The cast makes the division below a floating-point one, so that ceil sees the fraction. With
    // a maximum of 10, a stamina of 7 and one point per step, 2 points remain after the step under
    // way, which gives its remaining time plus two full cooldowns.
    const double missingAfterIt = static_cast<double>(info.v9_maxStamina) - info.v9_stamina - 1;
    const double furtherSteps = std::ceil(missingAfterIt / info.v9_staminaRecoverCount);
    return info.v9_lastRecoverStaminaTime + furtherSteps * info.v9_staminaRecoverCD;
}

}  // namespace

void GameDataManager::OnAppFocus(bool focus, float) {
    if (!_dataInfo) return;
    if (focus) {
        ClearNotify();
        ResumeGame();
        HideWindow(DefineUIName::UI_CONNECTING);
        // Runs before the sync, so that the data synced already holds the progress made while
        // away.
        CatchUp();
        _dataInfo->SyncGameData();
    } else if (!Global::StartUp().IsUIConnectingShowing) {
        _dataInfo->SyncGameData();
        for (const LocalNotification& notification : Notifications()) SendPush(notification);
    }
}

void GameDataManager::CatchUp() {
    // A clock that went backwards would give a negative absence; it counts as none.
    const auto away = static_cast<float>(std::max<int64_t>(_dataInfo->SecondsAway(), 0));
    CalculateForgeBuffRemainTime(away);
    CalculateMergeBuffRemainTime(away);
    CalculateOfflineGoldOutput(away);
    CaculateStaminaRecoverTime(away);
    _lazyCount = 0;
    if (away > VISIT_GAP_SECONDS) ReportNewVisit();
}

std::vector<LocalNotification> GameDataManager::Notifications() const {
    if (!_dataInfo) return {};
    const GameDataInfo& info = *_dataInfo;
    const DateTime now = Util::TimeStampToDateTime(Global::ServerTime());
    // This may lie in the past; what then happens is up to the push service.
    const auto todayAt = [&](int hour) { return DateTime(now.Year(), now.Month(), now.Day(), hour, QUARTER_PAST); };

    std::vector<LocalNotification> due;
    if (info.v3_forgeRemainTime > 0) {
        // The remaining time is an amount of work, so it is divided by the rate to get seconds:
        // 600 at a rate of 2 takes 300. Only the base rate is used, leaving running buffs out, and
        // `_forgePushMinTime` is the shortest delay.
        const float seconds = std::max(info.v3_forgeRemainTime / info.BaseForgeRate(), _forgePushMinTime);
        due.push_back(At(now.AddSeconds(seconds), FORGE_DONE));
    }
    due.push_back(At(todayAt(LUNCH_HOUR), EARNINGS_FULL));
    if (info.RecoversStamina() && info.v9_stamina < info.v9_maxStamina) {
        due.push_back(At(now.AddSeconds(SecondsToFullStamina(info)), STAMINA_FULL));
    }
    // The reminder is listed only while a reward is still due, so claiming it before leaving keeps
    // the message out.
    if (CheckSevendayReward()) due.push_back(At(todayAt(SUPPER_HOUR), SIGN_IN_WAITS));
    due.push_back(At(todayAt(EVENING_HOUR), EVENING_CALL));
    return due;
}

void GameDataManager::PauseGame() {
    if (_dataInfo) {
        // The data changes its own state first, and the volumes are read and applied after that.
        _dataInfo->PauseGame();
        ApplyVolumes();
    }
    // Stands outside the check, so that time stops even when no data is attached.
    engine::Time::SetScale(0);
}

void GameDataManager::ResumeGame() {
    if (_dataInfo) {
        _dataInfo->ResumeGame();
        ApplyVolumes();
    }
    engine::Time::SetScale(1);
}

void GameDataManager::ApplyVolumes() const {
    if (const auto audio = Global::AudioManager()) {
        audio->SetBGMusicVolume(MusicVolume());
        audio->SetAudioVolume(AudioVolume());
    }
}

}  // namespace game
