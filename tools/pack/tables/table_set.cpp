/*
 * Loads the written tables into a TableSet and turns them into the files that the game reads.
 * ForEachSheet is the shared list of sheets and names: the constructor and Write both walk it, so
 * a sheet added there is read and written alike. Texts and sensitive words are left out of it and
 * handled separately at both ends, because texts are gathered from several files and the words are
 * not a sheet. What is kept per language sits in arrays in the order of LANGUAGES, so one index
 * fits them all.
 */
#include "pack/tables/table_set.h"

#include <fmt/core.h>

#include "engine/base/strings.h"
#include "pack/packer.h"

using namespace engine;
using namespace game;

namespace pack {

namespace {

// Named because it has to be read before the other text files.
constexpr std::string_view MAIN_TEXTS_FILE = "texts/texts.csv";

// Calls visit(sheet, name, language) for each sheet that comes from content/tables/<name>.csv.
template <class Set, class Visit>
void ForEachSheet(Set& tables, Visit visitInLanguage) {
    // An empty language marks a sheet that all languages share. Set is a template parameter so
    // that the constructor gets sheets it can fill, and Write, which is const, gets read-only
    // ones.
    const auto visit = [&](auto& sheet, std::string_view name) { visitInLanguage(sheet, name, ""); };
    visit(tables.globals, GlobalConfig::NAME);
    visit(tables.channels, ChannelConfig::NAME);
    visit(tables.abTests, ABTestConfig::NAME);
    visit(tables.players, PlayerConfig::NAME);
    visit(tables.weapons, WeaponConfig::NAME);
    visit(tables.models, ModelConfig::NAME);
    visit(tables.mergeLevels, MergeSystemConfig::NAME);
    visit(tables.mergeStages, RoleMergeConfig::NAME);
    visit(tables.forgeLevels, WeaponForgeConfig::NAME);
    visit(tables.levels, LevelConfig::NAME);
    visit(tables.summedLevels, LevelExpandConfig::NAME);
    visit(tables.signInDays, SevendayConfig::NAME);
    visit(tables.gachaPrizes, GachaConfig::NAME);
    visit(tables.achievements, AchievementConfig::NAME);
    visit(tables.arenaTunings, BattleConfig::NAME);
    visit(tables.items, ItemConfig::NAME);
    visit(tables.robots, RobotConfig::NAME);
    visit(tables.scenes, SceneConfig::NAME);
    // Has the row type of `scenes`, so it is the second name that tells the two apart.
    visit(tables.compareScenes, SceneConfig::COMPARE_NAME);
    visit(tables.sceneCards, SceneUnlockConfig::NAME);
    visit(tables.buffs, BuffConfig::NAME);
    visit(tables.buffGroups, BuffGroupConfig::NAME);
    visit(tables.buffUnlocks, BuffUnlockConfig::NAME);
    visit(tables.killScores, StarKillConfig::NAME);
    visit(tables.rankScores, StarRankConfig::NAME);
    visit(tables.comments, CommentConfig::NAME);
    visit(tables.dans, DanConfig::NAME);
    visit(tables.chapters, ChapterConfig::NAME);
    visit(tables.chapterCards, ChapterUnlockConfig::NAME);
    visit(tables.chapterRewards, ChapterRewardConfig::NAME);
    visit(tables.buildings, BuildConfig::NAME);
    visit(tables.monsters, AttributeConfig::NAME);
    visit(tables.roleAttributes, RoleAttributeConfig::NAME);
    visit(tables.skills, RpgSkillConfig::NAME);
    // The name stays the same for both languages, so the constructor reads one CSV file twice,
    // each time taking the text columns of another language.
    for (size_t index = 0; index < LANGUAGES.size(); ++index) {
        visitInLanguage(tables.audios[index], AudioConfig::NAME, LANGUAGES[index]);
        visitInLanguage(tables.robotNames[index], RandomNameConfig::NAME, LANGUAGES[index]);
        visitInLanguage(tables.taunts[index], SubtitleConfig::NAME, LANGUAGES[index]);
        visitInLanguage(tables.battleCries[index], RpgSubtitleConfig::NAME, LANGUAGES[index]);
    }
}

template <class Row>
void ReadInto(Sheet<Row>& sheet, const Packer& packer, std::string_view file, std::string_view language) {
    sheet.Read(packer.ReadText(file), Packer::OriginOf(file), language);
}

std::vector<SensitiveWord> ReadSensitiveWords(const Packer& packer, std::string_view language) {
    const std::string file = SensitiveWordsFile(language);
    const std::string text = packer.ReadText(file);
    std::vector<SensitiveWord> words;
    // Skipped lines are counted too, so that a word's origin is the line on which it stands in the
    // file.
    for (int line = 1; const std::string_view untrimmed : Split(text, '\n')) {
        const std::string_view word = Trim(untrimmed);
        // A '#' at the start makes a comment, so no word can begin with one.
        if (!word.empty() && !word.starts_with('#'))
            words.push_back({{Packer::OriginOf(file, line)}, std::string(word)});
        ++line;
    }
    return words;
}

std::string PathOf(std::string_view name, std::string_view language) {
    // A sheet without a language keeps its plain name; otherwise a name `x` becomes `x_zh` or
    // `x_en`.
    return language.empty() ? TablePath(name) : TablePath(fmt::format("{}_{}", name, language));
}

}  // namespace

std::string SensitiveWordsFile(std::string_view language) {
    return fmt::format("texts/sensitive_words_{}.txt", language);
}

Bytes EncodeSensitiveWords(const std::vector<SensitiveWord>& words) {
    std::string joined;
    // The words "foo" and "bar" become "foo,bar". The comma is what parts them for the reader, so
    // CheckSensitiveWord refuses a word that holds one.
    for (const SensitiveWord& entry : words) joined += (joined.empty() ? "" : ",") + entry.word;
    BinaryWriter writer;
    writer.WriteString(joined);
    return writer.Take();
}

TableSet::TableSet(const Packer& packer) {
    ForEachSheet(*this, [&](auto& sheet, std::string_view name, std::string_view language) {
        ReadInto(sheet, packer, fmt::format("tables/{}.csv", name), language);
    });
    for (size_t index = 0; index < LANGUAGES.size(); ++index) {
        // The first file read gives the sheet its origin, so faults of the whole table are blamed
        // on the main file. Later files add to the same sheet and share its ids: an id used in two
        // files fails.
        ReadInto(texts[index], packer, MAIN_TEXTS_FILE, LANGUAGES[index]);
        for (const std::string& file : packer.Files("texts", ".csv")) {
            // Reading the main file again would fail, as its ids are already taken.
            if (file != MAIN_TEXTS_FILE) ReadInto(texts[index], packer, file, LANGUAGES[index]);
        }
        sensitiveWords[index] = ReadSensitiveWords(packer, LANGUAGES[index]);
    }
}

void TableSet::Write(Packer& packer) const {
    const auto write = [&](const auto& sheet, std::string_view name, std::string_view language) {
        // One CSV file with two languages ends up as two game files here, one for each sheet.
        packer.WriteData(PathOf(name, language), sheet.Encode(), sheet.origin);
    };
    ForEachSheet(*this, write);
    for (size_t index = 0; index < LANGUAGES.size(); ++index) {
        write(texts[index], LanguageConfig::NAME, LANGUAGES[index]);
        // Uses the encoder that CheckSensitiveList tried out, so the two must not part ways.
        packer.WriteData(PathOf(SensitiveConfig::NAME, LANGUAGES[index]), EncodeSensitiveWords(sensitiveWords[index]));
    }
}

}  // namespace pack
