#pragma once

#include "bignumber/big_number.h"

namespace super_calculator {

// Taylor series, cut to `precision` fraction limbs. The powers of `value` keep one fraction limb more than `value`
// itself, so an argument written with more fraction limbs gives a more exact result. Angles are in radians.
class TaylorFunction {
public:
    static BigNumber Sine(const BigNumber& value, int precision);
    static BigNumber Cosine(const BigNumber& value, int precision);
    static BigNumber Exp(const BigNumber& value, int precision);
};

}  // namespace super_calculator
