#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/objects/object.h"

namespace framework {

class UIBaseWindow;

// The windows that exist or are on their way, by name. Names are listed in the order they came, except that a new one
// takes the place of the one removed last.
class WindowRegistry {
public:
    bool Contains(std::string_view name) const { return IndexOf(name) >= 0; }
    // Null for a name that is absent or only a placeholder.
    UIBaseWindow* Find(std::string_view name) const;
    std::vector<std::string> Names() const;

    // Without a window it is a placeholder.
    void Set(std::string_view name, engine::Handle<UIBaseWindow> window);
    void Remove(std::string_view name);

private:
    struct Entry {
        std::string name;
        engine::Handle<UIBaseWindow> window;
        bool isUsed = true;
    };

    int IndexOf(std::string_view name) const;

    std::vector<Entry> _entries;
    std::vector<int> _freed;
};

}  // namespace framework
