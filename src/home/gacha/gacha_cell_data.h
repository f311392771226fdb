#pragma once

#include <functional>

#include "engine/base/objects/object.h"

namespace engine {
class Image;
class Node;
}  // namespace engine

namespace framework {
class UI3DEffect;
class UIBaseWindow;
}  // namespace framework

namespace game {

// A character or a blade that the player may pick at the end of a gacha series.
class GachaCellData : public engine::Object {
public:
    static constexpr int SKIN = 1;
    static constexpr int WEAPON = 2;

    using OnClicked = std::function<void(GachaCellData&)>;

    // `root` is a copy of the cell template. The model is loaded through `parent`, which must own this cell.
    GachaCellData(framework::UIBaseWindow& parent, engine::Node& root, int type, int id, OnClicked onClicked);

    // False for an id without a table row, whose cell stays empty.
    bool CanBePicked() const { return _canBePicked; }
    bool IsSelected() const { return _isSelected; }
    // A cell is masked when another of its type has been picked.
    void SetState(bool isSelected, bool isMasked);

    const int cId;
    const int cType;

private:
    void LoadModel(framework::UIBaseWindow& parent);
    void ShowSkin(framework::UIBaseWindow& parent);
    void ShowWeapon(framework::UIBaseWindow& parent);
    void ListenToClicks(std::function<void()> playSound);

    engine::Handle<engine::Node> _rootObj;
    engine::Handle<engine::Image> _imgShadow;
    engine::Handle<engine::Image> _imgLight;
    engine::Handle<engine::Image> _imgSelect;
    engine::Handle<engine::Image> _imgMask;
    engine::Handle<framework::UI3DEffect> _rewardEffect;
    OnClicked _callback;
    bool _canBePicked = false;
    bool _isSelected = false;
};

}  // namespace game
