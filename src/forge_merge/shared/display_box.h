#pragma once

#include <memory>

#include "engine/base/objects/bind.h"

namespace framework {
class UI3DEffect;
}

namespace game {

class ItemEntity;
struct ItemConfigItem;

// A box from the arena, tilted towards the player in a window's 3D view. Keep one as a member of the window.
class DisplayBox : public engine::Object {
public:
    // Replaces the box shown before. `onShown` runs once the new one is in the view, which may be inside this call.
    void Load(framework::UI3DEffect* view, const ItemConfigItem& row, float scale, engine::Action onShown = {});
    // Takes the box out of the view, or drops it if it is still on its way.
    void Clear();

private:
    std::shared_ptr<ItemEntity> _displayItem;
};

}  // namespace game
