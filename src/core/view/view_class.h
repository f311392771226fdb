#pragma once

#include <string>
#include <typeinfo>

#include "engine/scene/node.h"

namespace game {

class EntityRenderObject;

// Decides a view's layer, its root and whether it is wrapped in the character template. Every view class names its
// own as KIND.
enum class ViewKind { Other, Character, Egg, Weapon, Item };

// A class of view as a value, so that the pools need not be templates.
struct ViewClass {
    template <class View>
    static ViewClass Of() {
        return {View::KIND, &typeid(View),
                [](engine::Node& node) -> EntityRenderObject& { return node.GetOrAdd<View>(); }};
    }

    std::string Name() const;

    ViewKind kind;
    const std::type_info* type;
    EntityRenderObject& (*getOrAdd)(engine::Node&);
};

}  // namespace game
