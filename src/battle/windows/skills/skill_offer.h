#pragma once

#include <array>
#include <vector>

namespace game {

// How the player's team stands after a mission.
struct TeamState {
    // Of the running battle.
    static TeamState Now();

    bool isCaptainDead = false;
    // As a share of the maximum.
    float captainHealth = 1;
    // Both without the captain.
    int temateDeadCount = 0;
    int temateTotalCount = 0;
};

// The rules of the skill choice: which two skills are offered, and which one the automatic mode takes. Three skills
// are special, in that they answer a need of the team: the two revives and the captain's heal.
class SkillOffer {
public:
    static constexpr int NO_SKILL = -1;
    static constexpr int SLOT_COUNT = 2;
    // Ids, from left to right.
    using Skills = std::array<int, SLOT_COUNT>;

    SkillOffer() = default;
    SkillOffer(std::vector<int> unlockedSkills, const TeamState& team);

    // Any two, which may be the same. After a swap one of them answers an urgent need, if there is one.
    Skills GetRandomSkills(bool hasSwapped) const;
    // The one slot that answers a need, or else either.
    int PickSlot(const Skills& offered) const;

private:
    int DrawAny() const;
    int DrawSpecial() const;
    bool IsNeeded(int skillId) const;

    std::vector<int> _allSkills;
    int _captainReviveId = NO_SKILL;
    int _teamReviveId = NO_SKILL;
    int _captainRecoverId = NO_SKILL;
    // Each holds only if its skill is unlocked.
    bool _captainReviveCondition = false;
    bool _teamReviveCondition = false;
    // The captain is hurt badly enough to be offered the heal, and enough to take it.
    bool _captainRecoverCondition1 = false;
    bool _captainRecoverCondition2 = false;
};

}  // namespace game
