#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "drive/driver.h"

namespace drive {

// What follows the verb on a line of a script. Blanks part the words, except inside double quotes. Taking a word that
// is missing or of the wrong kind throws StepError.
class Arguments {
public:
    explicit Arguments(std::string_view text);

    bool HasMore() const { return !_rest.empty(); }
    std::string Word();
    float Number();
    float Number(float fallback) { return HasMore() ? Number() : fallback; }
    engine::Vec2 Point();
    engine::Vec3 Vector();
    // "on" or "off".
    bool Switch();
    // All that is left, without the quotes around it, if any. "\n" is a line break.
    std::string Rest();

private:
    std::string_view _rest;
};

struct Verb {
    // The verb and its arguments, as `anvil-drive --help` shows them: "wait SECONDS".
    std::string_view usage;
    void (*run)(Driver& driver, Arguments& arguments);
    // A script does not have to start the game: the first verb that needs it does.
    bool needsGame = true;

    std::string_view Name() const { return usage.substr(0, usage.find(' ')); }
};

using Verbs = std::vector<Verb>;

// Each topic keeps its verbs in a file of its own, and has a line here and one in AllVerbs.
void AddRunVerbs(Verbs& verbs);
void AddStartVerbs(Verbs& verbs);
void AddPlayVerbs(Verbs& verbs);
void AddVideoVerbs(Verbs& verbs);
void AddArenaVerbs(Verbs& verbs);
void AddChapterVerbs(Verbs& verbs);
void AddLookVerbs(Verbs& verbs);
void AddStageVerbs(Verbs& verbs);
void AddWorldVerbs(Verbs& verbs);
void AddMonkeyVerbs(Verbs& verbs);

Verbs AllVerbs();

}  // namespace drive
