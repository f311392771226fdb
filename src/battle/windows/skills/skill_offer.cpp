/*
 * Takes a snapshot of the team, works out which needs it has, and draws or picks skills to match.
 * The constructor does the judging once, so later changes in the battle do not affect an existing
 * offer. Before a swap the draw is blind to those needs, but the automatic pick heeds them from
 * the start.
 */
#include "battle/windows/skills/skill_offer.h"

#include "battle/battle_manager.h"
#include "battle/character/battle_player_entity.h"
#include "config/config_manager.h"
#include "config/fighters/rpg_skill_config.h"
#include "core/global.h"
#include "engine/scene/random.h"

namespace game {

using namespace engine;
using Attribute = EBattlePlayerAttribute;

namespace {

constexpr float OFFER_HEAL_BELOW = 0.3f;
// Looser than the limit for offering: at 0.4 the heal is not forced into an offer, but is
// preferred if it turns up by chance.
constexpr float TAKE_HEAL_BELOW = 0.5f;

int EitherOf(int one, int other) {
    return Random::Range(0, 2) == 0 ? one : other;
}

}  // namespace

TeamState TeamState::Now() {
    TeamState team;
    const BattleManager& battle = *Global::BattleManager();
    const BattlePlayerList* members = battle.GetSelfPlayers();
    // Without a list the defaults stand: a living captain at full health and no teammates.
    if (!members) return team;
    for (const auto& member : *members) {
        if (member->IsCaptain()) {
            team.isCaptainDead = member->IsDead();
            team.captainHealth =
                battle.GetAttribute(*member, Attribute::Hp) / battle.GetAttribute(*member, Attribute::HpMax);
        } else {
            ++team.temateTotalCount;
            if (member->IsDead()) ++team.temateDeadCount;
        }
    }
    return team;
}

SkillOffer::SkillOffer(std::vector<int> unlockedSkills, const TeamState& team) : _allSkills(std::move(unlockedSkills)) {
    for (const int id : _allSkills) {
        const RpgSkillConfigItem* skill = Global::ConfigManager()->RpgSkillConfig().GetItem(id);
        // An id without configuration fills none of the special roles, though it stays in the list
        // to draw from.
        if (!skill) continue;
        if (skill->AttributeType() == Attribute::ReviveCaptain) {
            _captainReviveId = id;
        } else if (skill->AttributeType() == Attribute::ReviveTeamate) {
            _teamReviveId = id;
        } else if (skill->AttributeType() == Attribute::Hp && skill->SkillType() == RpgSkillType::CaptainOneTimeSkill) {
            _captainRecoverId = id;
        }
    }

    const bool canHeal = !team.isCaptainDead && _captainRecoverId != NO_SKILL;
    // Doubling avoids a rounded half: 2 dead of 5 gives 4 >= 5, which fails, and 3 of 5 gives 6 >=
    // 5. An empty team would pass as 0 >= 0, hence the first test.
    const bool isHalfDown = team.temateTotalCount > 0 && 2 * team.temateDeadCount >= team.temateTotalCount;
    _captainReviveCondition = team.isCaptainDead && _captainReviveId != NO_SKILL;
    _captainRecoverCondition1 = canHeal && team.captainHealth < OFFER_HEAL_BELOW;
    _captainRecoverCondition2 = canHeal && team.captainHealth < TAKE_HEAL_BELOW;
    _teamReviveCondition = isHalfDown && _teamReviveId != NO_SKILL;
}

SkillOffer::Skills SkillOffer::GetRandomSkills(bool hasSwapped) const {
    const int specialSlot = Random::Range(0, SLOT_COUNT);
    Skills skills;
    for (int slot = 0; slot < SLOT_COUNT; ++slot) {
        skills[slot] = hasSwapped && slot == specialSlot ? DrawSpecial() : DrawAny();
    }
    return skills;
}

int SkillOffer::DrawAny() const {
    return _allSkills.empty() ? NO_SKILL : Random::Pick(_allSkills);
}

int SkillOffer::DrawSpecial() const {
    // The captain's need is a revive or, while alive, the urgent heal. If the team needs its
    // revive as well, a coin decides between the two; without any need the draw is an ordinary
    // one.
    if (!_captainReviveCondition && !_captainRecoverCondition1) return _teamReviveCondition ? _teamReviveId : DrawAny();
    const int forCaptain = _captainReviveCondition ? _captainReviveId : _captainRecoverId;
    return _teamReviveCondition ? EitherOf(forCaptain, _teamReviveId) : forCaptain;
}

int SkillOffer::PickSlot(const Skills& offered) const {
    const bool isLeftNeeded = IsNeeded(offered[0]);
    // Equal answers mean that both slots help or neither does, so chance decides.
    if (isLeftNeeded == IsNeeded(offered[1])) return Random::Range(0, SLOT_COUNT);
    return isLeftNeeded ? 0 : 1;
}

bool SkillOffer::IsNeeded(int skillId) const {
    // The conditions imply a known id, so NO_SKILL from an empty slot never matches an unset one.
    return (_captainReviveCondition && skillId == _captainReviveId) ||
           (_captainRecoverCondition2 && skillId == _captainRecoverId) ||
           (_teamReviveCondition && skillId == _teamReviveId);
}

}  // namespace game
