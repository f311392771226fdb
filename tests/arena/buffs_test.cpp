#include "arena/character/player_render_object.h"
#include "arena/duel_fixture.h"
#include "arena/match/battle_data.h"
#include "config/buffs/buff_config.h"
#include "config/cast/player_config.h"
#include "core/view/weapon_render_object.h"
#include "engine/render/effects/after_image_trail.h"
#include "engine/render/effects/trail_renderer.h"
#include "support/fakes/table_rows.h"

namespace test {

using namespace engine;
using namespace game;

namespace {

// All that a buff may change about a character that is striking on the spot.
struct Condition {
    static Condition Of(const PlayerEntity& player) {
        const Node& body = player.RenderObject()->GetNode();
        Node& blade = player.CharacterView()->WeaponRenderObject()->GetNode();
        const auto rounded = [](float value) { return RoundToInt(value * 1000); };
        return {{player.state.curState.value, rounded(player.MoveSpeed()), rounded(player.AttackAnimSpeed()),
                 rounded(player.runtime.attackCheckRate), rounded(player.WeaponLength()),
                 rounded(player.ItemSliceRate()), rounded(player.runtime.sliceDir.y), rounded(body.LocalScale().x),
                 rounded(blade.WorldScale().x), blade.IsUnder(body), body.Get<AfterImageTrail>() != nullptr,
                 blade.Find("trail_speed")->Get<TrailRenderer>()->IsEnabled(),
                 Global::MatchManager()->GetAlivePlayerCount()}};
    }

