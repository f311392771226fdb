/*
 * Binds a card's texts, icon and button to a node, then fills them from a skill's configuration.
 * The card remembers the last skill it was given, which its owner reads back when a choice is
 * made.
 */
#include "battle/windows/skills/rpg_skill_cell.h"

#include <algorithm>

#include "battle/windows/skills/skill_look.h"
#include "config/fighters/rpg_skill_config.h"
#include "core/game_text.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "framework/util.h"

namespace game {

using namespace engine;
using namespace framework;

namespace {

constexpr GameText LEVEL = {180051};

}  // namespace

RpgSkillCell::RpgSkillCell(Node& root, Action callback)
    : rootObj(&root),
      txt_itemLevel(Util::FindChild<Text>(&root, "txt_itemLevel")),
      txt_itemTitle(Util::FindChild<Text>(&root, "txt_itemTitle")),
      txt_itemDesc(Util::FindChild<Text>(&root, "txt_itemDesc")),
      img_icon(Util::FindChild<Image>(&root, "img_icon")) {
    Util::AddButtonClickEventListener(root.Get<Button>(), std::move(callback));
}

void RpgSkillCell::Refresh(const RpgSkillConfigItem* skill, float rate, int deadCount) {
    // The pointer is kept without ownership, so the configuration item has to outlive its use by
    // the card. A card that never had a skill stays as it is.
    if (skill) config = skill;
    if (!config) return;
    float value = config->GetValueByIndex(0) * rate;
    if (config->AttributeType() == EBattlePlayerAttribute::ReviveTeamate) {
        // A skill worth 3 revives at a rate of 1 shows 2 when two teammates are dead.
        value = std::min(value, static_cast<float>(deadCount));
    }
    Util::SetText(txt_itemTitle, SkillTitle(*config));
    Util::SetText(txt_itemDesc, GameText{config->skillselect}.Format(value));
    Util::SetText(txt_itemLevel, LEVEL.Format(config->Index() + 1));
    ShowSkillIcon(img_icon, *config);
}

}  // namespace game
