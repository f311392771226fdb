#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "drive/driver.h"

namespace drive {

// Where a monkey starts: a new player, one who has played for some days, and one who owns and has opened everything.
enum class Journey { New, Middle, Finished };

// Plays the game as a careless player would, by chance but through the real input path: it taps the controls that it
// sees and places that it does not, drags and holds, types all kinds of text, leaves and comes back with the clock
// moved either way, and closes and starts the game again. After every step it checks that nothing escaped or was logged
// as an error, that no saved progress went back, and that the screen still offers a way on. A check that fails throws a
// StepError that names the seed and the last steps; the same seed plays the same run again.
class Monkey {
public:
    // Each seed gives a run of its own, and the game gets the same seed.
    Monkey(Driver& driver, uint64_t seed);
    ~Monkey();
    Monkey(const Monkey&) = delete;
    Monkey& operator=(const Monkey&) = delete;

    // Starts the game on the driver's profile, set up as that journey has it.
    void Begin(Journey journey);
    // Plays steps until that many seconds of game time have passed, not counting the jumps of the clock.
    void Play(double seconds);

    int Steps() const { return _steps; }
    int Restarts() const { return _restarts; }
    // The last steps, oldest first, one a line.
    std::string Recent() const;

    static Journey ParseJourney(std::string_view name);

private:
    struct Progress;

    // One step, chosen by chance.
    void Do();
    void TapControl();
    void TapAnywhere();
    void Drag();
    void Hold();
    void TypeText();
    void PressKey();
    void Rest();
    void Fight();
    void Leave();
    void Restart();
    void SwitchNetwork();
    // Starts the game again, as this monkey's network has it.
    void StartGame();
    // Counts a tap that changed nothing against its control, and fails once no control of the screen changes anything.
    void WatchTap(uint64_t look, int64_t changes, const std::string& control);

    void Note(std::string step);
    // The StepError of a check that failed.
    [[noreturn]] void Fail(std::string_view what) const;
    void Check(double seconds);
    void CheckKept(const Progress& before, std::string_view across) const;
    void CheckLogged();

    int Below(std::ptrdiff_t count);
    double Between(double low, double high);
    bool Chance(double probability);

    Driver& _driver;
    uint64_t _seed;
    Journey _journey = Journey::New;
    double _plannedSeconds = 0;
    std::mt19937_64 _random;
    std::deque<std::string> _recent;
    std::vector<std::string> _errors;
    engine::LogListener _listener;
    int _steps = 0;
    int _restarts = 0;
    // Game time since the screen last offered a way on.
    double _stuckSeconds = 0;
    // The same while a match or a chapter runs by itself.
    double _fightingSeconds = 0;
    double _playedSeconds = 0;
    // How far the clock was moved during the step, which is no time played.
    double _jumpSeconds = 0;
    // As the last step left it.
    std::unique_ptr<Progress> _last;
    // The last step touched something that may take gold or stars.
    bool _couldSpend = true;
    // Whether the machine seems connected. The game's services may point at a port where nothing listens.
    bool _isConnected = true;
    bool _hasServices = false;
    bool _hasBeenOffline = false;
    // For each look of the screen, how many taps on each control changed nothing there, or LIVE_CONTROL.
    std::map<uint64_t, std::map<std::string, int>> _idleTaps;
};

}  // namespace drive
