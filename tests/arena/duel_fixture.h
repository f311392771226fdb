#pragma once

#include "arena/arena_fixture.h"

namespace test {

// A running match on bare ground. The player's character stands at the origin and looks along +z, and the robots guard
// along the far edge until a test has a use for them.
class DuelTest : public ArenaTest {
protected:
    // Rows of the buff table.
    static constexpr int SPEED = 1;
    static constexpr int LONG_BLADE = 2;
    static constexpr int QUICK_STRIKE = 3;
    static constexpr int HARVEST = 4;
    static constexpr int GIANT = 5;
    static constexpr int WHIRLWIND = 6;
    static constexpr int FLYING_BLADE = 7;
    static constexpr int TWINS = 8;

    static constexpr int BOULDER = 101;
    // Well within the reach of a new blade.
    static constexpr engine::Vec3 IN_REACH{0, 0, 4.5f};

    void SetUp() override;
    // The same afresh.
    void StartDuel();

    // The first robot. It has no mind of its own.
    static game::PlayerEntity& Rival() { return *Robots().front(); }
    static void Place(game::PlayerEntity& player, const engine::Vec3& position, const engine::Vec3& forward);
    static game::EPlayerState StateOf(const game::PlayerEntity& player);

    // These fail the test when they wait for more than a few seconds.
    void WaitForState(const game::PlayerEntity& player, game::EPlayerState state);
    // Strikes on the spot from now on, and waits until it has its attacking size.
    void Attack(game::PlayerEntity& player);
    // Until it has finished that many more.
    void WaitForStrikes(const game::PlayerEntity& player, int count = 1);
    // Takes the tick in which it starts.
    void GiveBuff(game::PlayerEntity& player, int buffId);

    // How many instances of the effect are showing.
    static int CountEffects(std::string_view name = {});
};

}  // namespace test
