#pragma once

namespace game {

class MatchEntity;
class PlayerEntity;

// Starts, renews and ends the buffs of a character, and tells the buff panel about the player's own. The panel is
// refreshed with "addLst", "removeLst" and "modifyLst", each a std::vector<int> of buff ids.
class BuffSystem {
public:
    static void Update(MatchEntity& matchEntity, PlayerEntity& playerEntity);
    // Drops the buffs without undoing them, so the dead keep the length that they died with.
    static void OnPlayerDead(MatchEntity& matchEntity, PlayerEntity& playerEntity);
};

}  // namespace game
