#include <gmock/gmock.h>

#include <cstdlib>
#include <ranges>
#include <string_view>

#include "arena/character/player_entity.h"
#include "arena/match/match_entity.h"
#include "arena/match/match_manager.h"
#include "battle/battle_manager.h"
#include "battle/character/battle_player_entity.h"
#include "battle/flow/battle_entity.h"
#include "config/arena/scene_unlock_config.h"
#include "config/chapter/chapter_config.h"
#include "config/config_manager.h"
#include "config/constants/define_constant.h"
#include "config/known_row.h"
#include "data/info/game_data_info.h"
#include "drive/bots/aimless_player.h"
#include "drive/bots/arena_bot.h"
#include "drive/bots/chapter_bot.h"
#include "drive/paths.h"
#include "engine/base/system/files.h"
#include "journeys/season_player.h"
#include "support/fixtures/game_test.h"

namespace test {
namespace {

using namespace game;

// The whole game as tuned by its tables, played by a simulated player (see docs/tables.md, "Tuning").
class SeasonTest : public GameTest {
protected:
    SeasonTest() {
        if (std::getenv("ANVIL_SEASON_TRACE")) driver.print = [](std::string_view line) { fmt::print("{}\n", line); };
    }
    ~SeasonTest() override { driver.Stop(); }

    // Starts the game on a new profile with that seed.
    void EnterAfresh(uint64_t seed, const std::function<void(GameDataManager&)>& prepare = {}) {
        driver.Stop();
        _profile.emplace();
        driver.options.profile = _profile->Path();
        driver.options.seed = seed;
        if (prepare) {
            Enter(prepare);
        } else {
            Enter();
        }
        Data().SetDailyGachaTime(Data().DailyGachaTotal());
    }

    // From the countdown to the result, with the bot or with nobody at the joystick. Says whether it was a win, and
    // how long the blade grew.
    std::pair<bool, float> PlayMatch(int sceneId, bool idle) {
        driver.Run(fmt::format("arena {}", sceneId));
        const float start = PlayerEntity::Self()->NormalWeaponLength();
        EXPECT_EQ(start, STARTING_BLADE);
        if (idle) {
            EXPECT_TRUE(driver.WaitFor([] { return Global::MatchManager()->Match()->IsGameOver(); }));
        } else {
            EXPECT_TRUE(drive::ArenaBot(driver).Play());
        }
        const float longest = PlayerEntity::Self()->analysis.maxWeaponLength;
        driver.Until("ui_game_over/root/btn_normal_gold", 10);
        driver.Wait(1);
        return {drive::FindVisible("ui_game_over/root/panel_win") != nullptr, longest};
    }

    enum class Newcomer { Aimless, Still, Bot };

    // What a new player made of the first match.
    struct FirstMatch {
        bool won = false;
        // 1 for the first.
        int rank = 0;
        float bladeAt30 = 0;
        float longestRivalAt30 = 0;
        float bladeAtEnd = 0;
        float endSeconds = 0;
        bool died = false;
        // What a cut added to the blade in the first 30 s, on average: a swing that cut several props counts once.
        float meanEarlyCut = 0;
    };

    // The first match of a new profile with that seed, from the home window's start button to the end.
    FirstMatch PlayFirstMatch(uint64_t seed, Newcomer who) {
        EnterAfresh(seed);
        driver.Run("tap ui_game_start/bottom_panel_2/btn_start\nuntil ui_game_info 10");
        const MatchEntity& match = *Global::MatchManager()->Match();
        FirstMatch result;
        bool isOver = false;
        bool isSampled = false;
        float length = STARTING_BLADE;
        int kills = 0;
        int cuts = 0;
        driver.afterTick = [&] {
            const PlayerEntity& self = *PlayerEntity::Self();
            if (!isSampled && match.IsStart()) {
                const float now = self.NormalWeaponLength();
                if (now > length && self.analysis.killPlayerCount == kills) {
                    result.meanEarlyCut += now - length;
                    ++cuts;
                }
                length = now;
                kills = self.analysis.killPlayerCount;
            }
            if (!isSampled && (match.Time() >= EARLY_SECONDS || match.IsGameOver())) {
                isSampled = true;
                result.bladeAt30 = self.NormalWeaponLength();
                for (const auto& rival : match.allMatchMainPlayers) {
                    if (!rival->IsSelf())
                        result.longestRivalAt30 = std::max(result.longestRivalAt30, rival->NormalWeaponLength());
                }
            }
            // As the result window takes it, in the tick in which the match ends.
            if (!isOver && match.IsGameOver()) {
                isOver = true;
                result.rank = self.runtime.rank + 1;
                result.won = self.runtime.rank == 0 && !self.IsDead();
                result.bladeAtEnd = self.NormalWeaponLength();
                result.endSeconds = match.Time();
                result.died = self.IsDead();
            }
        };
        if (who == Newcomer::Aimless) {
            drive::AimlessPlayer player(driver);
            EXPECT_TRUE(player.Play());
            EXPECT_EQ(player.Rank(), result.rank);
            EXPECT_EQ(player.Won(), result.won);
        } else if (who == Newcomer::Bot) {
            EXPECT_TRUE(drive::ArenaBot(driver).Play());
        } else {
            EXPECT_TRUE(driver.WaitFor([&] { return isOver; }));
        }
        driver.afterTick = {};
        result.meanEarlyCut /= std::max(cuts, 1);
        return result;
    }

