/*
 * Keeps event counts, online time and start counts across runs. Load either resumes from the file
 * or begins anew, through virtual methods in which each store adds its own fields to the shared
 * counters. After that a user of a store checks LoadFinish, calls CheckTime, changes rawData and
 * calls Save, in that order. Load needs the derived object, so it is called after construction and
 * not from the CounterStore constructor.
 */
#include "platform/analytics/counter_store.h"

#include "engine/base/log.h"
#include "engine/base/system/files.h"
#include "engine/net/crypto.h"
#include "engine/net/json.h"
#include "engine/scene/engine.h"
#include "framework/date_time.h"
#include "platform/analytics/analysis_sdk.h"
#include "platform/analytics/record_fields.h"

namespace sdk {

using namespace engine;

namespace {

constexpr std::string_view DEVELOPER_ONLINE_TIME = "day_online_time";
constexpr std::string_view PUBLISHER_ONLINE_TIME = "dayOnlineTime";

// Pairs each key with its member, so that Resume and ToFile walk the same list and a field cannot
// be read under one key and written under another.
constexpr std::pair<std::string_view, std::optional<std::string> Registration::*> REGISTRATION_KEYS[] = {
    {"userId", &Registration::userId},
    {"registerTime", &Registration::registerTime},
    {"registerChannel", &Registration::registerChannel},
    {"registerSource", &Registration::registerSource},
    {"registerVersion", &Registration::registerVersion}};

// Far beyond what a player could do, and far enough from the end of the type that counting on cannot run over.
constexpr int64_t MOST_COUNTED = int64_t{1} << 53;

// The counts are kept as 64 bits, and written so, so they are read so too.
int64_t ReadCount(const Value& count) {
    const int64_t value = count.AsInt64();
    // Both ends are allowed: 0 and MOST_COUNTED pass, -1 does not.
    if (value < 0 || value > MOST_COUNTED) count.Fail("a count is out of range");
    return value;
}

EventCounts ReadCounts(const Value& object) {
    EventCounts counts;
    for (const auto& [eventId, count] : object.AsMap()) counts[eventId] = ReadCount(count);
    return counts;
}

Value WriteCounts(const EventCounts& counts) {
    return Value::Map(counts.begin(), counts.end());
}

std::optional<std::string> ReadText(const Value& file, std::string_view key) {
    // A missing key yields the null default, so it reads the same as a stored null.
    const Value text = file.Get(key, {});
    return text.IsNull() ? std::nullopt : std::optional(text.AsText());
}

Value ReadJsonObject(const std::string& path) {
    const std::optional<Bytes> bytes = ReadFile(path);
    // Thrown as a FormatError so that Load handles an unreadable file in the same place as a
    // malformed one.
    if (!bytes) throw FormatError("the file cannot be read");
    Value file = ParseJson(AsText(*bytes));
    if (!file.IsMap()) throw FormatError("the file holds no object");
    return file;
}

}  // namespace

CounterStore::CounterStore(std::string_view fileName)
    : _path(JoinPath(Engine::Current().Settings().dataFolder, fileName)) {}

int CounterStore::GetCurrentDay() {
    // The digits line up as year, month, day: 2024 * 10000 + 3 * 100 + 5 is 20240305.
    const auto now = framework::DateTime::Now();
    return now.Year() * 10000 + now.Month() * 100 + now.Day();
}

void CounterStore::Load() {
    // Becomes true again only once Resume or BeginAnew has run to its end. A throw halfway can
    // leave some fields filled, so the flag, not the fields, says whether the counters may be
    // used.
    _loadFinish = false;
    try {
        // Only a missing file means a first start. One that exists but fails to parse must not
        // reach BeginAnew, which may save over it.
        if (FileExists(_path)) {
            Resume(ReadJsonObject(_path));
        } else {
            BeginAnew();
        }
        _loadFinish = true;
    } catch (const FormatError& error) {
        LogError("can not load sdk data {}", error.what());
    }
}

void CounterStore::Save() const {
    // _loadFinish is not checked here, because AnalysisSdkUserData::BeginAnew saves before Load
    // sets it. Other callers have to check it themselves.
    if (!WriteFile(_path, AsBytes(ToJson(ToFile())))) LogError("can not save sdk data {}", _path);
}

void CounterStore::CheckTime() {
    const int today = GetCurrentDay();
    // Stores today and compares the old date in one step. Any difference counts as a new day, even
    // a clock set back; the life counts are kept.
    if (std::exchange(rawData.day, today) == today) return;
    rawData.dayOnlineTime = 0;
    rawData.dayLoginTimes = 0;
    rawData.dailyEventCnt.clear();
}

void CounterStore::ReadCounters(const Value& file, std::string_view onlineTimeKey) {
    rawData.lifeEventCnt = ReadCounts(file.Get("lifeEventCnt", {}));
    rawData.dailyEventCnt = ReadCounts(file.Get("dailyEventCnt", {}));
    rawData.dayOnlineTime = file.Get(onlineTimeKey, 0).AsDouble();
    rawData.dayLoginTimes = ReadCount(file.Get("dayLoginTimes", 0));
    // A file without a day gets -1, which matches no date, so the next CheckTime clears the daily
    // counters.
    rawData.day = file.Get("day", -1).AsInt();
}

// The day is left to each ToFile, since AnalysisSdkUserData writes totalLoginTimes ahead of it.
Value CounterStore::WriteCounters(std::string_view onlineTimeKey) const {
    Value file;
    file.Set("lifeEventCnt", WriteCounts(rawData.lifeEventCnt));
    file.Set("dailyEventCnt", WriteCounts(rawData.dailyEventCnt));
    file.Set(onlineTimeKey, rawData.dayOnlineTime);
    file.Set("dayLoginTimes", rawData.dayLoginTimes);
    return file;
}

void SDKData::Resume(const Value& file) {
    ReadCounters(file, DEVELOPER_ONLINE_TIME);
    // The developer's reports count the returns of a day, so its first start leaves 0.
    ++rawData.dayLoginTimes;
    // Has to follow the increment: on a new day it sets the count back to 0, while a second start
    // on the same day goes from 0 to 1.
    CheckTime();
}

void SDKData::BeginAnew() {
    rawData = {};
    rawData.day = GetCurrentDay();
}

Value SDKData::ToFile() const {
    Value file = WriteCounters(DEVELOPER_ONLINE_TIME);
    file.Set("day", rawData.day);
    return file;
}

void AnalysisSdkUserData::RegisterUserInfo(Registration user) {
    registration = std::move(user);
    // Otherwise this would write a file without an identity, which would never get one.
    if (LoadFinish()) Save();
}

void AnalysisSdkUserData::Resume(const Value& file) {
    ReadCounters(file, PUBLISHER_ONLINE_TIME);
    totalLoginTimes = ReadCount(file.Get("totalLoginTimes", 0));
    uuid = ReadText(file, "uuid").value_or("");
    uuidCreateTime = ReadText(file, "uuidCreateTime").value_or("");
    for (const auto& [key, field] : REGISTRATION_KEYS) registration.*field = ReadText(file, key);
    CountStart();
}

void AnalysisSdkUserData::BeginAnew() {
    // This puts the day back to -1, so CountStart stamps today's date and both start counts come
    // out as 1.
    rawData = {};
    totalLoginTimes = 0;
    registration = {};
    CountStart();
    uuidCreateTime = AnalysisSdk::GetISOTimeNow();
    uuid = RandomGuid();
    // Comes after the identity is made, so that the file holds it even if no event follows.
    Save();
}

void AnalysisSdkUserData::CountStart() {
    // Here the date is checked before counting, so the first start of a day gives 1 and the second
    // 2.
    CheckTime();
    ++rawData.dayLoginTimes;
    ++totalLoginTimes;
}

Value AnalysisSdkUserData::ToFile() const {
    Value file = WriteCounters(PUBLISHER_ONLINE_TIME);
    file.Set("totalLoginTimes", totalLoginTimes);
    file.Set("day", rawData.day);
    file.Set("uuid", uuid);
    file.Set("uuidCreateTime", uuidCreateTime);
    for (const auto& [key, field] : REGISTRATION_KEYS) file.Set(key, TextOrNull(registration.*field));
    return file;
}

}  // namespace sdk
