#pragma once

#include "engine/assets/fields.h"
#include "engine/scene/component.h"

namespace framework::editor {

// A note for whoever lays out a map, on the node of an item. The game does not read it.
class MapItemExtraInfo : public engine::Component {
public:
    void Describe(engine::Fields& fields) override { fields("initRigidbody", initRigidbody); }

    bool initRigidbody = true;
};

}  // namespace framework::editor
