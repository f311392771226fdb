#pragma once

#include <mutex>
#include <vector>

namespace framework {

// A list that any thread appends to and the main thread takes from. The lock is held for the append or the move alone,
// never while an item runs.
template <class Item>
class LockedQueue {
public:
    void Push(Item item) {
        const std::lock_guard lock(_mutex);
        _items.push_back(std::move(item));
    }

    // Moves the items that are `due` to the end of `batch`, in order. Neither list gives up its storage.
    template <class Predicate>
    void TakeIf(std::vector<Item>& batch, Predicate due) {
        const std::lock_guard lock(_mutex);
        for (Item& item : _items) (due(item) ? batch : _kept).push_back(std::move(item));
        _items.clear();
        _items.swap(_kept);
    }

    void TakeAll(std::vector<Item>& batch) {
        TakeIf(batch, [](const Item&) { return true; });
    }

    void Clear() {
        // Destroyed outside the lock, since what an item holds may queue something as it goes.
        std::vector<Item> dropped;
        TakeAll(dropped);
    }

private:
    std::mutex _mutex;
    std::vector<Item> _items;
    std::vector<Item> _kept;
};

}  // namespace framework
