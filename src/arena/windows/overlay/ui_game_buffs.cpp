/*
 * Moves the icon of each buff between a pool, the panel it flies across and the container that
 * lays it out, with a map from buff id to icon as the shared state. A refresh removes first, then
 * renews, then adds, so an id that is both removed and added fades out and flies in afresh. The
 * update then hands each mapped icon the time that the player's own entity reports.
 */
#include "arena/windows/overlay/ui_game_buffs.h"

#include "arena/character/player_entity.h"
#include "config/buffs/buff_config.h"
#include "config/config_manager.h"
#include "core/global.h"
#include "engine/tween/ui_tweens.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/rect_transform.h"

namespace game {

using namespace engine;
using namespace framework;

namespace {

constexpr float FLIGHT_SECONDS = 0.5f;
constexpr float FADE_OUT_SECONDS = 0.5f;

const PlayerBuff* OwnBuff(int buffId) {
    PlayerEntity* self = PlayerEntity::Self();
    return self ? self->GetBuff(buffId) : nullptr;
}

}  // namespace

void UIGameBuffs::AwakeImpl() {
    _buffPanel = Child("buff_panel");
    _buffContainer = Child("buff_panel/container");
    _cloneItem = Child<RectTransform>("buff_panel/item");
    Util::SetActive(_cloneItem, false);
    if (const Node* start = Child("buff_panel/start_pos")) _flyStartLocalPos = start->LocalPosition();

    // The node is cloned only when an item has none yet, so an icon taken from the pool again
    // keeps the node it had.
    const auto onRequire = [this](BuffViewItem& item) {
        if (!item.Root() && _cloneItem) item.Build(_cloneItem->GetNode().Clone(_buffPanel), *this);
    };
    const auto onReturn = [this](BuffViewItem& item) {
        KillTweens(*item.Root());
        // A returned icon goes back under the panel because FlyToSlot sets its start and target in
        // the panel's local space.
        item.Root()->SetActive(false);
        item.Root()->SetParent(_buffPanel, Keep::Local);
    };
    _buffViewItemCache.InitCallback(Bind(this, onRequire), Bind(this, onReturn));
}

void UIGameBuffs::RefreshImpl() {
    for (const int buffId : ParamOr<std::vector<int>>("removeLst")) RemoveBuff(buffId);
    for (const int buffId : ParamOr<std::vector<int>>("modifyLst")) RenewBuff(buffId);
    for (const int buffId : ParamOr<std::vector<int>>("addLst")) AddBuff(buffId);
}

void UIGameBuffs::UpdateImpl() {
    for (const auto& [buffId, item] : _curBuffItems) {
        const PlayerBuff* buff = OwnBuff(buffId);
        // A buff that the player no longer has counts as 0 seconds until a refresh removes its
        // icon.
        item->Update(buff ? buff->remainTime : 0);
    }
}

void UIGameBuffs::RemoveBuff(int buffId) {
    const auto found = _curBuffItems.find(buffId);
    if (found == _curBuffItems.end() || !found->second->Group()) return;
    const std::shared_ptr<BuffViewItem> item = found->second;
    // The entry goes before the fade starts, so the same id can be added again meanwhile. The
    // callback's shared pointer keeps the fading item alive.
    _curBuffItems.erase(found);
    KillTweens(*item->Group());
    TweenAlpha(*item->Group(), 0, FADE_OUT_SECONDS).OnComplete(Bind(this, [this, item] {
        _buffViewItemCache.Return(item);
    }));
}

void UIGameBuffs::RenewBuff(int buffId) {
    const PlayerBuff* buff = OwnBuff(buffId);
    const auto found = _curBuffItems.find(buffId);
    if (buff && found != _curBuffItems.end()) found->second->Renew(buff->existTime);
}

void UIGameBuffs::AddBuff(int buffId) {
    const BuffConfigItem* row = Global::ConfigManager()->BuffConfig().GetItem(buffId);
    const PlayerBuff* buff = OwnBuff(buffId);
    if (!row || !buff || _curBuffItems.contains(buffId)) return;

    std::shared_ptr<BuffViewItem> item = _buffViewItemCache.Require();
    item->Appear(row->icon, buff->existTime);
    // The count is taken before the new entry goes in, so the first icon gets slot 0.
    if (item->Root()) FlyToSlot(*item->Root(), static_cast<int>(_curBuffItems.size()));
    _curBuffItems.emplace(buffId, std::move(item));
}

// Slot 4 is column 1 of row 1: its bottom left corner lies one width right of the template's
// position and two heights below it.
void UIGameBuffs::FlyToSlot(Node& icon, int slot) const {
    // An icon is placed by its bottom left corner.
    const Vec2 offset = _cloneItem->Size() * Vec2(slot % MAX_ROW_COUNT, -(slot / MAX_ROW_COUNT) - 1);
    const Vec3 target(Vec2(_cloneItem->GetNode().LocalPosition()) + offset, 0);
    icon.SetLocalPosition(_flyStartLocalPos);
    TweenLocalPosition(icon, target, FLIGHT_SECONDS).OnComplete([&icon, container = _buffContainer] {
        if (!container) return;
        icon.SetParent(container);
        icon.ResetLocalPose();
    });
}

}  // namespace game
