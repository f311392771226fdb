/*
 * Checks the tables behind buffs: the buffs themselves, the groups that the gacha draws from and
 * the boxes that stars unlock. CheckBuffs first takes each buff alone, then compares buffs that
 * share a group, and then follows the ids in the gacha groups and unlock rows to the buffs and
 * items they name. The checks share no state beyond the tables, which they only read.
 */
#include <map>

#include "config/constants/define_constant.h"
#include "pack/tables/checks/checks.h"

using namespace game;

namespace pack {

namespace {

// The states of a character that a buff may force: whirling the blade and throwing it.
constexpr int FIRST_BUFF_STATE = 9;
constexpr int LAST_BUFF_STATE = 10;
// The gacha's result has this many boxes to show buffs in, and the offer before a match picks from as many.
constexpr size_t BUFFS_ON_SHOW = 3;

// The length at which a blade would be drawn at scale 0.
float VanishingLength(const BattleConfigItem& tuning) {
    // Length is taken to grow in a straight line with scale, so the slope is the gain in length
    // over the gain in scale. With a base length of 3, a greatest length of 7 and a greatest rate
    // of 3 it is (7 - 3) / (3 - 1) = 2 per unit of scale.
    const float lengthPerScale =
        (tuning.weaponMaxRenderLength - tuning.weaponBaseLength) / (tuning.weaponMaxRenderRate - 1);
    // Walks back from the base length to scale 0. In the example above, a BASE_WEAPON_SCALE of 1
    // would give 3 - 1 * 2 = 1.
    return tuning.weaponBaseLength - DefineConstant::BASE_WEAPON_SCALE * lengthPerScale;
}

void CheckAttributeBuff(const Line<BuffConfigItem>& row, const BattleConfigItem& tuning) {
    // IsOneOf takes the first and the last value of a run, not a list of all that are allowed.
    row.Expect(IsOneOf(row.attrType, EBuffAttribute::MoveSpeed, EBuffAttribute::AttackPlayerScaleRate),
               "attrType is 1 to 5");
    row.Expect(IsOneOf(row.modifyType, EBuffModifyPattern::Fixed, EBuffModifyPattern::Percent), "modifyType is 1 or 2");
    row.Expect(row.modifyValue.size() == 1 || IsRange(row.modifyValue), "modifyValue is a number or lowest|highest");
    const bool isShare = row.ModifyPattern() == EBuffModifyPattern::Percent;
    // A share of -0.5 leaves half of the attribute, and -1 leaves none. The front of modifyValue
    // is tested because it is the lowest value of a range.
    if (isShare || row.AttributeType() == EBuffAttribute::AttackRate) {
        row.Expect(row.modifyValue.front() > -1, "a value of -1 or less would leave nothing of the attribute");
    }
    if (row.AttributeType() == EBuffAttribute::WeaponLengthRate) {
        // A share is turned into a length first: -0.25 of a base length of 2 is a change of -0.5,
        // so 1.5 has to lie above the vanishing length. A fixed value is a length already.
        const float change = row.modifyValue.front() * (isShare ? tuning.weaponBaseLength : 1);
        row.Expect(tuning.weaponBaseLength + change > VanishingLength(tuning),
                   "this would shrink a new blade to nothing");
    }
}

void CheckBuff(const TableSet& tables, const Line<BuffConfigItem>& row) {
    row.Expect(IsOneOf(row.buffType, EBuffType::ChangeAttribute, EBuffType::Harmonic), "buffType is 1, 2 or 3");
    row.Expect(IsOneOf(row.continueType, EBuffContinueType::Time, EBuffContinueType::Fixed), "continueType is 1 or 2");
    const bool isTimed = row.BuffContinueType() == EBuffContinueType::Time;
    // Only timed buffs are held to this, and a continueParam of exactly 1 is refused.
    row.Expect(!isTimed || row.continueParam > 1, "a new buff loses its first second, so it must last longer");
    row.Expect(!row.icon.empty(), "a buff needs an icon");
    row.Expect(row.weaponEffect != row.TRAIL_EFFECT || row.weaponTrailColors.size() == 4,
               "a blade trail needs weaponTrailColors as red|green|blue|alpha");
    RequireText(tables, row.buffdescr, 0, row);

    if (row.BuffType() == EBuffType::ChangeAttribute) {
        // Returns here, so a buff that changes an attribute is free to be untimed, unlike the
        // kinds below.
        return CheckAttributeBuff(row, tables.arenaTunings.Require(KnownRow::ARENA_TUNING));
    }
    row.Expect(isTimed, "a state or a companion must be timed, or a survival match could not be won");
    if (row.BuffType() == EBuffType::ChangeState) {
        // For this kind of buff attrType holds a state of the character and not an attribute.
        row.Expect(InRange(row.attrType, FIRST_BUFF_STATE, LAST_BUFF_STATE), "a buff can force only state 9 or 10");
    } else {
        row.Expect(row.AttributeType() != EBuffAttribute::AttackPlayerScaleRate,
                   "the arena takes any buff with attrType 5 for a shield");
    }
}

void CheckRenewalGroups(const Sheet<BuffConfigItem>& buffs) {
    std::map<int, std::pair<int, int>> kindByGroup;
    for (const auto& row : buffs) {
        const std::pair kind(row.buffType, row.attrType);
        // emplace keeps the entry that is there already, so each row is compared with the first of
        // its group. If group 7 starts with the kind (1, 2), a later (1, 3) is refused, while the
        // first row agrees with itself.
        row.Expect(kindByGroup.emplace(row.buffGroupID, kind).first->second == kind,
                   "a buff of another kind has this buffGroupID, and the two would only renew each other");
    }
}

void CheckGachaGroups(const TableSet& tables) {
    tables.buffGroups.Require(KnownRow::FIRST_GACHA_BUFF_GROUP);
    float totalWeight = 0;
    for (const auto& row : tables.buffGroups) {
        // The upper limit is the number of boxes that can show buffs, so a larger group would have
        // buffs with no box.
        row.Expect(InRange(row.buffID.size(), 1, BUFFS_ON_SHOW), "a group has one to three buffs");
        for (const int buff : row.buffID) tables.buffs.Require(buff, row);
        row.Expect(row.weight >= 0, "a weight cannot be negative");
        // Single groups may weigh 0, which is why only the sum has to be above 0.
        totalWeight += row.weight;
    }
    tables.buffGroups.Expect(totalWeight > 0, "no group has any weight");
}

void CheckUnlocks(const TableSet& tables) {
    const auto& rows = tables.buffUnlocks.Rows();
    tables.buffUnlocks.Expect(rows.size() >= BUFFS_ON_SHOW, "the offer before a match needs at least three boxes");
    rows.front().Expect(rows.front().id == KnownRow::FIRST_BUFF_UNLOCK, "the first row must have id 1");
    // Starts at 0, so a negative unlockCount is refused in the first row as well. Equal counts may
    // follow each other: 0, 3, 3, 5 passes, but 0, 5, 3 fails at its third row.
    for (int stars = 0; const auto& row : rows) {
        RequireBox(tables, row.itemId, row);
        row.Expect(row.unlockCount >= stars,
                   "unlockCount never falls, as the last box unlocked is taken for the new one");
        stars = row.unlockCount;
    }
}

}  // namespace

// wantedBy is the row that names the item, so an item of the wrong type is laid to that row and
// not to the table of items.
void RequireBox(const TableSet& tables, int itemId, const Place& wantedBy) {
    wantedBy.Expect(tables.items.Require(itemId, wantedBy).Type() == EItemType::Box, "this item must be a box");
}

void CheckBuffs(const TableSet& tables) {
    for (const auto& row : tables.buffs) CheckBuff(tables, row);
    CheckRenewalGroups(tables.buffs);
    CheckGachaGroups(tables);
    CheckUnlocks(tables);
}

}  // namespace pack
