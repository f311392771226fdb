/*
 * Pins the bytes of the saved records, for writing and for reading. One static Layout per record
 * serves both ways: BytesOf hands it a RecordWriter and Parse a RecordReader, and ExpectLayout
 * compares the results with bytes spelled out in hex. The later tests cover long texts, values
 * that are replaced while the rest of the record survives, input that throws FormatError, and the
 * text that ends up in the store.
 */
#include <cmath>

#include "data/data_fixture.h"
#include "data/records/record_reader.h"
#include "data/records/record_writer.h"
#include "engine/base/strings.h"
#include "engine/net/crypto.h"

// Players' saves are in these formats. A test here that fails means that the change loses them.
namespace game {
namespace {

using namespace engine;

// Spaces just group the fields and are dropped first; then two digits make one byte, so "01 3C"
// gives 1 and 60. Digits must come in pairs, as a lone last digit would become a byte of its own.
Bytes FromHex(std::string_view spaced) {
    const std::string hex = ReplaceAll(spaced, " ", "");
    Bytes bytes;
    for (size_t i = 0; i < hex.size(); i += 2) bytes.push_back(std::stoi(hex.substr(i, 2), nullptr, 16));
    return bytes;
}

template <class Record>
Bytes BytesOf(const Record& record) {
    // The buffer has the store's full capacity and must be cut to what was written, or its unused
    // tail would count as part of the record.
    Bytes buffer(RecordStore::CAPACITY);
    RecordWriter writer(buffer);
    Record::Layout(writer, record);
    buffer.resize(writer.Length());
    return buffer;
}

// Layout must use up the input, so bytes left over fail the test even when the values read are
// right.
template <class Record>
Record Parse(const Bytes& bytes) {
    RecordReader reader(bytes);
    Record record;
    Record::Layout(reader, record);
    EXPECT_EQ(reader.Remaining(), 0u);
    return record;
}

// The second comparison goes from bytes to a record and back, which checks the reader without
// needing equality on records. Mixed-up fields show only if their values differ, so give
// neighbouring fields distinct values.
template <class Record>
void ExpectLayout(const Record& record, std::string_view hex) {
    const Bytes bytes = FromHex(hex);
    EXPECT_EQ(ToHex(BytesOf(record)), ToHex(bytes));
    EXPECT_EQ(ToHex(BytesOf(Parse<Record>(bytes))), ToHex(bytes));
}

TEST(LayoutTest, V3) {
    RecordV3 r;
    // The fraction is dropped on writing: 12345.75 becomes the length 05 and the digits 12345.
    r.v3_gold = BigNumber("12345.75");
    r.v3_storedGold = BigNumber(6);
    r.v3_ownedWeaponsArray = {1, 7};
    r.v3_forgingWeaponId = -1, r.v3_forgeRemainTime = 2, r.v3_isForging = true;
    r.v3_star = 8, r.v3_selectSceneId = 9;
    r.v3_freeRoles = {10};
    r.v3_ownedRolesArray = {{11, 12}};
    r.lastMusicVolume = 0.25f, r.lastAudioVolume = 0.5f, r.lastPlayerVolume = 1;
    // v3_lastAssignTime needs more than 32 bits, so 0E000000 01000000 shows that eight bytes are
    // kept, low half first.
    r.v3_dailyWatchVideoTime = 13, r.v3_lastAssignTime = 0x10000000E, r.v3_guideStep = 15;
    // A text starts with its length in bytes, not characters: the one character of name takes 03
    // E78EA9.
    r.userId = "u", r.userCreateTime = "t", r.name = "玩";
    r.gold = 16, r.moveSpeedLevel = 17, r.attackLevel = 18, r.offlineIncomeLevel = 19, r.curLevelUpIndex = 20;
    r.lastOfflineTime = 21;
    r.curLockWeapon = {22, 4};
    r.unlockWeapons = {23}, r.unlockSkins = {24, 25};
    r.curSkinId = 26, r.curWeaponId = 27, r.exp = 28, r.maxWeaponLength = 8, r.watchWeaponAdRemainTime = -2;
    r.curRobotId = 29, r.vibrate = false;
    r.matchCount = 30, r.guideStep = 31, r.loginTimes = 32, r.offlineGold = 33;
    r.robotInfos = {{34, 35}};
    r.highRank = 36, r.totalMatchTime = 16, r.openAudio = true;
    ExpectLayout(r,
                 "05 3132333435  01 36  02000000 01000000 07000000  FFFFFFFF 00000040 01  08000000 09000000"
                 "01000000 0A000000  01000000 0B000000 0C000000  0000803E 0000003F 0000803F"
                 "0D000000 0E00000001000000 0F000000  01 75  01 74  03 E78EA9"
                 "10000000 11000000 12000000 13000000 14000000  1500000000000000  16000000 00008040"
                 "01000000 17000000  02000000 18000000 19000000  1A000000 1B000000 1C000000 00000041 000000C0"
                 "1D000000 00  1E000000 1F000000 20000000 21000000  01000000 22000000 23000000  24000000 00008041 01");
}

TEST(LayoutTest, V4) {
    RecordV4 r;
    r.v4_skinSpeakIndex = 2;
    r.v4_mergeSpeedUpLevel = 3, r.v4_mergeSpeedUpValue = 0.5f, r.v4_mergeSpeedUpRemainTime = 2;
    r.v4_forgeSpeedUpLevel = 4, r.v4_forgeSpeedUpValue = 4, r.v4_forgeSpeedUpRemainTime = 8;
    r.v4_forgeExtraWorkerLevel = 5, r.v4_forgeExtraWorkerRemainTime = 16;
    r.v4_storedRoles = {7, 6};
    ExpectLayout(r,
                 "00 02000000 000000000000 000000000000  03000000 0000003F 00000040  04000000 00008040 00000041"
                 "05000000 00008041  02000000 07000000 06000000");

    // The flags are all 0 in the bytes above, so two could trade places unnoticed. Here one at a
    // time is set and looked up at its own byte: 0 for the first, then, after the four bytes of
    // v4_skinSpeakIndex, 5 to 16 for the others.
    const std::pair<bool RecordV4::*, size_t> flagOffsets[] = {
        {&RecordV4::v4_selectSkinClicked, 0},     {&RecordV4::v4_buyRoleClicked, 5},
        {&RecordV4::v4_skinSpeedUpClicked, 6},    {&RecordV4::v4_skinEggClicked, 7},
        {&RecordV4::v4_skinSpeedUpUse, 8},        {&RecordV4::v4_skinEggUse, 9},
        {&RecordV4::v4_selectWeaponClicked, 10},  {&RecordV4::v4_buyWeaponClicked, 11},
        {&RecordV4::v4_weaponSpeedUpClicked, 12}, {&RecordV4::v4_weaponEggClicked, 13},
        {&RecordV4::v4_weaponSpeedUpUse, 14},     {&RecordV4::v4_weaponEggUse, 15},
        {&RecordV4::v4_selectSceneClicked, 16}};
    for (const auto& [flag, offset] : flagOffsets) {
        RecordV4 flagged;
        flagged.*flag = true;
        EXPECT_EQ(BytesOf(flagged)[offset], 1) << offset;
    }
}

TEST(LayoutTest, V5ToV11) {
    // 258 is 0x0102, so 02010000 pins the byte order: lowest byte first.
    ExpectLayout(RecordV5{258}, "02010000");
    ExpectLayout(
        RecordV6{.v6_offLineStoredGold = BigNumber(1234), .v6_enableFollowJoystick = true, .v6_offLineTotalTime = 60},
        "04 31323334 01 3C00000000000000");
    ExpectLayout(RecordV7{.v7_extraGoldCount = 9,
                          .v7_activitySkins = {61},
                          .v7_activityWeapons = {72, 71},
                          .v7_sevenDayCount = 4,
                          .v7_sevenDayLastDate = {2026, 3, 2}},
                 "09000000  01000000 3D000000  02000000 48000000 47000000  04000000  EA070000 03000000 02000000");
    // A default record still holds a date, with year, month and day at 1, while its numbers and
    // list counts are 0.
    ExpectLayout(RecordV7{}, "00000000 00000000 00000000 00000000 01000000 01000000 01000000");
    ExpectLayout(RecordV8{.v8_sceneConfigIndex = 3,
                          .v8_batteTimeABTest = EABTest::TestC,
                          .v8_battleBuffABTest = EABTest::TestB,
                          .v8_ownAchievements = {{4, 5}},
                          .v8_starCounts = {{6, 7}},
                          .v8_totalWatchAdCount = 8,
                          .v8_totalEatChickenCount = 9,
                          .v8_totalKillEnemy = 10,
                          .v8_singleMaxKillEnemy = 11,
                          .v8_dailyGachaTime = 12,
                          .v8_gachaSkins = {13},
                          .v8_gachaWeapons = {14},
                          .v8_showFirstGacha = true,
                          .v8_realMatchCount = 15},
                 "03000000 02000000 01000000  01000000 04000000 05000000  01000000 06000000 07000000"
                 "08000000 09000000 0A000000 0B000000 0C000000  01000000 0D000000  01000000 0E000000  01 0F000000");
    ExpectLayout(RecordV9{.v9_unlockedRpgSkills = {101},
                          .v9_chapterMonsterInfos = {{1001, {.monsterSkinId = 5, .monsterWeaponId = 6}}},
                          .v9_curChapter = 1002,
                          .v9_curChapterLevel = 3,
                          .v9_stamina = 4,
                          .v9_lastRecoverStaminaTime = 2,
                          .v9_upgradeSkillClicked = true,
                          .v9_rpgBattleClicked = false},
                 "01000000 65000000  01000000 E9030000 05000000 06000000  EA030000 03000000 04000000 00000040 01 00");
    ExpectLayout(RecordV10{2}, "02000000");
    ExpectLayout(RecordV11{.v11_newerSlashCD = 0.5f, .v11_slashAdsABTest = EABTest::TestD}, "0000003F 03000000");
}

TEST(LayoutTest, ALongTextTakesASecondLengthByte) {
    // A length byte carries seven bits. For 300 the first holds the low seven, 0x2C, with the high
    // bit set to announce another, which makes AC; the second holds 300 >> 7 = 2; 37 is the first
    // digit.
    const Bytes bytes = BytesOf(RecordV6{BigNumber(std::string(300, '7'))});
    EXPECT_EQ(ToHex(ByteView(bytes).first(3)), "ac0237");
    EXPECT_EQ(Parse<RecordV6>(bytes).v6_offLineStoredGold.IntLength(), 300);
}

TEST(LayoutTest, AWrongValueDoesNotCostTheRecord) {
    // The text "1x2" is no number and reads as 0, but the fields after it keep their place, so the
    // 60 still arrives.
    const RecordV6 pot = Parse<RecordV6>(FromHex("03 317832 01 3C00000000000000"));
    EXPECT_EQ(pot.v6_offLineStoredGold, 0);
    EXPECT_EQ(pot.v6_offLineTotalTime, 60);
    EXPECT_EQ(Parse<RecordV11>(BytesOf(RecordV11{NAN})).v11_newerSlashCD, 0);

    RecordV4 crowded;
    // Seventy ids go in and the last to come back is 59: the list is cut after 60 entries, not
    // refused.
    for (int id = 0; id < 70; ++id) crowded.v4_storedRoles.push_back(id);
    EXPECT_EQ(Parse<RecordV4>(BytesOf(crowded)).v4_storedRoles.back(), 59);
}

TEST(LayoutTest, WhatCannotBeARecordIsRefused) {
    // Sixteen zero bytes: gold, two empty lists and the day count in V7, or chapter, level,
    // stamina and recovery time in V9. They complete the input, so that the date or the repeated
    // key is the one reason left to throw.
    const std::string noItems = "00000000 00000000 00000000 00000000";
    EXPECT_THROW(Parse<RecordV7>(FromHex("00000000 FFFFFF7F")), FormatError) << "a count beyond the bytes";
    EXPECT_THROW(Parse<RecordV7>(FromHex(noItems + "EA070000 02000000 1E000000")), FormatError) << "30 February";
    EXPECT_THROW(Parse<RecordV6>(FromHex("7F 31")), FormatError) << "a text beyond the bytes";
    const std::string look = "E9030000 05000000 06000000";
    EXPECT_THROW(Parse<RecordV9>(FromHex("00000000 02000000" + look + look + noItems + "0000")), FormatError)
        << "a chapter with two looks";
}

using StoredTextTest = DataTest;

TEST_F(StoredTextTest, IsScrambledBase64OfThatRecordAlone) {
    RecordStore store("key");
    store.FinishReading();
    // This record takes 110 bytes and the next, under the same key, 14. The expected 20 characters
    // of Base64 hold just 14 bytes, so nothing of the longer record remains.
    store.Write("k", RecordV6{BigNumber(std::string(100, '9'))});
    store.Write("k", RecordV6{BigNumber(1234), true, 60});
    EXPECT_EQ(Store().GetString("k"), "b8MOZrcvhutkzzStGH0=");
}

}  // namespace
}  // namespace game
