#pragma once

#include <string>

namespace engine {

struct Program {
    // Names the data folder.
    std::string name;
    std::string title;
    std::string chineseTitle;
    // The address of a texture.
    std::string icon;
    // Sets the game going in a new engine. It may throw StartError.
    void (*start)();
};

// Plays a game in a window, by the real clock, until it is closed, and returns the exit status. Whatever ends it, the
// game first loses the focus, and so saves. When it cannot start, one line on standard error says why.
int RunProgram(const Program& program);

}  // namespace engine
