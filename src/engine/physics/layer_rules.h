#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/assets/asset.h"

namespace engine {

// Which layers touch which, both ways round. A layer that no rule names touches nothing, though a body on it falls.
//
//     solid: [{layers: [8, 10], against: [8, 10, 12]}]   # these push each other
//     sensing: [{layers: [9], against: [8, 10]}]         # 9 is a sensor: it reports what it meets and pushes nothing
//     still: [15]                                        # bodies on these are not simulated
class LayerRules : public Asset {
public:
    // Physics loads the rules from this built-in resource.
    static constexpr const char* ADDRESS = "physics/layers";

    // One bit for each layer.
    uint32_t SolidAgainst(int layer) const { return _solidMasks[layer]; }
    uint32_t SensedBy(int layer) const { return _sensedMasks[layer]; }
    bool IsSensor(int layer) const { return _sensedMasks[layer] != 0; }
    bool IsStill(int layer) const { return HasLayer(_stillMask, layer); }

    static bool HasLayer(uint32_t mask, int layer) { return (mask >> layer & 1) != 0; }

    void Describe(Fields& fields) override;

private:
    static constexpr int LAYER_COUNT = 32;

    struct Rule {
        std::vector<int> layers;
        std::vector<int> against;

        void Describe(Fields& fields);
    };

    static uint32_t MaskOf(const std::vector<int>& layers, const Fields& fields);

    std::vector<Rule> _solid;
    std::vector<Rule> _sensing;
    std::vector<int> _still;
    std::array<uint32_t, LAYER_COUNT> _solidMasks{};
    std::array<uint32_t, LAYER_COUNT> _sensedMasks{};
    uint32_t _stillMask = 0;
};

}  // namespace engine
