/*
 * Keeps the merge board as a plain vector of slots that are searched from the front, so their
 * order decides which slot a call picks. A character passes through Place, which reserves an empty
 * slot while it falls, then StandBy, which ties the landed entity to that slot, and from then on
 * FindPair can offer it for merging.
 */
#include "forge_merge/board/board_slots.h"

#include <algorithm>
#include <tuple>

#include "config/economy/merge_system_config.h"

namespace game {

using super_calculator::BigNumber;

// Never shrinks: a smaller number leaves the slots as they are.
void BoardSlots::Grow(int posNum) {
    if (posNum > std::ssize(_roleDatas)) _roleDatas.resize(posNum);
}

void BoardSlots::SortById() {
    // Compares descending by occupied, level and entity. Falling characters still have entity 0,
    // so they come after the standing ones of their level and, the sort being stable, keep their
    // order among themselves.
    std::ranges::stable_sort(_roleDatas, std::greater(), [](const RoleData& slot) {
        return std::tuple(!slot.IsEmpty(), slot.MergeConfig ? slot.MergeConfig->id : 0, slot.EntityId);
    });
}

// Returns how many slots are empty, not the position of one.
int BoardSlots::GetEmptyPos() const {
    return static_cast<int>(std::ranges::count_if(_roleDatas, &RoleData::IsEmpty));
}

float BoardSlots::FreeShare() const {
    // A board without slots counts as full, which also avoids dividing by zero.
    return _roleDatas.empty() ? 0 : static_cast<float>(GetEmptyPos()) / static_cast<float>(_roleDatas.size());
}

std::vector<int> BoardSlots::Ids() const {
    std::vector<int> ids;
    for (const RoleData& slot : _roleDatas) {
        if (!slot.IsEmpty()) ids.push_back(slot.Id);
    }
    return ids;
}

BigNumber BoardSlots::GoldOutput() const {
    BigNumber sum;
    for (const RoleData& slot : _roleDatas) {
        // Falling and merging characters count too; an empty slot has no config.
        if (slot.MergeConfig) sum += slot.MergeConfig->GoldOutput();
    }
    return sum;
}

bool BoardSlots::Place(int id, const MergeSystemConfigItem* mergeConfig) {
    const auto slot = std::ranges::find_if(_roleDatas, &RoleData::IsEmpty);
    if (slot == _roleDatas.end()) return false;
    *slot = {id, mergeConfig, RoleState::Fallen};
    return true;
}

bool BoardSlots::StandBy(uint64_t entityId, int id) {
    // Falling characters of one kind are interchangeable, so the first slot that waits for the
    // kind takes the entity, whichever fall it belonged to.
    const auto slot = std::ranges::find_if(
        _roleDatas, [id](const RoleData& data) { return data.State == RoleState::Fallen && data.Id == id; });
    if (slot == _roleDatas.end()) return false;
    slot->State = RoleState::StandBy;
    slot->EntityId = entityId;
    return true;
}

int BoardSlots::RemoveKind(int id) {
    const int freeBefore = GetEmptyPos();
    for (RoleData& slot : _roleDatas) {
        // Whatever its state, so a character still falling loses its slot as well.
        if (slot.Id == id) slot.SetEmpty();
    }
    return GetEmptyPos() - freeBefore;
}

RoleData* BoardSlots::FindByEntity(uint64_t entityId) {
    const auto slot = std::ranges::find(_roleDatas, entityId, &RoleData::EntityId);
    // Empty and falling slots all hold entity 0, so a search for 0 would find one of them; it
    // gives null instead.
    return entityId == 0 || slot == _roleDatas.end() ? nullptr : &*slot;
}

std::pair<RoleData*, RoleData*> BoardSlots::FindPair(bool (*canMerge)(int id)) {
    for (auto first = _roleDatas.begin(); first != _roleDatas.end(); ++first) {
        if (first->State != RoleState::StandBy) continue;
        // Looks only behind the first slot, so a slot is never paired with itself. With standing
        // kinds 7, 5, 5 the 7 finds no partner and the two 5s are returned, if canMerge accepts 5.
        const auto second = std::find_if(first + 1, _roleDatas.end(), [&](const RoleData& slot) {
            return slot.State == RoleState::StandBy && slot.Id == first->Id;
        });
        if (second != _roleDatas.end() && canMerge(first->Id)) return {&*first, &*second};
    }
    return {};
}

}  // namespace game
