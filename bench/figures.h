#pragma once

#include <string_view>

namespace bench {

// Each prints its figures beside their budgets. Those that need a process of their own are run in one.

// From `startMilliseconds` (NowMilliseconds when this process was asked for) to the first picture: the window and its
// context first, as the program opens them, then the game, one tick and one picture.
void FirstPicture(double startMilliseconds);

// Without drawing: loading behind the logo for a returning player, then two game hours of mixed play, with the
// slowest scene load, the slowest window to open, the peak resident size and its growth.
void MixedPlay();

// `cmake --install` of the build this program belongs to, and the size on disk of what it installed.
void InstalledSize();

}  // namespace bench
