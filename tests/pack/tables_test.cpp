/*
 * Feeds small CSV texts to the sheet reader, then takes the game's real tables and spoils them one
 * value at a time. FailureOf turns the exception of a check into text, so that a test can match
 * the file, the line and the complaint in one go. TableChecks reads the tables through a packer
 * that writes to a temporary folder; Edit and First reach into a sheet to change a row, and
 * WriteMap and WritePrefab put assets in the packer's output for the checks that look beyond the
 * tables.
 */
#include <gmock/gmock.h>

#include "config/chapter/chapter_info.h"
#include "pack/scenes/prefabs.h"
#include "pack/tables/checks/check_assets.h"
#include "pack/text/yaml.h"
#include "support/fixtures/engine_test.h"
#include "support/source_folder.h"

using namespace engine;
using namespace game;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

namespace pack {

namespace {

// Only FormatError becomes text; another exception passes through and fails the test. When nothing
// is thrown the result is "no failure", which matches none of the expected complaints and reads
// well in the report.
std::string FailureOf(const std::function<void()>& work) {
    try {
        work();
    } catch (const FormatError& error) {
        return error.what();
    }
    return "no failure";
}

template <class Row>
Sheet<Row> SheetOf(std::string_view csv, std::string_view language = {}) {
    Sheet<Row> sheet;
    // The origin is what messages start with: "t.csv" is reported as "content/t.csv".
    sheet.Read(csv, Packer::OriginOf("t.csv"), language);
    return sheet;
}

TEST(Sheets, ReadQuotesListsAndLanguages) {
    const auto days = SheetOf<SevendayConfigItem>(
        "\xEF\xBB\xBF# a note, with a \" in it\r\n"
        "scales,comment,id,reward,positions,rotateAngles\r\n\r\n"
        "0.5|2,\"two\nlines\",7,3|61;1|500,,\n"
        ",,,,,");
    // A semicolon parts the inner lists and a bar parts the numbers in them, so "3|61;1|500" is
    // two lists of two.
    EXPECT_THAT(days.Require(7).reward, ElementsAre(ElementsAre(3, 61), ElementsAre(1, 500)));
    EXPECT_THAT(days.Require(7).scales, ElementsAre(0.5f, 2));
    EXPECT_EQ(days.Require(0).origin.line, 6);

    // The language picks between text_zh and text_en for the one field text. Inside quotes a
    // doubled quote stands for one, the two characters \n become a line break, and a bar stays as
    // it is because text is no list.
    constexpr std::string_view LINES = "id,text_zh,text_en,type\n1,好,\"a, \"\"b\"\"|c\\nd\",2\n";
    EXPECT_EQ(SheetOf<SubtitleConfigItem>(LINES, "zh").Require(1).text, "好");
    EXPECT_EQ(SheetOf<SubtitleConfigItem>(LINES, "en").Require(1).text, "a, \"b\"|c\nd");
}

TEST(Sheets, NameTheLineOfAMistake) {
    const std::pair<const char*, const char*> cases[] = {
        {"# only a note\n", ":1: the row of column names is missing"},
        {"id,buffID\n", ":1: the column 'weight' is missing"},
        {"id,buffID,weight,wieght\n", ":1: this table has no column 'wieght'"},
        {"id,buffID,weight,id\n", ":1: the column 'id' is there twice"},
        {"id,buffID,weight\n1,2\n", ":2: 2 cells under 3 columns"},
        {"id,buffID,weight\n1.5,2,3\n", ":2: id must be a whole number"},
        {"id,buffID,weight\n1,2||3,3\n", ":2: buffID must be a list"},
        {"id,buffID,weight\n1,2,nan\n", ":2: weight must be a number"},
        {"id,buffID,weight\n1,2,3\n\n1,2,3\n", ":4: 1 is taken by content/t.csv:2"},
        {"id,buffID,weight\n1,\"2,3\n4,5,6\n", ":2: a quote is never closed"},
        {"id,buffID,weight\n1,\"2\"x,3\n", ":2: a cell with a quote"},
        {"id,buffID,weight,comment\n1,2,3,\xFF\n", ":2: this is not UTF-8"},
    };
    for (const auto& [csv, message] : cases) {
        EXPECT_THAT(FailureOf([&] { SheetOf<BuffGroupConfigItem>(csv); }),
                    StartsWith(std::string("content/t.csv") + message));
    }
}

// The game's own tables, which a test may spoil.
class TableChecks : public test::EngineTest {
protected:
    // The members are built before this body runs, so the packer and the tables exist already when
    // the engine restarts with an empty content folder.
    TableChecks() {
        settings.contentFolder.clear();
        Restart();
    }

