#pragma once

#include "drive/driver.h"

namespace drive {

// Plays a chapter as a player who only watches would: it turns the offer of automatic choice down, lets the team fight,
// and takes the left of every two skills.
class ChapterBot {
public:
    explicit ChapterBot(Driver& driver) : _driver(driver) {}

    // Unlocks characters and blades until the player owns that many of each, or all there are.
    static void RaiseTeam(int characters, int blades);
    // The short way in, past the selection window. It returns as the fly-over begins.
    void Enter(int chapterId);
    // Plays until the result is shown, and says so, or for that long.
    bool Play(float seconds = Driver::PATIENCE);
    // Answers what the battle is asking, if anything, and takes at least a tick. False once the result is shown.
    bool Step();

private:
    Driver& _driver;
};

}  // namespace drive
