#pragma once

#include "engine/base/objects/bind.h"

namespace engine {
class Image;
class Node;
class Text;
}  // namespace engine

namespace game {

struct RpgSkillConfigItem;

// One of the two cards of the skill choice.
struct RpgSkillCell {
    RpgSkillCell() = default;
    // `callback` runs when the card is tapped. Make it with Bind.
    RpgSkillCell(engine::Node& root, engine::Action callback);

    // Shows what the skill is worth now: `rate` of its value, and no more revives than there are dead. Null keeps the
    // skill that the card has.
    void Refresh(const RpgSkillConfigItem* skill, float rate, int deadCount);

    engine::Handle<engine::Node> rootObj;
    engine::Handle<engine::Text> txt_itemLevel;
    engine::Handle<engine::Text> txt_itemTitle;
    engine::Handle<engine::Text> txt_itemDesc;
    engine::Handle<engine::Image> img_icon;
    const RpgSkillConfigItem* config = nullptr;
};

}  // namespace game
