#pragma once

#include "engine/ui/immediate.h"

namespace framework {

// Shows in a corner how many ticks the last second had.
class FPSGUI : public engine::GuiComponent {
public:
    void OnGui(engine::Gui& gui) override;

private:
    void Start() override;
    void Update() override;

    double _countingSince = 0;
    int _frameCount = 0;
    int _fps = 0;
};

}  // namespace framework
