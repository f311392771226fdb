/*
 * Checks the models, characters and blades, and that the game finds the ones it relies on by id.
 * CheckCast takes the models first for rules that hold for all of them. The checks of characters
 * and blades then follow modelId back to a model and ask more of it, depending on who uses it.
 * CountMergeCharacters serves the checks of other tables, whose rows must match the number of
 * characters it finds.
 */
#include "config/constants/define_anim_name.h"
#include "pack/tables/checks/checks.h"

using namespace game;

namespace pack {

namespace {

// Follows the list of idle attack animations, so a level added there makes every list of strike
// times need one more entry. The messages below spell the number out and do not follow.
constexpr size_t ATTACK_LEVELS = DefineAnimName::AttackIdles.size();

void CheckModel(const Line<ModelConfigItem>& row) {
    row.Expect(row.resourcePath.ends_with(".prefab"), "resourcePath must end in .prefab");
    row.Expect(row.texturePath.empty() || row.texturePath.ends_with(".png"), "texturePath must end in .png");
    row.Expect(row.channel_mark == 0, "channel_mark must be 0, since no store has models of its own");
    // Empty is allowed here, as not all models need these columns. ExpectCollider and
    // CheckCharacter ask for the ones that their models cannot do without.
    row.Expect(IsVectorOrEmpty(row.colliderCenter) && IsVectorOrEmpty(row.colliderBox) &&
                   IsVectorOrEmpty(row.uiShowRotation) && IsVectorOrEmpty(row.colors),
               "a vector or a colour needs exactly three numbers");
    for (const int channel : row.colors) row.Expect(InRange(channel, 0, 255), "colors go from 0 to 255");
}

void ExpectCollider(const Line<ModelConfigItem>& model) {
    // The test for empty must come first, since the smallest of no numbers is undefined. All three
    // sides must be above 0, so 1|0|2 is refused.
    model.Expect(!model.colliderBox.empty() && std::ranges::min(model.colliderBox) > 0,
                 "the model of a character or a blade needs a colliderBox");
}

void CheckStrikeTimes(const Line<PlayerConfigItem>& row) {
    // Pointers let one loop cover four columns without copying their lists. Each entry of a list
    // is itself a start|end pair for one attack level.
    for (const auto* spans :
         {&row.idleAttackCollideTime, &row.moveAttackCollideTime, &row.idleAttackTrialTime, &row.moveAttackTrialTime}) {
        row.Expect(spans->size() == ATTACK_LEVELS && std::ranges::all_of(*spans, IsRange<float>),
                   "the times of hit and trail need start|end for each of the three attack levels");
    }
    row.Expect(row.idleAttackAudioTime.size() == ATTACK_LEVELS && row.moveAttackAudioTime.size() == ATTACK_LEVELS,
               "the times of the sound need a number for each of the three attack levels");
}

void CheckCharacter(const TableSet& tables, const Line<PlayerConfigItem>& row) {
    row.Expect(IsOneOf(row.onSell, GetSource::None, GetSource::Activity), "onSell is 0, 1 or 2");
    row.Expect(row.moveSpeed > 0 && row.mass > 0 && row.baseHP > 0, "moveSpeed, mass and baseHP must be above 0");
    row.Expect(IsVectorOrEmpty(row.weaponRotation), "weaponRotation needs exactly three numbers");
    CheckStrikeTimes(row);
    // A descId of 0 means that there is no description, so no text is looked up.
    if (row.descId != 0) RequireText(tables, row.descId, 0, row);
    for (const int attachment : row.attachmentID) tables.models.Require(attachment, row);

    const auto& model = tables.models.Require(row.modelId, row);
    ExpectCollider(model);
    const bool canBeOwned = row.GetSource() != GetSource::None;
    // Only a character that cannot be owned may go without a sound, by an audioName of 0. If it
    // names one all the same, that sound must exist.
    if (canBeOwned || row.audioName != 0) tables.RequireAudio(row.audioName, row);
    // The rest concerns only characters that a player can own. A failure there is laid to the row
    // of the model, where the columns are.
    if (!canBeOwned) return;
    model.Expect(!model.chapterCharacterPath.empty(), "a character's model needs a chapterCharacterPath");
    model.Expect(!model.colors.empty(), "a character's model needs colors for its marker");
}

void CheckCharacters(const TableSet& tables) {
    const auto& players = tables.players;
    for (const auto& row : players) CheckCharacter(tables, row);

    players.Require(KnownRow::DEFAULT_TEAM_SKIN);
    // The game asks for these characters by id, so each must exist, and each must stay out of the
    // ones that players can get.
    for (const int id : {KnownRow::FALLBACK_SKIN, KnownRow::GACHA_PRESENTER_SKIN, KnownRow::SKILL_GIVER_SKIN,
                         KnownRow::FORGE_WORKER_SKIN, KnownRow::EXTRA_FORGE_WORKER_SKIN}) {
        const auto& row = players.Require(id);
        row.Expect(row.GetSource() == GetSource::None, "this character is not for players, so onSell must be 0");
    }

    const Line<PlayerConfigItem>* first = nullptr;
    bool hasSpecial = false;
    for (const auto& row : players) {
        if (row.GetSource() == GetSource::None) continue;
        // The lowest id decides and not the order of the rows, so the table may be sorted in
        // another way.
        if (!first || row.id < first->id) first = &row;
        hasSpecial |= row.isBasic == 0;
    }
    // With no character on sale hasSpecial stays false and first stays null, so this stands ahead
    // of the use of first.
    players.Expect(hasSpecial, "robots need a character that is on sale and has isBasic 0");
    first->Expect(first->GetSource() == GetSource::Game && first->needGold <= 0,
                  "the first character on sale is the one to start with: onSell 1 and needGold 0");
}

void CheckBlades(const TableSet& tables) {
    bool hasSpecial = false;
    for (const auto& row : tables.weapons) {
        row.Expect(row.id > KnownRow::NO_WEAPON, "blade ids start at 1, as 0 stands for no blade");
        row.Expect(IsOneOf(row.onSell, GetSource::None, GetSource::Activity), "onSell is 0, 1 or 2");
        // Blades from other sources may have a negative group. The check of the forge collects the
        // groups of forged blades and looks up a weight for each.
        row.Expect(row.GetSource() != GetSource::Game || row.randomLevelGroup >= 0,
                   "a forged blade needs a randomLevelGroup of 0 or more");
        row.Expect(IsVectorOrEmpty(row.rotation), "rotation needs exactly three numbers");
        row.Expect(!row.audios.empty(), "a blade needs at least one sound");
        for (const int audio : row.audios) tables.RequireAudio(audio, row);
        if (row.descId != 0) RequireText(tables, row.descId, 0, row);
        ExpectCollider(tables.models.Require(row.modelId, row));
        // The first blade does not count, whatever its group. Where a blade comes from plays no
        // part here, so one with onSell 2 or 0 can satisfy this too.
        hasSpecial |= row.id != KnownRow::START_WEAPON && row.randomLevelGroup >= 0;
    }
    tables.weapons.Expect(hasSpecial, "robots need a blade besides the first with a randomLevelGroup of 0 or more");

    const auto& start = tables.weapons.Require(KnownRow::START_WEAPON);
    start.Expect(start.unlockTime <= 0 && start.GetSource() == GetSource::Game,
                 "this is the blade to start with: onSell 1 and unlockTime 0");
}

}  // namespace

int CountMergeCharacters(const TableSet& tables) {
    // Counts the rows with onSell 1 alone; characters with onSell 0 or 2 have no level in the
    // merge tables.
    return static_cast<int>(std::ranges::count(tables.players, GetSource::Game, &PlayerConfigItem::GetSource));
}

void CheckCast(const TableSet& tables) {
    std::ranges::for_each(tables.models, CheckModel);
    CheckCharacters(tables);
    CheckBlades(tables);
}

}  // namespace pack
