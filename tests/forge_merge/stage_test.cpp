/*
 * Checks the merge stage through the game's match manager. A test opens the stage, drops
 * characters or adds workers, and then lets the driver tick, because results arrive later through
 * callbacks that write into the test's locals. The outcome is read from the stage's entity list,
 * the characters' states and the list of empty slots. The count of empty slots ties the tests
 * together: a slot is taken once and given back once, whatever becomes of its character.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "arena/character/player_entity.h"
#include "arena/match/match_manager.h"
#include "config/cast/player_config.h"
#include "config/known_row.h"
#include "drive/paths.h"
#include "forge_merge/stage/system_entity.h"
#include "framework/logger.h"
#include "support/fixtures/game_test.h"

namespace test {
namespace {

using namespace engine;
using namespace game;
using State = EPlayerShowState;

// The stage without a window.
class StageTest : public GameTest {
protected:
    void Open(int posCount = 20, float scale = 1) {
        Enter();
        Match().InitSystemInfo(KnownRow::STAGE_SCENE, posCount, scale);
        driver.Wait(0.2f);
    }

    // Gives their entity ids, once they stand.
    std::vector<uint64_t> Drop(const std::vector<int>& kinds) {
        // Characters beyond the free slots never report, so the wait must not count them: six
        // kinds on four slots wait for four. The slots are read before the call, which starts to
        // use them up.
        const size_t expected = std::min(kinds.size(), Stage().EmptySlots().size());
        std::vector<uint64_t> standing;
        Match().AddMergePlayer(kinds, 1, 1, [&](uint64_t entityId, int) { standing.push_back(entityId); });
        EXPECT_TRUE(driver.WaitFor([&] { return standing.size() == expected; }, 5));
        driver.Tick();
        // The callbacks need not come in the order of the kinds. Sorted ids do follow it, so a
        // test can treat ids[0] and ids[1] as its first two kinds.
        std::ranges::sort(standing);
        return standing;
    }

    static MatchManager& Match() { return *Global::MatchManager(); }
    static const SystemEntity& Stage() { return *Match().Stage(); }
    // The id must belong to a character that still stands, as the handle is dereferenced
    // unchecked; a removed one gives null.
    static PlayerEntity& Player(uint64_t entityId) { return *Handle(Match().GetSystemEntity(entityId)); }

    static auto CountIn(State state) {
        return std::ranges::count_if(Stage().allPlayerEntities,
                                     [&](const auto& player) { return player->state.curState == state; });
    }
};

TEST_F(StageTest, LaysItsSlotsOnARingAndTakesNoMoreCharactersThanItHasSlots) {
    Open(4, 0.5f);
    ASSERT_EQ(Stage().EmptySlots().size(), 4u);
    // Four slots lie a quarter turn apart: the first on the x axis, the second on the z axis, both
    // at the radius 3.565 that belongs to scale 0.5.
    EXPECT_LT(glm::distance(Stage().EmptySlots()[0].pos, Vec3(3.565f, 1.3f, 0)), 0.001f);
    EXPECT_LT(glm::distance(Stage().EmptySlots()[1].pos, Vec3(0, 1.3f, 3.565f)), 0.001f);

    const std::vector<uint64_t> standing = Drop({1, 2, 3, 4, 5, 6});
    ASSERT_EQ(Stage().allPlayerEntities.size(), 4u);
    for (const uint64_t entityId : standing) {
        const PlayerEntity& player = Player(entityId);
        // On a fresh stage the kinds 1 to 4 get the entity ids 1 to 4, so the two can be compared
        // directly.
        EXPECT_EQ(player.Config()->id, static_cast<int>(entityId));
        const Vec3 toCenter = Normalized(SystemEntity::CENTER - player.Position());
        EXPECT_LT(Angle(Rotate(player.LocalRotation(), FORWARD), toCenter), 0.1f);
    }

    // The slot comes back when it is sent away, and not again when it has gone.
    Match().RemovePlayer(standing[0]);
    // The slot is free at once, while the entity itself goes in a later tick. A second return at
    // that point would make the count 2.
    EXPECT_EQ(Stage().EmptySlots().size(), 1u);
    driver.Tick(2);
    EXPECT_EQ(Match().GetSystemEntity(standing[0]), nullptr);
    EXPECT_EQ(Stage().EmptySlots().size(), 1u);
}

TEST_F(StageTest, PairsMergeOneATickAndTheResultTakesTheSecondsSlot) {
    Open();
    const std::vector<uint64_t> ids = Drop({1, 1, 2, 2});
    // Copied now, because the second character is gone once the pair has merged.
    const Vec3 secondsSlot = Player(ids[1]).Position();
    std::vector<uint64_t> merged;
    uint64_t result = 0;
    const auto onMerged = [&](uint64_t first, uint64_t second) { merged.insert(merged.end(), {first, second}); };
    // The result is ordered from inside the pair's callback, so it is already the newest entity
    // when the wait below ends.
    Match().MergePlayer(ids[0], ids[1], [&](uint64_t first, uint64_t second) {
        onMerged(first, second);
        Match().CreateMergedPlayer(2, 1, 1, [&](uint64_t entityId, int) { result = entityId; });
    });
    Match().MergePlayer(ids[2], ids[3], onMerged);

    // The wait ends in the first tick that merges anything. Exactly one pair may be listed then,
    // and the other follows one tick later.
    ASSERT_TRUE(driver.WaitFor([&] { return !merged.empty(); }, 1.5f));
    EXPECT_THAT(merged, testing::ElementsAre(ids[0], ids[1]));
    const PlayerEntity& born = *Stage().allPlayerEntities.back();
    // The result starts high above the slots and larger than it ends: its scale falls from 0.35 to
    // 0.2 by the time it lands.
    EXPECT_FLOAT_EQ(born.Position().y, 4.8f);
    EXPECT_FLOAT_EQ(born.LocalScale().x, 0.35f);
    driver.Tick();
    EXPECT_EQ(merged, ids);

    ASSERT_TRUE(driver.WaitFor([&] { return result != 0; }, 3));
    EXPECT_TRUE(Approximately(Player(result).Position(), secondsSlot));
    EXPECT_FLOAT_EQ(Player(result).LocalScale().x, 0.2f);
    // Of 20 slots four were taken and four came back, and the result holds one: 19.
    EXPECT_EQ(Stage().EmptySlots().size(), 19u);
}

TEST_F(StageTest, APairThatWaitsAtTheCentreSurvivesNewSlots) {
    Open();
    const std::vector<uint64_t> ids = Drop({1, 1, 2, 2, 3, 3});
    int merges = 0;
    for (size_t i = 0; i < ids.size(); i += 2) Match().MergePlayer(ids[i], ids[i + 1], [&](auto, auto) { ++merges; });
    // As one pair merges per tick, stopping at the second merge catches the third pair idle, with
    // its own merge still due.
    ASSERT_TRUE(driver.WaitFor([&] { return merges == 2; }, 2));
    ASSERT_TRUE(Player(ids[4]).state.curState == State::ShowIdle);

    // Changing the number of slots lays them anew. The waiting pair must keep its merge through
    // that, and as no result is created here, all 21 slots end up empty.
    Match().SetEmptyPosCount(21);
    driver.Tick(2);
    EXPECT_EQ(merges, 3);
    EXPECT_EQ(Stage().EmptySlots().size(), 21u);
}

TEST_F(StageTest, AFastResultLandsOnASlotFarInsideTheRing) {
    Open();
    Match().SetStageScale(3);
    bool hasLanded = false;
    // The callback comes only on landing, so a result that kept missing its slot would let the
    // wait run out.
    Match().CreateMergedPlayer(1, 1, 40, [&](auto, auto) { hasLanded = true; });
    EXPECT_TRUE(driver.WaitFor([&] { return hasLanded; }, 3));
}

TEST_F(StageTest, RestsOnlyTheWorkersWhoAreHammering) {
    Open();
    const auto addWorkers = [](size_t count, bool isTemp) {
        // One worker is added per weapon in the list, so the length of the vector sets their
        // number.
        Match().AddForgePlayer(KnownRow::FORGE_WORKER_SKIN, std::vector(count, KnownRow::START_WEAPON), 1, 1, isTemp,
                               State::ShowMove);
    };
    Match().LoadForgeWeapon(KnownRow::START_WEAPON, 0.6f, {});
    addWorkers(3, false);
    addWorkers(2, true);
    ASSERT_TRUE(driver.WaitFor([] { return CountIn(State::ShowForge) == 5; }, 6));

    // These two are still walking when the rest is called, which sets them apart from the five who
    // hammer.
    addWorkers(2, false);
    // Five are asked to rest but three do, as many as the lasting workers who hammer; two
    // temporary and two walking ones make up the other four.
    Match().ForgeEnterLazy(5);
    driver.Tick();
    EXPECT_EQ(CountIn(State::ShowIdle), 3);
    Match().ForgeExitLazy();
    // Asking for more than there are is allowed: nine are named and the two temporary ones go.
    // Three still hammer, and with the two walkers they hold 5 of the 20 slots.
    Match().RemoveTempPlayer(9);
    driver.Tick();
    EXPECT_EQ(CountIn(State::ShowForge), 3);
    EXPECT_EQ(Stage().EmptySlots().size(), 15u);
}

TEST_F(StageTest, AllowsTenSparksAtATime) {
    Open();
    for (int i = 0; i < 10; ++i) EXPECT_TRUE(Match().OnShowWeaponCollision());
    driver.Wait(1);
    // All ten were allowed at the same moment. One second later they still count, and by 1.15
    // seconds there is room again.
    EXPECT_FALSE(Match().OnShowWeaponCollision());
    driver.Wait(0.15f);
    EXPECT_TRUE(Match().OnShowWeaponCollision());
}

TEST_F(StageTest, TakesTheArenasPlaceOnceAndGivesItBack) {
    Open();
    framework::CLogger::SetEnable(true);
    const std::vector<uint64_t> ids = Drop({1});
    // A second start is refused with a log line and leaves the open stage as it was, so the
    // character dropped before is still there. Logging has to be on for the two texts to be found.
    Match().InitSystemInfo(KnownRow::STAGE_SCENE, 30, 2);
    Match().MergePlayer(ids[0], 77, {});
    EXPECT_TRUE(log.Contains("The system is inited"));
    EXPECT_TRUE(log.Contains("get player failed playerid = 77"));
    EXPECT_EQ(Stage().allPlayerEntities.size(), 1u);
    EXPECT_FALSE(drive::Require("MatchRoot").IsActiveSelf());

    Match().ExitSystem();
    // The stage's nodes are gone only after a tick, and the arena's root is active again by then.
    driver.Tick();
    EXPECT_EQ(Match().AddEgg(192), nullptr);
    EXPECT_THAT(drive::FindAll("SystemRoot"), testing::IsEmpty());
    EXPECT_TRUE(drive::Require("MatchRoot").IsActiveSelf());
    EXPECT_TRUE(PlayerEntity::Self()->state.curState == EPlayerState::Show);
}

}  // namespace
}  // namespace test
