/*
 * Checks the rules of a fight: who hurts whom and by how much, whom a fighter picks as its target,
 * and when it dashes or gives chase. Each test adds its missions before Open, which hands them to
 * the battle, and then reads or sets the fighters' state directly. The expected figures rest on
 * the round numbers that the fixture puts into the tables.
 */
#include "battle/battle_ai_manager.h"
#include "battle/battle_fixture.h"
#include "core/view/entity_render_object.h"
#include "framework/settings/setting.h"

namespace test {
namespace {

using namespace engine;
using namespace game;
using namespace testing;

class BattleFightTest : public BattleTest {
protected:
    // Starts at 1 to leave out the captain, so the team must have more members than there are
    // attackers. The list is added to, not replaced.
    static void Besiege(BattlePlayerEntity& monster, size_t attackers) {
        for (size_t i = 1; i <= attackers; ++i) monster.ai.attackerList.push_back(&Member(i));
    }
};

TEST_F(BattleFightTest, AHitHurtsOnlyTheOtherSideAndADeathCannotBeCalledOff) {
    AddMission(2);
    Open(2);
    const auto damage = [](BattlePlayerEntity& attacker, BattlePlayerEntity& victim) {
        const float before = victim.Attribute(Attribute::Hp);
        attacker.DealWeaponToPlayerCollision(victim);
        return before - victim.Attribute(Attribute::Hp);
    };
    EXPECT_EQ(damage(Captain(), Member(1)), 0);
    EXPECT_EQ(damage(Monster(0), Monster(1)), 0);
    EXPECT_EQ(damage(Monster(0), Member(1)), 5);
    // Six from the character and four from the blade.
    EXPECT_EQ(damage(Member(1), Monster(0)), 10);
    // Every hit is now critical. Character and blade each add a quarter, so 10 becomes 15. Six
    // such hits and the first of 10 take exactly the monster's 100 points.
    Member(1).attribute.attributes[Attribute::CritRate] = 1;
    for (int i = 0; i < 6; ++i) EXPECT_EQ(damage(Member(1), Monster(0)), 15);

    Monster(0).SetNextState(State::Attack);
    driver.Tick();
    // Asking for another state in the meantime must not bring the monster back.
    Monster(0).SetNextState(State::Idle);
    driver.Tick();
    EXPECT_TRUE(Monster(0).IsDead());
}

TEST_F(BattleFightTest, TheCaptainsBladeGrowsWithThirtyOfHisOwnKills) {
    MissionInfo& mission = AddMission(1);
    // Of 34 enemies 33 die below, so one still stands and the mission goes on to the last check.
    mission.enemies.resize(34, mission.enemies.front());
    Open(1);
    const float& scale = Captain().runtime.weaponCurrentScale;
    // Nobody is listed as this monster's attacker, so its death does not count for the captain.
    Kill(Monster(0));
    EXPECT_EQ(scale, 0.5f);
    for (size_t kills = 1; kills <= 32; ++kills) {
        Monster(kills).ai.attackerList.push_back(&Captain());
        Kill(Monster(kills));
        // Thirty kills of 0.025 each lift the scale from 0.5 to 1.25, and the last two kills must
        // change nothing.
        EXPECT_NEAR(scale, std::min(0.5 + 0.025 * static_cast<double>(kills), 1.25), 1e-4) << kills;
    }
}

TEST_F(BattleFightTest, AMonsterIgnoresTheTeamUntilItIsAttackedAndThenGivesChase) {
    AddMission(2);
    Open(1);
    // Five away is within the monster's reach of 7, so it is not for want of reach that it stays
    // idle.
    Captain().SetPosition(Monster(0).Position() - FORWARD * 5.0f);
    driver.Wait(1);
    EXPECT_EQ(StateOf(Monster(0)), State::Idle);

    Manager().Attack();
    // The captain's full health is 200, twice a member's 100, so anything less means that he has
    // been hit.
    Await([] { return Captain().Attribute(Attribute::Hp) < 200; }, 3);
    Manager().Retreat();
    // The monster started at 50, so being below 10 proves a chase of more than 40.
    Await([] { return StateOf(Monster(0)) == State::Attack && Monster(0).Position().z < 10; }, 8);
    EXPECT_EQ(StateOf(Captain()), State::Idle);
    EXPECT_EQ(StateOf(Monster(1)), State::Idle);
}

TEST_F(BattleFightTest, AMemberLooksForAMonsterThatHasRoom) {
    AddMission(3);
    Open(9);
    BattlePlayerEntity& seeker = Member(8);
    const auto choice = [&] {
        BattleAIManager::FindTarget(seeker, Battle());
        // Clears the target as it is read, so that one choice does not count as a claim when the
        // next is made.
        return std::exchange(seeker.ai.target, nullptr).Get();
    };
    // The monsters stand at -8, 0 and 8, so the first two are equally far from -4.
    seeker.SetPosition({-4, 0, 40});
    EXPECT_EQ(choice(), &Monster(0)) << "the first of two as near";

    Besiege(Monster(0), 3);
    EXPECT_EQ(choice(), &Monster(0));
    // The captain is the fourth attacker, and four make a monster full.
    Monster(0).ai.attackerList.push_back(&Captain());
    EXPECT_EQ(choice(), &Monster(1)) << "the first is full";

    for (size_t i = 1; i <= 6; ++i) Member(i).ai.target = &Monster(1);
    EXPECT_EQ(choice(), &Monster(1));
    Member(7).ai.target = &Monster(1);
    EXPECT_EQ(choice(), &Monster(2)) << "too many are heading for the second";

    Besiege(Monster(2), 4);
    EXPECT_EQ(choice(), &Monster(0)) << "none has room";
    // He is one of the four around the third monster, so three living ones remain.
    Kill(Member(4));
    EXPECT_EQ(choice(), &Monster(2)) << "the dead take up no room";
}

TEST_F(BattleFightTest, TheCaptainDashesOnlyAtAMonsterThatIsNotFull) {
    AddMission(1);
    for (const size_t attackers : {3, 4}) {
        Open(5);
        Besiege(Monster(0), attackers);
        // Held in place, the monster cannot close the gap itself and spare the captain his dash.
        Monster(0).attribute.attributes[Attribute::MoveSpeed] = 0;
        Captain().SetNextState(State::FindTarget);
        bool hasDashed = false;
        Await([&] {
            // A dash may be over before the blow lands, so it is looked for at every check on the
            // way.
            hasDashed |= StateOf(Captain()) == State::Dash;
            return Monster(0).Attribute(Attribute::Hp) < 100;
        });
        EXPECT_EQ(hasDashed, attackers == 3);
        EXPECT_TRUE(Monster(0).IsAttackedBy(Captain()));
        Manager().ExitBattle(false, {}, {}, 0);
    }
}

TEST_F(BattleFightTest, AnAttackFacesItsTargetWhicheverWayTheAgentHasTurned) {
    AddMission(1);
    Open(1);
    const Vec3 ahead = Captain().Position() + RIGHT;
    Captain().Face(ahead);
    // Turns the node behind the entity's back. Facing the same point again must still turn it,
    // even though the request has not changed.
    Captain().RenderObject()->GetNode().SetForward(-RIGHT);
    Captain().Face(ahead);
    EXPECT_NEAR(Captain().Forward().x, 1, 0.001);
}

TEST_F(BattleFightTest, OnlyADevelopersBuildMakesTheTeamUnbeatable) {
    AddMission(1);
    Open(2);
    Manager().SetBattleGM();
    EXPECT_EQ(Member(1).Attribute(Attribute::Atk), 10);
    framework::Setting::Override("enableGM", "true");
    Manager().SetBattleGM();
    // A single hit has to take all 100 points, where a member's usual 10 would not.
    Monster(0).OnHitByPlayer(Member(1));
    driver.Tick();
    EXPECT_TRUE(Monster(0).IsDead());
}

}  // namespace
}  // namespace test