    // A sheet hands out its rows as const. The cast changes the row where it is stored, so the
    // next check of the same table set sees the edit.
    template <class Row>
    static Line<Row>& Edit(const Sheet<Row>& sheet, int key) {
        return const_cast<Line<Row>&>(sheet.Require(key));
    }

    // For cases where it does not matter which row is spoilt. The sheet must not be empty.
    template <class Row>
    static Line<Row>& First(const Sheet<Row>& sheet) {
        return const_cast<Line<Row>&>(sheet.Rows().front());
    }

    // Puts a serialised map into the packer's output under `path`, which must happen before a
    // check that reads it.
    template <class Content>
    void WriteMap(const std::string& path, const Content& content) {
        BinaryWriter writer;
        content.Write(writer);
        packer.WriteData(path, writer.Take());
    }

    // The order of these three matters: the packer takes its output path from the folder and the
    // tables are read through the packer. They are destroyed in reverse, so the folder goes last.
    TemporaryFolder output;
    Packer packer{{.content = test::SourcePath("content"), .output = output.Path()}};
    TableSet tables{packer};
};

TEST_F(TableChecks, ABadEditFailsAtItsRow) {
    // `file` is the table the message must name, which need not be the one that is edited:
    // clearing onSell of player 9 is reported against mergesystemconfig.
    struct Case {
        const char* file;
        const char* complaint;
        std::function<void(TableSet&)> spoil;
    };
    const Case cases[] = {
        {"playerconfig", "modelconfig.csv has no row 5", [](auto& t) { Edit(t.players, 2).modelId = 5; }},
        {"playerconfig", "three attack levels", [](auto& t) { Edit(t.players, 2).moveAttackTrialTime.pop_back(); }},
        {"playerconfig", "onSell must be 0", [](auto& t) { Edit(t.players, 88).onSell = 2; }},
        {"weaponconfig", "audioconfig.csv has no row", [](auto& t) { Edit(t.weapons, 1).audios = {-4}; }},
        {"mergesystemconfig", "rows for", [](auto& t) { Edit(t.players, 9).onSell = 0; }},
        {"mergesystemconfig", "in digits", [](auto& t) { First(t.mergeLevels).buyPrice = "1e9"; }},
        {"rolemergeconfig", "between 1 and 8", [](auto& t) { Edit(t.mergeStages, 9).autoDropLimit = 9; }},
        {"rolemergeconfig", "never falls", [](auto& t) { Edit(t.mergeStages, 20).posNum = 2; }},
        {"weaponforgeconfig", "has no weight", [](auto& t) { Edit(t.forgeLevels, 30).randomPriority.at(0) = 0; }},
        {"gachaconfig", "onSell 2", [](auto& t) { First(t.gachaPrizes).itemID = 2; }},
        {"gachaconfig", "already",
         [](auto& t) {
             // Gives a sign-in day the same item as the first gacha prize. The sign-in table is
             // edited, but the complaint is expected at the gacha row.
             First(t.signInDays).reward = {{3, First(t.gachaPrizes).itemID}};
         }},
        {"buffconfig", "first second", [](auto& t) { First(t.buffs).continueParam = 1; }},
        {"bufflunlockconfig", "must be a box", [](auto& t) { First(t.buffUnlocks).itemId = First(t.items).id; }},
        {"robotconfig", "beyond a limit", [](auto& t) { First(t.arenaTunings).attackValueLimit = 0; }},
        {"sceneconfig_compare", "both half sizes", [](auto& t) { Edit(t.compareScenes, 4).scaleLengths = {999}; }},
        {"sceneunlockconfig", "-1 come last", [](auto& t) { Edit(t.sceneCards, 1).unlockScore = -1; }},
        {"sceneunlockconfig", "text id is missing", [](auto& t) { First(t.sceneCards).desc = 0; }},
        {"chapterconfig", "no reward for", [](auto& t) { ++First(t.chapters).maxLevels; }},
        {"chapterconfig", "nextChapterID", [](auto& t) { Edit(t.chapters, 1050).nextChapterID = 1051; }},
        {"buildingconfig", "another building has this chapterIcon",
         [](auto& t) { Edit(t.buildings, 2).chapterIcon = Edit(t.buildings, 1).chapterIcon; }},
        {"buildingconfig", "another building has this buildingModelID",
         [](auto& t) { Edit(t.buildings, 50).buildingModelID = Edit(t.buildings, 25).buildingModelID; }},
        {"buildingconfig", "another building has this title",
         [](auto& t) { Edit(t.buildings, 3).title = Edit(t.buildings, 1).title; }},
        {"chapterunlockconfig", "its chapter's building",
         [](auto& t) { Edit(t.chapterCards, 2).chapterIcon = Edit(t.buildings, 1).chapterIcon; }},
        {"chapterunlockconfig", "placeholder",
         [](auto& t) { First(t.chapterCards).recommend = First(t.skills).skilldescr; }},
        {"rpgskillconfig", "nextId", [](auto& t) { First(t.skills).nextId = -1; }},
        {"rpgskillconfig", "would do nothing", [](auto& t) { First(t.skills).attrType = 1; }},
        {"globalconfig", "only this row's intData", [](auto& t) { Edit(t.globals, 1527).floatData = 40; }},
        {"globalconfig", "must rise", [](auto& t) { Edit(t.globals, 1515).text = "60:1_60:0.5"; }},
        {"globalconfig", "needs 6 numbers", [](auto& t) { Edit(t.globals, 1504).text = "0:1:1:1:1"; }},
        {"globalconfig", "repeats the scene-unlock", [](auto& t) { Edit(t.globals, 1567).text = "0"; }},
        {"texts", "different placeholders", [](auto& t) { First(t.texts[1]).text += "{3}"; }},
        {"texts", "colour tags", [](auto& t) { First(t.texts[0]).text += "<color=#FF0000>x</colour>"; }},
        {"sensitive_words_en", "lower case", [](auto& t) { t.sensitiveWords[1].at(0).word = "Rude"; }},
        {"sensitive_words_zh", "lower case", [](auto& t) { t.sensitiveWords[0].at(0).word = "Ärger"; }},
        {"sensitive_words_en", "at most 12", [](auto& t) { t.sensitiveWords[1].at(0).word = "scorzonerahispanica"; }},
        {"sensitive_words_zh", "the game would refuse it", [](auto& t) { t.sensitiveWords[0].clear(); }},
    };
    // The untouched tables must pass first, or a complaint below could come from the content and
    // not from the edit.
    EXPECT_NO_THROW(CheckTables(tables));
    for (const Case& bad : cases) {
        // Each case works on its own copy, so the damage of one does not reach the next.
        TableSet spoilt = tables;
        bad.spoil(spoilt);
        // The message must begin with the origin: folder and extension are left open, but the file
        // name and a line number are required.
        EXPECT_THAT(FailureOf([&] { CheckTables(spoilt); }),
                    AllOf(testing::ContainsRegex(std::string("^content/[a-z]+/") + bad.file + "\\.[a-z]+:[0-9]+: "),
                          HasSubstr(bad.complaint)));
    }
}

TEST_F(TableChecks, AModelMustExistAndHaveItsParts) {
    // Points the first weapon at another model. The edit goes into the fixture's own tables, and
    // each call overwrites the path set by the last.
    const auto failureWith = [&](const char* path) {
        Edit(tables.models, First(tables.weapons).modelId).resourcePath = path;
        Edit(tables.models, First(tables.weapons).modelId).texturePath.clear();
        return FailureOf([&] { CheckBladeModels(packer, tables); });
    };
    WritePrefab(packer, ParseYaml("children: [{name: trail}]", "test"), "data/bare.prefab");
    EXPECT_THAT(failureWith("data/none.prefab"),
                AllOf(HasSubstr("modelconfig.csv:"), HasSubstr("no asset 'data/none")));
    // This prefab lacks the BoxCollider as well, but the missing child is what gets reported. The
    // next prefab has both children, which lets the check get as far as the component.
    EXPECT_THAT(failureWith("data/bare.prefab"), HasSubstr("'data/bare.prefab' has no child 'trail_speed'"));
    WritePrefab(packer, ParseYaml("children: [{name: trail}, {name: trail_speed}]", "test"), "data/boxless.prefab");
    EXPECT_THAT(failureWith("data/boxless.prefab"), HasSubstr("'data/boxless.prefab' has no component 'BoxCollider'"));
}

TEST_F(TableChecks, AChaptersMapMustFitItsRow) {
    // `map` may be of any type that can write itself, so the first case can store a MapInfo where
    // a chapter's map belongs.
    const auto failureWith = [&](const char* path, const auto& map) {
        WriteMap(path, map);
        First(tables.chapters).mapAsssetPath = path;
        First(tables.chapters).maxLevels = 1;
        return FailureOf([&] { CheckChapterMaps(packer, tables); });
    };
    EXPECT_THAT(failureWith("data/a.bytes", MapInfo()), HasSubstr("not a map of this kind"));
    // Two missions against the maxLevels of 1 set above. The next map has just one mission, so the
    // count agrees and the check goes on to its enemy.
    EXPECT_THAT(failureWith("data/b.bytes", ChapterInfo{.missions = {{}, {}}}), HasSubstr("maxLevels must be 2"));
    EXPECT_THAT(failureWith("data/c.bytes", ChapterInfo{.missions = {{.enemies = {{.enemyId = -5}}}}}),
                HasSubstr("attributeconfig.csv has no row -5"));
}

}  // namespace

}  // namespace pack
