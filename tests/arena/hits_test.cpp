/*
 * Checks what a blade does to whatever it meets: props, boxes, barriers, guards and other blades.
 * Most tests place a target near Self, bring it to its attacking size with Attack and wait for
 * strikes or states, so that clips, colliders and damage are tried together. A few call the
 * collision handlers directly to fix who meets whom. Rounds in a loop often share the same
 * fighters, so blades, places and states are set again for each.
 */
#include "arena/duel_fixture.h"
#include "arena/match/battle_data.h"
#include "arena/match/frame_cache_system.h"
#include "config/cast/player_config.h"
#include "config/cast/weapon_config.h"
#include "support/fakes/table_rows.h"

namespace test {

using namespace engine;
using namespace game;

using HitsTest = DuelTest;

TEST_F(HitsTest, AStrikeCutsAPropAndTheBladeGrows) {
    const ItemEntity& crate = AddItem(CRATE, IN_REACH);
    const float rate = Self().Config()->itemDisapperWeaponLengthRate;
    const float growth = crate.runtime.config->pp * rate;
    const float score = crate.runtime.baseHp * rate;
    const float before = Self().WeaponLength();
    Attack(Self());
    WaitForStrikes(Self());

    EXPECT_FLOAT_EQ(Self().WeaponLength(), before + growth);
    EXPECT_FLOAT_EQ(Self().analysis.itemScore, score);
    EXPECT_EQ(Self().runtime.weaponCurrentScale, Self().runtime.weaponTargetRate);
    const std::vector<ItemEntity*> halves = Items(EItemType::Normal);
    ASSERT_EQ(halves.size(), 2u);
    // The cut is upright and runs along the strike.
    EXPECT_LT(halves[0]->Position().x * halves[1]->Position().x, 0);
    EXPECT_EQ(CountEffects("scar"), 1);
}

// The ring promises where a strike will land. The clips, their timings and the colliders must keep that promise.
TEST_F(HitsTest, StrikesLandWhereTheRingSays) {
    PlayerEntity& self = Self();
    Attack(self);
    for (const int buff : {0, QUICK_STRIKE}) {
        if (buff) GiveBuff(self, buff);
        for (const float length : {10.0f, 14.0f, 30.0f, BattleData::WeaponMaxRenderLength()}) {
            for (const auto& [share, hits] : {std::pair{0.45f, true}, {0.95f, true}, {1.6f, false}}) {
                // Set anew for each crate, since a hit has made the blade longer. The strike
                // awaited next may have begun with the old length, so the one after it is the one
                // that is measured.
                self.SetWeaponLength(length);
                if (buff) self.GetBuff(buff)->remainTime = 10;
                WaitForStrikes(self);
                const float reach = FrameCacheSystem::GetPlayerCheckDis(self) * self.LocalScale().x;
                Place(self, {0, 0, -20}, FORWARD);
                // The crate stands at a share of the ring's reach, but no nearer than 2.5 units:
                // with a reach of 4, a share of 0.45 would give 1.8 and becomes 2.5.
                AddItem(CRATE, self.Position() + FORWARD * std::max(reach * share, 2.5f));
                WaitForStrikes(self);
                EXPECT_EQ(self.WeaponLength() > length, hits)
                    << "buff " << buff << ", blade " << length << ", at " << share;
                RemoveAllItems();
            }
        }
    }
}

TEST_F(HitsTest, ABarrierStunsAndABoxGivesItsBuff) {
    AddItem(BOULDER, IN_REACH);
    Attack(Self());
    WaitForState(Self(), EPlayerState::Flick);
    RemoveAllItems();
    const float flickedAt = Match().Time();
    WaitForState(Self(), EPlayerState::Attack);
    EXPECT_GT(Match().Time() - flickedAt, Self().Config()->flickTime);

    const ItemEntity& box = AddItem(SPEED_BOX, IN_REACH);
    ASSERT_TRUE(driver.WaitFor([] { return Self().GetBuff(SPEED); }, 2));
    EXPECT_TRUE(box.runtime.isDropping);
}

TEST_F(HitsTest, ABoxGivesNothingToACopyOrWithoutAValidBuff) {
    constexpr int EMPTY_BOX = SPEED_BOX + 1;
    constexpr int BROKEN_BOX = SPEED_BOX + 2;
    EditRows(Tables().ItemConfig(), [](ItemConfigItem& row) {
        if (row.id == EMPTY_BOX) row.buffs.clear();
        if (row.id == BROKEN_BOX) row.buffs = {987654};
    });
    Rival().InitAsHormonic();
    // The first pair is a good box opened by a copy. In the other two a proper fighter opens a box
    // that has no buff, or a buff id without a row. The box must open in all three.
    for (const auto& [opener, boxId] : {std::pair{&Rival(), SPEED_BOX}, {&Self(), EMPTY_BOX}, {&Self(), BROKEN_BOX}}) {
        ItemEntity& box = AddItem(boxId, {10, 0, 0});
        opener->DealWeaponToItemCollision(box, {});
        driver.Tick();
        EXPECT_TRUE(box.runtime.isDropping);
        EXPECT_TRUE(opener->buff.buffs.empty());
    }
}

TEST_F(HitsTest, AStrikeKillsTheUnguardedUnlessTheyAreProtected) {
    Place(Rival(), IN_REACH, FORWARD);
    Attack(Rival());
    Rival().AddProtectedTime(60);
    // So that it wins any clash on the way.
    Self().SetWeaponLength(20);
    Attack(Self());
    WaitForStrikes(Self(), 2);
    // An attacker's hp is its baseHP, so equality means that neither strike hurt it.
    EXPECT_EQ(Rival().runtime.hp, Rival().Config()->baseHP);

    // The new time replaces the old one. If it were added to the 60, the rival would outlive the
    // wait below.
    Rival().AddProtectedTime(0);
    WaitForState(Rival(), EPlayerState::Dead);
    EXPECT_EQ(Self().analysis.killPlayerCount, 1);
}

TEST_F(HitsTest, AGuardThrowsTheAttackerBackByHowMuchShorterItsBladeIs) {
    const float even = BattleData::ExplosionSpeedA();
    const float step = BattleData::ExplosionSpeedB();
    // Against a blade of 20, a lead of 3 still counts as even, a lead of 3.5 adds one step, and
    // being 3.5 shorter takes one off.
    const struct {
        float rivalLength, speed;
        const char* landing;
    } cases[] = {
        {23, even, "down_recover"}, {23.5f, even + step, "down_recover"}, {16.5f, even - step, "down_recover_l"}};
    Self().SetWeaponLength(20);
    for (const auto& c : cases) {
        Rival().SetWeaponLength(c.rivalLength);
        Place(Self(), {}, FORWARD);
        Place(Rival(), IN_REACH, -FORWARD);
        Self().SetPlayerInput(true, {});
        WaitForState(Self(), EPlayerState::Explosion);
        // The joystick has no say in mid-air.
        Self().SetPlayerInput(true, {1, 0});
        WaitForState(Self(), EPlayerState::Dropped);

        // The throw rises at an angle whose sine is 0.8509 and cosine 0.5253. A speed of 10 would
        // give 2 * 10 * 0.8509 / 9.8 = 1.74 seconds in the air and 10 * 0.5253 * 1.74 = 9.1 units
        // of way back.
        const float flightTime = 2 * c.speed * 0.8509035f / 9.8f;
        EXPECT_NEAR(Self().Position().z, -c.speed * 0.52532196f * flightTime, 0.3f);
        EXPECT_NEAR(Self().Position().x, 0, 0.1f);
        EXPECT_LT(Angle(Self().Forward(), FORWARD), 1);
        EXPECT_EQ(Self().anim.baseLayerStateName, c.landing);
        Self().SetPlayerInput(false, {});
        WaitForState(Self(), EPlayerState::Defence);
        WaitForState(Rival(), EPlayerState::Defence);
        EXPECT_FALSE(Rival().IsDead());
    }
}

TEST_F(HitsTest, InAClashTheBladeThatIsNotLongerBouncesOff) {
    for (const auto& [rivalLength, rivalFlicks] : {std::pair{20.0f, true}, {20.5f, false}}) {
        Self().SetWeaponLength(20);
        Rival().SetWeaponLength(rivalLength);
        Attack(Self());
        Attack(Rival());
        // The clash is reported from both sides before the tick that carries out the state
        // changes. At 20 against 20 both bounce off; at 20 against 20.5 only Self does.
        Self().DealWeaponToWeaponCollision(Rival());
        Rival().DealWeaponToWeaponCollision(Self());
        driver.Tick();
        EXPECT_TRUE(Self().IsFlick());
        EXPECT_EQ(Rival().IsFlick(), rivalFlicks);
    }
}

TEST_F(HitsTest, SpecialAttacksHurtEvenWhenTheyBeginAfterAStrike) {
    for (const int buff : {WHIRLWIND, FLYING_BLADE}) {
        // Death is final, so the second round needs another robot.
        PlayerEntity& victim = *Robots()[buff == WHIRLWIND ? 0 : 1];
        Attack(victim);
        Attack(Self());
        // The special attack begins while the blade is on NoCollisionWeapon, so it cannot rely on
        // the layer that an ordinary strike uses to hurt.
        ASSERT_TRUE(driver.WaitFor([] { return Self().runtime.weaponLayer == DefineLayer::NoCollisionWeapon; }, 2));
        GiveBuff(Self(), buff);

        // Behind and beside it, where no strike would reach.
        Place(victim, {0, 0, -5}, -FORWARD);
        const float before = Self().WeaponLength();
        WaitForState(victim, EPlayerState::Dead);
        EXPECT_GT(Self().WeaponLength(), before);
        const float afterKill = Self().WeaponLength();
        AddItem(CRATE, {5, 0, 0});
        EXPECT_TRUE(driver.WaitFor([&] { return Self().WeaponLength() > afterKill; }, 1)) << buff;

        RemoveAllItems();
        Self().GetBuff(buff)->enable = false;
        WaitForState(Self(), EPlayerState::Attack);
    }
}

TEST_F(HitsTest, AWhirlwindThrowsAGuardAndIsNotThrownItself) {
    Place(Rival(), IN_REACH, -FORWARD);
    GiveBuff(Self(), WHIRLWIND);
    WaitForState(Rival(), EPlayerState::Explosion);
    // A state asked for in one tick is entered in the next, so two ticks are enough for a throw to
    // show.
    driver.Tick(2);
    EXPECT_EQ(StateOf(Self()), EPlayerState::WhirlwindState);
}

using LongHitsTest = DuelTest;

TEST_F(LongHitsTest, EveryBladeAndEveryPropMakeACut) {
    std::vector<int> props;
    for (const ItemConfigItem* row : Tables().ItemConfig().Rows()) {
        if (row->Type() == EItemType::Normal) props.push_back(row->id);
    }
    const auto blades = Tables().WeaponConfig().Rows();
    // The shorter list starts over until the longer one is done: with 3 blades and 5 props, the
    // blades go 0, 1, 2, 0, 1. Each row is used at least once, but not each pairing.
    for (size_t i = 0; i < std::max(blades.size(), props.size()); ++i) {
        const int blade = blades[i % blades.size()]->id;
        const int prop = props[i % props.size()];
        StartDuel();
        Self().ReloadWeapon(blade);
        AddItem(prop, IN_REACH);
        Attack(Self());
        WaitForStrikes(Self());
        EXPECT_EQ(Items(EItemType::Normal).size(), 2u) << "blade " << blade << ", prop " << prop;
    }
}

}  // namespace test
