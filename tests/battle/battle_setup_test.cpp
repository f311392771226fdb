/*
 * Builds battles from chosen chapters, teams and missions and checks what is in place before the
 * fight: layers and scales, attributes by role, looks of the monsters, buildings and props. The
 * missions and tables are changed first, because loading reads them; the entities and their views
 * are then inspected directly. Where a test loads more than once, it exits or leaves in between,
 * so that each load builds a new battle.
 */
#include <set>

#include "battle/battle_fixture.h"
#include "battle/items/battle_item_entity.h"
#include "config/arena/item_config.h"
#include "config/chapter/chapter_config.h"
#include "config/constants/define_layer.h"
#include "config/fighters/attribute_config.h"
#include "config/general/global_config.h"
#include "core/view/base_player_render_object.h"
#include "core/view/weapon_render_object.h"
#include "engine/animation/animator.h"
#include "engine/navigation/navigation_agent.h"
#include "engine/render/material.h"
#include "engine/scene/scene.h"
#include "support/fakes/table_rows.h"

namespace test {
namespace {

using namespace engine;
using namespace game;
using namespace testing;

using BattleSetupTest = BattleTest;

Node& ViewOf(const BattlePlayerEntity& player) {
    return Handle(player.RenderObject())->GetNode();
}

std::pair<int, int> LayersOf(const BattlePlayerEntity& player) {
    // The weapon is a node of its own with its own layer, so both are compared.
    return {ViewOf(player).Layer(), player.CharacterView()->WeaponRenderObject()->GetNode().Layer()};
}

// The second time every asset is loaded, and arrives inside the call that asks for it.
TEST_F(BattleSetupTest, EveryViewHasItsRoleHoweverSoonItArrives) {
    AddMission(2).enemies[1].enemyId = BOSS;
    const GlobalConfig& tuning = Tables().GlobalConfig();
    for (int visit = 0; visit < 2; ++visit) {
        SCOPED_TRACE(visit);
        Load(TeamOf(2));
        EXPECT_THAT(LayersOf(Monster(0)), Pair(DefineLayer::Player, DefineLayer::Weapon));
        EXPECT_THAT(LayersOf(Member(1)), Pair(DefineLayer::PlayerTeam, DefineLayer::WeaponTeam));
        EXPECT_EQ(ViewOf(Monster(1)).GetInChildren<Animator>()->Speed(),
                  tuning.GetFloatValue(GlobalRow::BOSS_MONSTER_ANIM_SPEED));
        EXPECT_EQ(ViewOf(Captain()).GetInChildren<Animator>()->Speed(),
                  tuning.GetFloatValue(GlobalRow::CAPTAIN_ANIM_SPEED));
        EXPECT_EQ(ViewOf(Monster(1)).LocalScale(), Vec3(Tables().AttributeConfig().GetItem(BOSS)->ScaleCoeff()));
        EXPECT_LT(ViewOf(Captain()).Get<NavigationAgent>()->priority,
                  ViewOf(Member(1)).Get<NavigationAgent>()->priority);
        // Ends this battle but keeps what was loaded, which is what makes the second visit
        // different.
        Manager().ExitBattle(false, {}, {}, 0);
    }
}

TEST_F(BattleSetupTest, AttributesAreSummedAndRaisedByRole) {
    MissionInfo& mission = AddMission(3);
    mission.enemies[0].enemyId = ELITE;
    mission.enemies[1].enemyId = BOSS;
    // No row has the id 99, here or for the weapon of the last member. Such a fighter still gets
    // created, with zeros for all its values.
    mission.enemies[2].enemyId = 99;
    auto team = TeamOf(4);
    team[2].isSpecialSkin = true;
    team[3].weaponAttributeId = 99;
    Load(team);

    const auto values = [](const BattlePlayerEntity& player) {
        return std::vector{player.Attribute(Attribute::Hp), player.Attribute(Attribute::HpMax),
                           player.Attribute(Attribute::Atk)};
    };
    // The captain has twice the 100 points and one and a half times the 10 damage of a plain
    // member, and the special skin raises points alone, to 150.
    EXPECT_THAT(values(Captain()), ElementsAre(200, 200, 15));
    EXPECT_THAT(values(Member(1)), ElementsAre(100, 100, 10));
    EXPECT_THAT(values(Member(2)), ElementsAre(150, 150, 10));
    EXPECT_THAT(values(Member(3)), Each(0));
    EXPECT_THAT(values(Monster(0)), ElementsAre(100, 100, 10));
    // A boss starts with more points than its maximum, 200 against 100.
    EXPECT_THAT(values(Monster(1)), ElementsAre(200, 100, 15));
    EXPECT_THAT(values(Monster(2)), Each(0));
    EXPECT_EQ(Member(1).Attribute(Attribute::AtkDis), 7);
    EXPECT_EQ(Captain().Attribute(Attribute::MoveSpeed), 16);
    // The captain moves at exactly 16, while a member's speed is varied by up to a tenth, so
    // between 14.4 and 17.6.
    EXPECT_THAT(Member(1).Attribute(Attribute::MoveSpeed), AllOf(Ne(16), FloatNear(16, 1.6f)));

    Monster(1).OnHitByPlayer(Member(1));
    // The damage comes off first and the cap second: 200 less 10 is 190, cut to 100. The other
    // order would leave 90.
    EXPECT_EQ(Monster(1).Attribute(Attribute::Hp), 100) << "the first hit caps it";
}

TEST_F(BattleSetupTest, WithoutAListThirtyWaitOutOfSightAroundTheOrigin) {
    Manager().EnterBattle(CHAPTER, std::nullopt);
    Await([] { return Stage() == EBattleState::ShowScene; });
    // The captain is one of the thirty, and the loop below skips him because only the others are
    // kept waiting up high.
    ASSERT_EQ(Team().size(), 30u);
    EXPECT_TRUE(Team().front()->IsCaptain());
    for (size_t i = 1; i < Team().size(); ++i) {
        const Vec3 place = Member(i).Position();
        EXPECT_EQ(place.y, 10000);
        // The distance is taken in the ground plane, without the height of 10000.
        EXPECT_LE(std::hypot(place.x, place.z), 15);
    }
}

TEST_F(BattleSetupTest, AChaptersMonstersKeepALookThatIsNewToThePlayer) {
    AddMission(1);
    const auto lookIn = [this](int chapterId) {
        Load(TeamOf(1), chapterId);
        const ChapterMonsterInfo* kept = Data().GetChapterMonsterInfo(chapterId);
        EXPECT_FALSE(Data().IsRoleUnlocked(kept->monsterSkinId));
        EXPECT_FALSE(Data().IsWeaponUnlocked(kept->monsterWeaponId));
        // Read before the exit, since the monster belongs to the battle.
        const std::pair look{Monster(0).Config(), Monster(0).WeaponConfig()};
        Manager().ExitBattle(false, {}, {}, 0);
        return look;
    };
    const auto first = lookIn(1001);
    EXPECT_THAT(lookIn(1002), Pair(Ne(first.first), Ne(first.second)));
    // Coming back to a chapter must give the look stored for it and not a new draw.
    EXPECT_EQ(lookIn(1001), first);

    const auto drawn = [](int owned, int used) {
        std::set<int> ids;
        // Fifty draws make it very unlikely that a possible id fails to turn up: with four even
        // choices, about two in a million.
        for (int i = 0; i < 50; ++i) {
            // The first condition marks ids the player owns, the second those already used by
            // other chapters. With 1 owned and 4 used, only 2 and 3 remain. With 1 and 2 owned and
            // 3 and 4 used, nothing remains, and all four may be drawn again.
            ids.insert(BattleEntity::GetMonsterSkinOrWeaponId(
                {1, 2, 3, 4}, [=](int id) { return id <= owned; }, [=](int id) { return id >= used; }));
        }
        return ids;
    };
    EXPECT_THAT(drawn(1, 4), ElementsAre(2, 3));
    EXPECT_THAT(drawn(2, 3), ElementsAre(1, 2, 3, 4));
}

TEST_F(BattleSetupTest, TheRoadRunsFromTheLastChaptersBuildingToThisOnes) {
    AddMission(1);
    const auto standsAt = [](const Vec3& place) {
        return std::ranges::any_of(Use<Scene>().Roots(), [&](const auto& root) { return root->Position() == place; });
    };
    for (const int chapterId : {1001, 1002}) {
        Load(TeamOf(1), chapterId);
        EXPECT_TRUE(standsAt(Battle().Property().config->BuildEndPosition()));
        // Chapter 1001 has none before it, so its road starts without a building, while 1002 has
        // one at both ends.
        EXPECT_EQ(standsAt(Battle().Property().config->BuildStartPosition()), chapterId > 1001);
        Leave();
    }
    // The first chapter must not even look for a predecessor, as that would leave this message in
    // the log.
    EXPECT_FALSE(log.Contains("get chapter config failed"));
}

TEST_F(BattleSetupTest, AnItemRecordBecomesAPropOnTheRoad) {
    constexpr int CRATE = 1;
    AddMission(1);
    Load(TeamOf(1));
    const MapItemInfo record{CRATE, false, {.pos = {3, 0, 9}}};
    std::vector<BattleItemRenderObject*> reported;
    const auto report = [&](BattleItemRenderObject* view) { reported.push_back(view); };

    // Without a config the call returns nothing but still reports, which accounts for the null at
    // the head of the list.
    EXPECT_EQ(Battle().CreateItemEntity(nullptr, record, report), nullptr);
    const auto item = Battle().CreateItemEntity(Tables().ItemConfig().GetItem(CRATE), record, report);
    // The view arrives only after its asset has loaded, so the second report needs some time.
    driver.Wait(0.5f);
    ASSERT_THAT(reported, ElementsAre(nullptr, NotNull()));
    EXPECT_EQ(reported[1]->GetNode().Position(), record.transformInfo.pos);
    EXPECT_EQ(reported[1]->GetNode().Layer(), DefineLayer::Item);
    EXPECT_NE(reported[1]->Material(), nullptr);
}

}  // namespace
}  // namespace test
