#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "bignumber/big_number.h"

namespace game {

struct MergeSystemConfigItem;

enum class RoleState {
    Empty,
    // Its character is on the way down, or flying out of a merge.
    Fallen,
    StandBy,
    Merging
};

// One slot of the merge board.
struct RoleData {
    static constexpr int NO_KIND = -1;

    bool IsEmpty() const { return State == RoleState::Empty; }
    void SetEmpty() { *this = {}; }

    // The kind, as a row of the character table.
    int Id = NO_KIND;
    // The kind's level in the merge chain.
    const MergeSystemConfigItem* MergeConfig = nullptr;
    RoleState State = RoleState::Empty;
    // Of its character on the stage; 0 until that stands.
    uint64_t EntityId = 0;
};

// The slots of the merge board. Their order decides which pair merges first. A pointer to one is good until the next
// sort or growth.
class BoardSlots {
public:
    const std::vector<RoleData>& All() const { return _roleDatas; }
    // Adds empty slots until there are that many.
    void Grow(int posNum);
    // The occupied ones first, among them the higher levels, and among equals the later arrivals.
    void SortById();

    int GetEmptyPos() const;
    bool HaveEmptyPos() const { return GetEmptyPos() > 0; }
    // From 0 to 1.
    float FreeShare() const;
    // Of the occupied slots, in order.
    std::vector<int> Ids() const;
    // What they earn in a second.
    super_calculator::BigNumber GoldOutput() const;

    // Gives the first empty slot to a falling character. False when there is none.
    bool Place(int id, const MergeSystemConfigItem* mergeConfig);
    // Gives a landed character to the first slot that waits for its kind. False when none does.
    bool StandBy(uint64_t entityId, int id);
    // Empties every slot of that kind, and says how many there were.
    int RemoveKind(int id);
    RoleData* FindByEntity(uint64_t entityId);
    // The first two that stand, are of one kind and have something to merge into; or two nulls.
    std::pair<RoleData*, RoleData*> FindPair(bool (*canMerge)(int id));

private:
    std::vector<RoleData> _roleDatas;
};

}  // namespace game
