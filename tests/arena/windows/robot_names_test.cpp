#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <string_view>
#include <tuple>

#include "arena/windows/match_window_test.h"
#include "config/chatter/random_name_config.h"
#include "config/general/sensitive_config.h"
#include "engine/assets/assets.h"
#include "engine/base/strings.h"
#include "engine/ui/text/text.h"
#include "support/checks/texts_fit.h"

namespace test {
namespace {

using namespace engine;
using namespace game;
using framework::UIParam;
using testing::Contains;
using testing::IsSupersetOf;

// Each robot draws its name from the table. A match of thirteen, the player and twelve robots, is one more than the
// biggest arena holds.
constexpr int ROBOTS_OF_A_FULL_MATCH = 12;
constexpr size_t LEAST_NAMES = 400;
// A match in five may have two robots of one name, and no more.
constexpr double MOST_MATCHES_WITH_NAMESAKES = 0.2;
// Words that the filter of players' names lets through, but that a player may take amiss over a robot: a bawdy joke,
// a political slogan, a slur, a real person's name, one that means nothing, and one that jars with a cheerful game.
// Lower case.
constexpr std::string_view TAKEN_AMISS[] = {"老王",     "纸老虎", "萝卜头", "程咬",  "西施",
                                            "八十八十", "bonk",   "sooty",  "lefty", "stabs"};

// Names in letters that differ in one letter, or by one letter more, read alike on the leaderboard, where any two may
// stand side by side: Clank and Clunk, Tick and Tock, Tin and Tiny. A Chinese name that changes one character changes a
// syllable and its meaning, so the test is for letters alone.
bool OneLetterApart(std::string_view a, std::string_view b) {
    if (a.size() > b.size()) std::swap(a, b);
    if (b.size() - a.size() > 1) return false;
    const auto [left, right] = std::ranges::mismatch(a, b);
    const size_t same = static_cast<size_t>(left - a.begin());
    if (same == b.size()) return false;
    // Past the first difference, the rest must agree: after one changed letter or after one added to the longer.
    const std::string_view rest = b.substr(same + 1);
    return a.size() == b.size() ? a.substr(same + 1) == rest : a.substr(same) == rest;
}

bool InLetters(std::string_view name) {
    return !name.empty() &&
           std::ranges::all_of(name, [](char c) { return std::isalpha(static_cast<unsigned char>(c)); });
}

TEST(OneLetterApartTest, IsOneChangedAddedOrDroppedLetter) {
    const std::tuple<std::string_view, std::string_view, bool> cases[] = {
        {"clank", "clunk", true}, {"tick", "tock", true},  {"tin", "tiny", true},     {"tiny", "tin", true},
        {"ping", "ding", true},   {"pip", "zip", true},    {"clang", "clack", false}, {"pip", "pip", false},
        {"axe", "ace", true},     {"bolt", "blot", false}, {"ash", "mash", true},     {"pie", "pike", true},
        {"oboe", "obey", false},
    };
    for (const auto& [a, b, apart] : cases) EXPECT_EQ(OneLetterApart(a, b), apart) << a << " " << b;
}

// That two or more of so many draws from that many names are the same name.
double ChanceOfNamesakes(size_t names, int draws) {
    double allDiffer = 1;
    for (int i = 1; i < draws; ++i) allDiffer *= 1 - static_cast<double>(i) / static_cast<double>(names);
    return 1 - allDiffer;
}

TEST(NamesakeChanceTest, IsTheBirthdayProblem) {
    EXPECT_NEAR(ChanceOfNamesakes(365, 23), 0.507, 0.001);
    EXPECT_EQ(ChanceOfNamesakes(11, 12), 1);
    EXPECT_EQ(ChanceOfNamesakes(400, 1), 0);
}

class RobotNamesTest : public MatchWindowTest, public testing::WithParamInterface<const char*> {
protected:
    RobotNamesTest() { driver.options.language = GetParam(); }

