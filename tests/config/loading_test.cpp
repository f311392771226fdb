/*
 * Starts the config manager over shipped or substituted data files and checks which tables come up
 * filled, which stay empty and what is logged. The helpers build file images in memory, whole or
 * one byte short, and RelaunchWithContent puts them in place before StartManager reads them.
 * Reloads and map reads may answer later, so those tests let time pass with Tick or RunFor before
 * they look at the callbacks.
 */
#include "config/chapter/chapter_info.h"
#include "config/config_fixture.h"
#include "config/known_row.h"
#include "config/locallization_system.h"
#include "engine/base/strings.h"

using namespace engine;
using namespace game;
using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

namespace test {

namespace {

using TableLoading = ConfigTest;

// Takes its own copy and drops the last byte, so reading the last row runs out of data. The file
// must not be empty, since pop_back needs an element.
Bytes CutShort(Bytes file) {
    file.pop_back();
    return file;
}

template <class Content>
Bytes FileOf(const Content& content) {
    BinaryWriter writer;
    content.Write(writer);
    return writer.Take();
}

Bytes SceneFile(int id) {
    return TableFile<SceneConfigItem>({MakeRow<SceneConfigItem>(id)});
}

TEST_F(TableLoading, TheShippedTablesLoadInEveryLanguageWithoutAnError) {
    // Japanese falls back to English, and "zha" shows that a language code is matched whole, not
    // by its first two letters.
    for (const auto& [locale, isChinese] :
         {std::pair{"zh_CN", true}, {"zh-Hant", true}, {"en_GB", false}, {"ja_JP", false}, {"zha", false}}) {
        SCOPED_TRACE(locale);
        settings.locale = locale;
        Relaunch();
        ConfigManager& manager = StartManager();
        EXPECT_THAT(log.Errors(), IsEmpty());
        EXPECT_EQ(manager.Configs().size(), 39u);

        // In UTF-8 a Chinese character takes several bytes, so such a text counts fewer characters
        // than bytes, while plain English counts the same.
        const auto isOfLanguage = [&](const std::string& text) {
            return (CountCharacters(text) < text.size()) == isChinese;
        };
        EXPECT_TRUE(isOfLanguage(manager.LanguageConfig().GetValue(manager.SceneUnlockConfig().GetItem(0)->title, "")));
        EXPECT_TRUE(isOfLanguage(manager.RpgSubTitle().GetAttackText()));
        EXPECT_THAT(LocallizationSystem::UIAtlasName(), HasSubstr(isChinese ? "ui_zh" : "ui_en"));
        EXPECT_TRUE(manager.SensitiveConfig().HasSensitiveWords(isChinese ? "大笨蛋" : "Big Asshole"));
        EXPECT_FALSE(manager.SensitiveConfig().HasSensitiveWords("Mossbeard"));
        EXPECT_NE(manager.SceneConfig().GetItem(KnownRow::STAGE_SCENE)->Model(), nullptr);

        manager.UnInitialize();
        EXPECT_FALSE(manager.IsInitialized());
        EXPECT_EQ(manager.SceneConfig().GetItem(KnownRow::STAGE_SCENE), nullptr);
    }
}

TEST_F(TableLoading, AMissingOrTruncatedTableStaysEmptyAndHoldsNothingUp) {
    // The gacha file loses the end of its second row, and the count of 0 below shows that the
    // complete first row is dropped with it.
    RelaunchWithContent({{TablePath(SceneConfig::NAME), SceneFile(4)},
                         {TablePath(GachaConfig::NAME), CutShort(TableFile<GachaConfigItem>({{1}, {2}}))}});
    ConfigManager& manager = StartManager();
    EXPECT_NE(manager.SceneConfig().GetItem(4), nullptr);
    EXPECT_EQ(manager.GachaConfig().GetTotalCnt(), 0);
    EXPECT_FALSE(manager.SensitiveConfig().HasSensitiveWords("anything"));
    EXPECT_THAT(log.Errors(), Contains(HasSubstr("gachaconfig")));
    EXPECT_THAT(log.Errors(), Contains(HasSubstr("playerconfig")));
}

TEST_F(TableLoading, AReloadReplacesTheRowsOnlyWithAGoodFileAndAlwaysCallsBackOnce) {
    RelaunchWithContent({{TablePath(SceneConfig::NAME), SceneFile(4)},
                         {"data/cut.bytes", CutShort(SceneFile(5))},
                         {"data/good.bytes", SceneFile(6)}});
    ConfigManager& manager = StartManager();
    // The order matters: row 4 has to survive two failed reloads before row 6 takes its place. A
    // count of 1 shows that rows are replaced, not added.
    for (const auto& [path, idAfter] :
         {std::pair{"data/none.bytes", 4}, {"data/cut.bytes", 4}, {"data/good.bytes", 6}}) {
        int calls = 0;
        manager.ReloadLoadSceneConfig(path, [&] { ++calls; });
        Tick(10);
        EXPECT_EQ(calls, 1) << path;
        EXPECT_EQ(manager.SceneConfig().GetTotalCnt(), 1) << path;
        EXPECT_NE(manager.SceneConfig().GetItem(idAfter), nullptr) << path;
    }
    // A null callback has to be accepted, even when the file is missing.
    manager.ReloadLoadSevenDayConfig("data/none.bytes", nullptr);
    Tick(10);
}

TEST_F(TableLoading, AMapIsReadOnceAndThenAnswersAtOnce) {
    RelaunchWithContent({{"data/map.bytes", FileOf(MapInfo{.items = {{.itemId = 7}}})}});
    SceneConfigItem scene;
    scene.dataPath = "data/map.bytes";
    std::vector<const MapInfo*> answers;
    const auto note = [&](const MapInfo* map) { answers.push_back(map); };

    scene.LoadMapInfo(note);
    scene.LoadMapInfo(note);
    scene.LoadMapInfo(nullptr);
    RunFor(10);
    // This request is checked without letting more time pass, so it has to be answered inside the
    // call. The null callback adds nothing, which leaves 3 answers.
    scene.LoadMapInfo(note);
    ASSERT_EQ(answers.size(), 3u);
    // The same address each time means one shared map, not a copy per request.
    EXPECT_THAT(answers, testing::Each(answers[0]));
    EXPECT_EQ(answers[0]->items.at(0).itemId, 7);
}

TEST_F(TableLoading, AMapThatCannotBeReadAnswersWithNoneEveryTime) {
    RelaunchWithContent({{"data/cut.bytes", CutShort(FileOf(ChapterInfo{.missions = {{}, {}}}))}});
    for (const char* path : {"data/cut.bytes", "data/none.bytes"}) {
        ChapterConfigItem chapter;
        chapter.mapAsssetPath = path;
        std::vector<const ChapterInfo*> answers;
        // The second attempt shows that a failure still calls back, and is not remembered as a
        // load in progress.
        for (int attempt = 0; attempt < 2; ++attempt) {
            chapter.LoadChapterInfo([&](const ChapterInfo* map) { answers.push_back(map); });
            Tick(10);
        }
        EXPECT_THAT(answers, testing::ElementsAre(nullptr, nullptr)) << path;
        EXPECT_THAT(log.Errors(), Contains(HasSubstr(path)));
    }
}

}  // namespace

}  // namespace test
