/*
 * Checks the tables of the chapter mode: chapters, the buildings at their ends, their cards and
 * rewards, and the fighters and skills used in them. CheckChapters first makes sure that chapter
 * ids run on without a gap, since the links between neighbours and the numbering of the cards rest
 * on that. Cards and rewards are then compared with the chapters in both directions, so that
 * neither a stray row nor a missing one gets by. Fighters and skills are checked on their own.
 */
#include <fmt/core.h>

#include <map>
#include <set>

#include "config/constants/define_constant.h"
#include "pack/tables/checks/checks.h"

using namespace game;

namespace pack {

namespace {

// The selection window fills the recommended levels into the cards from this one on.
constexpr int FIRST_CARD_WITH_LEVELS = 9;

void CheckChapter(const TableSet& tables, const Line<ChapterConfigItem>& row) {
    row.Expect(!row.scenePath.empty() && !row.mapAsssetPath.empty(), "a chapter needs a scene and a map");
    row.Expect(row.maxLevels > 0, "a chapter needs a mission");
    // The building is looked up for this row, so an unknown endBuildingID is a matter of the
    // chapter that names it.
    tables.buildings.Require(row.endBuildingID, row);
    for (const auto* numbers :
         {&row.startPosition, &row.startRotation, &row.startScale, &row.endPosition, &row.endRotation, &row.endScale}) {
        row.Expect(IsVectorOrEmpty(*numbers), "a position, rotation or scale needs exactly three numbers");
    }

    // The first chapter has no row before it, so its preChapterID may hold anything. With chapters
    // 1001 to 1003, the row 1002 must name 1001 and 1003, and the nextChapterID of 1003 may be at
    // most 1003.
    row.Expect(!tables.chapters.Has(row.id - 1) || row.preChapterID == row.id - 1, "preChapterID is the id before");
    row.Expect(tables.chapters.Has(row.id + 1) ? row.nextChapterID == row.id + 1 : row.nextChapterID <= row.id,
               "nextChapterID is the id after, and in the last chapter not above its own");
}

// Each landmark is a place of its own, so no two share a picture, a model or a name.
void CheckBuildings(const TableSet& tables) {
    std::set<std::string> pictures;
    std::set<int> models;
    std::set<int> titles;
    for (const auto& row : tables.buildings) {
        RequireText(tables, row.title, 0, row);
        RequireText(tables, row.desc, 0, row);
        tables.models.Require(row.buildingModelID, row);
        // insert reports false in second when the value is in the set already, so it is the later
        // of two equal rows that fails.
        row.Expect(pictures.insert(row.chapterIcon).second, "another building has this chapterIcon");
        row.Expect(models.insert(row.buildingModelID).second, "another building has this buildingModelID");
        row.Expect(titles.insert(row.title).second, "another building has this title");
    }
}

void CheckChapterCards(const TableSet& tables) {
    const auto& cards = tables.chapterCards;
    cards.ExpectKeysCountFrom(0);
    // Three chapters need the cards 0 to 3. The cards 0 to 2 belong to the chapters 1001 to 1003,
    // and card 3 points at 1004, which does not exist.
    cards.Expect(cards.Count() == tables.chapters.Count() + 1,
                 "each chapter needs a card, and one more must follow since the last card cannot be centred");
    for (const auto& row : cards) {
        row.Expect(row.chapterId == row.id + DefineConstant::CHAPTER_START_ID, "chapterId is id + 1001");
        row.Expect(!row.chapterIcon.empty(), "a card needs a picture");
        // Skips the extra card at the end, which has no chapter and so no building to compare
        // with.
        if (tables.chapters.Has(row.chapterId)) {
            // The picture is stored twice, in the card and in the building, and goes from chapter
            // to building to chapterIcon here. Changing one of the two alone fails this check.
            const auto& building = tables.buildings.Require(tables.chapters.Require(row.chapterId).endBuildingID, row);
            row.Expect(row.chapterIcon == building.chapterIcon,
                       "a card shows the chapterIcon of its chapter's building");
        }
        RequireText(tables, row.title, 0, row);
        RequireText(tables, row.desc, 0, row);
        // Cards below 9 are held to 0 and later ones to 2, as the window fills levels into the
        // later texts only.
        RequireText(tables, row.recommend, row.id >= FIRST_CARD_WITH_LEVELS ? 2 : 0, row);
    }
}

void CheckRewards(const TableSet& tables) {
    std::set<std::pair<int, int>> paid;
    for (const auto& row : tables.chapterRewards) {
        const auto& chapter = tables.chapters.Require(row.chapter, row);
        // The mission counts how many were won, so 0 is valid and so is maxLevels itself.
        row.Expect(InRange(row.mission, 0, chapter.maxLevels), "the chapter has no such mission");
        row.Expect(paid.emplace(row.chapter, row.mission).second, "this mission has a reward already");
        ExpectAmount(row, "rewardGlod", row.rewardGlod);
    }
    for (const auto& chapter : tables.chapters) {
        // All the rewards must be collected before this loop, which looks for the gaps. A chapter
        // with a maxLevels of 3 needs four rows, for 0, 1, 2 and 3 missions won.
        for (int won = 0; won <= chapter.maxLevels; ++won) {
            chapter.Expect(paid.contains({chapter.id, won}),
                           fmt::format("there is no reward for {} missions won", won));
        }
    }
}

void CheckFighters(const TableSet& tables) {
    for (const auto& row : tables.monsters) {
        row.Expect(IsOneOf(row.attributeType, EMonsterType::Boss, EMonsterType::Normal), "attributeType is 1, 2 or 3");
        // The smallest of the five is above 0 only if all of them are.
        row.Expect(std::min({row.hp, row.attackValue, row.moveSpeed, row.attackSpeed, row.attackRadius}) > 0,
                   "hp, attack, reach and both speeds must be above 0");
        row.Expect(InRange(row.criticalRate, 0, 1), "criticalRate is 0 to 1");
    }
    for (const auto& row : tables.roleAttributes) {
        row.Expect(InRange(row.type, row.SKIN, row.WEAPON), "type is 1 or 2");
        row.Expect(InRange(row.criticalRate, 0, 1), "criticalRate is 0 to 1");
    }
    // The default team finds its two rows by id, so besides existing they must be of the right
    // type.
    const auto& skin = tables.roleAttributes.Require(KnownRow::DEFAULT_SKIN_ATTRIBUTE);
    skin.Expect(skin.type == skin.SKIN, "the default team takes this row for its character, so type must be 1");
    const auto& weapon = tables.roleAttributes.Require(KnownRow::DEFAULT_WEAPON_ATTRIBUTE);
    weapon.Expect(weapon.type == weapon.WEAPON, "the default team takes this row for its blade, so type must be 2");
}

void CheckSkill(const TableSet& tables, const Line<RpgSkillConfigItem>& row) {
    using enum EBattlePlayerAttribute;
    row.Expect(IsOneOf(row.skillType, RpgSkillType::TeamAttribute, RpgSkillType::CaptainOneTimeSkill),
               "skillType is 1 to 4");
    // The valid numbers form two separate runs, 0 to 8 and 100 to 101, so each needs a test of its
    // own.
    row.Expect(IsOneOf(row.attrType, MoveSpeed, CriteDamage) || IsOneOf(row.attrType, ReviveCaptain, ReviveTeamate),
               "attrType is 0 to 8, 100 or 101");
    // DashSpeed lies within the first run and passes the test above, so it has to be ruled out by
    // name.
    row.Expect(row.AttributeType() != DashSpeed, "every dash sets its speed anew, so this skill would do nothing");
    row.Expect(IsOneOf(row.modifyType, RpgSkillModifyType::Value, RpgSkillModifyType::Percent), "modifyType is 1 or 2");
    row.Expect(row.GetValueByIndex(0) > 0, "modifyValue must be above 0");
    // A rate of 1 is allowed and 0 is not.
    row.Expect(row.decreaseRate > 0 && row.decreaseRate <= 1, "decreaseRate is above 0 and at most 1");
    ExpectAmount(row, "upgradeCost", row.upgradeCost);
    RequireText(tables, row.skilltitle, 0, row);
    RequireText(tables, row.skilldescr, 2, row);
    RequireText(tables, row.skillselect, 1, row);
}

void CheckSkills(const TableSet& tables) {
    constexpr std::string_view CHAIN_RULE = "nextId names the skill's next row in the file, and is -1 in its last";
    std::map<int, const Line<RpgSkillConfigItem>*> topLevels;
    bool hasFreeSkill = false;
    for (const auto& row : tables.skills) {
        CheckSkill(tables, row);
        // Makes this row the top of its group and hands back the row that was there, or null for
        // the first of a group. For rows 11, 12 and 13 of one group, 11 must name 12 and 12 must
        // name 13. Rows of other groups may stand between them.
        const auto* below = std::exchange(topLevels[row.SkillGroup()], &row);
        if (below) below->Expect(below->nextId == row.id, CHAIN_RULE);
        // below is null only at the first level of a skill, so a higher level that takes no stars
        // does not count.
        hasFreeSkill |= !below && row.unlockCondition <= 0;
    }
    // The row left in each group is its last, which had no later row to be compared with in the
    // loop.
    for (const auto& [group, top] : topLevels) top->Expect(top->nextId == top->NO_NEXT_LEVEL, CHAIN_RULE);

    tables.skills.Expect(hasFreeSkill, "a new player needs a skill whose first level takes no stars");
    using enum EBattlePlayerAttribute;
    // Names each attrType that CheckSkill accepts, and leaves out DashSpeed, which it refuses. A
    // new kind of attribute must be added to both.
    for (const auto effect :
         {MoveSpeed, Atk, AtkSpeed, Hp, HpMax, AtkDis, CritRate, CriteDamage, ReviveCaptain, ReviveTeamate}) {
        tables.skills.Expect(std::ranges::count(tables.skills, effect, &RpgSkillConfigItem::AttributeType) > 0,
                             fmt::format("there is no skill with attrType {}", static_cast<int>(effect)));
    }
}

}  // namespace

void CheckChapters(const TableSet& tables) {
    // Comes first because CheckChapter looks for neighbours at id - 1 and id + 1: after a gap, a
    // chapter would pass as the first or the last.
    tables.chapters.ExpectKeysCountFrom(DefineConstant::CHAPTER_START_ID);
    tables.chapters.Require(KnownRow::LAST_CHAPTER);
    for (const auto& row : tables.chapters) CheckChapter(tables, row);
    CheckBuildings(tables);
    CheckChapterCards(tables);
    CheckRewards(tables);
    CheckFighters(tables);
    CheckSkills(tables);
}

}  // namespace pack
