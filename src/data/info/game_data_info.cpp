#include "data/info/game_data_info.h"

#include <algorithm>

#include "core/global.h"
#include "framework/util.h"

namespace game {

using framework::DateTime;
using framework::Util;

namespace {

// More than V3 gains between a new profile and a finished game.
constexpr size_t ROOM_TO_GROW = 2048;
// Far beyond any date, and small enough that sums of a damaged time stamp cannot overflow.
constexpr int64_t TIME_STAMP_LIMIT = int64_t{1} << 40;

}  // namespace

void GameDataInfo::SyncGameData() {
    SetOfflineTime(Global::ServerTime());
    SycLastAssignTime();
    SaveData();
}

void GameDataInfo::SaveData() {
    SaveDataV3();
    SaveDataV4();
    SaveDataV5();
    SaveDataV6();
    SaveDataV7();
    SaveDataV8();
    SaveDataV9();
    SaveDataV10();
    SaveDataV11();
}

bool GameDataInfo::HasRoomForName(std::string_view newName) const {
    RecordV3 renamed = *this;
    renamed.name = newName;
    return RecordStore::LengthOf(renamed) + ROOM_TO_GROW <= RecordStore::CAPACITY;
}

int64_t GameDataInfo::SecondsAway() const {
    return Global::ServerTime() - std::clamp(lastOfflineTime, -TIME_STAMP_LIMIT, TIME_STAMP_LIMIT);
}

void GameDataInfo::CheckLoginDate() {
    const DateTime last = Util::TimeStampToDateTime(v3_lastAssignTime);
    const DateTime now = Util::TimeStampToDateTime(Global::ServerTime());
    if (now.Date() <= last.Date()) return;
    v3_dailyWatchVideoTime = 0;
    v5_mergeEggShowCount = 0;
    v7_extraGoldCount = 0;
    v8_dailyGachaTime = 0;
}

void GameDataInfo::SycLastAssignTime() {
    CheckLoginDate();
    v3_lastAssignTime = Global::ServerTime();
}

void GameDataInfo::PauseGame() {
    // A second pause would remember the silence of the first.
    if (_isPause) return;
    RememberVolumes();
    musicVolume = audioVolume = playerVolume = 0;
    _isPause = true;
}

void GameDataInfo::ResumeGame() {
    musicVolume = lastMusicVolume;
    audioVolume = lastAudioVolume;
    playerVolume = lastPlayerVolume;
    _isPause = false;
}

void GameDataInfo::RememberVolumes() {
    lastMusicVolume = musicVolume;
    lastAudioVolume = audioVolume;
    lastPlayerVolume = playerVolume;
}

}  // namespace game
