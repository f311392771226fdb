#pragma once

#include "engine/base/random_source.h"
#include "engine/scene/engine.h"

namespace engine {

// The game's one stream of random numbers, seeded at start. What only decorates (particles, say) keeps a source of
// its own, so that a change of looks does not change how a seed plays.
class Random : public Service {
public:
    static RandomSource& Source() { return Use<Random>()._source; }

    // From 0 to 1, both included.
    static float Value() { return Source().Value(); }
    // Both ends included.
    static float Range(float min, float max) { return Source().Range(min, max); }
    // `max` is excluded.
    static int Range(int min, int max) { return Source().Range(min, max); }
    static Vec2 InsideUnitCircle() { return Source().InsideUnitCircle(); }
    static Vec3 InsideUnitSphere() { return Source().InsideUnitSphere(); }

    // Any item of a list that is not empty.
    template <class List>
    static decltype(auto) Pick(List& items) {
        if (std::empty(items)) throw std::out_of_range("nothing to pick from");
        return items[Range(0, static_cast<int>(std::size(items)))];
    }

private:
    RandomSource _source{Engine::Current().Settings().seed};
};

}  // namespace engine
