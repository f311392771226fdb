#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "data/game_data_types.h"
#include "engine/base/objects/bind.h"

namespace game {

struct AbtestConfigItem;

// "TestA" to "TestD", or "None".
std::string_view GroupName(EABTest group);

// One experiment, which puts the player into a group by the weights of its row. The group is kept in the player data,
// and that is where the features read it.
class ABTest {
public:
    explicit ABTest(int id);
    virtual ~ABTest() = default;

    // Settles the group. Each kind of test calls back exactly once; this one only draws.
    virtual void Init(const AbtestConfigItem* item, bool isOldUser, engine::Action callback);

    // The first group whose running sum of weights is above `roll`.
    static std::optional<EABTest> GroupAt(std::span<const float> weights, float roll);

    EABTest testVal = EABTest::TestA;
    // Null when the table lacks the test.
    const AbtestConfigItem* configItem;

protected:
    // Takes the stored group, or draws one. True when it has drawn, and testVal is then to be stored.
    bool Settle(const AbtestConfigItem* item, bool isOldUser, EABTest stored, bool wantsDraw);

private:
    int _id;
};

// Group B takes the boxes of a match from the scene, and not from those that the player has unlocked.
class BattleBuffABTest : public ABTest {
public:
    using ABTest::ABTest;

    void Init(const AbtestConfigItem* item, bool isOldUser, engine::Action callback) override;
};

// Group B plays by another scene table, and is done only when that has loaded.
class BattleTimeABTest : public ABTest {
public:
    using ABTest::ABTest;

    void Init(const AbtestConfigItem* item, bool isOldUser, engine::Action callback) override;
};

// Only group D sees interstitials. A and B are retired, so their players are drawn again.
class SlashAdsABTest : public ABTest {
public:
    using ABTest::ABTest;

    void Init(const AbtestConfigItem* item, bool isOldUser, engine::Action callback) override;
};

}  // namespace game
