#pragma once

#include "arena/items/item_components.h"
#include "framework/state/state_machine.h"

namespace game {

class ItemEntity;
class MatchEntity;

// Steps the items of a running match. An item is Free until it is cut, opened or lost over the edge; then it is in
// Disappear, sinks through the ground and leaves the match.
class ItemStateMachine : public framework::BaseStateMachine<MatchEntity, ItemEntity> {
public:
    // One tick of every item, after which missing boxes are replaced.
    void Update(MatchEntity& matchEntity);

private:
    void CreateStates() override;
};

// Keeps a free item registered in the cell that it stands in, and lets go of one that the ground has left behind.
class ItemTransformSystem {
public:
    static void Update(MatchEntity& matchEntity, ItemEntity& itemEntity);
};

}  // namespace game
