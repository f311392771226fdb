/*
 * Builds a row of cards from a template and brings it to rest with one card in the middle.
 * InitContent must run first: it lays out the cards, links neighbours and sizes the content. From
 * then on Update waits until the row is neither dragged nor fast, picks one card by the direction
 * of travel, and eases the content towards it on each tick. A new drag or a fast scroll drops that
 * choice.
 */
#include "framework/widgets/scroll_view_helper.h"

#include <algorithm>

#include "engine/assets/fields.h"
#include "engine/scene/time.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/rect_transform.h"
#include "framework/util.h"

namespace framework {

using namespace engine;

namespace {

// Every x here counts from the left edge of the parent.
void AnchorAtLeft(RectTransform& rect) {
    rect.SetAnchors({0, rect.AnchorMin().y}, {0, rect.AnchorMax().y});
}

}  // namespace

void ScrollViewHelper::Awake() {
    _scrollRect = GetNode().Get<ScrollView>();
}

std::vector<Handle<ScrollViewCell>> ScrollViewHelper::InitContent(int cnt, int invalidCnt) {
    Node* cellTmplate = Util::FindChild(this, "CellTemplate");
    _contentRT = Util::FindChild<RectTransform>(this, "Viewport/Content");
    if (!cellTmplate || !_contentRT) return {};
    cellTmplate->SetActive(false);
    AnchorAtLeft(*_contentRT);
    // With the pivot on the left edge, the content's anchored x is where the row starts, and a
    // change of width only moves its right end.
    _contentRT->SetPivot({0, _contentRT->Pivot().y});
    _centerPos = {scrollWindowWidth * 0.5f, 0};

    std::vector<Handle<ScrollViewCell>> cells;
    for (int index = 0; index < cnt; ++index) {
        ScrollViewCell& cell = AddCell(*cellTmplate, index);
        if (!cells.empty()) {
            cell.SetLeft(cells.back());
            cells.back()->SetRight(&cell);
        }
        cells.push_back(&cell);
    }

    _reachableCount = cnt - std::max(invalidCnt, 0);
    const auto steps = static_cast<float>(_reachableCount - 1);
    // The width leaves just enough travel to centre the last reachable card. With 5 cards, 1 of
    // them invalid, 600 wide and 40 apart in a 1080 window, it is 640 * 3 + 1080 = 3000, which is
    // 1920 more than the window: the offset of card 3.
    _contentRT->SetSizeDelta({(cellSize.x + space) * steps + scrollWindowWidth, cellSize.y});
    return cells;
}

ScrollViewCell& ScrollViewHelper::AddCell(Node& cellTmplate, int index) {
    Node& node = cellTmplate.Clone(&_contentRT->GetNode());
    node.SetActive(true);
    auto& cell = node.GetOrAdd<ScrollViewCell>();
    cell.Init(*_contentRT, cellSize, _centerPos);
    cell.SetCenterDeltaPos(centerDeltaPos);
    // The first card rests in the middle of the window, so card 2 of that row stands at 540 + 1280
    // = 1820.
    cell.InitOriginPos(_centerPos + Vec2((cellSize.x + space) * static_cast<float>(index), 0));
    AnchorAtLeft(cell.GetRect());
    cell.GetRect().SetAnchoredPosition(cell.OriginPos());
    _cellRTList.push_back(&cell.GetRect());
    return cell;
}

void ScrollViewHelper::FollowCells() {
    for (const Handle<RectTransform>& rect : _cellRTList) {
        if (auto* cell = rect ? rect->GetNode().Get<ScrollViewCell>() : nullptr) cell->Follow();
    }
}

void ScrollViewHelper::Update() {
    if (!_stayCenter || !_scrollRect || !_contentRT) return;
    const float velocity = _scrollRect->Velocity().x;
    if (std::abs(velocity) >= _speed || _isDrag) {
        _centerCellIndex = NO_CELL;
        return;
    }
    // The choice is made once and kept, because stopping the scroll view takes away the velocity
    // that shows the direction.
    if (_centerCellIndex == NO_CELL) {
        _centerCellIndex = SelectCenterCell(velocity);
        _scrollRect->StopMovement();
    }
    if (_centerCellIndex != NO_CELL) MoveToCenterCell();
}

int ScrollViewHelper::SelectCenterCell(float speed) const {
    if (speed == 0 || _reachableCount <= 0) return NO_CELL;
    for (int index = 0; index < std::ssize(_cellRTList); ++index) {
        // Finds the first card to the right of the middle. With the content at -700, card 1 is at
        // 480 and card 2 at 1120, so moving left picks 2 and moving right picks 1. If card 0 is
        // already right of the middle, moving right gives -1, which is NO_CELL.
        if (_cellRTList[index]->AnchoredPosition().x + _contentRT->AnchoredPosition().x <= _centerPos.x) continue;
        // Aiming at a card beyond the end would fight the scroll view's spring for good.
        return std::min(speed < 0 ? index : index - 1, _reachableCount - 1);
    }
    return NO_CELL;
}

void ScrollViewHelper::MoveToCenterCell() {
    const Vec2 position = _contentRT->AnchoredPosition();
    const Vec2 target = _centerPos - _cellRTList[_centerCellIndex]->AnchoredPosition();
    // The step shrinks as the row gets closer. With a speed of 600 the cap decides while more than
    // 200 units remain, since 3 * 200 = 600.
    const Vec3 step(Lerp(position, target, Time::Delta() * SNAP_RATE) - position, 0);
    _contentRT->SetAnchoredPosition(position + Vec2(ClampLength(step, _speed * Time::Delta())));
}

void ScrollViewHelper::Describe(Fields& fields) {
    fields("cellSize", cellSize);
    fields("space", space);
    fields("centerDeltaPos", centerDeltaPos);
    fields("scrollWindowWidth", scrollWindowWidth);
    fields("stayCenter", _stayCenter);
    fields("speed", _speed);
}

}  // namespace framework
