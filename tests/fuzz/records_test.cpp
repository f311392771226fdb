/*
 * Feeds damaged save records and damaged gold amounts to the code that reads them, by way of
 * fuzz::Survive. The fixture plays a little, saves, and takes the records back out of the
 * preferences as plain bytes to serve as seeds. One test hands those bytes straight to the record
 * layouts; another stores them again and runs the whole load and some play on top. A false result
 * is a refusal, which is fine for a damaged input but not for a seed, and an exception that
 * reaches Survive fails the test.
 */
#include <map>

#include "config/all_tables.h"
#include "config/config_manager.h"
#include "core/global.h"
#include "core/managers.h"
#include "data/info/game_data_info.h"
#include "data/records/record_reader.h"
#include "data/records/records.h"
#include "engine/base/strings.h"
#include "engine/net/crypto.h"
#include "engine/storage/preferences.h"
#include "framework/util.h"
#include "fuzz/mutator.h"
#include "support/fixtures/game_data_test.h"

namespace game {
namespace {

using namespace engine;
using framework::Util;
using super_calculator::BigNumber;

class RecordsFuzz : public test::GameDataTest {
protected:
    static Preferences& Store() { return Use<Preferences>(); }

    // Takes off the Base64 first and Util::D1 second, the reverse of the order in StoreBytes. Both
    // pass the store's device id, so bytes written under one id have to be read under the same
    // one.
    static Bytes StoredBytes(std::string_view key) {
        Bytes bytes = FromBase64(Store().GetString(key));
        Util::D1(bytes, static_cast<int>(bytes.size()), AsBytes(Store().DeviceId()));
        return bytes;
    }

    static void StoreBytes(std::string_view key, Bytes bytes) {
        Util::E1(bytes, static_cast<int>(bytes.size()), AsBytes(Store().DeviceId()));
        Store().SetString(key, ToBase64(bytes));
    }

    // A profile with something in every record, saved; the unscrambled bytes of each record, in the order of KEYS.
    std::vector<Bytes> PlayedRecords() {
        Launch();
        GameDataManager& data = Data();
        for (int owned = data.TotalOwnedRoles(); owned < 4; ++owned) data.GM_UnlockSkin();
        // Thirty digits, far more than a 64-bit integer holds.
        data.ModifyGold(BigNumber("123456789012345678901234567890"), GoldSource::Default, true);
        data.ModifyStar(12, StarSource::Game);
        data.ModifyUserName("苔须 Mossbeard");
        data.AddMatchTime(40, true);
        data.SetBuyRoleClicked(true);
        data.AddStoredRole(3);
        data.IncreaseShowMergeEggTime();
        data.SetEnableFollowJoystick(true);
        data.AddActivitySkin(61);
        data.GetSevenDayReward();
        data.ModifyAchievementData(3, true, 4);
        data.AddChapterMonsterInfo(1001, 20, 21);
        data.SaveCompleteChapter(1002, 2);
        data.SetSlashAdsABTest(EABTest::TestD);
        // Has to come before the loop below, since StoredBytes reads the preferences and not the
        // manager.
        data.SyncGameData();
        std::vector<Bytes> records;
        for (std::string_view key : GameDataInfo::KEYS) records.push_back(StoredBytes(key));
        return records;
    }

    // Loads again without restarting the engine, which is quick enough to do thousands of times.
    static bool LoadAgain() {
        // Fetched first, because the node is reached through the manager that the next line
        // destroys.
        Node& node = Data().GetNode();
        Data().Destroy();
        Use<Managers>().gameData = &node.Add<GameDataManager>();
        return Data().Load();
    }

