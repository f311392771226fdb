/*
 * Divides the ground into cells and tracks which entities are registered in each, with a second
 * set for the cells that have room. InitCells needs originalOffset first, as it fixes the number
 * and place of the cells. Entities change cells through MoveToCell, and GetInMapRandomPos draws
 * from the empty set.
 */
#include "arena/match/match_entity.h"
#include "config/constants/define_constant.h"
#include "core/entity/base_entity.h"
#include "engine/scene/random.h"

namespace game {

using namespace engine;

namespace {

constexpr float CELL_WIDTH = DefineConstant::MAP_CELL_WIDTH;
constexpr float CELL_HEIGHT = DefineConstant::MAP_CELL_HEIGHT;
// Packs column and row into one index: column 3, row 7 is 300007, which division and remainder
// split again. Rows must stay below this number.
constexpr int COLUMN_STRIDE = 100000;

}  // namespace

void MatchEntity::InitCells() {
    // The offset is half the ground's size. Rounding up keeps a partial cell at the far edge: 2 *
    // 25 / 4 = 12.5 makes 13 columns.
    const int columns = CeilToInt(2 * _map.originalOffset.x / CELL_WIDTH);
    const int rows = CeilToInt(2 * _map.originalOffset.y / CELL_HEIGHT);
    for (int column = 0; column < columns; ++column) {
        for (int row = 0; row < rows; ++row) {
            const int cellIndex = column * COLUMN_STRIDE + row;
            _mapCells[cellIndex] = {};
            _emptyCellSet.insert(cellIndex);
        }
    }
}

// Shifts the position so that the starting corner becomes 0. With an offset of 25 and cells 4
// wide, x = -10 gives 15 / 4 = 3.75, so column 3.
int MatchEntity::ConvertToCellIndex(const Vec3& pos) const {
    const int column = TruncateToInt((pos.x + _map.originalOffset.x) / CELL_WIDTH);
    const int row = TruncateToInt((pos.z + _map.originalOffset.y) / CELL_HEIGHT);
    return column * COLUMN_STRIDE + row;
}

Vec3 MatchEntity::CornerOfCell(int cellIndex) const {
    const auto column = static_cast<float>(cellIndex / COLUMN_STRIDE);
    const auto row = static_cast<float>(cellIndex % COLUMN_STRIDE);
    return {column * CELL_WIDTH - _map.originalOffset.x, 0, row * CELL_HEIGHT - _map.originalOffset.y};
}

void MatchEntity::AddItemToCell(int cellIndex, uint64_t itemId) {
    const auto cell = _mapCells.find(cellIndex);
    if (cell == _mapCells.end()) return;
    cell->second.insert(itemId);
    _emptyCellSet.erase(cellIndex);
}

void MatchEntity::RemoveItemInCell(int cellIndex, uint64_t itemId) {
    const auto cell = _mapCells.find(cellIndex);
    if (cell == _mapCells.end()) return;
    cell->second.erase(itemId);
    // A cell shared by two items becomes empty only when the second one leaves.
    if (cell->second.empty()) _emptyCellSet.insert(cellIndex);
}

void MatchEntity::MoveToCell(BaseEntity& entity, int cellIndex) {
    const int oldCell = std::exchange(entity.transform.lastCellIndex, cellIndex);
    if (oldCell == cellIndex) return;
    AddItemToCell(cellIndex, entity.EntityId());
    RemoveItemInCell(oldCell, entity.EntityId());
}

// Tries random empty cells until a corner lies in the ground that remains after the pending step.
// If none does, the last corner tried is returned; without an empty cell it is a default Vec3.
Vec3 MatchEntity::GetInMapRandomPos() {
    std::vector<int> cells(_emptyCellSet.begin(), _emptyCellSet.end());
    Vec3 pos;
    while (!cells.empty()) {
        int& cell = Random::Pick(cells);
        pos = CornerOfCell(cell);
        // Either it is taken now, or it is about to fall away.
        _emptyCellSet.erase(cell);
        if (IsInScaledArea(pos)) break;
        // Fills the gap with the last entry instead of shifting the list. As `cell` refers into
        // the list, the erase above has to come before this overwrites it.
        cell = cells.back();
        cells.pop_back();
    }
    return pos;
}

Vec3 MatchEntity::GenerateInsideCirclePos(const Vec3& center, float minDis, float maxDis) const {
    const float angle = Random::Range(-PI, PI);
    const float distance = Random::Range(minDis, maxDis);
    Vec3 pos{center.x + distance * std::cos(angle), 0, center.z + distance * std::sin(angle)};
    // Near an edge the clamp can bring the point closer to the centre than minDis.
    MakeSureInSide(pos);
    return pos;
}

}  // namespace game