    // The names in the packed file of the game's language, read as the game reads them.
    static std::vector<std::string> ShippedNames() {
        const Bytes file = LoadBuiltIn<DataAsset>(Tables().RandomNameConfig().ConfigPath())->Data();
        BinaryReader reader(file);
        reader.ReadCount();
        RandomNameConfigItem row;
        row.Load(reader);
        return row.names;
    }

    // Every letter, at full size: ExpectTextsFit allows a text to shrink into its box.
    static void ExpectDrawnInFull(const Text& text) {
        const std::string where = fmt::format("{}: {}", text.GetNode().Path(), text.ShownText());
        EXPECT_EQ(text.Layout().size, text.FontSize()) << where;
        EXPECT_EQ(text.MissingCharacters(), "") << where;
    }
};

TEST_P(RobotNamesTest, AFullMatchSeldomHasTwoRobotsOfOneName) {
    const std::vector<std::string> names = ShippedNames();
    EXPECT_THAT(names, Contains(Tables().RandomNameConfig().RandomName()));
    EXPECT_GE(names.size(), LEAST_NAMES);
    EXPECT_LT(ChanceOfNamesakes(names.size(), ROBOTS_OF_A_FULL_MATCH), MOST_MATCHES_WITH_NAMESAKES);

    std::set<std::string> seen;
    for (const std::string& name : names) {
        EXPECT_TRUE(seen.insert(ToLower(name)).second) << name << " comes twice";
        EXPECT_FALSE(Tables().SensitiveConfig().HasSensitiveWords(name)) << name;
        for (const std::string_view word : TAKEN_AMISS) EXPECT_EQ(ToLower(name).find(word), std::string::npos) << name;
    }
    for (size_t i = 0; i < names.size(); ++i) {
        if (!InLetters(names[i])) continue;
        for (size_t j = i + 1; j < names.size(); ++j) {
            EXPECT_FALSE(InLetters(names[j]) && OneLetterApart(ToLower(names[i]), ToLower(names[j])))
                << names[i] << " and " << names[j] << " are one letter apart";
        }
    }
}

// Over a robot only while it attacks, and on the leaderboard while it leads.
TEST_P(RobotNamesTest, EveryNameShowsWholeOverItsRobotAndOnTheLeaderboard) {
    BeginMatch();
    const std::vector<PlayerEntity*> robots = Robots();
    const std::vector<std::string> names = ShippedNames();
    // The last row is the player's own.
    const std::vector<Node*> rows = drive::FindAll("right_top_panel/**/txt_name");
    const size_t leaders = rows.size() - 1;
    for (size_t first = 0; first < names.size(); first += robots.size()) {
        const std::vector<std::string> batch(names.begin() + first,
                                             names.begin() + std::min(first + robots.size(), names.size()));
        for (size_t i = 0; i < batch.size(); ++i) {
            robots[i]->SetName(batch[i]);
            robots[i]->SetNextState(EPlayerState::Attack);
        }
        driver.Tick();
        std::vector<std::string> labels;
        for (const Node* label : drive::FindAll("ui_player_info/txt_defence")) {
            labels.push_back(label->Get<Text>()->ShownText());
            ExpectDrawnInFull(*label->Get<Text>());
        }
        EXPECT_THAT(labels, IsSupersetOf(batch));
        ExpectTextsFit("ui_player_info");

        for (size_t leader = 0; leader < batch.size(); leader += leaders) {
            std::vector<uint64_t> ranking;
            for (size_t i = leader; i < std::min(leader + leaders, batch.size()); ++i) {
                ranking.push_back(robots[i]->EntityId());
            }
            Windows::Refresh(DefineUIName::UI_GAME_INFO,
                             UIParam::Require("action", EGameInfoAction::RankUpdate, "rankUpdate", ranking));
            for (size_t row = 0; row < ranking.size(); ++row) {
                const Text& text = *rows.at(row)->Get<Text>();
                EXPECT_EQ(text.ShownText(), batch[leader + row]);
                ExpectDrawnInFull(text);
            }
            ExpectTextsFit("ui_game_info");
        }
    }
}

INSTANTIATE_TEST_SUITE_P(, RobotNamesTest, testing::Values("zh", "en"));

}  // namespace
}  // namespace test
