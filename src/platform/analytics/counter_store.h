#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/value.h"

namespace sdk {

// How often each event has come, by its id.
using EventCounts = std::map<std::string, int64_t>;

// The counters that an analytics back-end keeps from one run to the next.
struct SDKRawData {
    EventCounts lifeEventCnt;
    EventCounts dailyEventCnt;
    double dayOnlineTime = 0;
    int64_t dayLoginTimes = 0;
    // The local date that the daily counters belong to, such as 20240305.
    int day = -1;
};

// Keeps counters in a JSON file of the data folder, which is read whole at start and rewritten whole at each event. A
// file that cannot be read is left as it is, and nothing is counted for as long as this object lives.
class CounterStore {
public:
    static int GetCurrentDay();

    virtual ~CounterStore() = default;

    // Counts as one start of the game.
    void Load();
    bool LoadFinish() const { return _loadFinish; }
    // A failure is logged, and the next event tries again.
    void Save() const;
    // Starts the daily counters afresh when the date has changed.
    void CheckTime();

    SDKRawData rawData;

protected:
    explicit CounterStore(std::string_view fileName);

    // The keys that the two files begin with. They spell that of the online time differently.
    void ReadCounters(const engine::Value& file, std::string_view onlineTimeKey);
    engine::Value WriteCounters(std::string_view onlineTimeKey) const;

private:
    // Goes on from a file, or throws FormatError.
    virtual void Resume(const engine::Value& file) = 0;
    virtual void BeginAnew() = 0;
    virtual engine::Value ToFile() const = 0;

    std::string _path;
    bool _loadFinish = false;
};

// The developer's counters. Their file appears with the first event.
class SDKData : public CounterStore {
public:
    static constexpr std::string_view FILE_NAME = "SDK_DATA.txt";

    SDKData() : CounterStore(FILE_NAME) {}

private:
    void Resume(const engine::Value& file) override;
    void BeginAnew() override;
    engine::Value ToFile() const override;
};

// Where and when the player first launched the game. All of it is missing until then.
struct Registration {
    std::optional<std::string> userId;
    std::optional<std::string> registerTime;
    std::optional<std::string> registerChannel;
    std::optional<std::string> registerSource;
    std::optional<std::string> registerVersion;
};

// The publisher's counters, with the identity of this installation, which is made and saved on the first start.
class AnalysisSdkUserData : public CounterStore {
public:
    static constexpr std::string_view FILE_NAME = "Frostkoi_Analysis_Data.txt";

    AnalysisSdkUserData() : CounterStore(FILE_NAME) {}

    void RegisterUserInfo(Registration user);

    int64_t totalLoginTimes = 0;
    std::string uuid;
    std::string uuidCreateTime;
    Registration registration;

private:
    void Resume(const engine::Value& file) override;
    void BeginAnew() override;
    engine::Value ToFile() const override;
    void CountStart();
};

}  // namespace sdk
