#include <gmock/gmock.h>

#include <set>

#include "arena/character/player_entity.h"
#include "arena/match/match_entity.h"
#include "arena/match/match_manager.h"
#include "data/info/game_data_info.h"
#include "drive/bots/arena_bot.h"
#include "drive/paths.h"
#include "engine/net/network.h"
#include "engine/scene/node.h"
#include "framework/logger.h"
#include "support/fixtures/game_test.h"

namespace test {
namespace {

using namespace engine;
using namespace game;
using super_calculator::BigNumber;
using testing::IsEmpty;

// No one match is sure to hold everything, so each journey is made with one seed after another until it has.
constexpr uint64_t MOST_SEEDS = 30;

constexpr int FARM_CARD = 1;
constexpr int CANYON_CARD = 4;
constexpr int STARS_FOR_BOTH = 55;
// The robot ladder's second rung, for as many rivals as any arena holds.
constexpr int VETERANS_RUNG = 2;
constexpr int MOST_RIVALS = 12;

using Sights = std::set<std::string>;

// Strikes off its list what happens to the player in a match, and what the windows show of it. It changes nothing.
class Spectator : public Component {
public:
    Sights* unseen = nullptr;

private:
    void LateUpdate() override {
        const MatchEntity& match = *Global::MatchManager()->Match();
        const PlayerEntity* self = PlayerEntity::Self();
        if (!self || !match.IsStart() || match.IsGameOver()) return;

        const MapRect& ground = match.Map().mapRect;
        const float extent = ground.left + ground.right + ground.top + ground.bottom;
        const bool hasGrown = self->NormalWeaponLength() > _length;
        Note("the map closes", extent < _extent);
        Note("a cut grows the blade", hasGrown && self->analysis.itemScore > _itemScore, "txt_pick");
        Note("a box gives a buff", !self->buff.buffs.empty(), "buff_panel/container/item");
        Note("a kill", self->analysis.killPlayerCount > 0, "kill_note_panel");
        // A guard whose body is hit is thrown too, and a barrier only makes a striker reel.
        Note("a strike is parried", _wasStriking && self->IsExplosion());
        Note("the living are counted", match.BattleType() == EBattleType::EatChicken, "left_time_panel/img_xx");
        _extent = extent;
        _length = self->NormalWeaponLength();
        _itemScore = self->analysis.itemScore;
        _wasStriking = self->IsAttack();
    }

    void Note(const char* sight, bool happens, const char* control = "ui_game_info") const {
        if (happens && unseen->contains(sight) && drive::FindVisible(control)) unseen->erase(sight);
    }

    float _extent = 0;
    float _length = 0;
    float _itemScore = 0;
    bool _wasStriking = false;
};

// From the home window through a match and back, by touch alone.
class LongArenaJourney : public GameTest {
protected:
    // In this group the boxes are there from the first match on.
    LongArenaJourney() { driver.options.groups = "BAC"; }
    ~LongArenaJourney() override { driver.Stop(); }

    void Repeat(const std::function<void()>& journey) {
        for (uint64_t seed = 1; seed <= MOST_SEEDS && !unseen.empty() && !HasFailure(); ++seed) {
            SCOPED_TRACE(fmt::format("seed {}", seed));
            driver.Stop();
            _profile.emplace();
            driver.options.profile = _profile->Path();
            driver.options.seed = seed;
            journey();
        }
        EXPECT_THAT(unseen, IsEmpty());
    }

    // One who has played a while, and for whom no pop-up, tutorial step or gacha is due. Its rivals have climbed off
    // the foot of the ladder, whose robots keep away from the player.
    static void MakeVeteran(GameDataManager& data) {
        while (data.MatchCount() < 5) data.AddMatchTime(1, false);
        data.DataInfo()->robotInfos = {{VETERANS_RUNG, MOST_RIVALS}};
        for (const int step : {DefineGuideStep::GS_WEAPON_SELECT, DefineGuideStep::GS_SCENE_SELECT}) {
            data.SetStepDone(step);
        }
        data.GetSevenDayReward();
        data.SetDailyGachaTime(data.DailyGachaTotal());
    }

    // Gives the stars that the result shows.
    int PlayToTheResult() {
        framework::CLogger::SetEnable(true);
        log.Clear();
        Node::Create("spectator").Add<Spectator>().unseen = &unseen;
        driver.Run(R"(wait 1
            tap ui_game_start/bottom_panel_2/btn_start
            until ui_game_prepare 1
            wait 0.5
            expect ui_game_prepare/txt_time 3
            wait 2
            expect ui_game_prepare/txt_time 1
            until ui_game_info 1)");
        EXPECT_TRUE(drive::ArenaBot(driver).Play());
        driver.Run("until ui_game_over/root 2\ngone ui_game_info 0.1\ngone ui_joystick 0\nwait 4");
        return drive::Require("ui_game_over/root/star_grid").ChildCount();
    }

    void Collect(std::string_view steps, int stars) {
        const BigNumber gold = Data().Gold() + BigNumber(driver.Text("ui_game_over/root/txt_gold")) * stars;
        const int starTotal = Data().Star() + stars;
        driver.Run(steps);
        driver.Run("gone ui_game_over 1\nuntil ui_game_start 1\nwait 5");
        EXPECT_FALSE(Global::MatchManager()->Match()->IsStart());
        EXPECT_EQ(Data().Gold().ToString(), gold.ToString());
        EXPECT_EQ(Data().Star(), starTotal);
        EXPECT_EQ(driver.Text("ui_game_start/top_panel/panel_gold/txt_count"), gold.ShowString(2));
        EXPECT_THAT(log.Errors(), IsEmpty());
        // Each start counts afresh, so this is the whole run.
        EXPECT_EQ(Use<Network>().ConnectionCount(), 0);

        // The next start adds what little has been earned meanwhile.
        Enter();
        EXPECT_GE(Data().Gold(), gold);
        EXPECT_EQ(Data().Star(), starTotal);
    }

    void SeeEverythingIn(int sceneCard) {
        unseen.insert(
            {"a cut grows the blade", "a box gives a buff", "a kill", "a strike is parried", "the map closes"});
        Repeat([&] {
            Enter([&](GameDataManager& data) {
                MakeVeteran(data);
                data.ModifyStar(STARS_FOR_BOTH, StarSource::Default);
                data.ModifySelectScene(sceneCard);
            });
            Collect("tap ui_game_over/root/btn_normal_gold", PlayToTheResult());
        });
    }

    Sights unseen;

private:
    std::optional<TemporaryFolder> _profile;
};

TEST_F(LongArenaJourney, ANewPlayersFirstMatch) {
    unseen = {"a cut grows the blade", "a box gives a buff", "a kill"};
    Repeat([&] {
        Enter();
        Collect("tap ui_game_over/root/btn_normal_gold", PlayToTheResult());
    });
}

TEST_F(LongArenaJourney, ATimedMatch) {
    SeeEverythingIn(FARM_CARD);
}

TEST_F(LongArenaJourney, ASurvivalMatch) {
    unseen = {"the living are counted"};
    SeeEverythingIn(CANYON_CARD);
}

TEST_F(LongArenaJourney, AGoodMatchIsTripledForAVideo) {
    unseen = {"the offer"};
    Repeat([&] {
        Enter(MakeVeteran);
        const int stars = PlayToTheResult();
        if (!drive::FindVisible("ui_game_over/root/btn_tribble_gold")) return;
        unseen.clear();
        Collect("tap ui_game_over/root/btn_tribble_gold\nvideo watch", stars * 3);
    });
}

}  // namespace
}  // namespace test
