/*
 * Runs a script line by line: finds the verb by its first word, starts the game if needed, and
 * hands the verb the remaining words. Arguments is a view that shrinks from the front as words are
 * taken, so verbs must read them in the order of their usage line. What is left over afterwards is
 * an error. The first error ends the script.
 */
#include "drive/verbs/verbs.h"

#include <algorithm>
#include <utility>

#include "engine/base/strings.h"

namespace drive {

using namespace engine;

// Run takes the first verb with a matching name, so of two with the same name the earlier topic
// here would win.
Verbs AllVerbs() {
    Verbs verbs;
    AddRunVerbs(verbs);
    AddStartVerbs(verbs);
    AddPlayVerbs(verbs);
    AddVideoVerbs(verbs);
    AddArenaVerbs(verbs);
    AddChapterVerbs(verbs);
    AddLookVerbs(verbs);
    AddStageVerbs(verbs);
    AddWorldVerbs(verbs);
    AddMonkeyVerbs(verbs);
    return verbs;
}

void Driver::Run(std::string_view script, std::string_view name) {
    const Verbs verbs = AllVerbs();
    int number = 0;
    for (const std::string_view untrimmed : Split(script, '\n')) {
        // Counts blank lines and comments too, so that the number in an error is the one in the
        // script.
        ++number;
        const std::string_view line = Trim(untrimmed);
        if (line.empty() || line.starts_with('#')) continue;
        try {
            Arguments arguments(line);
            const auto verb = std::ranges::find(verbs, arguments.Word(), &Verb::Name);
            if (verb == verbs.end()) throw StepError("there is no such verb");
            if (verb->needsGame && !IsRunning()) Start();
            verb->run(*this, arguments);
            // Found out only after the verb has run, so its effect has already taken place.
            if (arguments.HasMore()) throw StepError(fmt::format("too many words for '{}'", verb->usage));
            FailOnEscapedException();
        } catch (const std::exception& error) {
            // Adds the place to any error, as in demo:3: wait x: 'x' is not a number.
            throw StepError(fmt::format("{}:{}: {}: {}", name, number, line, error.what()));
        }
    }
}

Arguments::Arguments(std::string_view text) : _rest(Trim(text)) {}

std::string Arguments::Word() {
    if (!HasMore()) throw StepError("a word is missing");
    const bool isQuoted = _rest.starts_with('"');
    if (isQuoted) _rest.remove_prefix(1);
    // When no end is found, min turns npos into the size, so an unclosed quote takes all that is
    // left.
    const size_t end = std::min(_rest.find_first_of(isQuoted ? "\"" : " \t"), _rest.size());
    std::string word(_rest.substr(0, end));
    // Skips the closing quote or blank. From "a b" 5 the word is a b, with end at 3, and 5 is
    // left.
    _rest = Trim(_rest.substr(std::min(end + 1, _rest.size())));
    return word;
}

float Arguments::Number() {
    const std::string word = Word();
    if (const std::optional<float> number = ParseFloat(word)) return *number;
    throw StepError(fmt::format("'{}' is not a number", word));
}

Vec2 Arguments::Point() {
    const float x = Number();
    return {x, Number()};
}

Vec3 Arguments::Vector() {
    const Vec2 xy = Point();
    return {xy, Number()};
}

bool Arguments::Switch() {
    const std::string word = Word();
    if (word != "on" && word != "off") throw StepError(fmt::format("'{}' is neither on nor off", word));
    return word == "on";
}

std::string Arguments::Rest() {
    // Empties the remainder, so Run finds no words too many. With nothing left it gives an empty
    // text and does not throw, unlike Word.
    std::string_view text = std::exchange(_rest, {});
    // The size is checked because a lone quote would count as both the first and the last.
    if (text.size() >= 2 && text.starts_with('"') && text.ends_with('"')) text = text.substr(1, text.size() - 2);
    return ReplaceAll(text, "\\n", "\n");
}

}  // namespace drive
