/*
 * Checks the global settings, along with the A/B tests and channels that have fixed rows of their
 * own. CheckGlobals runs the groups of rules one after another over the same read-only TableSet. A
 * global row keeps its value in intData, floatData or text, and a rule for the first two also asks
 * that the other cells are unused. Text rows pass through ReadEntries, which cuts them into
 * numbers before rules on order, range or references to other tables are applied. Rules are put to
 * the row they concern through Expect.
 */
#include <fmt/core.h>

#include <cmath>

#include "engine/base/strings.h"
#include "pack/tables/checks/checks.h"

using namespace engine;
using namespace game;
using namespace game::GlobalRow;

namespace pack {

namespace {

using GlobalLine = Line<GlobalConfigItem>;
using Entries = std::vector<std::vector<float>>;

// Ids of the rows whose value sits in floatData. CheckNumberRows goes through this list, so a
// number typed into intData or text by mistake is noticed. A new float setting has to be entered
// here to be covered.
constexpr int FLOAT_ROWS[] = {AD_GOLD_RATE,
                              RESUME_PROTECT_TIME,
                              BORN_POS_RADIUS,
                              NEWER_PROTECT,
                              FULL_SCREEN_AD_PROTECT,
                              FULL_SCREEN_AD_CD,
                              OFFLINE_NOTE_MIN_TIME,
                              GOLD_OUTPUT_BASE_PARAM,
                              ONLINE_POPUP_TIME,
                              FORGE_EGG_INIT_TIME,
                              FLASH_CHECK_DELAY,
                              FLASH_MOVE_SPEED,
                              FLASH_CHECK_TIME,
                              FLASH_CHECK_PARAM,
                              FLASH_ANI_SPEED,
                              GACHA_NORMAL_CD,
                              FORGE_PUSH_MIN_TIME,
                              CAPTAIN_DASH_DIS,
                              SOLIDER_DASH_DIS,
                              NORMAL_MONSTER_ANIM_SPEED,
                              ELITE_MONSTER_ANIM_SPEED,
                              BOSS_MONSTER_ANIM_SPEED,
                              TEAMMATE_ANIM_SPEED,
                              CAPTAIN_ANIM_SPEED,
                              GACHA_RPG_BATTLE_CD,
                              GACHA_MATCH_TIME_TOTAL,
                              CHAPTER_REPEAT_GOLD_RATE,
                              BATTLE_TALK_RATE,
                              NEWER_SLASH_CD,
                              SLASH_CD,
                              MERGE_EGG_DEFAULT_COOLDOWN,
                              ROLE_EGG_WEIGHT,
                              GOLD_EGG_WEIGHT,
                              FORGE_EGG_DEFAULT_COOLDOWN,
                              SHOW_MERGE_ROLE_PERCENT};

// Ids of the rows whose value sits in intData. A row with nothing but zeros passes the column
// test, so a setting that must not be zero needs a rule of its own.
constexpr int INT_ROWS[] = {OFFLINE_REWARD_MULTIPLE,
                            MULTIPLE_REWARD_MIN_GOLD,
                            WATCH_VIDEO_PARAM,
                            SHOW_GOLD_EGG_MIN_LIMIT,
                            MERGE_EGG_LEVEL_LIMIT,
                            FORGE_EGG_LEVEL_LIMIT,
                            ONLINE_REWARD_MULTIPLE,
                            DAILY_MAX_AD_COUNT,
                            DAILY_GACHA_TOTAL,
                            MAX_STAMINA,
                            RPG_BATTLE_UNLOCK_LEVEL,
                            UPGRADE_SKILL_UNLOCK_LEVEL,
                            STAMINA_OFFER_AMOUNT,
                            GACHA_MATCH_COUNT_TOTAL,
                            CHAPTER_REWARD_MULTIPLE,
                            EXTRA_GOLD_TOTAL,
                            BASE_STAMINA,
                            SMART_BATTLE_MIN_CHAPTER,
                            SMART_BATTLE_SHOWN_NUMBER,
                            CHECK_SERVER_TIME,
                            RESET_SLASH_CD_BY_REWARD_VIDEO};

// Passed as a count, this turns off the test for the number of entries. Zero is free for that
// meaning, as no caller asks for exactly zero entries.
constexpr size_t ANY_NUMBER = 0;
constexpr size_t MONSTER_KINDS = 3;
// The most weights a test may have. Groups are numbered from 0, so the last one is AB_GROUPS - 1,
// which is 3.
constexpr size_t AB_GROUPS = 4;
// The captain's dash stops this far short of its target.
constexpr float DASH_GAP = 3;

// Reads the text of a row as `count` entries of `width` numbers each. In an entry of several, the first is whole.
Entries ReadEntries(const GlobalLine& row, size_t count, size_t width) {
    row.Expect(row.intData == 0 && row.floatData == 0, "the game reads only this row's text");
    Entries entries;
    // For example, "10:1:2_20:3:4" with a count of 2 and a width of 3 becomes {10, 1, 2} and {20,
    // 3, 4}.
    for (const std::string_view entry : Split(row.text, '_')) {
        const std::vector<std::string_view> parts = Split(entry, ':');
        row.Expect(parts.size() == width, fmt::format("each entry needs {} numbers, joined by ':'", width));
        // Callers may take the leading number of a longer entry as an id, so "1.5:2:3" is refused.
        // With a width of 1 the test is skipped and 1.5 is fine.
        row.Expect(width == 1 || ParseInt(parts[0]), fmt::format("'{}' must be a whole number", parts[0]));
        std::vector<float>& numbers = entries.emplace_back();
        for (const std::string_view part : parts) {
            // Text that does not parse becomes NAN, so the one test for a finite value catches it
            // together with an infinity.
            numbers.push_back(ParseFloat(part).value_or(NAN));
            row.Expect(std::isfinite(numbers.back()), fmt::format("'{}' is not a number", part));
        }
    }
    row.Expect(count == ANY_NUMBER || entries.size() == count,
               fmt::format("this needs {} entries, joined by '_'", count));
    return entries;
}

// Flattens a row of single numbers, so "0.5_2" gives {0.5, 2}. The width of 1 means that an entry
// with a ':' in it breaks the rule in ReadEntries.
std::vector<float> ReadNumbers(const GlobalLine& row, size_t count) {
    std::vector<float> numbers;
    for (const std::vector<float>& entry : ReadEntries(row, count, 1)) numbers.push_back(entry[0]);
    return numbers;
}

// Tests first that a number sits in the right column, and then the ranges and references, which
// read that column of some of the same rows.
void CheckNumberRows(const TableSet& tables) {
    const auto& globals = tables.globals;
    for (const int id : FLOAT_ROWS) {
        const GlobalLine& row = globals.Require(id);
        row.Expect(row.text.empty() && row.intData == 0, "the game reads only this row's floatData");
    }
    for (const int id : INT_ROWS) {
        const GlobalLine& row = globals.Require(id);
        row.Expect(row.text.empty() && row.floatData == 0, "the game reads only this row's intData");
    }
    // A divisor, and speeds at which a battle would stand still.
    for (const int id : {FLASH_CHECK_PARAM, NORMAL_MONSTER_ANIM_SPEED, ELITE_MONSTER_ANIM_SPEED,
                         BOSS_MONSTER_ANIM_SPEED, TEAMMATE_ANIM_SPEED, CAPTAIN_ANIM_SPEED}) {
        globals.Require(id).Expect(globals.Require(id).floatData > 0, "this must be above 0");
    }
    for (const int id : {UPGRADE_SKILL_UNLOCK_LEVEL, SMART_BATTLE_MIN_CHAPTER}) {
        // The value must be the id of a row in the chapters table. The global row goes along as
        // the place that asks for it.
        tables.chapters.Require(globals.Require(id).intData, globals.Require(id));
    }
    const GlobalLine& unlock = globals.Require(RPG_BATTLE_UNLOCK_LEVEL);
    // A level equal to the length of the chain still passes: with 20 characters, 20 is allowed and
    // 21 is not.
    unlock.Expect(unlock.intData <= CountMergeCharacters(tables), "the merge chain has fewer characters than this");
}

// Compares the dash with the longest reach that the attributes allow: the largest attackRadius
// among the SKIN rows plus the largest among the WEAPON rows, whichever rows these come from. With
// 2 and 4 the dash must be above 6; with 1 and 1 the gap of 3 is the stricter limit.
void CheckCaptainDash(const TableSet& tables) {
    std::map<int, float> longestReach;
    // A type that is not in the map yet starts at 0, so its first row has something to be compared
    // with, and a type without rows adds nothing to the reach.
    for (const auto& row : tables.roleAttributes)
        longestReach[row.type] = std::max(longestReach[row.type], row.attackRadius);
    const float reach = longestReach[RoleAttributeConfigItem::SKIN] + longestReach[RoleAttributeConfigItem::WEAPON];
    const GlobalLine& dash = tables.globals.Require(CAPTAIN_DASH_DIS);
    dash.Expect(dash.floatData > std::max(DASH_GAP, reach),
                "the dash must be longer than 3 and than the captain's reach");
}

// Covers rows whose text has a fixed layout. The last argument of ReadEntries is the number of
// values in an entry, so a change to such a layout has to be repeated here.
void CheckStageRows(const TableSet& tables) {
    const auto& globals = tables.globals;
    // The result is dropped, since reading the row already tests its shape and no further rule
    // applies to the values.
    ReadEntries(globals.Require(FORGE_SPEED_UP_LEVELS), ANY_NUMBER, 5);
    ReadEntries(globals.Require(MERGE_SPEED_UP_LEVELS), ANY_NUMBER, 6);
    for (const int id : {WORKER_EGG, ROLE_EGG, GOLD_EGG}) {
        const GlobalLine& row = globals.Require(id);
        // The row is one entry of three numbers that starts with an item id. ReadEntries wants
        // that number whole, so the cast loses no fraction: "12:3:4" looks up item 12.
        tables.items.Require(static_cast<int>(ReadEntries(row, 1, 3)[0][0]), row);
    }
    for (const int id : {FORGE_LAZY_TIME_RANGE, FORGE_LAZY_PERCENT_RANGE}) {
        globals.Require(id).Expect(IsRange(ReadNumbers(globals.Require(id), 2)), "the lower bound comes first");
    }
    for (const int id : {ONLINE_OUTPUT_TIERS, OFFLINE_OUTPUT_TIERS_1, OFFLINE_OUTPUT_TIERS_2, OFFLINE_OUTPUT_TIERS_3,
                         OFFLINE_OUTPUT_TIERS_4}) {
        const GlobalLine& row = globals.Require(id);
        // The exchange stores the time of this tier and hands back the one before it, so
        // neighbours are compared. Starting at -1 lets the first tier begin at 0. Times of 0, 60
        // and 60 fail at the third tier, because equal times do not rise.
        for (float time = -1; const std::vector<float>& tier : ReadEntries(row, ANY_NUMBER, 2)) {
            row.Expect(tier[0] > std::exchange(time, tier[0]), "the times of the tiers must rise");
        }
    }
}

void CheckChapterRows(const Sheet<GlobalConfigItem>& globals) {
    const GlobalLine& scales = globals.Require(MONSTER_SCALES);
    // The smallest scale speaks for all three: if it is above 0, so are the others.
    scales.Expect(std::ranges::min(ReadNumbers(scales, MONSTER_KINDS)) > 0, "a scale must be above 0");
    for (const int id : {CAPTAIN_EXTRA_RATES, SPECIAL_SKIN_EXTRA_RATES}) ReadNumbers(globals.Require(id), 2);
    for (const int id : {ELITE_EXTRA_RATES, BOSS_EXTRA_RATES}) {
        // Only the first number is bound, so "0_0.5" passes and "0.1_0.5" does not.
        globals.Require(id).Expect(
            ReadNumbers(globals.Require(id), 2)[0] == 0,
            "the first rate must be 0, as it would lift a monster's hit points above their maximum");
    }
    const GlobalLine& stamina = globals.Require(STAMINA_RECOVER);
    const std::vector<float> recovery = ReadNumbers(stamina, 2);
    // The two limits differ: 0.5 seconds would pass, while an amount of 0.5 would not.
    stamina.Expect(recovery[0] > 0 && recovery[1] >= 1, "stamina needs seconds above 0 and an amount of at least 1");
}

// The text of this row is a list indexed by card id that doubles the unlockScore column of the
// scene cards. Whoever changes one of them has to change the other.
void CheckUnlockStars(const TableSet& tables) {
    const GlobalLine& row = tables.globals.Require(SCENE_UNLOCK_STARS);
    const std::vector<float> stars = ReadNumbers(row, ANY_NUMBER);
    for (const auto& card : tables.sceneCards) {
        // A card whose id lies beyond the end of the list counts as COMING_SOON, so its
        // unlockScore must hold that value too.
        row.Expect(
            EntryOr(stars, card.id, card.COMING_SOON) == card.unlockScore,
            fmt::format("this repeats the scene-unlock table, where card {} takes {}", card.id, card.unlockScore));
    }
    // The loop looks only at positions that belong to a card, so surplus numbers at the end of the
    // list have to be found by comparing lengths.
    row.Expect(std::ssize(stars) <= tables.sceneCards.Count(), "there are more numbers than cards");
}

void CheckAbTests(const Sheet<AbtestConfigItem>& tests) {
    for (const int id : {KnownRow::BATTLE_BUFF_AB_TEST, KnownRow::BATTLE_TIME_AB_TEST, KnownRow::SLASH_ADS_AB_TEST}) {
        tests.Require(id);
    }
    for (const auto& row : tests) {
        // The size has to be tested first: the minimum and maximum of an empty list are undefined,
        // and && stops before them. Weights of {0, 0, 1} pass, while {0, 0} fails for want of one
        // above 0.
        row.Expect(InRange(row.weights.size(), 1, AB_GROUPS) && std::ranges::min(row.weights) >= 0 &&
                       std::ranges::max(row.weights) > 0,
                   "a test needs up to four weights, none negative and one above 0");
        row.Expect(InRange(row.influenceOldUser, 0, AB_GROUPS - 1), "influenceOldUser is a group from 0 to 3");
    }
    const auto& ads = tests.Require(KnownRow::SLASH_ADS_AB_TEST);
    // A weight that is not in the list counts as 0. Weights of {0, 0, 1} with influenceOldUser at
    // 2 pass; a single weight {1} fails, as it belongs to the first group.
    ads.Expect(EntryOr(ads.weights, 0, 0) == 0 && EntryOr(ads.weights, 1, 0) == 0 && ads.influenceOldUser >= 2,
               "this test draws again at every start for the first two groups, so it must put nobody there");
}

void CheckChannels(const Sheet<ChannelConfigItem>& channels) {
    channels.Require(KnownRow::DEFAULT_CHANNEL);
    channels.Require(KnownRow::STORE_LOGO_CHANNEL);
    for (const auto& row : channels) {
        // Two empty lists also match, so a channel may go without either.
        row.Expect(row.adTypes.size() == row.adIds_zh.size(), "adTypes needs a number for each of adIds_zh");
    }
}

}  // namespace

// The groups share no state and leave the tables unchanged, so a new one can go anywhere in this
// list.
void CheckGlobals(const TableSet& tables) {
    CheckNumberRows(tables);
    CheckCaptainDash(tables);
    CheckStageRows(tables);
    CheckChapterRows(tables.globals);
    CheckUnlockStars(tables);
    CheckAbTests(tables.abTests);
    CheckChannels(tables.channels);
}

}  // namespace pack
