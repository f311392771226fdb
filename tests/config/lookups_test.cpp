/*
 * Fills single tables from rows built in memory and checks what their lookups return, above all
 * for missing keys, repeated keys and malformed values. ReadRows can be called again on the same
 * table, which is how the tests see what a new reading replaces. Where the log is compared as a
 * whole, it also proves that nothing else was reported. Random choices go through Outcomes, whose
 * set of results must match the expected one exactly, so a result that never comes up fails just
 * like one that should not.
 */
#include <set>

#include "config/config_fixture.h"

using namespace engine;
using namespace game;
using super_calculator::BigNumber;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace test {

namespace {

using Tables = ConfigTest;

// Keeps the order of the rows, so a test can check sorting as well as content. The pointers must
// not be null.
template <class Row>
std::vector<int> Ids(const std::vector<const Row*>& rows) {
    std::vector<int> ids;
    for (const Row* row : rows) ids.push_back(row->id);
    return ids;
}

// Everything that a few hundred draws come up with.
template <class Draw>
auto Outcomes(Draw draw) {
    // The set drops repeats and sorts, so callers list what they expect in ascending order. With
    // two equally likely results, the chance that 300 draws miss one is 1 in 2 to the power of
    // 299.
    std::set<decltype(draw())> seen;
    for (int i = 0; i < 300; ++i) seen.insert(draw());
    return seen;
}

GlobalConfigItem GlobalText(int id, std::string text) {
    return MakeRow<GlobalConfigItem>(id, [&](auto& row) { row.text = text; });
}

TEST_F(Tables, TheFirstOfTwoRowsWithAKeyWins) {
    AudioConfig audio;
    ReadRows(audio, {{5, "first"}, {5, "second"}, {6, "after"}});
    EXPECT_EQ(audio.GetAudioName(5), "first");
    EXPECT_EQ(audio.GetAudioName(6), "after");
    EXPECT_EQ(audio.GetAudioName(7), "");
    EXPECT_THAT(log.Errors(), ElementsAre("audio config the item is exists id = 5"));

    log.Clear();
    ChapterUnlockConfig cards;
    // The second row with id 3 is dropped whole, so its chapter 1009 is unknown. Rows 3 and 1
    // share chapter 1002, and the search gives the one that comes first in the file, not the lower
    // id. Unlike the audio table, this one drops a repeat without logging it.
    ReadRows(cards, {{3, 1002}, {3, 1009}, {1, 1002}});
    EXPECT_EQ(cards.GetTotalCnt(), 2);
    EXPECT_EQ(cards.FindChapter(1002)->id, 3);
    EXPECT_EQ(cards.FindChapter(1009), nullptr);
    EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(Tables, ARowOutlivesTheNextReading) {
    GachaConfig gacha;
    ReadRows(gacha, {{1, 1, 71}, {2, 2, 72}, {3, 3, 73}});
    const GachaConfigItem* held = gacha.GetItem(3);
    EXPECT_THAT(Ids(gacha.SkinDatas()), ElementsAre(1));
    EXPECT_THAT(Ids(gacha.WeaponDatas()), ElementsAre(2));

    // The table and its derived lists forget the earlier rows, but `held` must stay readable: code
    // may keep a row pointer across a reload.
    ReadRows(gacha, {{4, 1, 74}});
    EXPECT_EQ(gacha.GetItem(3), nullptr);
    EXPECT_THAT(Ids(gacha.SkinDatas()), ElementsAre(4));
    EXPECT_EQ(held->itemID, 73);
}

TEST_F(Tables, GlobalRowsReadAsNothingWhenMissing) {
    GlobalConfig globals;
    // Empty parts between underscores are skipped and a part that is no number reads as 0, so
    // "1_2.5__3" gives 1, 2.5, 3 and "a_2" gives 0, 2. An empty text gives an empty list, which
    // callers can tell from the null of a missing row.
    ReadRows(globals, {GlobalText(1, "1_2.5__3"), GlobalText(2, "a_2"), GlobalText(3, "")});
    EXPECT_THAT(*globals.GetFloatArr(1), ElementsAre(1, 2.5f, 3));
    EXPECT_THAT(*globals.GetFloatArr(2), ElementsAre(0, 2));
    EXPECT_THAT(*globals.GetFloatArr(3), IsEmpty());
    EXPECT_EQ(globals.GetFloatArr(9), nullptr);
    EXPECT_EQ(globals.GetIntValue(9), 0);
    EXPECT_EQ(globals.GetFloatValue(9), 0);
    EXPECT_EQ(globals.GetTextValue(9), "");
}

TEST_F(Tables, OnlyCharactersOnSaleAreListed) {
    const auto skin = [](int id, int onSell, int needGold, int isBasic) {
        return MakeRow<PlayerConfigItem>(id, [=](auto& row) {
            row.onSell = onSell;
            row.needGold = needGold;
            row.isBasic = isBasic;
        });
    };
    PlayerConfig players;
    // The lists come out sorted by id although the file starts with 9. Row 2 has onSell 0, so it
    // is left out of them but still found by its id. Row 3, with a gold price and the basic flag,
    // is missing from the special list only.
    ReadRows(players, {skin(9, 2, 0, 0), skin(2, 0, 0, 0), skin(3, 1, 50, 1), skin(5, 1, 0, 0)});
    EXPECT_THAT(players.GetIdLst(), ElementsAre(3, 5, 9));
    EXPECT_THAT(players.GetSpecialIdLst(), ElementsAre(5, 9));
    EXPECT_EQ(players.GetDefaultSkin(), 5);
    EXPECT_NE(players.GetItem(2), nullptr);
    EXPECT_EQ(players.GetItem(4), nullptr);
    EXPECT_THAT(log.Errors(), ElementsAre("get player id failed 4"));

    // The one row left is the one that was kept out of the special list, so the default becomes 1,
    // although no row here has that id.
    ReadRows(players, {skin(3, 1, 50, 1)});
    EXPECT_EQ(players.GetDefaultSkin(), 1);
}

TEST_F(Tables, SpecialBladesGoGroupByGroupInFileOrder) {
    const auto blade = [](int id, int group, float unlockTime = 1) {
        return MakeRow<WeaponConfigItem>(id, [=](auto& row) {
            row.randomLevelGroup = group;
            row.unlockTime = unlockTime;
        });
    };
    WeaponConfig blades;
    // Groups are taken in ascending order and rows keep their file order within one: group 0 gives
    // 6 and 9, group 3 gives 7 and 2. Groups -1 and 5 are not listed. The second row with id 6 is
    // dropped, so group 1 adds nothing, and the log names it as row 4 because rows count from 0.
    // Of the two rows with unlockTime 0, which are 6 and 4, the default is 4.
    ReadRows(blades,
             {blade(7, 3), blade(1, 5), blade(6, 0, 0), blade(4, -1, 0), blade(6, 1), blade(2, 3), blade(9, 0)});
    EXPECT_THAT(blades.GetSpecialIdLst(), ElementsAre(6, 9, 7, 2));
    EXPECT_EQ(blades.GetDefaultWeapon(), 4);
    EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("id 6 again in row 4")));
}

TEST_F(Tables, AModelsValuesNeedExactlyThreeNumbers) {
    const auto model = [](int id, std::vector<float> numbers, std::vector<int> colors) {
        return MakeRow<ModelConfigItem>(id, [&](auto& row) {
            row.colliderBox = row.uiShowRotation = numbers;
            row.colors = colors;
        });
    };
    ModelConfig models;
    // A color value of 256 does not fit a byte and wraps to 0 instead of stopping at 255, so row 1
    // comes out as pure red.
    ReadRows(models, {model(1, {0, 90, 0}, {255, 256, 0}), model(2, {0, 90, 0, 0}, {255, 0, 0, 0})});

    const ModelConfigItem& exact = *models.GetItem(1);
    EXPECT_EQ(exact.ColliderBoxVec(), Vec3(0, 90, 0));
    // A turn of 90 degrees about the vertical axis takes forward to right, up to rounding, hence
    // the approximate comparison.
    EXPECT_TRUE(Approximately(Rotate(exact.UiViewRotation(), FORWARD), RIGHT));
    EXPECT_EQ(exact.SkinViewColor(), Color::FromBytes(255, 0, 0));
    EXPECT_EQ(exact.SkinEffectColor(), Color::FromBytes(255, 0, 0, 1));

    // A fourth number is not cut off: the whole value is refused and the default stands in, which
    // is zero, no rotation or white.
    const ModelConfigItem& tooMany = *models.GetItem(2);
    EXPECT_EQ(tooMany.ColliderBoxVec(), Vec3());
    EXPECT_EQ(tooMany.UiViewRotation(), IDENTITY);
    EXPECT_EQ(tooMany.SkinEffectColor(), WHITE);
}

TEST_F(Tables, AStoresSuffixGoesIntoMarkedPathsThatWereNotReadYet) {
    const auto model = [](int id, int mark) {
        return MakeRow<ModelConfigItem>(id, [=](auto& row) {
            row.resourcePath = "a.prefab";
            row.texturePath = "a.png";
            row.channel_mark = mark;
        });
    };
    ModelConfig models;
    ReadRows(models, {model(1, 1), model(2, 1), model(3, 0)});
    // This first read settles the path of row 1, so the suffix set afterwards no longer reaches
    // it. Row 2 is read only after that and gets the suffix before its extension, while row 3
    // carries no mark and stays as it is. The suffix therefore has to be set before paths are
    // used.
    EXPECT_EQ(models.GetItem(1)->ResourcePath(), "a.prefab");

    models.SetChannelResourceMark("_tap");
    EXPECT_EQ(models.GetItem(1)->ResourcePath(), "a.prefab");
    EXPECT_EQ(models.GetItem(2)->ResourcePath(), "a_tap.prefab");
    EXPECT_EQ(models.GetItem(2)->TexturePath(), "a_tap.png");
    EXPECT_EQ(models.GetItem(3)->ResourcePath(), "a.prefab");
}

TEST_F(Tables, ProgressOutsideATableStaysOnItsLastRow) {
    const auto stage = [](int id, int buyLimit) {
        return MakeRow<RoleMergeConfigItem>(id, [=](auto& row) {
            row.buyLimit = buyLimit;
            row.videoDropRange = {3, 5};
        });
    };
    RoleMergeConfig stages;
    EXPECT_EQ(stages.GetItemByIndex(0), nullptr);
    ReadRows(stages, {stage(3, 2), stage(1, 1), stage(2, 2)});
    // Rows are ordered by id, so index 0 is row 1 although the file starts with row 3. Indexes 3
    // and -1 are both outside the table and give the last row; only an empty table gives null.
    for (const auto& [index, id] : {std::pair{0, 1}, {1, 2}, {3, 3}, {-1, 3}}) {
        EXPECT_EQ(stages.GetItemByIndex(index)->id, id) << index;
    }
    EXPECT_EQ(stages.GetBuyUnlockedLevel(2), 2);
    // No row has a buyLimit of 3, which is reported as -1.
    EXPECT_EQ(stages.GetBuyUnlockedLevel(3), -1);
    // Both ends of the range {3, 5} can be drawn.
    EXPECT_THAT(Outcomes([&] { return stages.GetLastItem()->GetVideoDropId(); }), ElementsAre(3, 4, 5));
}

TEST_F(Tables, ThePriceGrowsWithPurchasesAndNeverCollapses) {
    MergeSystemConfig levels;
    ReadRows(levels, {MakeRow<MergeSystemConfigItem>(1, [](auto& row) {
                 row.buyPrice = "100";
                 row.buyFlatParam = 1.5f;
             })});
    EXPECT_EQ(levels.GetItem(1)->RealTimeBuyPrice(), 100);
    // Index 0 is the row with id 1, and two purchases make 100 * 1.5 * 1.5 = 225. The row keeps
    // the result, as the next check shows.
    EXPECT_EQ(levels.UpdateRealTimeBuyPrice(0, 2), 225);
    EXPECT_EQ(levels.GetItem(1)->RealTimeBuyPrice(), 225);

    // The 219th power no longer fits a float.
    const BigNumber lastExact = levels.UpdateRealTimeBuyPrice(0, 218);
    // 1.5 to the power of 218 is about 2.4e38, below the float limit of about 3.4e38, and one more
    // step gives about 3.7e38. From there the price has to stay at a cap above the last exact one,
    // whatever the count.
    const BigNumber capped = levels.UpdateRealTimeBuyPrice(0, 219);
    EXPECT_GT(capped, lastExact);
    EXPECT_EQ(levels.UpdateRealTimeBuyPrice(0, 100000), capped);

    EXPECT_EQ(levels.GetItem(2), nullptr);
    EXPECT_THAT(log.Errors(), ElementsAre("get player id failed 2"));
}

TEST_F(Tables, DrawsByWeightSkipWhatHasNone) {
    WeaponForgeConfigItem forge;
    // The position in this list is the group and the value its weight, so group 0 can never be
    // drawn. Groups outside the list, such as -1 and 7, are passed over, and -1 is the answer when
    // nothing with a weight is left.
    forge.randomPriority = {0, 5, 5};
    const auto groups = [&](std::set<int> left) { return Outcomes([&] { return forge.GetRandomGroup(left); }); };
    EXPECT_THAT(groups({0, 1}), ElementsAre(1));
    EXPECT_THAT(groups({-1, 1, 2, 7}), ElementsAre(1, 2));
    EXPECT_THAT(groups({0}), ElementsAre(-1));
    EXPECT_THAT(groups({}), ElementsAre(-1));

    BuffGroupConfig buffs;
    EXPECT_THAT(buffs.GetBuffs(), IsEmpty());
    // The second row with id 1 is dropped along with its weight of 50, so the weights add up to 1
    // + 0 + 3 = 4. Row 2 weighs nothing and never comes up.
    ReadRows(buffs, {{1, {11}, 1}, {2, {22}, 0}, {1, {99}, 50}, {3, {33, 34}, 3}});
    EXPECT_EQ(buffs.MaxWeight(), 4);
    EXPECT_THAT(Outcomes([&] { return buffs.GetBuffs(); }), ElementsAre(ElementsAre(11), ElementsAre(33, 34)));

    ABTestConfig tests;
    // Only positions 1 and 3 have a share, so only they are drawn. A test that is not in the table
    // answers 0.
    ReadRows(tests, {{1, {0, 0.5f, 0, 0.5f}}});
    EXPECT_THAT(Outcomes([&] { return tests.RandomIndex(1); }), ElementsAre(1, 3));
    EXPECT_EQ(tests.RandomIndex(2), 0);
}

TEST_F(Tables, ABuffsValueIsFixedOrDrawnAnew) {
    BuffConfigItem buff;
    EXPECT_EQ(buff.GetModifyValue(), 0);
    buff.modifyValue = {0.3f};
    EXPECT_EQ(buff.GetModifyValue(), 0.3f);
    buff.modifyValue = {0.2f, 0.5f};
    const auto drawn = Outcomes([&] { return buff.GetModifyValue(); });
    // The set is sorted, so its ends are the smallest and largest draws. They must lie within
    // 0.1999 to 0.2201 and 0.4799 to 0.5001, which shows that draws stay in the range and also
    // come close to both of its ends.
    EXPECT_THAT(*drawn.begin(), testing::FloatNear(0.21f, 0.0101f));
    EXPECT_THAT(*drawn.rbegin(), testing::FloatNear(0.49f, 0.0101f));
}

TEST_F(Tables, RobotsAreChainedInFileOrder) {
    RobotConfig robots;
    ReadRows(robots, {MakeRow<RobotConfigItem>(3), MakeRow<RobotConfigItem>(1), MakeRow<RobotConfigItem>(1),
                      MakeRow<RobotConfigItem>(2)});
    // The file order 3, 1, 2 makes the chain, not the ids, and the repeated row 1 adds no link. A
    // neighbour of 0 means the chain ends there.
    for (const auto& [id, before, after] : {std::tuple{3, 0, 1}, {1, 3, 2}, {2, 1, 0}}) {
        EXPECT_EQ(robots.GetItem(id)->PreRobotId(), before) << id;
        EXPECT_EQ(robots.GetItem(id)->NextRobotId(), after) << id;
    }
    // After an empty file the two bounds still read 1 and 3, the lowest and highest ids of the
    // rows read before.
    ReadRows(robots, {});
    EXPECT_EQ(robots.DEFAULT_MIN_AI_ID(), 1);
    EXPECT_EQ(robots.DEFAULT_MAX_AI_ID(), 3);
}

TEST_F(Tables, SkillsAndAchievementsAreGrouped) {
    const auto skill = [](int id, int skillType, int attrType) {
        return MakeRow<RpgSkillConfigItem>(id, [=](auto& row) {
            row.skillType = skillType;
            row.attrType = attrType;
            row.upgradeCost = std::to_string(id * 100);
        });
    };
    RpgSkillConfig skills;
    // The group id is skillType * 1000 + attrType, so row 9 goes to 4100 and the others to 1002.
    // An index counts from 0 within the group in file order: 3, 1, 2 get 0, 1, 2, and the repeated
    // row 1 takes no index.
    ReadRows(skills, {skill(9, 4, 100), skill(3, 1, 2), skill(1, 1, 2), skill(1, 1, 2), skill(2, 1, 2)});
    ASSERT_EQ(skills.GroupDatas().size(), 2u);
    EXPECT_EQ(skills.GroupDatas()[0]->GroupId(), 4100);
    const RpgSkillGroup& attack = *skills.GetSkillGroup(1002);
    EXPECT_THAT(Ids(attack.SkillConfigItems()), ElementsAre(3, 1, 2));
    EXPECT_EQ(skills.GetItem(2)->Index(), 2);
    EXPECT_EQ(attack.GetSkillConfigByIndex(1)->UpgradeCost(), 100);
    EXPECT_EQ(attack.GetSkillConfigByIndex(3), nullptr);

    AchievementConfig achievements;
    // Within a type the rows are sorted by their third value, so 10, 20, 50 gives the ids 2, 4, 1.
    // A reward needs both of its numbers: {1} alone counts as none, while {2, 7} gives a count of
    // 7.
    ReadRows(achievements, {{1, 2, 50}, {2, 2, 10, 0, {1}}, {3, 14, 1}, {4, 2, 20, 0, {2, 7}}});
    EXPECT_THAT(Ids(achievements.AchievementGroups().at(AchievementType::WatchAd)), ElementsAre(2, 4, 1));
    EXPECT_EQ(achievements.GetItem(2)->RewardType(), AchievementRewardType::None);
    EXPECT_EQ(achievements.GetItem(4)->RewardCount(), 7);
}

TEST_F(Tables, ChapterRewardsAreFoundByChapterAndMission) {
    ChapterRewardConfig rewards;
    // The key is the pair of chapter and mission, so the id 1 may appear in both chapters. The
    // second reward for mission 1 of chapter 1001 is logged and dropped, which keeps the 5 stars.
    ReadRows(rewards, {{1, 1001, 1, 5}, {2, 1001, 1, 9}, {1, 1002, 1, 7}});
    EXPECT_EQ(rewards.GetItem(1001, 1)->rewardStar, 5);
    EXPECT_EQ(rewards.GetItem(1002, 1)->rewardStar, 7);
    EXPECT_EQ(rewards.GetItem(1001, 2), nullptr);
    EXPECT_EQ(rewards.GetItem(1003, 1), nullptr);
    EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("the mission is exist chapter = 1001, mission = 1"),
                                          HasSubstr("the mission is not exist chapter = 1001, mission = 2"),
                                          HasSubstr("the chapter is not exist chapter = 1003, mission = 1")));
}