    std::vector<int> values;
};

}  // namespace

using BuffsTest = DuelTest;

TEST_F(BuffsTest, EveryBuffStartsAndLeavesNothingBehind) {
    Attack(Self());
    const Condition plain = Condition::Of(Self());
    for (const BuffConfigItem* row : Tables().BuffConfig().Rows()) {
        SCOPED_TRACE(row->id);
        GiveBuff(Self(), row->id);
        driver.Wait(0.5f);
        EXPECT_NE(Condition::Of(Self()).values, plain.values);
        EXPECT_EQ(CountEffects("groundcircle"), 1);

        Self().GetBuff(row->id)->remainTime = 0.1f;
        driver.Wait(1);
        EXPECT_TRUE(Self().buff.buffs.empty());
        EXPECT_EQ(Condition::Of(Self()).values, plain.values);
        EXPECT_EQ(CountEffects("groundcircle") + CountEffects("buff_"), 0);
    }
}

TEST_F(BuffsTest, ADeathLeavesNothingOnTheViewOrInTheArena) {
    PlayerEntity& rival = Rival();
    const Handle view = rival.CharacterView();
    const int others = Manager().GetAlivePlayerCount() - 1;
    Place(rival, {15, 0, 0}, FORWARD);
    for (const int buff : {SPEED, LONG_BLADE, FLYING_BLADE, TWINS}) GiveBuff(rival, buff);
    driver.Wait(0.5f);
    Kill(rival);
    driver.Tick(2);
    EXPECT_EQ(Manager().GetAlivePlayerCount(), others);
    EXPECT_EQ(CountEffects("groundcircle") + CountEffects("buff_"), 0);
    EXPECT_EQ(view->GetNode().Get<AfterImageTrail>(), nullptr);
    EXPECT_TRUE(view->WeaponRenderObject()->GetNode().IsUnder(view->GetNode()));
}

TEST_F(BuffsTest, ARenewalTopsUpToTheFullTimeAtMost) {
    EditRows(Tables().BuffConfig(), [](BuffConfigItem& row) {
        if (row.id == SPEED || row.id == HARVEST) {
            row.continueParam = 10;
            row.buffGroupID = 99;
        }
    });
    GiveBuff(Self(), SPEED);
    EXPECT_FLOAT_EQ(Self().GetBuff(SPEED)->remainTime, 9);
    const float speed = Self().MoveSpeed();
    driver.Wait(5);

    GiveBuff(Self(), HARVEST);
    ASSERT_EQ(Self().buff.buffs.size(), 1u);
    EXPECT_FLOAT_EQ(Self().GetBuff(SPEED)->remainTime, 10);
    EXPECT_EQ(Self().MoveSpeed(), speed);
    EXPECT_EQ(Self().ItemSliceRate(), 1);
}

TEST_F(BuffsTest, AFlyingBladeGivesWayToAWhirlwindOrAGiant) {
    for (const auto& [stronger, state] :
         {std::pair{WHIRLWIND, EPlayerState::WhirlwindState}, {GIANT, EPlayerState::Show}}) {
        GiveBuff(Self(), FLYING_BLADE);
        EXPECT_EQ(StateOf(Self()), EPlayerState::FlyKnifeState);
        GiveBuff(Self(), stronger);
        EXPECT_EQ(StateOf(Self()), state);
        GiveBuff(Self(), FLYING_BLADE);
        EXPECT_EQ(Self().GetBuff(FLYING_BLADE), nullptr);

        Self().GetBuff(stronger)->enable = false;
        WaitForState(Self(), EPlayerState::Defence);
        driver.Tick();
    }
}

TEST_F(BuffsTest, AGiantSurvivesOneDeadlyHit) {
    Attack(Self());
    GiveBuff(Self(), GIANT);
    Self().OnHit(Rival().EntityId(), 1000);
    driver.Tick();
    EXPECT_EQ(Self().runtime.hp, Self().Config()->baseHP);
    EXPECT_EQ(Self().GetBuff(GIANT), nullptr);
    Self().OnHit(Rival().EntityId(), 1000);
    driver.Tick();
    EXPECT_EQ(StateOf(Self()), EPlayerState::Dead);
}

TEST_F(BuffsTest, TwinsKeepFormationShareTheBladeAndSpareEachOther) {
    // By now a character without a view is taken out, so theirs must be there at once.
    driver.Wait(6);
    GiveBuff(Self(), TWINS);
    ASSERT_EQ(Self().harmonic.harmonics.size(), 2u);
    PlayerEntity& left = *Match().GetAlivePlayer(*Self().harmonic.harmonics.begin());
    PlayerEntity& right = *Match().GetAlivePlayer(*Self().harmonic.harmonics.rbegin());
    Self().SetPlayerInput(true, {0, 1});
    driver.Wait(1);
    EXPECT_NEAR(left.Position().x, -5, 0.2f);
    EXPECT_NEAR(right.Position().x, 5, 0.2f);
    EXPECT_NEAR(right.Position().z, Self().Position().z, 0.4f);

    left.ModifyWeaponLength(3);
    EXPECT_EQ(Self().WeaponLength(), 17);
    EXPECT_EQ(right.WeaponLength(), 17);
    left.DealWeaponToPlayerCollision(right);
    left.DealWeaponToPlayerCollision(Self());
    Self().DealWeaponToPlayerCollision(left);
    driver.Tick();
    EXPECT_FALSE(Self().IsDead() || left.IsDead() || right.IsDead());

    // A copy that meets the edge throws its owner the other way.
    const float edge = Match().Map().mapRect.right;
    Place(Self(), {edge - 2, 0, 0}, FORWARD);
    driver.Tick();
    EXPECT_NEAR(Self().Position().x, edge - 7, 0.2f);
}

TEST_F(BuffsTest, TwinsPressedAgainstAnEdgeOrIntoACornerKeepTheirOwnerOnTheMap) {
    driver.Wait(6);
    GiveBuff(Self(), TWINS);
    Self().GetBuff(TWINS)->remainTime = INFINITY;
    const MapRect& map = Match().Map().mapRect;
    const auto onMap = [&](const PlayerEntity& player) { return map.Contains(player.Position()); };
    // How far a copy stands from its owner, and so how far one throw moves the owner.
    constexpr float THROW = 5;
    constexpr float SECONDS = 3;
    // Head on into an edge, slanting along it, into two corners, and beside a corner with a copy beyond the edge.
    const struct {
        Vec3 start;
        Vec2 push;
    } cases[] = {{{map.right - 3, 0, 0}, {1, 0}},
                 {{map.right - 3, 0, -10}, Normalized(Vec2(1, 0.2f))},
                 {{map.right - 3, 0, map.top - 3}, Normalized(Vec2(1, 1))},
                 {{3 - map.left, 0, 5 - map.bottom}, Normalized(Vec2(-1, -0.4f))},
                 {{map.right - 2, 0, map.top - 0.5f}, {0, 1}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.push.x << ", " << c.push.y);
        Place(Self(), c.start, {c.push.x, 0, c.push.y});
        Self().SetPlayerInput(true, c.push);
        const Vec3 start = Self().Position();
        float farthestStep = 0;
        int ticksOffMap = 0;
        for (int tick = 0; tick < SECONDS * 60; ++tick) {
            const Vec3 before = Self().Position();
            driver.Tick();
            farthestStep = std::max(farthestStep, glm::distance(before, Self().Position()));
            bool inside = onMap(Self());
            for (const uint64_t id : Self().harmonic.harmonics) inside = inside && onMap(*Match().GetAlivePlayer(id));
            ticksOffMap += !inside;
        }
        EXPECT_EQ(ticksOffMap, 0);
        EXPECT_LE(farthestStep, THROW + 1e-3f);
        // Along the edge it gets no farther than it walks.
        EXPECT_LE(glm::distance(start, Self().Position()), Self().MoveSpeed() * SECONDS + THROW);
    }
}

// A guard of the greatest size, a giant with the longest blade, is as wide as the gap to a copy, so copies that face a
// little askew stand inside it. Neither they nor it shove one another: it stands where it is, and they around it, until
// a rival comes.
TEST_F(BuffsTest, CopiesFacingAskewNeverShoveAGuardOfTheGreatestSize) {
    constexpr int TICKS = 120;
    for (const float otherWay : {1.0f, -1.0f}) {
        SCOPED_TRACE(otherWay);
        StartDuel();
        for (const int buff : {TWINS, GIANT}) {
            GiveBuff(Self(), buff);
            Self().GetBuff(buff)->remainTime = INFINITY;
        }
        Self().SetWeaponLength(BattleData::WeaponMaxRenderLength());
        Self().SetPlayerInput(false, {});
        WaitForState(Self(), EPlayerState::Defence);
        driver.Wait(0.5f);
        float askew = 20;
        for (const uint64_t id : Self().harmonic.harmonics) {
            Match().GetAlivePlayer(id)->SetLocalRotation(LookRotation(Rotate(AngleAxis(askew, UP), FORWARD)));
            askew *= otherWay;
        }
        const Vec3 start = Self().Position();
        float farthest = 0;
        for (int tick = 0; tick < TICKS; ++tick) {
            driver.Tick();
            farthest = std::max(farthest, glm::distance(start, Self().Position()));
        }
        EXPECT_LT(farthest, 1e-3f);
        EXPECT_EQ(StateOf(Self()), EPlayerState::Defence);
        for (const uint64_t id : Self().harmonic.harmonics) {
            EXPECT_NEAR(glm::distance(Match().GetAlivePlayer(id)->Position(), start), 5, 1e-3f);
        }

        // A rival still shoves it.
        Place(Rival(), start + RIGHT, FORWARD);
        driver.Tick(10);
        EXPECT_GT(glm::distance(start, Self().Position()), 0.5f);
    }
}

// A copy is put on its place beside its owner anew every tick. Where an item stands there, the copy stands in it, and
// were the item pushed out of the copy, it would be pushed at the owner, who would give way, and the copy would follow,
// tick after tick, as far as the edge. Neither the item nor a guard with twins moves, with an ordinary blade or a late
// one, and the copies' blades still cut the item.
TEST_F(BuffsTest, AnItemOnACopysPlaceNeverCarriesAGuardAway) {
    constexpr int PUMPKIN = 4;
    constexpr int CAKE = 14;
    constexpr int DRUM = 19;
    constexpr int PINE = 26;
    // From the copy's place towards its owner.
    constexpr float INWARD = 1;
    constexpr float SECONDS = 2;
    for (const int itemId : {PUMPKIN, CAKE, DRUM, PINE}) {
        for (const float blade : {19.8f, 40.0f}) {
            SCOPED_TRACE(testing::Message() << "item " << itemId << ", blade " << blade);
            StartDuel();
            GiveBuff(Self(), TWINS);
            Self().GetBuff(TWINS)->remainTime = INFINITY;
            Self().SetWeaponLength(blade);
            Self().SetPlayerInput(false, {});
            WaitForState(Self(), EPlayerState::Defence);
            driver.Wait(0.5f);
            const Vec3 place = Match().GetAlivePlayer(*Self().harmonic.harmonics.begin())->Position();
            const Vec3 start = Self().Position();
            const Handle<ItemEntity> item =
                &AddItem(itemId, place + Normalized(start - place) * INWARD, /*hasBody=*/true);
            const Vec3 itemStart = item->Position();
            float farthest = 0;
            for (int tick = 0; tick < RoundToInt(SECONDS * 60); ++tick) {
                driver.Tick();
                farthest = std::max(farthest, glm::distance(start, Self().Position()));
            }
            EXPECT_LT(farthest, 0.05f);
            EXPECT_LT(glm::distance(itemStart, item->Position()), 0.05f);
            EXPECT_EQ(StateOf(Self()), EPlayerState::Defence);
        }
    }

    // The last, a pine, is tall enough for every blade.
    const std::set<uint64_t> copies = Self().harmonic.harmonics;
    Self().SetPlayerInput(true, {});
    EXPECT_TRUE(driver.WaitFor(
        [&] {
            return std::ranges::any_of(Match().itemEntities, [&](const auto& entry) {
                return copies.contains(entry.second->runtime.lastHitter);
            });
        },
        3));
}

// Whatever moves them, a walk, a throw or the physics step that shoves bodies apart, each tick ends with the twins and
// their owner on the map. A guard of the greatest size is as wide as the gap to a copy, so that a copy that faces a
// little askew shoves it at a run, every tick anew.
TEST_F(BuffsTest, TwinsAndTheirOwnerEndEveryTickOnTheMap) {
    constexpr float SECONDS = 2;
    constexpr float ASKEW = 20;
    // Between a copy and its owner.
    constexpr float GAP = 5;
    const struct {
        const char* what;
        // From the edge inward, and beyond it when below zero.
        float depth;
        bool isAlone;
        bool isAskew;
    } cases[] = {{"put beyond the edge, with its one copy inward", -3, true, false},
                 {"shoved out by its one copy", 10, true, true},
                 {"a copy on the edge, shoved beyond it by the owner", 0.5f, false, true}};
    for (int edge = 0; edge < MapRect::EDGE_COUNT; ++edge) {
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << c.what << ", edge " << edge);
            StartDuel();
            GiveBuff(Self(), TWINS);
            Self().GetBuff(TWINS)->remainTime = INFINITY;
            Self().SetWeaponLength(BattleData::WeaponMaxRenderLength());
            Self().SetPlayerInput(false, {});
            driver.Wait(0.5f);
            PlayerEntity& copy = *Match().GetAlivePlayer(*Self().harmonic.harmonics.begin());
            if (c.isAlone) Kill(*Match().GetAlivePlayer(*Self().harmonic.harmonics.rbegin()));

            const MapRect& map = Match().Map().mapRect;
            const Vec3 inward = -MapRect::GetNormal(edge);
            // So that the first copy stands inward, and the other one, if any, outward.
            const Vec3 forward = Rotate(Inverse(copy.harmonic.rotation), inward);
            Place(Self(), inward * (c.depth - map[edge]), forward);
            if (c.isAskew) {
                for (const uint64_t id : Self().harmonic.harmonics) {
                    if (PlayerEntity* twin = Match().GetAlivePlayer(id)) {
                        twin->SetLocalRotation(LookRotation(Rotate(AngleAxis(ASKEW, UP), forward)));
                    }
                }
            }
            int ownerTicksOff = 0;
            int copyTicksOff = 0;
            // Copies that nothing shoves stand around where the owner has been put.
            int ticksOutOfFormation = 0;
            for (int tick = 0; tick < SECONDS * 60; ++tick) {
                driver.Tick();
                ownerTicksOff += !map.Contains(Self().Position());
                bool inside = true;
                bool inFormation = true;
                for (const uint64_t id : Self().harmonic.harmonics) {
                    const PlayerEntity* twin = Match().GetAlivePlayer(id);
                    if (!twin) continue;
                    inside &= map.Contains(twin->Position());
                    inFormation &= std::abs(glm::distance(twin->Position(), Self().Position()) - GAP) < 0.01f;
                }
                copyTicksOff += !inside;
                ticksOutOfFormation += !c.isAskew && !inFormation;
            }
            EXPECT_EQ(ownerTicksOff, 0);
            EXPECT_EQ(copyTicksOff, 0);
            EXPECT_EQ(ticksOutOfFormation, 0);
            EXPECT_EQ(StateOf(Self()), EPlayerState::Defence);
        }
    }
}

}  // namespace test
