/*
 * Replaces the balance figures with round ones while the tables load, and gives tests direct
 * access to the stored records. The constructor prepares the values and a hook, and the hook
 * applies them whenever the tables are loaded, so a change made between launches counts from the
 * next one. The record helpers go through the preferences store, which lets a test see which keys
 * a change writes or alter a record's bytes.
 */
#include "data/data_fixture.h"

#include "engine/base/strings.h"
#include "engine/net/crypto.h"
#include "framework/settings/setting.h"
#include "framework/util.h"

namespace game {

using namespace engine;
using framework::Util;
using test::EditRows;

DataTest::DataTest()
    : globals{{GlobalRow::ONLINE_OUTPUT_TIERS, "3:1_6:0.5"},
              {GlobalRow::OFFLINE_OUTPUT_TIERS_1, "100:0.5_300:0.1"},
              {GlobalRow::OFFLINE_OUTPUT_TIERS_2, "10:2"},
              {GlobalRow::OFFLINE_OUTPUT_TIERS_3, "10:3"},
              {GlobalRow::OFFLINE_OUTPUT_TIERS_4, "10:4"},
              {GlobalRow::MAX_STAMINA, "5"},
              {GlobalRow::BASE_STAMINA, "3"},
              {GlobalRow::STAMINA_RECOVER, "60_1"},
              {GlobalRow::SCENE_UNLOCK_STARS, "0_10_-1_30"},
              {GlobalRow::NEWER_SLASH_CD, "20"},
              {GlobalRow::SLASH_CD, "5"}} {
    beforeLoad = [this](ConfigManager& tables) {
        for (const std::string& name : switches) framework::Setting::Override(name, "true");
        UseRoundNumbers(tables);
    };
}

void DataTest::UseRoundNumbers(ConfigManager& tables) const {
    EditRows(tables.GlobalConfig(), [&](GlobalConfigItem& row) {
        // Rows that are not listed keep their own values.
        if (!globals.contains(row.id)) return;
        row.text = globals.at(row.id);
        // Text that is not a plain number, such as a list of tiers, counts as 0 in the numeric
        // fields.
        row.intData = ParseInt(row.text).value_or(0);
        row.floatData = ParseFloat(row.text).value_or(0);
    });
    EditRows(tables.MergeSystemConfig(), [](MergeSystemConfigItem& row) {
        row.goldOutput = std::to_string(10 * row.id);
        row.buyPrice = std::to_string(100 * row.id);
        row.buyFlatParam = 1.5f;
        row.goldOutputExtraParam = 1.25f;
    });
    EditRows(tables.RoleMergeConfig(), [](RoleMergeConfigItem& row) {
        // The first two rows get 1, and from there the limit grows with the id: 2 for row 3, 4 for
        // row 5.
        row.buyLimit = std::max(1, row.id - 1);
        row.videoGold = 2;
    });
    EditRows(tables.WeaponForgeConfig(), [](WeaponForgeConfigItem& row) {
        row.time = 1000;
        row.workerRatio = 1;
        row.tempWorkerRatio = 2;
        row.offlineOutput = "5";
    });
}

std::map<std::string, std::string> DataTest::Texts() {
    std::map<std::string, std::string> texts;
    for (std::string_view key : GameDataInfo::KEYS) texts.emplace(key, Store().GetString(key));
    return texts;
}

std::string DataTest::Written(const std::function<void()>& change) {
    const auto before = Texts();
    // With all records gone, any that exists after the change must have been written by it, even
    // if its text is the same as before. The change therefore has to work from memory and not from
    // the store.
    for (const auto& [key, text] : before) Store().Delete(key);
    change();
    std::string keys;
    for (const auto& [key, text] : before) {
        if (Store().Has(key)) {
            // The keys are joined without a separator and come in the map's sorted order, not in
            // the order of writing.
            keys += key;
        } else {
            // Records that were not written get their old text back, while written ones keep the
            // new text.
            Store().SetString(key, text);
        }
    }
    return keys;
}

Bytes DataTest::StoredBytes(std::string_view key) {
    // Base64 is the outer layer and comes off first. The step keyed by the device id then changes
    // the bytes in place. StoreBytes goes the opposite way.
    Bytes bytes = FromBase64(Store().GetString(key));
    Util::D1(bytes, static_cast<int>(bytes.size()), AsBytes(Store().DeviceId()));
    return bytes;
}

void DataTest::StoreBytes(std::string_view key, Bytes bytes) {
    Util::E1(bytes, static_cast<int>(bytes.size()), AsBytes(Store().DeviceId()));
    Store().SetString(key, ToBase64(bytes));
}

void DataTest::OwnCharacters(int count) {
    // Counts on each unlock adding exactly one, and does nothing if enough are owned already.
    for (int owned = Data().TotalOwnedRoles(); owned < count; ++owned) Data().GM_UnlockSkin();
}

void DataTest::OwnBlades(int count) {
    // The signed size keeps the comparison with an int free of unsigned conversion.
    for (auto owned = std::ssize(Data().OwnedWeapons()); owned < count; ++owned) Data().GM_UnlockWeapon();
}

}  // namespace game