    static std::vector<int> SeedsAskedFor(std::string_view asked) {
        std::vector<int> seeds;
        if (asked.find(',') == std::string_view::npos) {
            for (int seed = 1; seed <= std::max(1, std::atoi(std::string(asked).c_str())); ++seed)
                seeds.push_back(seed);
        } else {
            for (const auto part : std::views::split(asked, ',')) {
                seeds.push_back(std::atoi(std::string(part.begin(), part.end()).c_str()));
            }
        }
        return seeds;
    }

    static constexpr float STARTING_BLADE = 14;
    static constexpr float EARLY_SECONDS = 30;
    static constexpr int LATE_MATCHES = 60;
    static constexpr int LATE_KINDS = 40;
    static constexpr int LATE_BLADES = 30;
    static constexpr int DEFAULT_DAYS = 14;

private:
    std::optional<engine::TemporaryFolder> _profile;
};

// The seeds are fixed, so that each of these runs alike every time.
class LongSeason : public SeasonTest {};

TEST_F(LongSeason, TheFirstDayOpensTheBoardTenKindsAndTheFirstChapterAndBringsNewsEachVisit) {
    SeasonPlayer player(driver);
    player.print = driver.print;
    player.PlayDay();
    ASSERT_TRUE(player.firstMergeAfterBoard && player.tenKindsAfterBoard);
    EXPECT_LE(*player.firstMergeAfterBoard, 30);
    // About twenty minutes.
    EXPECT_LE(*player.tenKindsAfterBoard, 25 * 60);
    EXPECT_TRUE(player.chapterWonOnDay.contains(DefineConstant::CHAPTER_START_ID));
    for (const SeasonPlayer::Visit& visit : player.visits) EXPECT_THAT(visit.news, testing::Not(testing::IsEmpty()));
    EXPECT_EQ(player.videos, 0);
}

TEST_F(LongSeason, TheBotWinsMostRookieMatchesAndStandingStillWinsNone) {
    constexpr int MATCHES = 8;
    int botWins = 0;
    int idleWins = 0;
    float longest = 0;
    for (int seed = 1; seed <= MATCHES; ++seed) {
        EnterAfresh(seed);
        const int rookieScene = Global::ConfigManager()->SceneUnlockConfig().GetItem(0)->sceneId;
        const auto [won, length] = PlayMatch(rookieScene, false);
        botWins += won;
        longest = std::max(longest, length);
        EnterAfresh(seed);
        idleWins += PlayMatch(rookieScene, true).first;
    }
    fmt::print("rookie matches won by the bot: {} of {}, standing still: {}; longest blade {:.1f}\n", botWins, MATCHES,
               idleWins, longest);
    EXPECT_GT(botWins, MATCHES / 2);
    EXPECT_EQ(idleWins, 0);
    // A good match.
    EXPECT_GT(longest, 40);
}

// A new player who drags about without aiming sees the early cuts lengthen the blade by half a unit or so each, wins
// some of those first matches and finishes high in the others, and one who only stands there never wins.
TEST_F(LongSeason, EachEarlyCutOfTheFirstMatchIsAVisibleGainAndADragAboutFinishesHigh) {
    constexpr int SEEDS = 4;
    constexpr float VISIBLE_GAIN = 0.45f;
    int wins = 0;
    int topThree = 0;
    for (int seed = 1; seed <= SEEDS; ++seed) {
        const FirstMatch aimless = PlayFirstMatch(seed, Newcomer::Aimless);
        EXPECT_GT(aimless.meanEarlyCut, VISIBLE_GAIN) << "seed " << seed;
        wins += aimless.won;
        topThree += aimless.rank <= 3;
        EXPECT_FALSE(PlayFirstMatch(seed, Newcomer::Still).won) << "seed " << seed;
    }
    EXPECT_GE(wins, 1);
    EXPECT_GE(topThree, SEEDS - 1);
}

// One who has played for days, in the last arena. The first matches move the robots up the ladder to where wins and
// losses keep them.
TEST_F(LongSeason, TheBotWinsAThirdToAHalfOfTheLateMatches) {
    constexpr int WARM_UP = 8;
    constexpr int MATCHES = 16;
    EnterAfresh(1, [](GameDataManager& data) {
        data.DataInfo()->matchCount = LATE_MATCHES;
        drive::ChapterBot::RaiseTeam(LATE_KINDS, LATE_BLADES);
    });
    const auto& cards = Global::ConfigManager()->SceneUnlockConfig();
    const int lastScene = cards.GetItem(cards.GetTotalCnt() - 2)->sceneId;
    int wins = 0;
    for (int match = 0; match < WARM_UP + MATCHES; ++match) {
        const bool won = PlayMatch(lastScene, false).first;
        if (match >= WARM_UP) wins += won;
        driver.Run("tap ui_game_over/root/btn_normal_gold\nuntil ui_game_start 10\nwait 5");
    }
    fmt::print("late matches won: {} of {}\n", wins, MATCHES);
    EXPECT_GE(wins, MATCHES / 4);
    EXPECT_LE(wins, MATCHES * 2 / 3);
}

// The late arena over many seeds, to tell a third from a half. Asked for with ANVIL_SEASON_LATE set to the number of
// seeds (or to a list of them, "3,7") and --gtest_filter='*Season*Seeds*'.
TEST_F(SeasonTest, PlaysTheLateArenaOverManySeedsWhenAskedFor) {
    const char* asked = std::getenv("ANVIL_SEASON_LATE");
    if (!asked) GTEST_SKIP() << "set ANVIL_SEASON_LATE to the number of seeds";
    const std::vector<int> seeds = SeedsAskedFor(asked);
    constexpr int WARM_UP = 8;
    constexpr int MATCHES = 24;
    int wins = 0;
    int winStars = 0;
    int lossStars = 0;
    for (const int seed : seeds) {
        EnterAfresh(seed, [](GameDataManager& data) {
            data.DataInfo()->matchCount = LATE_MATCHES;
            drive::ChapterBot::RaiseTeam(LATE_KINDS, LATE_BLADES);
        });
        const auto& cards = Global::ConfigManager()->SceneUnlockConfig();
        const int lastScene = cards.GetItem(cards.GetTotalCnt() - 2)->sceneId;
        int seedWins = 0;
        for (int match = 0; match < WARM_UP + MATCHES; ++match) {
            const int starsBefore = Data().Star();
            const bool won = PlayMatch(lastScene, false).first;
            driver.Run("tap ui_game_over/root/btn_normal_gold\nuntil ui_game_start 10\nwait 5");
            if (match < WARM_UP) continue;
            seedWins += won;
            // The stars decide how many robots move up or down the ladder.
            (won ? winStars : lossStars) += Data().Star() - starsBefore;
        }
        std::string ladder;
        for (const RobotInfo& rung : Data().GetRobotLst(0)) ladder += fmt::format(" {}x{}", rung.count, rung.id);
        fmt::print("seed {}: late matches won {} of {}; robots by rung:{}\n", seed, seedWins, MATCHES, ladder);
        wins += seedWins;
    }
    const int played = MATCHES * static_cast<int>(seeds.size());
    fmt::print("late matches won over {} seeds: {} of {} ({:.0f} %); stars for a win {:.1f}, for a loss {:.1f}\n",
               seeds.size(), wins, played, 100.0 * wins / played, static_cast<double>(winStars) / std::max(wins, 1),
               static_cast<double>(lossStars) / std::max(played - wins, 1));
}

// A new player's first match over many seeds, played by one who drags about without aiming, by one who stands still and
// by the bot. Asked for with ANVIL_SEASON_ROOKIE set to the number of seeds (or to a list of them) and
// --gtest_filter='SeasonTest.*FirstMatch*'.
TEST_F(SeasonTest, PlaysTheFirstMatchOfManyNewPlayersWhenAskedFor) {
    const char* asked = std::getenv("ANVIL_SEASON_ROOKIE");
    if (!asked) GTEST_SKIP() << "set ANVIL_SEASON_ROOKIE to the number of seeds";
    const std::vector<int> seeds = SeedsAskedFor(asked);
    constexpr std::pair<Newcomer, std::string_view> PLAYERS[] = {
        {Newcomer::Aimless, "aimless"}, {Newcomer::Still, "standing still"}, {Newcomer::Bot, "the bot"}};
    for (const auto& [who, name] : PLAYERS) {
        int wins = 0;
        int topThree = 0;
        float at30 = 0;
        float rivalsAt30 = 0;
        float atEnd = 0;
        float cut = 0;
        std::string ranks;
        for (const int seed : seeds) {
            const FirstMatch match = PlayFirstMatch(seed, who);
            fmt::print(
                "{} seed {}: {}, rank {}{} after {:.0f} s; blade {:.1f} at 30 s (longest rival {:.1f}), {:.1f} "
                "at the end; {:.2f} a cut\n",
                name, seed, match.won ? "won" : "lost", match.rank, match.died ? ", dead" : "", match.endSeconds,
                match.bladeAt30, match.longestRivalAt30, match.bladeAtEnd, match.meanEarlyCut);
            wins += match.won;
            topThree += match.rank <= 3;
            at30 += match.bladeAt30;
            rivalsAt30 += match.longestRivalAt30;
            atEnd += match.bladeAtEnd;
            cut += match.meanEarlyCut;
            ranks += fmt::format(" {}", match.rank);
        }
        const auto count = static_cast<float>(seeds.size());
        fmt::print(
            "{}: won {} of {}, in the top three {}; ranks:{}; blade {:.1f} at 30 s (longest rival {:.1f}), "
            "{:.1f} at the end; {:.2f} a cut\n",
            name, wins, seeds.size(), topThree, ranks, at30 / count, rivalsAt30 / count, atEnd / count, cut / count);
        // What the first arena's tuning holds to over twenty seeds or more.
        const int played = static_cast<int>(seeds.size());
        if (who == Newcomer::Aimless) {
            EXPECT_GE(wins * 4, played) << name;
            EXPECT_GE(topThree * 4, played * 3) << name;
            EXPECT_GT(cut / count, 0.5f) << name;
        } else if (who == Newcomer::Still) {
            EXPECT_EQ(wins, 0) << name;
        } else {
            EXPECT_GE(wins * 4, played * 3) << name;
        }
    }
}

// The last chapter leads to itself, so its win does not move the player on to another; it is won once and then left.
TEST_F(LongSeason, ALateTeamWinsTheLastChapterOnceAndLeavesIt) {
    EnterAfresh(1, [](GameDataManager& data) {
        data.DataInfo()->matchCount = LATE_MATCHES;
        drive::ChapterBot::RaiseTeam(LATE_KINDS + 10, LATE_BLADES + 10);
        data.SaveCompleteChapter(KnownRow::LAST_CHAPTER, 0);
        data.AddStamina(10);
    });
    SeasonPlayer player(driver);
    player.print = driver.print;
    driver.Stop();
    player.PlayVisit();
    EXPECT_TRUE(player.chapterWonOnDay.contains(KnownRow::LAST_CHAPTER));
    EXPECT_EQ(player.chapterSeconds.size(), 1);
    EXPECT_TRUE(player.reachedOnDay.contains("last chapter"));
}

// Runs only when asked for, as docs/tables.md says: ANVIL_SEASON_DAYS=14 test-journeys --gtest_filter='*Season*Day*'.
TEST_F(SeasonTest, PlaysDayByDayWhenAskedFor) {
    const char* days = std::getenv("ANVIL_SEASON_DAYS");
    if (!days) GTEST_SKIP() << "set ANVIL_SEASON_DAYS to the number of days to play";
    SeasonPlayer player(driver);
    for (int day = 0; day < (*days ? std::atoi(days) : DEFAULT_DAYS); ++day) player.PlayDay();
    player.Summarise();
}

// Each chapter with the team that it recommends, on one profile: how long it takes and whether it is won. Asked for
// with ANVIL_SEASON_CHAPTERS=1 and --gtest_filter='*Season*Chapter*'; a chapter's id in place of the 1 times that one.
TEST_F(SeasonTest, TimesEveryChapterWhenAskedFor) {
    const char* asked = std::getenv("ANVIL_SEASON_CHAPTERS");
    if (!asked) GTEST_SKIP() << "set ANVIL_SEASON_CHAPTERS to time every chapter";
    const int only = std::atoi(asked);
    const bool isOne = only >= DefineConstant::CHAPTER_START_ID && only <= KnownRow::LAST_CHAPTER;
    Enter();
    for (int id = isOne ? only : DefineConstant::CHAPTER_START_ID; id <= (isOne ? only : KnownRow::LAST_CHAPTER);
         ++id) {
        const ChapterConfigItem& chapter = *Global::ConfigManager()->ChapterConfig().GetItem(id);
        drive::ChapterBot bot(driver);
        bot.RaiseTeam(chapter.recommondMergeLvl, chapter.recommondWeaponLvl);
        bot.Enter(id);
        const double start = driver.Clock().Now();
        ASSERT_TRUE(bot.Play());
        const BattleEntity& battle = *Global::BattleManager()->Battle();
        const bool won = !std::ranges::all_of(battle.SelfPlayerEntities(), &BattlePlayerEntity::IsDead);
        fmt::print("chapter {}: {} in {:.0f} s\n", id, won ? "won" : "lost", driver.Clock().Now() - start);
        driver.Run("tap ui_chapter_over/**/btn_get\nuntil ui_select_chapter 10");
    }
}

}  // namespace
}  // namespace test
