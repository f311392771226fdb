#pragma once

#include <map>
#include <memory>

#include "arena/windows/overlay/buff_view_item.h"
#include "framework/pool.h"
#include "framework/windows/ui_base_window.h"

namespace engine {
class RectTransform;
}

namespace game {

// The player's running buffs, as icons in rows of three. It is refreshed with the lists of buff ids "removeLst",
// "modifyLst" and "addLst": an ended buff fades out, a renewed one glows, and a new one flies in.
class UIGameBuffs : public framework::UIBaseWindow {
private:
    static constexpr int MAX_ROW_COUNT = 3;

    void AwakeImpl() override;
    void RefreshImpl() override;
    void UpdateImpl() override;

    void RemoveBuff(int buffId);
    void RenewBuff(int buffId);
    void AddBuff(int buffId);
    void FlyToSlot(engine::Node& icon, int slot) const;

    // The template, whose top left corner is that of the first slot.
    engine::Handle<engine::RectTransform> _cloneItem;
    engine::Vec3 _flyStartLocalPos;
    engine::Handle<engine::Node> _buffPanel;
    // It lays out the icons that have arrived, and so closes the gap that one leaves.
    engine::Handle<engine::Node> _buffContainer;
    // By buff id, without those that are fading out.
    std::map<int, std::shared_ptr<BuffViewItem>> _curBuffItems;
    framework::Pool<BuffViewItem> _buffViewItemCache;
};

}  // namespace game
