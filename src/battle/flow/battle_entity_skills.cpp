/*
 * Turns the skills a player has chosen into changes on the team. SelectSkills looks up each id,
 * merges repeats into one Pick, sorts by priority and hands the result to SelectSkill, which
 * raises attributes or revives members. The skill component remembers the decay rate of attribute
 * skills between calls, so an earlier choice weakens a later one of the same skill. The revive
 * paths read the mission after the current one, so they must run while curMission still names the
 * finished one.
 */
#include <algorithm>
#include <ranges>

#include "battle/character/attribute_system.h"
#include "battle/character/battle_player_entity.h"
#include "battle/flow/battle_entity.h"
#include "config/cast/player_config.h"
#include "config/chapter/chapter_info.h"
#include "config/config_manager.h"
#include "config/fighters/rpg_skill_config.h"
#include "core/global.h"
#include "framework/logger.h"

namespace game {

using namespace engine;
using namespace framework;
using enum EBattlePlayerAttribute;

namespace {

constexpr float PERCENT = 0.01f;

// A skill with all that one choice gives of it.
struct Pick {
    const RpgSkillConfigItem* config;
    float value;
};

// What the table's value adds to the attribute.
float IncreaseOf(const BattlePlayerEntity& player, RpgSkillModifyType modifyType, EBattlePlayerAttribute type,
                 float value) {
    // A percentage of Hp is taken from HpMax, and that of another attribute from its base value,
    // so earlier bonuses don't compound. With HpMax 500, an Hp value of 10 gives 10 * 0.01 * 500 =
    // 50.
    if (modifyType == RpgSkillModifyType::Percent) {
        return value * PERCENT * (type == Hp ? player.Attribute(HpMax) : player.attribute.baseAttributes[type]);
    }
    // Flat critical values are written in percent in the table but stored as fractions, so 5
    // becomes 0.05.
    return type == CritRate || type == CriteDamage ? value * PERCENT : value;
}

void IncreaseForGood(BattlePlayerEntity& player, EBattlePlayerAttribute type, float increase) {
    // Both the current and the total value grow. ReviveCaptain bypasses this helper to raise the
    // current Hp alone.
    AttributeSystem::IncreaseAttribute(player, type, increase);
    AttributeSystem::IncreaseTotalAttribute(player, type, increase);
    if (type == Hp) player.ShowHpRecovery(increase);
}

}  // namespace

void BattleEntity::OnPlayerDead(BattlePlayerEntity& player) {
    player.attribute.totalAttributes[Hp] = 0;
    BattlePlayerEntity* captain = selfCaptainPlayer;
    if (player.IsMonster() && captain && !captain->IsDead() && captain->Config()) {
        captain->PlayPlayerAudio(captain->Config()->audioName);
    }
}

void BattleEntity::SelectSkills(std::span<const int> skillIds) {
    std::vector<Pick> picks;
    // Walking backwards puts the last id first, and the stable sort below keeps that order among
    // equal priorities.
    for (const int skillId : skillIds | std::views::reverse) {
        const RpgSkillConfigItem* config = nullptr;
        const float value = CalculateSkillAttribute(skillId, config);
        // A repeated skill is applied once with the summed value. With value 10 and decreaseRate
        // 0.5, two picks give 10 + 5 = 15. A null config never matches, because no null is ever
        // stored in picks.
        if (const auto same = std::ranges::find(picks, config, &Pick::config); same != picks.end()) {
            same->value += value;
        } else if (config) {
            picks.push_back({config, value});
        }
    }
    // Lower priority numbers go first. The order matters, since a percentage of Hp depends on what
    // HpMax is by then.
    std::ranges::stable_sort(picks, {}, [](const Pick& pick) { return pick.config->priority; });
    for (const Pick& pick : picks) SelectSkill(pick.config, pick.value);

    if (BattlePlayerEntity* ducker = GetMissionDucker(_runtime.curMission)) {
        // The Leave state calls OnDuckerLeave itself once its clip ends. The other branch calls it
        // directly, so the battle goes on without a ducker.
        ducker->SetNextState(EBattleDuckerState::Leave);
    } else {
        CLogger::Log(ELoggerLevel::Error, "Get ducker failed chapter = {0} mission = {1}", ChapterId(),
                     _runtime.curMission);
        OnDuckerLeave();
    }
}

float BattleEntity::CalculateSkillAttribute(int skillId, const RpgSkillConfigItem*& config) {
    // The caller's pointer is overwritten in any case, and null with a result of 0 means the id is
    // unknown.
    config = Global::ConfigManager()->RpgSkillConfig().GetItem(skillId);
    if (!config) {
        CLogger::Log(ELoggerLevel::Error, "Battle Entity TriggerSkill get skill config failed ");
        return 0;
    }
    const float value = config->GetValueByIndex(0);
    // Only types that AttributeValues holds decay and enter ownSkills; other skills keep their
    // full table value.
    return AttributeValues::Has(config->AttributeType()) ? value * CalculateSkillAttribute(*config) : value;
}

float BattleEntity::CalculateSkillAttribute(const RpgSkillConfigItem& config) {
    skill.ownSkills.push_back(config.id);
    // The rate starts at 1 on the first pick. The exchange returns the rate for this pick and
    // stores the reduced one for the next: with decreaseRate 0.5 the results are 1, 0.5, 0.25.
    float& rate = skill.nextDecRates.try_emplace(config.id, 1).first->second;
    return std::exchange(rate, rate * config.decreaseRate);
}

void BattleEntity::SelectSkill(const RpgSkillConfigItem* skillConfig, float value) {
    if (!skillConfig) return CLogger::Log(ELoggerLevel::Error, "Battle Entity the skill config is null");
    const EBattlePlayerAttribute type = skillConfig->AttributeType();
    if (AttributeValues::Has(type)) ModifyBaseAttributes(*skillConfig, type, value);
    if (type == EBattlePlayerAttribute::ReviveTeamate) ReviveTeamate(TruncateToInt(value));
    if (type == EBattlePlayerAttribute::ReviveCaptain) ReviveCaptain(*skillConfig, value);
}

void BattleEntity::ModifyBaseAttributes(const RpgSkillConfigItem& config, EBattlePlayerAttribute attributeType,
                                        float attributeValue) {
    const RpgSkillType skillType = config.SkillType();
    // These two skill types reach the captain alone; the rest reach the members other than him.
    if (skillType == RpgSkillType::CaptainAttribute || skillType == RpgSkillType::CaptainOneTimeSkill) {
        return ModifyPlayerAttribute(selfCaptainPlayer, config, attributeType, attributeValue);
    }
    for (const auto& member : _selfPlayerEntities | std::views::reverse) {
        if (!member->IsCaptain()) ModifyPlayerAttribute(member.get(), config, attributeType, attributeValue);
    }
}

void BattleEntity::ModifyPlayerAttribute(BattlePlayerEntity* player, const RpgSkillConfigItem& config,
                                         EBattlePlayerAttribute attributeType, float value) {
    if (!player) return;
    // Both values are read before the increase, because the fill ratio must be the old one. With
    // 50 of 100 and an increase of 20, Hp gains 120 * 0.5 - 50 = 10.
    const float hp = player->Attribute(Hp);
    const float hpMax = player->Attribute(HpMax);
    const float increase = IncreaseOf(*player, config.ModifyType(), attributeType, value);
    IncreaseForGood(*player, attributeType, increase);
    // A longer bar stays as full as it was.
    if (attributeType == HpMax && hpMax > 0) IncreaseForGood(*player, Hp, (increase + hpMax) * (hp / hpMax) - hp);
}

void BattleEntity::ReviveCaptain(const RpgSkillConfigItem& skillConfig, float hpValue) {
    BattlePlayerEntity* captain = selfCaptainPlayer;
    // Nothing happens if the captain lives or no mission follows, as he comes back at the next
    // mission's start position.
    const MissionInfo* next = captain && captain->IsDead() ? GetMissionInfo(_runtime.curMission + 1) : nullptr;
    if (!next) return;
    RevivePlayer(*captain, next->captainPosition);
    captain->CreateHpbar();
    // Hp is passed instead of the skill's own type, so that a percentage is measured against
    // HpMax: 50 percent of 400 gives 200.
    AttributeSystem::IncreaseAttribute(*captain, Hp, IncreaseOf(*captain, skillConfig.ModifyType(), Hp, hpValue));
}

void BattleEntity::ReviveTeamate(int reviveCount) {
    CLogger::Log(ELoggerLevel::Log, "reviveCount = {0}", reviveCount);
    const MissionInfo* next = GetMissionInfo(_runtime.curMission + 1);
    if (!next) return;
    for (const auto& member : _selfPlayerEntities) {
        if (reviveCount <= 0) break;
        // Skipped members don't use up the count, so a count of 2 revives the first two dead
        // members in list order.
        if (!member->IsDead() || member->IsCaptain()) continue;
        RevivePlayer(*member, next->playerPosition);
        AttributeSystem::SetAttribute(*member, Hp, member->attribute.totalAttributes[HpMax]);
        CLogger::Log(ELoggerLevel::Log, "revive player {0}", member->EntityId());
        --reviveCount;
    }
}

void BattleEntity::RevivePlayer(BattlePlayerEntity& playerEntity, const Vec3& position) {
    // Health is left to the callers: the captain gets the skill's amount, a teammate his full
    // HpMax.
    playerEntity.SetForceState(EBattlePlayerState::Idle);
    playerEntity.SetPosition(position);
    AttributeSystem::RevivePlayer(playerEntity);
}

}  // namespace game
