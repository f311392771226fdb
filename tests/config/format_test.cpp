/*
 * Tests the binary format of configuration tables, maps and chapters. Small files written out byte
 * by byte fix the layout, and written data is read back and compared. Damaged copies of real
 * tables and generated maps then go through the readers, where a FormatError is an accepted answer
 * and any other exception is a failure.
 */
#include "config/chapter/chapter_info.h"
#include "config/config_fixture.h"
#include "engine/assets/assets.h"
#include "engine/base/random_source.h"

using namespace engine;
using namespace game;
using testing::ElementsAre;

namespace test {

namespace {

using TableFormat = ConfigTest;

TEST_F(TableFormat, ReadsAndWritesEveryKindOfNumberAndList) {
    // Numbers are little-endian and a list starts with a four-byte count. The reward is a list of
    // lists: 2 entries, the first with 0 numbers, the second with 1, where F4 01 00 00 is 500.
    const Bytes file{
        1,    0,    0,    0,                                                  // one row
        0xFE, 0xFF, 0xFF, 0xFF,                                               // id
        2,    0,    0,    0,    0, 0, 0,    0,    1, 0, 0, 0, 0xF4, 1, 0, 0,  // reward
        1,    0,    0,    0,    0, 0, 0xC0, 0x3F,                             // scales
        0,    0,    0,    0,                                                  // positions
        0,    0,    0,    0,                                                  // rotateAngles
    };
    Bytes withTail = file;
    // A byte after the last row is ignored in reading and must not return in writing.
    withTail.push_back(0x99);
    SevendayConfig table;
    Read(table, withTail);

    const SevendayConfigItem& row = *table.GetItemByIndex(0);
    EXPECT_EQ(row.id, -2);
    EXPECT_THAT(row.reward, ElementsAre(ElementsAre(), ElementsAre(500)));
    EXPECT_THAT(row.scales, ElementsAre(1.5f));
    EXPECT_EQ(TableFile<SevendayConfigItem>({row}), file);
}

TEST_F(TableFormat, TextsHaveASevenBitLengthAndNeverArriveMalformed) {
    const Bytes longText = TableFile<LanguageConfigItem>({{7, std::string(200, 'x')}});
    // The text starts after four bytes of row count and four of id. Its length goes out seven bits
    // at a time, lowest first, with the top bit set while more follow: 200 is 0x48 + 0x80 = 0xC8,
    // then 1.
    EXPECT_THAT(Bytes(longText.begin() + 8, longText.begin() + 11), ElementsAre(0xC8, 0x01, 'x'));

    LanguageConfig table;
    ReadRows(table, {{1,
                      "a\xFF"
                      "z"},
                     {2, ""}});
    EXPECT_EQ(table.GetValue(1, ""), "a\uFFFDz");
    // An empty text is a value of its own; the fallback is for ids without a row.
    EXPECT_EQ(table.GetValue(2, "fallback"), "");
    EXPECT_EQ(table.GetValue(3, "fallback"), "fallback");
}

TEST_F(TableFormat, AnImpossibleCountOrLengthFailsAndLeavesTheRowsAlone) {
    // The huge count and the overlong length both come to 2147483647, far more than the bytes
    // present. In "second row missing" the first row is valid and has id 1, so "hello" would
    // replace "kept" if rows were stored before the whole file had been read.
    const std::map<std::string, Bytes> files{
        {"empty file", {}},
        {"negative count", {0xFF, 0xFF, 0xFF, 0xFF}},
        {"huge count", {0xFF, 0xFF, 0xFF, 0x7F, 1, 0, 0, 0, 0}},
        {"second row missing", {2, 0, 0, 0, 1, 0, 0, 0, 5, 'h', 'e', 'l', 'l', 'o'}},
        {"length beyond the end", {1, 0, 0, 0, 1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0x07}},
        {"six-byte length", {1, 0, 0, 0, 1, 0, 0, 0, 0x80, 0x80, 0x80, 0x80, 0x80, 0}},
    };
    LanguageConfig table;
    ReadRows(table, {{1, "kept"}});
    for (const auto& [name, file] : files) {
        EXPECT_THROW(Read(table, file), FormatError) << name;
        EXPECT_EQ(table.GetValue(1, ""), "kept") << name;
    }
}

// The start of a real file, cut anywhere and with a few bytes changed, often to those that make counts extreme.
Bytes Damaged(Bytes file, RandomSource& random) {
    if (random.Range(0, 4) == 0) file.resize(random.Range(0, static_cast<int>(file.size())));
    for (int changes = random.Range(1, 4); changes > 0 && !file.empty(); --changes) {
        const int extremes[] = {0, 0x7F, 0x80, 0xFF, random.Range(0, 256)};
        // Half of the changes aim at the first 64 bytes, where the leading counts lie. The
        // remainder keeps the position inside a shorter file, and the loop condition rules out an
        // empty one, for which it would divide by zero.
        const int reach = random.Range(0, 2) == 0 ? 64 : static_cast<int>(file.size());
        file[random.Range(0, reach) % file.size()] = static_cast<uint8_t>(extremes[random.Range(0, 5)]);
    }
    return file;
}

void ReadDamagedCopies(const Bytes& file, int copies, const FileParser& parse) {
    // The fixed seed makes each run damage the file in the same way.
    RandomSource random(1);
    for (int copy = 0; copy < copies; ++copy) {
        const Bytes damaged = Damaged(file, random);
        BinaryReader reader(damaged);
        try {
            parse(reader);
        } catch (const FormatError&) {
            // Refusing is fine. Any other exception fails the test, and so does a report of the sanitizers.
        }
    }
}

TEST_F(TableFormat, DamagedTablesNeverCrashAReader) {
    const ConfigTables tables;
    for (const auto& table : tables.Configs()) {
        SCOPED_TRACE(table->ConfigPath());
        ReadDamagedCopies(LoadBuiltIn<DataAsset>(table->ConfigPath())->Data(), 100,
                          [&](BinaryReader& reader) { table->Initialize(reader); });
    }
}

TEST_F(TableFormat, DamagedMapsNeverCrashAReader) {
    BinaryWriter map, chapter;
    // Lists with two entries put real counts and nested rows into the file for the damage to hit.
    MapInfo{.robotPos = {{}, {}}, .items = {{}, {}}}.Write(map);
    ChapterInfo{.missions = {{.hasDucker = true, .enemies = {{}, {}}}, {.enemies = {{}}}}}.Write(chapter);
    ReadDamagedCopies(map.Data(), 3000, [](BinaryReader& reader) { MapInfo().Load(reader); });
    ReadDamagedCopies(chapter.Data(), 3000, [](BinaryReader& reader) { ChapterInfo().Load(reader); });
}

TEST(ChapterMap, HasItsExactLayoutAndSurvivesARoundTrip) {
    const MissionInfo plain{.cameraPosition = {1, 2, 3}, .enemies = {{.enemyId = 41}, {.enemyId = 42}}};
    const MissionInfo withDucker{.hasDucker = true, .ducker = {.pos = {4, 5, 6}}};
    BinaryWriter writer;
    ChapterInfo{.celebratePosition = {7, 8, 9}, .missions = {plain, withDucker}}.Write(writer);
    const ByteView file = writer.Data();
    // The header takes 88 bytes. The plain mission takes 65 and 44 for each of its two enemies;
    // the other has no enemies but 40 bytes of ducker, 65 + 40 = 105. The offsets below follow
    // from this: the second enemy starts at 88 + 65 + 44.
    ASSERT_EQ(file.size(), 88u + (65 + 2 * 44) + 105);
    EXPECT_EQ(BinaryReader(file.subspan(72)).ReadSingle(), 7);
    EXPECT_EQ(BinaryReader(file.subspan(88 + 48)).ReadSingle(), 1);
    EXPECT_EQ(BinaryReader(file.subspan(88 + 65 + 44)).ReadInt32(), 42);

    ChapterInfo read;
    BinaryReader reader(file);
    read.Load(reader);
    // The first mission has no ducker bytes in the file, so this zero does not come from there.
    EXPECT_EQ(read.missions.at(0).ducker.scale, Vec3(0));
    EXPECT_EQ(read.missions.at(1).ducker.pos, Vec3(4, 5, 6));
    BinaryWriter again;
    read.Write(again);
    EXPECT_EQ(again.Data(), writer.Data());
}

}  // namespace

}  // namespace test
