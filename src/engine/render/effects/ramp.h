#pragma once

#include <initializer_list>
#include <vector>

#include "engine/base/maths.h"

namespace engine {

// A number or colour that changes along a life, from 0 to 1, in straight lines between its keys.
template <class T>
struct Ramp {
    struct Key {
        float time;
        T value;
    };

    Ramp(const T& constant) : keys{{0, constant}} {}
    // At least one, in the order of their times.
    Ramp(std::initializer_list<Key> list) : keys(list) {}

    T At(float time) const {
        size_t next = 0;
        while (next < keys.size() && keys[next].time <= time) ++next;
        if (next == 0) return keys.front().value;
        if (next == keys.size()) return keys.back().value;
        const Key& from = keys[next - 1];
        return Lerp(from.value, keys[next].value, InverseLerp(from.time, keys[next].time, time));
    }

    std::vector<Key> keys;
};

}  // namespace engine
