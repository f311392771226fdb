#pragma once

#include <array>

namespace game {

enum class EAttribute { None, MoveSpeed, AttackAnimSpeed, WeaponLength, SliceRate, AttackPlayerScale, Max };

// One number for each attribute. Whatever is no attribute reads as 0 and is not written.
class Attributes {
public:
    float Get(EAttribute attribute) const { return IsValid(attribute) ? _values[static_cast<int>(attribute)] : 0; }
    void Set(EAttribute attribute, float value) {
        if (IsValid(attribute)) _values[static_cast<int>(attribute)] = value;
    }

private:
    static bool IsValid(EAttribute attribute) { return attribute > EAttribute::None && attribute < EAttribute::Max; }

    std::array<float, static_cast<int>(EAttribute::Max)> _values{};
};

}  // namespace game
