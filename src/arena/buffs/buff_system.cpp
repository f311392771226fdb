/*
 * Runs one step of a character's buffs: time passes, waiting ids become new or longer buffs, then
 * whatever has run out is undone and removed. Each stage notes the ids it touched in one
 * BuffChanges, shared by all characters, and the panel is refreshed from it only for the player's
 * own character. Death takes a shorter way that empties both the queue and the buffs.
 */
#include "arena/buffs/buff_system.h"

#include "arena/character/player_entity.h"
#include "arena/match/match_entity.h"
#include "config/buffs/buff_config.h"
#include "config/config_manager.h"
#include "core/global.h"
#include "core/windows/windows.h"

namespace game {

using namespace engine;
using namespace framework;

namespace {

// The ids that changed in one character's step. The lists are filled anew for each character, so that a tick
// allocates nothing.
struct BuffChanges : Service {
    bool IsEmpty() const { return addBuffs.empty() && removeBuffs.empty() && modifyBuffs.empty(); }

    std::vector<int> addBuffs;
    std::vector<int> removeBuffs;
    std::vector<int> modifyBuffs;
};

void RefreshPanel(const BuffChanges& changes) {
    Windows::Refresh(DefineUIName::UI_GAME_BUFF,
                     UIParam::Require("addLst", changes.addBuffs, "removeLst", changes.removeBuffs, "modifyLst",
                                      changes.modifyBuffs));
}

void CheckPlayerAddBuff(MatchEntity& matchEntity, PlayerEntity& playerEntity, BuffChanges& changes) {
    changes.addBuffs.clear();
    changes.modifyBuffs.clear();
    // The queue is taken out whole first, so an id queued while a buff is being enabled waits for
    // the next step and does not disturb this loop.
    for (const int id : std::exchange(playerEntity.buff.addBuffIds, {})) {
        const BuffConfigItem* row = Global::ConfigManager()->BuffConfig().GetItem(id);
        if (!row) continue;
        // A buff is of its own group, so this also finds one with the same id.
        if (PlayerBuff* held = playerEntity.GetGroupBuff(row->buffGroupID)) {
            held->Extend(row->continueParam);
            changes.modifyBuffs.push_back(id);
        } else {
            // Enabled in its place in the vector, since what it changes is remembered in the
            // object that stays.
            playerEntity.buff.buffs.emplace_back(*row).Enable(matchEntity, playerEntity);
            changes.addBuffs.push_back(id);
        }
    }
}

void CheckPlayerExpiredBuff(MatchEntity& matchEntity, PlayerEntity& playerEntity, BuffChanges& changes) {
    std::vector<PlayerBuff>& buffs = playerEntity.buff.buffs;
    changes.removeBuffs.clear();
    // Undoing and erasing are two passes, so the vector keeps its shape while Disable calls into
    // the character. Disable clears the enable flag, so the second pass finds the same buffs.
    for (PlayerBuff& held : buffs) {
        if (!held.IsExpired()) continue;
        held.Disable(matchEntity, playerEntity);
        changes.removeBuffs.push_back(held.buffId);
    }
    const size_t removed = std::erase_if(buffs, [](const PlayerBuff& held) { return held.IsExpired(); });
    // Only when the last buff has just gone, not in each step without buffs.
    if (removed > 0 && buffs.empty()) playerEntity.OnBuffClear();
}

}  // namespace

void BuffSystem::Update(MatchEntity& matchEntity, PlayerEntity& playerEntity) {
    for (PlayerBuff& held : playerEntity.buff.buffs) {
        // An untimed buff never has any time remaining.
        if (held.remainTime > 0) held.remainTime -= matchEntity.DeltaTime();
    }
    BuffChanges& changes = Use<BuffChanges>();
    // Adding comes before expiring, so a renewal in the very step in which time runs out saves the
    // buff: at -0.02 seconds, 5 more give 4.98. The two calls also empty the three lists between
    // them, so both must run before IsEmpty is asked.
    CheckPlayerAddBuff(matchEntity, playerEntity, changes);
    CheckPlayerExpiredBuff(matchEntity, playerEntity, changes);
    if (!changes.IsEmpty() && playerEntity.IsSelf()) RefreshPanel(changes);
}

void BuffSystem::OnPlayerDead(MatchEntity&, PlayerEntity& playerEntity) {
    BuffChanges& changes = Use<BuffChanges>();
    playerEntity.buff.addBuffIds.clear();
    changes.removeBuffs.clear();
    // The ids are copied for the panel before the buffs are cleared. Effects still showing are
    // left to OnPlayerExit.
    for (const PlayerBuff& held : playerEntity.buff.buffs) changes.removeBuffs.push_back(held.buffId);
    playerEntity.buff.buffs.clear();
    if (!changes.removeBuffs.empty() && playerEntity.IsSelf()) RefreshPanel(changes);
}

}  // namespace game
