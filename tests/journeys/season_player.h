#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "drive/driver.h"

namespace test {

// A player who never watches a video and comes back three times a day for ten minutes, by the clock of the game. Each
// visit starts the game afresh, so the earnings of the time away are paid as they would be. It buys and merges on the
// board, forges the next blade, plays a match with the driver's bot and the chapter that is due with the chapter bot,
// all by touch on the real tables, and says what came of it.
class SeasonPlayer {
public:
    struct Arena {
        int won = 0;
        int lost = 0;
    };

    // What a visit found new, and when.
    struct Visit {
        int day = 0;
        // Watched on any one day; the player means to keep it at none.
        int videos = 0;
        int number = 0;
        int kinds = 0;
        int blades = 0;
        std::vector<std::string> news;
    };

    static constexpr double VISIT_SECONDS = 600;
    // From the start of the day: morning, noon and evening.
    static constexpr double VISIT_HOURS[] = {8, 13, 20};

    explicit SeasonPlayer(drive::Driver& driver);

    // Plays the day's three visits and prints a line for each, and one for the day.
    void PlayDay();
    // One visit of that many seconds, at the present time.
    void PlayVisit(double seconds = VISIT_SECONDS);
    // Prints the figures that the tuning aims at.
    void Summarise() const;

    // Measured so far. Times are seconds of play, from the first start of the game.
    std::optional<double> firstMergeAfterBoard;
    std::optional<double> tenKindsAfterBoard;
    std::optional<double> boardOpenedAt;
    // With the board open.
    double boardSeconds = 0;
    // The day on which each of these was reached, counting from 1.
    std::map<std::string, int> reachedOnDay;
    std::map<int, Arena> arenas;
    std::vector<double> chapterSeconds;
    std::map<int, int> chapterWonOnDay;
    std::vector<Visit> visits;
    int day = 0;
    // Watched on any one day; the player means to keep it at none.
    int videos = 0;
    double playedSeconds = 0;
    // Each line of the log.
    std::function<void(std::string_view)> print;

private:
    bool Attend();
    bool FollowGuide();
    bool Touch(std::string_view path, float pause = 0.2f);
    void GoHome();
    void Settle();
    // Taps a control once nothing is in the way.
    void Go(std::string_view path);
    void PlayBoard(double until);
    bool BuyOnBoard();
    void Forge();
    void PlayMatch();
    void FinishMatch();
    bool IsChapterDue() const;
    void PlayChapter();
    void Note(std::string what);
    void Trace(std::string_view what);
    double Now() const;

    drive::Driver& _driver;
    double _visitStart = 0;
    int _visitNumber = 0;
    std::vector<std::string> _news;
    // As the last visit left it.
    std::string _state;
};

}  // namespace test
