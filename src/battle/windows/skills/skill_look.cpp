/*
 * Turns a skill's configuration into its title, its level text and one of two icons, so that
 * windows present it alike.
 */
#include "battle/windows/skills/skill_look.h"

#include "config/constants/define_atlas_name.h"
#include "config/fighters/rpg_skill_config.h"
#include "core/game_text.h"
#include "framework/util.h"

namespace game {

namespace {

constexpr GameText LEVEL = {180067, "{0}级"};

}  // namespace

std::string SkillTitle(const RpgSkillConfigItem& skill) {
    return GameText{skill.skilltitle}.Get();
}

std::string SkillLevel(const RpgSkillConfigItem& skill) {
    // The index counts from zero: index 0 is shown as level 1.
    return LEVEL.Format(skill.Index() + 1);
}

void ShowSkillIcon(engine::Image* icon, const RpgSkillConfigItem& skill) {
    // What matters is whom the skill serves, not whether it lasts. A type outside these cases
    // leaves the icon unchanged.
    switch (skill.SkillType()) {
        case RpgSkillType::CaptainAttribute:
        case RpgSkillType::CaptainOneTimeSkill:
            return framework::Util::SetSprite(DefineAtlasName::ICON_UI_ALL_SUB, icon, "icon_dzmiji");
        case RpgSkillType::TeamAttribute:
        case RpgSkillType::TeamOneTimeSkill:
            return framework::Util::SetSprite(DefineAtlasName::ICON_UI_ALL_SUB, icon, "icon_dymiji");
    }
}

}  // namespace game
