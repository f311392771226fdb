/*
 * Gives made-up skills to a team in the midst of a battle and checks what they do to attributes,
 * hit points and the fallen. AddSkill puts a row into the skill table and returns its id, and a
 * test hands such ids to Choose and then reads the characters and the manager. Within one test the
 * picks add up, so an expected value rests on the picks before it and the order of the calls
 * matters.
 */
#include "battle/battle_fixture.h"
#include "config/fighters/rpg_skill_config.h"
#include "core/view/entity_render_object.h"
#include "engine/animation/animator.h"
#include "support/fakes/table_rows.h"

namespace test {
namespace {

using namespace engine;
using namespace game;
using namespace testing;
using enum RpgSkillType;
using enum RpgSkillModifyType;

// A team of five stands before a skill giver, in the first of two missions. Every skill halves with each pick.
class BattleSkillsTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        AddMission(1, true);
        AddMission(1);
        Open(5);
        ReachSkillChoice();
        Windows::Hide(DefineUIName::UI_RPG_GETSKILL);
    }

    // Gives its id.
    int AddSkill(RpgSkillType type, Attribute attribute, RpgSkillModifyType modifyType, float value, int priority = 2) {
        // The id is the row's place counted from one. The list keeps the earlier rows and the
        // table is read from the whole of it, so that one test can use several skills.
        RpgSkillConfigItem& row = _skills.emplace_back();
        row.id = static_cast<int>(_skills.size());
        row.skillType = static_cast<int>(type);
        row.attrType = static_cast<int>(attribute);
        row.modifyType = static_cast<int>(modifyType);
        row.modifyValue = {value};
        row.decreaseRate = 0.5f;
        row.upgradeCost = "0";
        row.priority = priority;
        ReadRows(Tables().RpgSkillConfig(), _skills);
        return row.id;
    }

private:
    std::vector<RpgSkillConfigItem> _skills;
};

TEST_F(BattleSkillsTest, EachPickOfASkillGivesLessThanTheLast) {
    const int skill = AddSkill(TeamAttribute, Attribute::Atk, Value, 10);
    // The member starts at 10 and gets 10 and then 5. Id 99 has no row, so it is logged and
    // skipped without stopping the pick behind it.
    Choose({skill, 99, skill});
    EXPECT_EQ(Member(1).Attribute(Attribute::Atk), 25);
    EXPECT_TRUE(log.Contains("Battle Entity TriggerSkill get skill config failed"));
    Choose({skill});
    EXPECT_EQ(Member(4).Attribute(Attribute::Atk), 27.5f);
    EXPECT_EQ(Captain().Attribute(Attribute::Atk), 15);
    // The rate kept is the one that a fourth pick would get, 0.5 * 0.5 * 0.5.
    EXPECT_THAT(*Manager().GetSkillRates(), ElementsAre(Pair(skill, 0.125f)));
    EXPECT_THAT(*Manager().GetOwnedSkills(), ElementsAre(skill, skill, skill));
}

