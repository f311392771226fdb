/*
 * Checks one fighter in a running match: its blade length and what follows from it, its state
 * changes, its movement and its ring. The tests start from the duel that DuelTest::SetUp lays out,
 * change an entity directly, let the driver run ticks and read its fields back. SetPlayerInput and
 * SetNextState only ask for a state, so ticks must pass before the outcome can be read. Distances
 * are worked out at 60 ticks a second.
 */
#include "arena/character/move_system.h"
#include "arena/character/player_render_object.h"
#include "arena/duel_fixture.h"
#include "arena/match/battle_data.h"
#include "arena/match/frame_cache_system.h"
#include "arena/states/player_attack_state.h"
#include "config/arena/robot_config.h"
#include "config/cast/player_config.h"
#include "config/cast/weapon_config.h"
#include "config/known_row.h"
#include "engine/physics/collider.h"
#include "support/fakes/sound_recorder.h"

namespace test {

using namespace engine;
using namespace game;

using CharacterTest = DuelTest;

TEST_F(CharacterTest, BladeLengthDecidesScaleCameraAndRank) {
    PlayerEntity& self = Self();
    const float longest = BattleData::WeaponMaxRenderLength();
    const float halfway = (14 + longest) / 2;
    // The rate follows a straight line, 0.6 + 3 * (length - 14) / (longest - 14), so halfway gives
    // 0.6 + 1.5 = 2.1. It is capped at 3.6 but not at the lower end: -5 is stored as 0, and the
    // line runs on below 0.6. The camera factor is 1.3 * length / longest, and at most 1.3.
    const struct {
        float length, stored, rate, cameraFactor;
    } cases[] = {{14, 14, 0.6f, 1.3f * 14 / longest},
                 {halfway, halfway, 2.1f, 1.3f * halfway / longest},
                 {200, 200, 3.6f, 1.3f},
                 {-5, 0, 0.6f - 14 * 3 / (longest - 14), 0}};
    for (const auto& c : cases) {
        self.SetWeaponLength(c.length);
        EXPECT_EQ(self.WeaponLength(), c.stored);
        EXPECT_NEAR(self.runtime.weaponTargetRate, c.rate, 1e-5) << c.length;
        EXPECT_NEAR(self.runtime.modifyFactor, c.cameraFactor, 1e-5) << c.length;
    }
    EXPECT_EQ(self.analysis.maxWeaponLength, 200);

    self.SetWeaponLength(13);
    self.ModifyBuffAttribute(EAttribute::WeaponLength, 10);
    EXPECT_GT(PlayerRankComparer::Compare(self, Rival()), 0);
    EXPECT_EQ(Rival().runtime.modifyFactor, 0);
}

TEST_F(CharacterTest, LongNamesAreCutByCharacters) {
    // Five characters still fit, and the dots come on top of the five that are kept. The last name
    // has 6 characters but 18 bytes in UTF-8, so a cut by bytes would fail here.
    for (const auto& [name, shown] :
         {std::pair{"Bobby", "Bobby"}, {"Mossbeard", "Mossb..."}, {"一二三四五六", "一二三四五..."}}) {
        Self().SetName(name);
        EXPECT_EQ(Self().Name(), name);
        EXPECT_EQ(Self().property.viewName, shown);
    }
}

TEST_F(CharacterTest, IdsWithoutARowFallBack) {
    const auto stranger = std::make_shared<PlayerEntity>(987654, 987655);
    EXPECT_EQ(stranger->Config()->id, Tables().PlayerConfig().GetDefaultSkin());
    EXPECT_EQ(stranger->WeaponConfig()->id, Tables().WeaponConfig().GetDefaultWeapon());
    EXPECT_TRUE(log.Contains("get player id failed 987654"));
    EXPECT_TRUE(log.Contains("987655"));

    stranger->InitAsAgent(987656);
    EXPECT_EQ(stranger->agent->config->id, Tables().RobotConfig().DEFAULT_MIN_AI_ID());
    EXPECT_GT(stranger->agent->checkRadius, stranger->WeaponLength());

    // The lookups above have logged their failures. With the log emptied, the last check shows
    // that NO_WEAPON yields no row without counting as an error.
    log.Clear();
    EXPECT_EQ(PlayerEntity(KnownRow::FALLBACK_SKIN, KnownRow::NO_WEAPON).WeaponConfig(), nullptr);
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(CharacterTest, DeathIsFinal) {
    PlayerEntity& rival = Rival();
    rival.OnPlayerDead(Self().EntityId());
    rival.SetNextState(EPlayerState::Attack);
    GiveBuff(rival, WHIRLWIND);
    EXPECT_EQ(StateOf(rival), EPlayerState::Dead);
    EXPECT_EQ(rival.RenderObject(), nullptr);
    rival.SetNextState(EPlayerState::Show);
    // A dead fighter does not even keep the request for later, whereas one in Dropped holds it in
    // nextState.
    EXPECT_TRUE(rival.state.nextState == EPlayerState::None);
}

TEST_F(CharacterTest, OneWithoutAViewIsTakenOut) {
    Rival().OnDisappear();
    // The checks fall at 4.9 and 5.1 seconds, on either side of a limit of five.
    driver.Wait(4.9f);
    EXPECT_FALSE(Rival().IsDead());
    driver.Wait(0.2f);
    EXPECT_TRUE(Rival().IsDead());
}

TEST_F(CharacterTest, TheStancesTradeBladeForBulk) {
    PlayerEntity& self = Self();
    const int baseHp = self.Config()->baseHP;
    self.SetWeaponLength(200);
    driver.Tick();
    EXPECT_FLOAT_EQ(self.LocalScale().x, 1);
    // On guard the blade length serves as hp and baseHP as fightValue. Attacking swaps the two.
    EXPECT_EQ(self.runtime.hp, 200);

    // Asked for in one tick and entered in the next, which also takes the first of twenty steps.
    self.SetPlayerInput(true, {});
    driver.Tick(11);
    // Eleven ticks make ten steps. The body loses 0.03 a step, 1 - 0.3 = 0.7, and the blade gains
    // 0.15, 0.6 + 1.5 = 2.1.
    EXPECT_NEAR(self.LocalScale().x, 0.7f, 1e-4);
    EXPECT_NEAR(self.runtime.weaponCurrentScale, 2.1f, 1e-4);
    driver.Tick(10);
    EXPECT_FLOAT_EQ(self.LocalScale().x, 0.4f);
    EXPECT_FLOAT_EQ(self.runtime.weaponCurrentScale, 3.6f);
    EXPECT_EQ(std::pair(self.runtime.hp, self.runtime.fightValue), std::pair(baseHp, 200));

    self.SetPlayerInput(false, {});
    driver.Tick(21);
    EXPECT_EQ(self.anim.baseLayerStateName, "guard");
    EXPECT_EQ(self.anim.animSpeed, 1);
    EXPECT_FLOAT_EQ(self.runtime.weaponCurrentScale, 0.6f);
    EXPECT_FLOAT_EQ(self.runtime.mass, self.Config()->mass * 2.5f);
    EXPECT_EQ(std::pair(self.runtime.hp, self.runtime.fightValue), std::pair(200, baseHp));
}

TEST_F(CharacterTest, AStrikeKeepsItsLevelAndItsPlaceWhenTheLegsChange) {
    // The limits belong to the lower level: 10 is still level 0 and 25 still level 1. The clip
    // names count from one, so a blade of 30, level 2, plays a clip ending in 3.
    for (const auto& [length, level] : {std::pair{10.0f, 0}, {10.01f, 1}, {25.0f, 1}, {25.01f, 2}}) {
        EXPECT_EQ(PlayerAttackState::AttackLevel(length), level) << length;
    }
    PlayerEntity& self = Self();
    Attack(self);
    ASSERT_TRUE(driver.WaitFor(
        [&] { return self.anim.baseLayerStateName == "hack_idle_2" && self.GetAnimProgress() > 0.3f; }, 3));
    // The longer blade belongs to level 2, but a strike under way keeps the level it began with.
    // Only the legs change the clip, and progress above 0.3 shows that it did not start over.
    self.SetWeaponLength(30);
    self.SetPlayerInput(true, {0, 1});
    driver.Tick();
    EXPECT_EQ(self.anim.baseLayerStateName, "hack_move_2");
    EXPECT_GT(self.GetAnimProgress(), 0.3f);
    WaitForStrikes(self);
    EXPECT_EQ(self.anim.baseLayerStateName, "charge_move_3");
}

TEST_F(CharacterTest, ItWalksOnlyWhileItAttacksAndStopsAtTheEdge) {
    PlayerEntity& self = Self();
    self.SetPlayerInput(true, {1, 0});
    driver.Tick(2);
    EXPECT_NEAR(self.Position().x, 0, 1e-3);
    driver.Wait(1);
    EXPECT_NEAR(self.Position().x, self.MoveSpeed(), 0.05f);
    EXPECT_LT(Angle(self.Forward(), RIGHT), 1);
    EXPECT_EQ(self.transform.lastCellIndex, Match().ConvertToCellIndex(self.Position()));
    EXPECT_FALSE(Match().EmptyCells().contains(self.transform.lastCellIndex));
    // A second is enough to cover the two units that are left, so the body must end on the edge
    // itself and at ground height.
    Place(self, {Match().Map().mapRect.right - 2, 0, 0}, RIGHT);
    driver.Wait(1);
    EXPECT_NEAR(self.Position().x, Match().Map().mapRect.right, 0.01f);
    EXPECT_NEAR(self.Position().y, 0, 0.1f);
}

TEST_F(CharacterTest, AKnockBackDiesAwayAndNeverReverses) {
    // The larger ones do not come to exactly nothing in single precision.
    for (const float speed : {8.0f, 14.4f, 21.6f, 57.3f}) {
        Place(Self(), {}, FORWARD);
        Self().SetCollisionVelocity({speed, 0, 0}, 20);
        driver.Tick(60);
        // The speed falls by a twentieth of its start each tick, and the first tick still has all
        // of it: (20 + 19 + ... + 1) / 20 = 10.5 ticks' worth. At 8 that makes 8 * 10.5 / 60 = 1.4
        // units.
        EXPECT_NEAR(Self().Position().x, speed * 10.5f / 60, 0.01f);
        EXPECT_EQ(Self().collision.velocity, Vec3());
    }
}

TEST_F(CharacterTest, AWallBouncesItBack) {
    Node& wall = Node::Create("wall");
    wall.SetLayer(DefineLayer::Wall);
    wall.SetPosition({4, 0, 0});
    wall.Add<BoxCollider>().SetSize({1, 20, 40});
    Self().SetPlayerInput(true, {1, 0});
    ASSERT_TRUE(driver.WaitFor([] { return Self().collision.velocity.x < 0; }, 2));
    EXPECT_NEAR(Self().collision.velocity.x, -1.6f * Self().MoveSpeed(), 0.1f);
}

TEST_F(CharacterTest, TheRingShowsWhileTwoBladesCouldMeet) {
    Node& view = Self().RenderObject()->GetNode();
    const float reach = FrameCacheSystem::GetPlayerCheckDis(Self());
    // An attacking body has 0.4 of its size, so two reaches of 10 would meet at (10 + 10) * 0.4 =
    // 8 units. The rival counts with its attacking size although it is on guard.
    const float meeting = (reach + FrameCacheSystem::GetPlayerCheckDis(Rival())) * 0.4f;
    Attack(Self());
    for (const auto& [distance, shows] : {std::pair{meeting + 0.2f, false}, {meeting - 0.2f, true}}) {
        Place(Rival(), {distance, 0, 0}, FORWARD);
        driver.Tick();
        EXPECT_EQ(view.Find("attackNotice")->IsActiveSelf(), shows);
        EXPECT_EQ(view.Find("arrow")->IsActiveSelf(), shows);
    }
    EXPECT_FLOAT_EQ(view.Find("arrow")->LocalPosition().z, reach - 3);
    Self().SetPlayerInput(false, {});
    driver.Tick(2);
    EXPECT_FALSE(view.Find("attackNotice")->IsActiveSelf());
}

TEST_F(CharacterTest, AFlickWaitsForAStance) {
    PlayerEntity& self = Self();
    Place(Rival(), IN_REACH, -FORWARD);
    Rival().SetPlayerInput(true, {});
    Attack(self);
    self.ExplosionBy(Rival());
    WaitForState(self, EPlayerState::Dropped);
    self.SetNextState(EPlayerState::Flick);
    driver.Tick();
    EXPECT_EQ(StateOf(self), EPlayerState::Dropped);
    EXPECT_TRUE(self.state.nextState == EPlayerState::Flick);
    // Once it has landed, the controls take over and the bounce is forgotten.
    WaitForState(self, EPlayerState::Attack);
    driver.Tick(5);
    EXPECT_EQ(StateOf(self), EPlayerState::Attack);
}

TEST_F(CharacterTest, AWhirlSoundsEveryPointSixSeconds) {
    // Installed before the buff, so that the sound at the start of the whirl is counted too. The
    // three fall at about 0, 0.6 and 1.2 seconds, and a fourth would come at 1.8.
    const SoundRecorder& sounds = SoundRecorder::Install();
    GiveBuff(Self(), WHIRLWIND);
    driver.Tick();
    ASSERT_EQ(StateOf(Self()), EPlayerState::WhirlwindState);
    driver.Wait(1.25f);
    EXPECT_EQ(sounds.Count("2"), 3);
}

}  // namespace test
