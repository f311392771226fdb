/*
 * Keeps windows by name in reusable slots. Remove only marks a slot as free, and Set fills the
 * slot freed last before it adds another. Lookups go through IndexOf, which skips free slots, so a
 * removed name is not found although its text remains.
 */
#include "framework/windows/window_registry.h"

namespace framework {

UIBaseWindow* WindowRegistry::Find(std::string_view name) const {
    const int index = IndexOf(name);
    return index < 0 ? nullptr : _entries[index].window.Get();
}

std::vector<std::string> WindowRegistry::Names() const {
    std::vector<std::string> names;
    for (const Entry& entry : _entries) {
        if (entry.isUsed) names.push_back(entry.name);
    }
    return names;
}

void WindowRegistry::Set(std::string_view name, engine::Handle<UIBaseWindow> window) {
    if (const int index = IndexOf(name); index >= 0) {
        _entries[index].window = window;
    } else if (_freed.empty()) {
        _entries.push_back({std::string(name), window});
    } else {
        // With A, B and C in slots 0 to 2, removing A and then B makes D take slot 1, and Names
        // gives D, C.
        _entries[_freed.back()] = {std::string(name), window};
        _freed.pop_back();
    }
}

void WindowRegistry::Remove(std::string_view name) {
    const int index = IndexOf(name);
    if (index < 0) return;
    _entries[index].isUsed = false;
    _freed.push_back(index);
}

int WindowRegistry::IndexOf(std::string_view name) const {
    for (int i = 0; i < std::ssize(_entries); ++i) {
        if (_entries[i].isUsed && _entries[i].name == name) return i;
    }
    return -1;
}

}  // namespace framework
