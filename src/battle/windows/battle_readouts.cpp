/*
 * Helpers that shorten large hit points, pin a mark above a character and fill in the mission
 * counter. Missing views or parameters make them leave the display as it was.
 */
#include "battle/windows/battle_readouts.h"

#include <cmath>

#include "battle/character/battle_player_entity.h"
#include "core/game_text.h"
#include "core/global.h"
#include "core/view/entity_render_object.h"
#include "engine/ui/rect_transform.h"
#include "framework/util.h"
#include "framework/windows/ui_manager.h"

namespace game {

using namespace engine;
using namespace framework;

namespace {

constexpr GameText MISSION_COUNTER = {0, "第{0}/{1}关"};

constexpr double THOUSAND = 1'000;
constexpr double MILLION = 1'000'000;

}  // namespace

std::string FormatHitPoints(float value) {
    // The sign is ignored for the choice of unit, so losses are shortened like gains: -1500
    // becomes "-1.50K". Both limits are exclusive, so exactly 1000 is still written as a whole
    // number, and 999.9 is cut to 999.
    if (std::abs(value) > MILLION) return FormatText("{0:N2}M", value / MILLION);
    if (std::abs(value) > THOUSAND) return FormatText("{0:N2}K", value / THOUSAND);
    return ToText(TruncateToInt(value));
}

void PlaceAbove(Node& mark, const BattlePlayerEntity& character, float height) {
    const EntityRenderObject* view = character.RenderObject();
    // The position is set relative to the parent, so the conversion needs the parent's rectangle.
    const auto* window = Util::GetComponent<RectTransform>(mark.Parent());
    if (!view || !window) return;
    const Vec3 point = view->GetNode().Position() + UP * height;
    mark.SetLocalPosition(Global::UIManager()->ConvertWorldPos2UIPos(point, *window));
}

bool ShowMissionCounter(Text* counter, const OptionalParam& param) {
    int mission = 0;
    int total = 0;
    // Both values are read before the text is touched, so a partial parameter cannot leave half a
    // counter.
    if (!param || !param->Get("curMission", mission) || !param->Get("totalMission", total)) return false;
    Util::SetText(counter, MISSION_COUNTER.Format(mission, total));
    return true;
}

}  // namespace game
