/*
 * Ties the scrolling list to the cells that show its entries. The list reports which places come
 * into view and leave it, _cells records the cell for each, and DrawCell skips the places without
 * one. How an entry looks is asked of the concrete window through LookOf each time, so a redraw
 * picks up changes.
 */
#include "forge_merge/shared/stage_window.h"
#include "framework/widgets/ui_list.h"

namespace game {

using namespace engine;

namespace {

constexpr int MIN_ACTIVITY_PLACES = 10;

}  // namespace

// There is always an empty place left, to show that more can be won.
int StageWindow::ActivityPlaces(int gifts) {
    if (gifts == 0) return 0;
    return gifts > MIN_ACTIVITY_PLACES ? gifts + 1 : MIN_ACTIVITY_PLACES;
}

void StageWindow::InitList(int count) {
    // The places have to exist before the list can show cells, as OnShowCellCallback ignores an
    // index beyond them.
    _cells.resize(count);
    if (!_uiList) return;
    _uiList->Init("item", count, Bind(this, &StageWindow::OnShowCellCallback),
                  Bind(this, &StageWindow::OnHideCellCallback), false);
}

void StageWindow::ResizeList(int count) {
    _cells.resize(count);
    if (_uiList) _uiList->ResizeContent(count, true);
}

void StageWindow::JumpToIndex(int position) {
    if (_uiList) _uiList->JumpToIndex(position);
}

void StageWindow::OnShowCellCallback(int index, Node& obj) {
    if (index < 0 || index >= std::ssize(_cells)) return;
    auto& cell = obj.GetOrAdd<CollectionCell>();
    _cells[index] = &cell;
    cell.Listen(Bind(this, [this, index] { OnItemClicked(index); }),
                Bind(this, [this, index] { OnBuyClicked(index); }));
    DrawCell(index);
}

void StageWindow::OnHideCellCallback(int index, Node& obj) {
    // After ResizeList has shrunk _cells, the list may still hide a cell whose place is gone. The
    // cell is released all the same.
    if (index < std::ssize(_cells)) _cells[index] = nullptr;
    obj.GetOrAdd<CollectionCell>().Release();
}

void StageWindow::DrawCell(int position) {
    if (position == NO_POSITION || !_cells[position]) return;
    _cells[position]->Draw(LookOf(position), position == _selectedPosition);
}

void StageWindow::RefreshItems() {
    for (int position = 0; position < std::ssize(_cells); ++position) DrawCell(position);
}

void StageWindow::OnItemClicked(int position) {
    const CellLook look = LookOf(position);
    if ((!look.character && !look.blade) || position == _selectedPosition) return;
    // The new selection is stored before either cell is drawn, so the old one loses its mark and
    // the new one gains it.
    DrawCell(std::exchange(_selectedPosition, position));
    DrawCell(position);
    SwitchInfos(false);
    OnSelected(position);
}

Node* StageWindow::RevealBuyButton(int position) {
    if (position == NO_POSITION) return nullptr;
    ScrollTo(position);
    RefreshItems();
    // A cell exists only while its entry is in view, so the scrolling has to come first.
    return _cells[position] ? _cells[position]->BuyButton() : nullptr;
}

}  // namespace game