TEST_F(Tables, FightersTakeTheirScaleAndStrengthByKind) {
    GlobalConfig globals;
    AttributeConfig monsters(globals);
    std::vector<AttributeConfigItem> kinds;
    for (int kind = 0; kind < 4; ++kind) {
        kinds.push_back(MakeRow<AttributeConfigItem>(kind, [=](auto& row) { row.attributeType = kind; }));
    }
    ReadRows(monsters, kinds);
    // The monsters look their scales up through `globals`, so a new text there changes the answers
    // of rows that were read before it.
    const auto scalesWith = [&](const char* text) {
        ReadRows(globals, {GlobalText(GlobalRow::MONSTER_SCALES, text)});
        std::vector<float> scales;
        for (const auto* row : monsters.Rows()) scales.push_back(row->ScaleCoeff());
        return scales;
    };
    // Kind 3 takes the first part, kind 2 the second and kind 1 the third, while kind 0 stays at
    // 1. The empty part is skipped, what follows a colon is ignored and the 7 goes unused. In the
    // next text the missing or unreadable parts give 1.
    EXPECT_THAT(scalesWith("0.8:9__1.2_1.5_7"), ElementsAre(1, 1.5f, 1.2f, 0.8f));
    EXPECT_THAT(scalesWith("0.8_:"), ElementsAre(1, 1, 1, 0.8f));

    RoleAttributeConfig roles;
    // Index 0 gives the first row in the file, not the lowest id, and an index past the end gives
    // the last one. With no skin rows at all the answer is null.
    ReadRows(roles, {{8, 2}, {7, 2}});
    EXPECT_EQ(roles.GetWeaponAttributeByIndex(0)->id, 8);
    EXPECT_EQ(roles.GetWeaponAttributeByIndex(10)->id, 7);
    EXPECT_EQ(roles.GetSkinAttributeByIndex(0), nullptr);
}