    // What a player does first, which touches most of what a load has filled in.
    static void PlayALittle() {
        GameDataManager& data = Data();
        // The ids come from the loaded data, so a damaged id that was let through without a row in
        // the tables fails here.
        EXPECT_TRUE(Global::ConfigManager()->PlayerConfig().GetItem(data.CurSkinId()));
        EXPECT_TRUE(Global::ConfigManager()->WeaponConfig().GetItem(data.CurWeaponId()));
        data.GetBattlePlayerDatas();
        data.GetGoldEggOutput();
        data.AddMatchTime(10, true);
        data.ModifyRobotId(true, 2);
        data.ModifyGold(BigNumber(5), GoldSource::Default, true);
        data.OnAppFocus(false, 0);
        data.OnAppFocus(true, 0);
        Engine::Current().Tick();
    }
};

// Only FormatError counts as a refusal; any other exception passes through to Survive and fails
// the test.
template <class Record>
bool ReadRecord(ByteView bytes) {
    RecordReader reader(bytes);
    Record record;
    try {
        Record::Layout(reader, record);
    } catch (const FormatError&) {
        return false;
    }
    return true;
}

TEST_F(RecordsFuzz, EachRecordReadsAnyBytesOrRefusesThem) {
    const std::vector<Bytes> records = PlayedRecords();
    // In the order of GameDataInfo::KEYS, as the loop below pairs reader i with record i. A pair
    // out of place would hand a layout the seed of another record.
    const std::pair<std::string_view, fuzz::Reader> readers[] = {
        {"record_v3", ReadRecord<RecordV3>},   {"record_v4", ReadRecord<RecordV4>},
        {"record_v5", ReadRecord<RecordV5>},   {"record_v6", ReadRecord<RecordV6>},
        {"record_v7", ReadRecord<RecordV7>},   {"record_v8", ReadRecord<RecordV8>},
        {"record_v9", ReadRecord<RecordV9>},   {"record_v10", ReadRecord<RecordV10>},
        {"record_v11", ReadRecord<RecordV11>},
    };
    for (size_t i = 0; i < std::size(readers); ++i) fuzz::Survive(readers[i].first, {records[i]}, readers[i].second);
}

// An amount of gold is stored as text, and shown, added to and multiplied as it is read.
TEST_F(RecordsFuzz, AnAmountOfAnySizeReadsAndShows) {
    // The 700 nines are beyond the range of a double, and "-0.0005" has a sign and leading zeros
    // to keep.
    const std::vector<Bytes> seeds = {{'1', '2', '3', '4', '5', '6', '7', '8', '9', '0', '1', '2', '3', '4', '5', '6'},
                                      {'-', '0', '.', '0', '0', '0', '5'},
                                      Bytes(1, '9'),
                                      Bytes(700, '9'),
                                      {'1', '2', '.', '3', '4', '0', '0', '9', '9', '9', '9', '9'}};
    fuzz::Survive("amount", seeds,
                  [](ByteView input) {
                      const BigNumber amount(AsText(input));
                      for (const bool chinese : {false, true}) {
                          // The flag is static and outlasts the call, so it is put back to false
                          // after both forms have been shown.
                          BigNumber::SetIsChinese(chinese);
                          amount.ShowString(2);
                          amount.Per();
                      }
                      BigNumber::SetIsChinese(false);
                      EXPECT_EQ(BigNumber(amount.ToString()), amount);
                      const BigNumber sum = amount + amount;
                      EXPECT_EQ(sum - amount, amount);
                      (void)(amount * BigNumber("1.5"));
                      (void)BigNumber::Division(sum, BigNumber(3), 2);
                      // A zero is accepted only if the text has nothing but signs, dots and zeros:
                      // "-0.00" counts as read, while a zero that came from "x" counts as refused.
                      return !amount.IsZero() || AsText(input).find_first_not_of("-+0.") == std::string_view::npos;
                  },
                  {"0", "9", ".", "-", "+", "e5", " ", "99999999999999999999", "\xe4\xb8\x87"});
}

// The whole load from the preferences: one record damaged, the others as they were saved. An input is the index of
// the record in its first byte and the record's bytes after that.
TEST_F(RecordsFuzz, TheGameLoadsAndPlaysWhateverARecordHolds) {
    const std::vector<Bytes> records = PlayedRecords();
    std::map<std::string, std::string> saved;
    std::vector<Bytes> seeds;
    for (size_t i = 0; i < records.size(); ++i) {
        const std::string_view key = GameDataInfo::KEYS[i];
        // Kept as the stored text, to be put back unchanged each round. The seeds hold the
        // unscrambled bytes instead, so that a change lands in a field of the record.
        saved.emplace(key, Store().GetString(key));
        seeds.push_back({static_cast<uint8_t>(i)});
        seeds.back().insert(seeds.back().end(), records[i].begin(), records[i].end());
    }

    fuzz::Survive("load", seeds, [&](ByteView input) {
        // Also clears what the last round left behind; an old ".damaged-1" entry would make this
        // round look refused.
        Store().DeleteAll();
        for (const auto& [key, text] : saved) Store().SetString(key, text);
        // Cuts can leave no index byte to read. This case stores text that fails as Base64, which
        // StoreBytes never writes.
        if (input.empty()) {
            Store().SetString(GameDataInfo::V3_KEY, "not Base64!");
        } else {
            // A mutation can turn the index into any byte, so it is wrapped: with nine keys, 255
            // would pick key 3. An input of one byte stores an empty record.
            const std::string_view key = GameDataInfo::KEYS[input[0] % GameDataInfo::KEYS.size()];
            StoreBytes(key, Bytes(input.begin() + 1, input.end()));
        }
        const bool haveData = LoadAgain();
        // Played even when the load reports no data, as the game has to stay usable then too.
        PlayALittle();
        bool setAside = false;
        for (std::string_view key : GameDataInfo::KEYS) setAside |= Store().Has(std::string(key) + ".damaged-1");
        // An intact seed must load with nothing set aside, so a record put under ".damaged-1"
        // counts as a refusal even if the load succeeded.
        return haveData && !setAside;
    });
}

}  // namespace
}  // namespace game
