/*
 * Reads the layer rules as lists of numbers and, when reading, folds them into one bit mask per
 * layer, so that later questions are a single lookup. The solid rules must be folded before the
 * sensing ones, whose check looks at the finished solid masks.
 */
#include "engine/physics/layer_rules.h"

#include "engine/assets/fields.h"

namespace engine {

void LayerRules::Rule::Describe(Fields& fields) {
    fields("layers", layers);
    fields("against", against);
}

void LayerRules::Describe(Fields& fields) {
    fields("solid", _solid);
    fields("sensing", _sensing);
    fields("still", _still);
    if (!fields.IsReading()) return;

    _stillMask = MaskOf(_still, fields);
    for (const Rule& rule : _solid) {
        const uint32_t layers = MaskOf(rule.layers, fields);
        const uint32_t against = MaskOf(rule.against, fields);
        // Written both ways round: with layers [8, 10] against [8, 10, 12], layer 8 gains bits 8,
        // 10 and 12, and layer 12 gains bits 8 and 10. MaskOf has already checked the numbers that
        // index the array here.
        for (int layer : rule.layers) _solidMasks[layer] |= against;
        for (int layer : rule.against) _solidMasks[layer] |= layers;
    }
    for (const Rule& rule : _sensing) {
        const uint32_t layers = MaskOf(rule.layers, fields);
        for (int layer = 0; layer < LAYER_COUNT; ++layer) {
            // Only the sensor's side gets the bits; the layers it senses do not become sensors.
            if (HasLayer(layers, layer)) _sensedMasks[layer] |= MaskOf(rule.against, fields);
            fields.Require(!IsSensor(layer) || SolidAgainst(layer) == 0, "a layer cannot be both solid and a sensor");
        }
    }
}

uint32_t LayerRules::MaskOf(const std::vector<int>& layers, const Fields& fields) {
    uint32_t mask = 0;
    for (int layer : layers) {
        fields.Require(layer >= 0 && layer < LAYER_COUNT, "a layer is a number from 0 to 31");
        mask |= 1u << layer;
    }
    return mask;
}

}  // namespace engine
