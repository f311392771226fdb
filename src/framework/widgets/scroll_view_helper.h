#pragma once

#include <vector>

#include "engine/base/maths.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer.h"
#include "framework/widgets/scroll_view_cell.h"

namespace engine {
class ScrollView;
}

namespace framework {

// A carousel: a row of cards that comes to rest with one of them in the middle. Its node is `scrollWindowWidth` wide,
// and has a horizontal ScrollView and the children "CellTemplate" and "Viewport/Content".
//
//     ScrollViewHelper: {cellSize: [600, 900], space: 40, centerDeltaPos: 60}
class ScrollViewHelper : public engine::Component, public engine::DragHandler {
public:
    // Makes `cnt` cards. The last `invalidCnt` of them can be seen at the end of the row, but never reached.
    std::vector<engine::Handle<ScrollViewCell>> InitContent(int cnt, int invalidCnt = 0);
    // Card i is in the middle when its anchored x is -(cellSize.x + space) * i.
    engine::RectTransform* ContentRT() const { return _contentRT; }
    // Brings every card up to where the row stands now, as their next updates would.
    void FollowCells();

    void OnBeginDrag(const engine::PointerEvent&) override { _isDrag = true; }
    void OnEndDrag(const engine::PointerEvent&) override { _isDrag = false; }
    void Describe(engine::Fields& fields) override;

    engine::Vec2 cellSize;
    // The gap between two cards.
    float space = 0;
    // How far the card in the middle pushes its neighbours aside.
    float centerDeltaPos = 0;
    float scrollWindowWidth = 1080;

private:
    static constexpr int NO_CELL = -1;
    // The share of the remaining way that snapping covers in a second.
    static constexpr float SNAP_RATE = 3;

    void Awake() override;
    void Update() override;

    ScrollViewCell& AddCell(engine::Node& cellTmplate, int index);
    // The next card in the direction of travel.
    int SelectCenterCell(float speed) const;
    void MoveToCenterCell();

    engine::Handle<engine::ScrollView> _scrollRect;
    bool _stayCenter = true;
    std::vector<engine::Handle<engine::RectTransform>> _cellRTList;
    int _reachableCount = 0;
    engine::Handle<engine::RectTransform> _contentRT;
    engine::Vec2 _centerPos;
    bool _isDrag = false;
    int _centerCellIndex = NO_CELL;
    // In canvas units a second. Snapping starts below it and never moves faster.
    float _speed = 600;
};

}  // namespace framework