// One after the other, on a captain who starts with 50 of his 200 hit points.
TEST_F(BattleSkillsTest, ValuesAndPercentagesMeanWhatTheirAttributeNeeds) {
    const struct {
        Attribute attribute;
        RpgSkillModifyType modifyType;
        float value;
        float expected;
        float hp;
    } cases[] = {
        {Attribute::Atk, Value, 5, 20, 50},
        {Attribute::Atk, Percent, 100, 35, 50},  // of the 15 that he began with
        {Attribute::CritRate, Value, 5, 0.05f, 50},
        {Attribute::CriteDamage, Value, 30, 0.8f, 50},
        {Attribute::HpMax, Value, 200, 400, 100},
        {Attribute::HpMax, Percent, 20, 440, 110},
        {Attribute::Hp, Percent, 50, 330, 330},  // of the present maximum
        {Attribute::Hp, Value, 500, 440, 440},
    };
    Captain().attribute.attributes[Attribute::Hp] = 50;
    // Each case adds a skill of its own, so none is halved, but the attributes carry over. A
    // higher maximum keeps the share of health: 50 of 200 becomes 100 of 400. The next raise adds
    // 20 percent of the first 200, not of 400. Half of 440 then heals 220 on top of 110, and the
    // last 500 stops at the maximum.
    for (const auto& [attribute, modifyType, value, expected, hp] : cases) {
        SCOPED_TRACE(value);
        Choose({AddSkill(CaptainAttribute, attribute, modifyType, value)});
        EXPECT_FLOAT_EQ(Manager().GetAttribute(Captain(), attribute), expected);
        EXPECT_FLOAT_EQ(Captain().Attribute(Attribute::Hp), hp);
    }
    EXPECT_EQ(Member(1).Attribute(Attribute::HpMax), 100);
    EXPECT_EQ(Manager().GetAttribute(Captain(), Attribute::ReviveCaptain), 0);
}

TEST_F(BattleSkillsTest, ATeamReviveRaisesTheFirstOfTheFallenAtTheNextFlag) {
    Kill({Team()[0], Team()[1], Team()[3], Team()[4]});
    driver.Wait(4);
    // The value 2.9 counts as two revivals. The captain is dead as well, but a team skill passes
    // him over.
    Choose({AddSkill(TeamOneTimeSkill, Attribute::ReviveTeamate, Value, 2.9f)});
    driver.Wait(0.5f);

    for (const size_t index : {1, 3}) {
        EXPECT_EQ(StateOf(Member(index)), State::Idle);
        EXPECT_EQ(Member(index).Position(), missions[1].playerPosition);
        EXPECT_EQ(Member(index).Attribute(Attribute::Hp), 100);
        // It died standing idle, and so must change back to a clip that it was playing last.
        EXPECT_EQ(Member(index).RenderObject()->GetNode().GetInChildren<Animator>()->State(), "idle");
    }
    EXPECT_TRUE(Captain().IsDead());
    EXPECT_TRUE(Member(4).IsDead());
    EXPECT_THAT(*Manager().GetOwnedSkills(), IsEmpty());
    EXPECT_THAT(log.Errors(), IsEmpty());
    Await([] { return Battle().Runtime().curMission == 1 && Monster(0).IsAttackedBy(Member(1)); });
}

TEST_F(BattleSkillsTest, ARevivedCaptainKeepsWhatHeWasGivenWhileDeadAndIsHealedAfterwards) {
    const int strength = AddSkill(CaptainAttribute, Attribute::Atk, Value, 5);
    const int heal = AddSkill(CaptainOneTimeSkill, Attribute::Hp, Percent, 10, 3);
    const int revive = AddSkill(CaptainOneTimeSkill, Attribute::ReviveCaptain, Percent, 30, 1);
    Choose({revive});
    EXPECT_LT(Captain().Position().z, MISSION_LENGTH) << "the living stay where they are";

    // With the bar's asset loaded, the new bar arrives while he still counts as dead.
    Captain().CreateHpbar();
    driver.Until("ui_hpbar", 1);
    Kill(Captain());
    Choose({strength});
    // The revival gives 30 percent of 200 and the heal 10 percent, so 60 + 20 = 80. The revival
    // picked while he lived has not halved this one, or he would have 30 + 20 = 50.
    Choose({revive, heal});
    driver.Tick();
    EXPECT_EQ(StateOf(Captain()), State::Idle);
    EXPECT_EQ(Captain().Position(), missions[1].captainPosition);
    EXPECT_FLOAT_EQ(Captain().Attribute(Attribute::Hp), 80);
    EXPECT_EQ(Captain().Attribute(Attribute::Atk), 20);
    EXPECT_EQ(driver.Text("ui_hpbar/hpVal"), "80/200");
}

}  // namespace
}  // namespace test
