#pragma once

#include <string>

namespace engine {
class Image;
}

// How a skill appears in every window that lists some.
namespace game {

struct RpgSkillConfigItem;

std::string SkillTitle(const RpgSkillConfigItem& skill);
std::string SkillLevel(const RpgSkillConfigItem& skill);
// The captain's book or the team's.
void ShowSkillIcon(engine::Image* icon, const RpgSkillConfigItem& skill);

}  // namespace game
