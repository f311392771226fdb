/*
 * Steps the match's items, for each one first its cell and then its state. A free item that falls
 * too low goes to Disappear, where it sinks after a wait and is marked once it is deep enough.
 * Update gathers the marked items, removes them after the loop and then has the match check its
 * boxes.
 */
#include "arena/items/item_state_machine.h"

#include "arena/items/item_entity.h"
#include "arena/match/match_entity.h"

namespace game {

using namespace engine;
using framework::StateId;

namespace {

// Heights: where a sinking item gives up its cell, where it is lost, and where it is out of sight.
constexpr float SUNKEN_HEIGHT = -0.5f;
constexpr float LOST_HEIGHT = -2;
constexpr float GONE_HEIGHT = -4;
// How long a small piece tumbles before it sinks.
constexpr float LINGER_SECONDS = 2;

class ItemBaseState : public framework::BaseState<MatchEntity, ItemEntity> {
public:
    StateId ActionType() const override { return EItemState::None; }
    bool TryEnter(MatchEntity&, ItemEntity&) override { return true; }
    void OnEnter(MatchEntity&, ItemEntity&) override {}
    void OnUpdate(MatchEntity&, ItemEntity&) override {}
    void OnExit(MatchEntity&, ItemEntity&) override {}
    // Stamps the match time from which ItemDisappearState measures its wait.
    void Reset(MatchEntity& match, ItemEntity& item) override { item.state.enterTime = match.Time(); }
};

class ItemFreeState : public ItemBaseState {
public:
    StateId ActionType() const override { return EItemState::Free; }

    void OnUpdate(MatchEntity&, ItemEntity& item) override {
        if (item.Position().y < LOST_HEIGHT) item.SetNextState(EItemState::Disappear);
    }
};

// A piece flies by physics alone, so there is nothing to step.
class ItemFlyState : public ItemBaseState {
public:
    StateId ActionType() const override { return EItemState::Flying; }
};

class ItemDisappearState : public ItemBaseState {
public:
    StateId ActionType() const override { return EItemState::Disappear; }
    void OnEnter(MatchEntity&, ItemEntity& item) override { item.runtime.isDropping = false; }

    void OnUpdate(MatchEntity& match, ItemEntity& item) override {
        // An item that entered at time 10 is dropped from just after 12, and again on each tick
        // until it is below GONE_HEIGHT. One that is already falling can pass that height earlier
        // and then does not wait.
        if (match.Time() - item.state.enterTime > LINGER_SECONDS) item.Dropping();
        if (item.Position().y >= GONE_HEIGHT) return;
        item.OnDisappear();
        item.runtime.disappeared = true;
    }
};

}  // namespace

void ItemStateMachine::CreateStates() {
    AddState<ItemBaseState>();
    AddState<ItemFreeState>();
    AddState<ItemDisappearState>();
    AddState<ItemFlyState>();
}

void ItemStateMachine::Update(MatchEntity& matchEntity) {
    std::vector<ItemEntity*> vanished;
    for (const auto& [id, item] : matchEntity.itemEntities) {
        ItemTransformSystem::Update(matchEntity, *item);
        BaseStateMachine::Update(matchEntity, *item);
        // Only noted here, because erasing an entry from the map during the walk would invalidate
        // the loop's iterator. The map keeps the item alive until then.
        if (item->IsDisapperd()) vanished.push_back(item.get());
    }
    // The map is sorted by entity id, so walking backwards removes the highest id first.
    for (auto item = vanished.rbegin(); item != vanished.rend(); ++item) matchEntity.RemoveItem(**item);
    matchEntity.CheckRemainBox();
}

// Runs before the state step, so an item that leaves Free in that step gives up its cell on the
// next tick. A free item at height -0.3 still holds its cell; at -0.5 it no longer does, since the
// comparison is strict.
void ItemTransformSystem::Update(MatchEntity& matchEntity, ItemEntity& itemEntity) {
    const Vec3 pos = itemEntity.Position();
    const bool isInside = matchEntity.IsInMapArea(pos);
    if (!isInside) itemEntity.Dropping();
    const bool takesRoom = isInside && itemEntity.state.curState == EItemState::Free && pos.y > SUNKEN_HEIGHT;
    matchEntity.MoveToCell(itemEntity, takesRoom ? matchEntity.ConvertToCellIndex(pos) : TransformComponent::NO_CELL);
}

}  // namespace game
