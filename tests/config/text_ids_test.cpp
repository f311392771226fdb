#include <filesystem>
#include <regex>

#include "config/config_fixture.h"
#include "support/source_folder.h"

using namespace engine;
using testing::ElementsAre;

namespace test {

namespace {

using TextIds = ConfigTest;

// Enough for the two ids of a run with a line break before each.
constexpr size_t LONGEST_MENTION = 80;

// The ids of every {50007, "fallback"} and {50007}, and all those from one end of a {180083, 180109} to the other.
std::vector<int> TextIdsIn(std::string_view code) {
    static const std::regex MENTION(R"(\{\s*(0(?=, ")|[1-9]\d{4,5})(?:\}|,\s*(?:"|\w+\.fallback|([1-9]\d{4,5})\})))");
    std::vector<int> ids;
    for (size_t brace = code.find('{'); brace != code.npos; brace = code.find('{', brace + 1)) {
        const std::string_view rest = code.substr(brace, LONGEST_MENTION);
        std::cmatch match;
        if (!std::regex_search(rest.begin(), rest.end(), match, MENTION, std::regex_constants::match_continuous))
            continue;
        const int last = std::stoi(match[match[2].matched ? 2 : 1]);
        for (int id = std::stoi(match[1]); id <= last; ++id) ids.push_back(id);
    }
    return ids;
}

// Each id with a file that names it.
std::map<int, std::string> TextIdsOfTheGame() {
    std::map<int, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(SourcePath("src"))) {
        const std::string path = entry.path();
        if (!entry.is_regular_file() || path.starts_with(SourcePath("src/engine/"))) continue;
        const Bytes code = ReadFile(path).value();
        for (const int id : TextIdsIn(AsText(code))) files[id] = entry.path().filename();
    }
    return files;
}

// Without its row a text shows its fallback, which is in Chinese or empty, and the game says nothing.
TEST_F(TextIds, EveryTextThatTheCodeNamesHasARowInBothLanguages) {
    ASSERT_THAT(TextIdsIn(R"({{0, "{0}"}, {140002}} {10001, A.fallback} {180001, 180003} {99999, 99999, 99999})"),
                ElementsAre(0, 140002, 10001, 180001, 180002, 180003));
    const std::map<int, std::string> files = TextIdsOfTheGame();
    ASSERT_GT(files.size(), 100u);

    for (const char* locale : {"zh_CN", "en_GB"}) {
        settings.locale = locale;
        Relaunch();
        const game::LanguageConfig& texts = StartManager().LanguageConfig();
        for (const auto& [id, file] : files) {
            EXPECT_NE(texts.GetValue(id, ""), "") << file << " names text " << id << ", which " << locale << " lacks";
        }
    }
}

}  // namespace

}  // namespace test
