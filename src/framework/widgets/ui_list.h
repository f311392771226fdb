#pragma once

#include <functional>
#include <limits>
#include <string_view>
#include <vector>

#include "engine/base/maths.h"
#include "engine/scene/component.h"

namespace engine {
class RectTransform;
class ScrollView;
}  // namespace engine

namespace framework {

// A scrolling grid that only has cells for the items in view, and reuses them as it moves. Its node gets a ScrollView
// and a RectMask if it has none, and holds the cell template as a child.
//
//     UIList: {moveDirection: vertical, count: 3, xPadding: 12, yPadding: 12}
class UIList : public engine::Component {
public:
    enum class EDirection { Vertical, Horizontal };
    // Make it with Bind. A cell may have shown any other item before.
    using CellCallback = std::function<void(int index, engine::Node& cell)>;

    // A missing template is logged and leaves the list empty. With `refresh` the first cells are filled at once.
    void Init(std::string_view cloneItemName, int itemCount, CellCallback showCallBack, CellCallback hideCallback,
              bool refresh);
    // Cells that stay in view are not filled again.
    void ResizeContent(int itemCount, bool refresh);
    // Hides the cells that have left the view and fills those that have entered it. Scrolling calls this.
    void UpdateCells();

    void JumpToHead() { JumpTo(0); }
    // Brings the item's row or column to the front edge, as far as the list's end allows.
    void JumpToIndex(int index);
    void JumpToRear() { JumpTo(std::numeric_limits<float>::max()); }

    void Describe(engine::Fields& fields) override;

    EDirection moveDirection = EDirection::Vertical;
    // Added to the template's width and height.
    float xPadding = 0;
    float yPadding = 0;
    // Cells side by side across the direction of scrolling.
    int count = 1;

private:
    // The slot of one item.
    struct ListCell {
        // Its top left corner. The content's own is the origin, and y points up.
        engine::Vec2 corner;
        // Null while the slot is out of view.
        engine::Handle<engine::Node> cellObj;
    };

    void Awake() override { CreateContent(); }

    void CreateContent();
    bool IsHorizontal() const { return moveDirection == EDirection::Horizontal; }
    engine::Vec2 CellSize() const { return _itemSizeDelta + engine::Vec2(xPadding, yPadding); }
    bool IsCellInView(int index) const;
    void ShowCell(int index);
    void HideCell(int index);
    engine::Node& GetFreeCell();
    void JumpTo(float distance);

    engine::Handle<engine::Node> _cloneItem;
    engine::Handle<engine::RectTransform> _content;
    engine::Handle<engine::ScrollView> _scrollRect;
    engine::Handle<engine::RectTransform> _maskRect;
    CellCallback _onShowCellCallback;
    CellCallback _onHideCellCallback;
    int _cellCount = 0;
    engine::Vec2 _itemSizeDelta;
    // One for each index that has ever been laid out.
    std::vector<ListCell> _listCells;
    // Every copy of the template, in use or not.
    std::vector<engine::Handle<engine::Node>> _recycleCells;
};

}  // namespace framework
