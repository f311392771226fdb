/*
 * Lays out one slot per item but keeps nodes only for the slots in view. Init finds the template
 * and its size, ResizeContent sizes the content and adds slots, and UpdateCells compares each slot
 * with the mask, hiding first and then showing. Hidden nodes stay in a pool from which GetFreeCell
 * serves the next slot. Scrolling and jumps both end in UpdateCells, and CreateContent may be
 * called repeatedly because it returns once the content exists.
 */
#include "framework/widgets/ui_list.h"

#include <algorithm>

#include "engine/assets/fields.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/rect_transform.h"
#include "framework/text_format.h"
#include "framework/util.h"

namespace framework {

using namespace engine;

namespace {

// As an anchor and pivot this makes x grow rightwards from the left edge and y fall below zero
// going down.
constexpr Vec2 TOP_LEFT{0, 1};

}  // namespace

// Init may come before Awake, when the list is on a page that has not been shown yet.
void UIList::CreateContent() {
    if (_content) return;
    _maskRect = &GetNode().GetOrAdd<RectTransform>();
    GetNode().GetOrAdd<RectMask>();
    _scrollRect = &GetNode().GetOrAdd<ScrollView>();
    _scrollRect->SetAxes(IsHorizontal(), !IsHorizontal());
    _scrollRect->onScrolled.Add(Bind(this, &UIList::UpdateCells));

    Node& content = Node::Create("Content", &GetNode());
    _content = &content.Add<RectTransform>();
    _content->SetAnchors(TOP_LEFT, TOP_LEFT);
    _content->SetPivot(TOP_LEFT);
    _content->SetAnchoredPosition(Vec2());
    content.Add<Image>().SetColor(WHITE.WithAlpha(0));
    _scrollRect->SetContent(_content);
}

void UIList::Init(std::string_view cloneItemName, int itemCount, CellCallback showCallBack, CellCallback hideCallback,
                  bool refresh) {
    CreateContent();
    _onShowCellCallback = std::move(showCallBack);
    _onHideCellCallback = std::move(hideCallback);
    _cloneItem = Util::FindChild(this, cloneItemName);
    if (_cloneItem) {
        _itemSizeDelta = _cloneItem->GetOrAdd<RectTransform>().Size();
        _cloneItem->SetActive(false);
    }
    ResizeContent(itemCount, refresh);
}

void UIList::ResizeContent(int itemCount, bool refresh) {
    CreateContent();
    // A count of zero without a template keeps ShowCell from being reached, so nothing tries to
    // clone a null node.
    _cellCount = _cloneItem ? std::max(itemCount, 0) : 0;
    const auto inCells = [this](int line, int place) {
        // A line runs across the scrolling direction, and a place is the position within it.
        return CellSize() * (IsHorizontal() ? Vec2(line, place) : Vec2(place, line));
    };
    // Rounds up to whole lines: 10 items with 3 across need (10 + 2) / 3 = 4.
    _content->SetSizeDelta(inCells((_cellCount + count - 1) / count, count));
    for (int index = static_cast<int>(_listCells.size()); index < _cellCount; ++index) {
        _listCells.push_back({.corner = inCells(index / count, index % count) * Vec2(1, -1)});
    }
    if (refresh) UpdateCells();
}

// Hiding comes first, so that the cells which it frees serve the slots that have come into view.
void UIList::UpdateCells() {
    // Goes through every slot, also those past the present count, so that cells are hidden after
    // the list shrinks.
    for (int index = 0; index < std::ssize(_listCells); ++index) {
        if (_listCells[index].cellObj && !IsCellInView(index)) HideCell(index);
    }
    for (int index = 0; index < _cellCount; ++index) {
        if (!_listCells[index].cellObj && IsCellInView(index)) ShowCell(index);
    }
}

// The whole slot must lie within one cell's size of the mask.
bool UIList::IsCellInView(int index) const {
    if (index >= _cellCount) return false;
    const Vec2 corner = _content->AnchoredPosition() + _listCells[index].corner;
    const Vec2 cell = CellSize();
    const Vec2 mask = _maskRect->Size();
    return corner.y < cell.y && corner.y > -mask.y && corner.x > -cell.x && corner.x < mask.x;
}

void UIList::ShowCell(int index) {
    Node& cell = GetFreeCell();
    _listCells[index].cellObj = &cell;
    cell.SetActive(true);
    auto& rect = cell.GetOrAdd<RectTransform>();
    // Moves from the slot's corner to the cell's pivot: a centred pivot on a 100 x 100 cell adds
    // (50, -50).
    rect.SetAnchoredPosition(_listCells[index].corner + (rect.Pivot() - TOP_LEFT) * _itemSizeDelta);
    cell.SetName(FormatText("cell_{0}", index));
    if (_onShowCellCallback) Guarded(cell.Name(), [&] { _onShowCellCallback(index, cell); });
}

void UIList::HideCell(int index) {
    // The slot is emptied before the callback, which still gets the cell active and under its
    // index name.
    Node& cell = *std::exchange(_listCells[index].cellObj, nullptr);
    if (_onHideCellCallback) Guarded(cell.Name(), [&] { _onHideCellCallback(index, cell); });
    cell.SetActive(false);
    // Or a search for the cell of that index could find this spare one first.
    cell.SetName("cell_spare");
}

Node& UIList::GetFreeCell() {
    for (Node* cell : _recycleCells) {
        const auto shows = [cell](const ListCell& slot) { return slot.cellObj == cell; };
        // Being inactive is not enough: a cell that was switched off while it still belongs to a
        // slot must not be given to a second one.
        if (cell && !cell->IsActiveSelf() && std::ranges::none_of(_listCells, shows)) return *cell;
    }
    Node& cell = _cloneItem->Clone(&_content->GetNode());
    _recycleCells.push_back(&cell);
    cell.ResetLocalPose();
    auto& rect = cell.GetOrAdd<RectTransform>();
    rect.SetAnchors(TOP_LEFT, TOP_LEFT);
    rect.SetSizeDelta(_itemSizeDelta);
    return cell;
}

void UIList::JumpToIndex(int index) {
    const int line = std::clamp(index, 0, _cellCount) / count;
    JumpTo(CellSize()[IsHorizontal() ? 0 : 1] * static_cast<float>(line));
}

void UIList::JumpTo(float distance) {
    CreateContent();
    const Vec2 excess = _content->SizeDelta() - _maskRect->Size();
    // The lower limit is applied last, because the excess is negative when the content is smaller
    // than the mask. JumpToRear relies on the upper one to cut its huge distance down to the end.
    distance = std::max(std::min(distance, IsHorizontal() ? excess.x : excess.y), 0.0f);
    _scrollRect->StopMovement();
    // Advancing moves the content left in a horizontal list and up in a vertical one, hence the
    // opposite signs.
    _content->SetAnchoredPosition(IsHorizontal() ? Vec2(-distance, 0) : Vec2(0, distance));
    UpdateCells();
}

void UIList::Describe(Fields& fields) {
    fields.Choice("moveDirection", moveDirection, {"vertical", "horizontal"});
    fields("xPadding", xPadding);
    fields("yPadding", yPadding);
    fields("count", count);
    // The layout and JumpToIndex divide by count.
    fields.Require(count >= 1, "a list needs at least one cell across");
}

}  // namespace framework
