/*
 * Lays out the duel and gives the tests their helpers. SetUp lets ArenaTest prepare first, then
 * StartDuel opens a match, places everyone and runs one tick; a test may call it again to start
 * over. The waiting helpers run the driver until a condition holds. When PATIENCE runs out they
 * mark the test as failed, but it goes on.
 */
#include "arena/duel_fixture.h"

#include <algorithm>

#include "engine/scene/scene.h"

namespace test {

using namespace engine;
using namespace game;

namespace {

constexpr float PATIENCE = 6;

}  // namespace

void DuelTest::SetUp() {
    ArenaTest::SetUp();
    StartDuel();
}

void DuelTest::StartDuel() {
    StartBareMatch();
    Place(Self(), {}, FORWARD);
    Vec3 parking{-28, 0, 28};
    // The step is added before the place is used, so the robots stand at x = -22, -16, -10 and so
    // on.
    for (PlayerEntity* robot : Robots()) Place(*robot, parking += 6.0f * RIGHT, FORWARD);
    driver.Tick();
}

void DuelTest::Place(PlayerEntity& player, const Vec3& position, const Vec3& forward) {
    player.MoveTo(position);
    player.SetLocalRotation(LookRotation(forward));
}

EPlayerState DuelTest::StateOf(const PlayerEntity& player) {
    return static_cast<EPlayerState>(player.state.curState.value);
}

void DuelTest::WaitForState(const PlayerEntity& player, EPlayerState state) {
    EXPECT_TRUE(driver.WaitFor([&] { return StateOf(player) == state; }, PATIENCE))
        << "in state " << player.state.curState.value << ", not " << static_cast<int>(state);
}

void DuelTest::Attack(PlayerEntity& player) {
    player.SetPlayerInput(true, {});
    EXPECT_TRUE(driver.WaitFor([&] { return player.IsAttack() && player.scale.Finish(); }, PATIENCE));
}

void DuelTest::WaitForStrikes(const PlayerEntity& player, int count) {
    // Counted from now, so a strike already under way is the first of them.
    const int goal = player.analysis.attackCount + count;
    EXPECT_TRUE(driver.WaitFor([&] { return player.analysis.attackCount >= goal; }, PATIENCE));
}

void DuelTest::GiveBuff(PlayerEntity& player, int buffId) {
    player.AddBuffs(buffId);
    driver.Tick();
}

int DuelTest::CountEffects(std::string_view name) {
    return static_cast<int>(std::ranges::count_if(Use<Scene>().Find("EffectParent")->Children(), [&](Node* effect) {
        return effect->IsActiveSelf() && effect->Name().starts_with(name);
    }));
}

}  // namespace test
