#pragma once

#include <string>

#include "engine/scene/component.h"

namespace game {

// Fills the Text beside it in the player's language. It is for what shows before the tables are loaded, and so keeps
// both wordings in the layout.
class EarlyText : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

private:
    void Awake() override;

    std::string _zh;
    std::string _en;
};

}  // namespace game
