/*
 * Tests what exists once per language: texts, sounds, names and lines, and the words that a name
 * must not hold. CheckTexts takes one language at a time and hands its sheets to small checks,
 * which blame the row at fault, or the sheet when the table as a whole lacks something.
 * CountArguments links the two entry points: CheckTexts compares its result between the languages,
 * and RequireText compares it with what the game hands over for one text id.
 */
#include <fmt/core.h>

#include <regex>

#include "config/constants/define_constant.h"
#include "engine/base/strings.h"
#include "pack/packer.h"
#include "pack/tables/checks/checks.h"

using namespace engine;
using namespace game;

namespace pack {

namespace {

int CountOf(std::string_view text, std::string_view part) {
    int count = 0;
    for (size_t at = text.find(part); at != text.npos; at = text.find(part, at + 1)) ++count;
    return count;
}

void CheckText(const Line<LanguageConfigItem>& row) {
    // One digit and an optional format: {0} and {1:0.00} match, while {10} and {name} do not and
    // so leave their braces behind for the test below.
    static const std::regex PLACEHOLDER(R"(\{\d(:[^{}]+)?\})");
    row.Expect(!row.text.empty(), "a text needs both languages");
    row.Expect(std::regex_replace(row.text, PLACEHOLDER, "").find_first_of("{}") == std::string::npos,
               "a brace is not part of a placeholder");
    row.Expect(CountOf(row.text, "<color=") == CountOf(row.text, "</color>"), "the colour tags do not pair up");
}

void CheckLines(const Sheet<SubtitleConfigItem>& lines, int firstType, int secondType) {
    for (const auto& row : lines) {
        row.Expect(!row.text.empty(), "a line needs both languages");
        row.Expect(row.type == firstType || row.type == secondType, "nobody says a line of this type");
    }
    for (const int type : {firstType, secondType}) {
        lines.Expect(std::ranges::count(lines, type, &SubtitleConfigItem::type) > 0,
                     fmt::format("there is no line of type {}", type));
    }
}

void CheckRobotNames(const Sheet<RandomNameConfigItem>& sheet) {
    sheet.Expect(sheet.Count() == 1, "all names go in a single row");
    // There is a row to take because the count was tested first; front() of an empty list would be
    // undefined.
    const auto& row = sheet.Rows().front();
    row.Expect(!row.names.empty() && std::ranges::count(row.names, "") == 0, "a name is empty");
}

// The game keeps a word that no name can hold, but it never matches, so in our own list it is a mistake.
void CheckSensitiveWord(const SensitiveWord& entry) {
    entry.Expect(entry.word.find(',') == std::string::npos, "a word cannot hold ',', which parts the words");
    entry.Expect(SensitiveConfig::NameCanHold(entry.word),
                 fmt::format("no name can hold this word: it must be in lower case, without a blank, '&' or a control "
                             "character, and at most {} characters long",
                             DefineConstant::NAME_LENGTH));
}

// The game reads the list as it reads one from the server, and must take it.
void CheckSensitiveList(const std::vector<SensitiveWord>& words, std::string_view language) {
    // TableSet::Write packs the same encoding, so what is tried here is what the game will get.
    const Bytes file = EncodeSensitiveWords(words);
    BinaryReader reader(file);
    try {
        SensitiveConfig::ReadWords(reader);
    } catch (const FormatError& error) {
        Packer::OriginOf(SensitiveWordsFile(language)).Fail(fmt::format("the game would refuse it: {}", error.what()));
    }
}

}  // namespace

int CountArguments(std::string_view text) {
    int count = 0;
    for (int number = 0; number <= 9; ++number) {
        // The format gives an open brace and the digit, so {1:0.00} is found too. The last number
        // found counts: "{0} {2}" gives 3, though {1} is absent.
        if (text.find(fmt::format("{{{}", number)) != text.npos) count = number + 1;
    }
    return count;
}

void RequireText(const TableSet& tables, int id, int arguments, const Place& wantedBy) {
    // An empty cell is read as 0, so this tells a forgotten id from one that leads nowhere.
    wantedBy.Expect(id != 0, "a text id is missing");
    for (const auto& texts : tables.texts) {
        wantedBy.Expect(CountArguments(texts.Require(id, wantedBy).text) <= arguments,
                        fmt::format("text {} has a placeholder, and the game fills only {} here", id, arguments));
    }
}

void CheckTexts(const TableSet& tables) {
    for (size_t language = 0; language < LANGUAGES.size(); ++language) {
        for (const auto& row : tables.texts[language]) {
            CheckText(row);
            row.Expect(CountArguments(row.text) == CountArguments(tables.texts[0].Require(row.id).text),
                       "the two languages have different placeholders");
        }
        for (const auto& row : tables.audios[language]) row.Expect(!row.name.empty(), "a sound needs both languages");
        CheckRobotNames(tables.robotNames[language]);
        CheckLines(tables.taunts[language], SubtitleConfig::NORMAL, SubtitleConfig::KILL);
        CheckLines(tables.battleCries[language], RpgSubtitleConfig::RETREAT, RpgSubtitleConfig::ATTACK);
        // The words go one by one first, so that a bad one is blamed on its own line, which the
        // test of the joined list cannot do.
        std::ranges::for_each(tables.sensitiveWords[language], CheckSensitiveWord);
        CheckSensitiveList(tables.sensitiveWords[language], LANGUAGES[language]);
    }
}

}  // namespace pack
