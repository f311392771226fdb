/*
 * Measures whether the blades of the real tables hit at every distance from which a fighter would
 * strike. SetUp works out the longest reach a team can have, and OpenWith builds a battle with one
 * blade for everybody and gives the team that reach. ExpectEverySwingToHit then places two
 * fighters at set distances and angles, and Hits lets one of them swing and counts the damage. The
 * suite runs twice, with the shortest and the longest blade.
 */
#include <algorithm>

#include "battle/battle_fixture.h"
#include "config/cast/model_config.h"
#include "config/cast/weapon_config.h"
#include "config/fighters/attribute_config.h"
#include "config/fighters/role_attribute_config.h"
#include "config/fighters/rpg_skill_config.h"

namespace test {
namespace {

using namespace engine;
using namespace game;

// A fighter stands still as soon as its target is within its reach. If its blade does not go into that body and out
// again, at any distance from touching to that reach, the fight may never end. This holds the real tables to that.
class BladeReachTest : public BattleTest, public testing::WithParamInterface<bool> {
protected:
    static constexpr int SWINGS = 3;

    void SetUp() override {
        // Enters the game without the fixture's own SetUp, which would put round numbers in place
        // of the balance tested here.
        Enter();
        _monsterRows = Tables().AttributeConfig().Rows();
        // Skin and weapon both add to the reach, so the longest of each together give the most a
        // member can have.
        _teamReach = Longest(Tables().RoleAttributeConfig().SkinAttributes()) +
                     Longest(Tables().RoleAttributeConfig().WeaponAttributes());
        for (const RpgSkillConfigItem* skill : Tables().RpgSkillConfig().Rows()) {
            if (skill->AttributeType() != Attribute::AtkDis) continue;
            // The bonus below is applied to the captain alone and as a percentage. A reach skill
            // of another sort would make that sum wrong, so the test stops here.
            ASSERT_EQ(skill->SkillType(), RpgSkillType::CaptainAttribute);
            ASSERT_EQ(skill->ModifyType(), RpgSkillModifyType::Percent);
            // Picked without end.
            _captainBonus = std::max(_captainBonus, skill->GetValueByIndex(0) / 100 / (1 - skill->decreaseRate));
        }
    }

    // One monster of each kind, a captain and a member, all with that blade.
    void OpenWith(int weaponId) {
        for (const int kind : {NORMAL, ELITE, BOSS}) {
            // Takes the row with the longest reach among those of this kind; the others count as
            // 0.
            const auto* row = *std::ranges::max_element(_monsterRows, {}, [kind](const AttributeConfigItem* other) {
                return other->attributeType == kind ? other->attackRadius : 0;
            });
            AddMission(1).enemies[0].enemyId = row->id;
        }
        // Has to be stored before Open, as the monsters get their blade from this record.
        Data().AddChapterMonsterInfo(CHAPTER, 1, weaponId);
        std::vector team(2, Data().GetBattlePlayerDatas().front());
        team[0].weaponId = team[1].weaponId = weaponId;
        team[1].isCaptain = false;
        Open(team);
        // Open fills in the attributes, so these are set afterwards. A reach of 10 with a bonus of
        // 0.4 gives the captain 14.
        Captain().attribute.attributes[Attribute::AtkDis] = _teamReach * (1 + _captainBonus);
        Member(1).attribute.attributes[Attribute::AtkDis] = _teamReach;
    }

    void ExpectEverySwingToHit(BattlePlayerEntity& attacker, BattlePlayerEntity& victim) {
        // Two bodies touch when the distance equals the sum of their scaled radii; a radius of 0.5
        // with scales 1 and 2 gives 1.5.
        const float touching = attacker.Radius() * (attacker.LocalScale().x + victim.LocalScale().x);
        const float reach = attacker.Attribute(Attribute::AtkDis);
        EXPECT_LT(touching + 0.5f, reach) << "it could never get near enough";
        const Vec3 homes[] = {attacker.Position(), victim.Position()};
        // Agents may overlap a little as they stop.
        for (const float distance : {touching * 0.8f, touching, (touching + reach) / 2, reach - 0.01f}) {
            // Turning the victim offers the blade another side of the body at each distance.
            for (const float yaw : {0.0f, 45.0f, 90.0f}) {
                EXPECT_GE(Hits(attacker, victim, distance, yaw), SWINGS)
                    << "scale " << attacker.LocalScale().x << " on " << victim.LocalScale().x << " at " << distance
                    << ", turned by " << yaw;
            }
        }
        attacker.SetPosition(homes[0]);
        victim.SetPosition(homes[1]);
    }

private:
    static float Longest(const RoleAttributeConfig::RowList& rows) {
        return (*std::ranges::max_element(rows, {}, &RoleAttributeConfigItem::attackRadius))->attackRadius;
    }

    // In as long as that many swings take.
    int Hits(BattlePlayerEntity& attacker, BattlePlayerEntity& victim, float distance, float yaw) {
        attacker.SetPosition({0, 0, -30});
        victim.SetPosition({0, 0, -30 + distance});
        victim.SetLocalRotation(AngleAxis(yaw, UP));
        // With 1 damage and no critical hits, each hit takes exactly one point, so 97 points left
        // mean three hits.
        attacker.attribute.attributes[Attribute::Atk] = 1;
        attacker.attribute.attributes[Attribute::CritRate] = 0;
        victim.attribute.attributes[Attribute::Hp] = 100;
        attacker.ai.target = &victim;
        attacker.SetNextState(State::Attack);
        const auto hits = [&] { return RoundToInt(100 - victim.Attribute(Attribute::Hp)); };
        // A swing of 0.9 seconds at attack speed 1.5 and animation rate 1 takes 0.6, so three take
        // 1.8.
        const float swingSeconds = (attacker.IsCaptain() ? 0.7f : 0.9f) / attacker.Attribute(Attribute::AtkSpeed) /
                                   attacker.anim.animSpeedRate;
        driver.Wait(swingSeconds * SWINGS);
        attacker.SetNextState(State::Idle);
        // Hits during this short rest still count, and the swing is over before the next round
        // restores the points.
        driver.Wait(0.2f);
        return hits();
    }

    AttributeConfig::RowList _monsterRows;
    float _teamReach = 0;
    float _captainBonus = 0;
};

TEST_P(BladeReachTest, EverySwingHitsFromTouchingToTheEndOfTheReach) {
    const auto lengthOf = [](const WeaponConfigItem* blade) {
        return Tables().ModelConfig().GetItem(blade->modelId)->ColliderBoxVec().z;
    };
    // The length is the z side of the blade model's collider box, so it is the part that hits
    // which decides.
    const auto [shortest, longest] = std::ranges::minmax(Tables().WeaponConfig().Rows(), {}, lengthOf);
    OpenWith((GetParam() ? longest : shortest)->id);
    for (const auto& monster : Battle().EnemyPlayerEntities()) {
        for (const auto& member : Team()) {
            // Both directions are tried, as reach, scale and swing time differ between the two
            // sides.
            ExpectEverySwingToHit(*member, *monster);
            ExpectEverySwingToHit(*monster, *member);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(ShortestAndLongest, BladeReachTest, testing::Bool());

}  // namespace
}  // namespace test