TEST_F(Tables, PosesHaveDefaultsForWhatARowLeavesOut) {
    // Two numbers are too few for a position and give zero, but of four the first three are used,
    // unlike in the model table. An index outside the list gives the default too.
    const SevendayConfigItem day{.scales = {2}, .positions = {{1, 2}, {1, 2, 3, 4}}};
    EXPECT_EQ(day.GetScale(1), 0.4f);
    EXPECT_EQ(day.GetPosition(0), Vec3());
    EXPECT_EQ(day.GetPosition(1), Vec3(1, 2, 3));
    EXPECT_EQ(day.GetPosition(-1), Vec3());

    ChapterConfigItem chapter;
    chapter.startScale = chapter.startRotation = {2, 2};
    chapter.endScale = {2, 3, 4, 5};
    EXPECT_EQ(chapter.BuildStartScale(), Vec3(1));
    EXPECT_EQ(chapter.BuildStartRotation(), IDENTITY);
    EXPECT_EQ(chapter.BuildEndScale(), Vec3(2, 3, 4));
}

TEST_F(Tables, ListsWithoutKeysKeepEveryRow) {
    DanConfig dans;
    // The two rows overlap from 50 to 99, where the first one wins, so a score of 60 gives 1. The
    // upper bound belongs to its row, and a score above every row gives 0.
    ReadRows(dans, {{1, 0, 99, 1}, {1, 50, 199, 2}});
    for (const auto& [score, dan] : {std::pair{60, 1}, {199, 2}, {200, 0}}) EXPECT_EQ(dans.GetDanId(score), dan);

    SubtitleConfig taunts;
    ReadRows(taunts, {{1, "a", 1}, {1, "b", 1}, {2, "other", 3}});
    EXPECT_THAT(Outcomes([&] { return taunts.GetNormalText(); }), ElementsAre("a", "b"));
    EXPECT_EQ(taunts.GetKillText(), "");

    // Its one row is read whatever the count says.
    RandomNameConfig names;
    EXPECT_EQ(names.RandomName(), "Player");
    Bytes file = TableFile<RandomNameConfigItem>({{1, {"x", "y"}}});
    for (const uint8_t count : {0, 3}) {
        // The first byte of the file is its row count, so this makes it claim no rows, then more
        // than it holds.
        file[0] = count;
        Read(names, file);
        EXPECT_THAT(Outcomes([&] { return names.RandomName(); }), ElementsAre("x", "y"));
    }
}

}  // namespace

}  // namespace test
