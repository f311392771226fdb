/*
 * Runs one script through the driver from the command line. Parse splits the words into the
 * profile, a small set-up script and the script to run. main hands the profile to the driver, runs
 * the set-up and then the script, and reports the first error with a failing exit status.
 */
#include <cstdlib>
#include <iostream>
#include <iterator>
#include <span>

#include "drive/verbs/verbs.h"
#include "engine/base/system/memory.h"

namespace {

constexpr int EXIT_USAGE = 2;

struct CommandLine {
    // Not a verb like the rest, because the driver reads its clock from the profile as soon as it
    // is constructed.
    std::string profile;
    // The other options are verbs too, and are run as such ahead of the script.
    std::string setUp;
    std::string script;
};

// Takes options in pairs while more than two words are left, so "--seed 7 a.txt" gives the verb
// "seed 7" and the script a.txt, while "--seed 7" alone is refused.
std::optional<CommandLine> Parse(std::span<char*> words) {
    CommandLine command;
    for (; words.size() > 2; words = words.subspan(2)) {
        const std::string_view option = words[0];
        if (option == "--profile") {
            command.profile = words[1];
        } else if (option == "--lang" || option == "--seed" || option == "--size") {
            command.setUp += fmt::format("{} {}\n", option.substr(2), words[1]);
        } else {
            return std::nullopt;
        }
    }
    if (words.size() != 1 || std::string_view(words[0]).starts_with("--")) return std::nullopt;
    command.script = words[0];
    return command;
}

std::string ReadScript(const std::string& file) {
    if (file == "-") return {std::istreambuf_iterator<char>(std::cin), {}};
    const std::optional<engine::Bytes> bytes = engine::ReadFile(file);
    if (!bytes) throw drive::StepError(file + " cannot be read");
    return std::string(engine::AsText(*bytes));
}

void PrintUsage() {
    fmt::print(stderr, "usage: anvil-drive [--profile DIR] [--lang en|zh] [--seed N] [--size 540x960] SCRIPT\n");
    fmt::print(stderr, "A SCRIPT of - is read from standard input. Its verbs (see docs/driver.md):\n");
    for (const drive::Verb& verb : drive::AllVerbs()) fmt::print(stderr, "  {}\n", verb.usage);
}

}  // namespace

int main(int count, char** words) {
    engine::SetUpMemory();
    const std::optional<CommandLine> command = Parse(std::span(words, count).subspan(1));
    if (!command) {
        PrintUsage();
        return EXIT_USAGE;
    }
    try {
        drive::Driver driver({.profile = command->profile});
        driver.Run(command->setUp, "options");
        driver.Run(ReadScript(command->script), command->script);
        // Called here because the destructor swallows a StepError, and one from closing must fail
        // the run.
        driver.Stop();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}
