#pragma once

#include "bignumber/big_number.h"

namespace super_calculator {

// Powers and roots, always cut off and never rounded. A root or fractional power of a negative number throws
// ExpressionException.
class DeciamlPowerCalculator {
public:
    // Keeps at most `precision` fraction limbs. The whole part of an exponent below 1 contributes a factor of 1.
    static BigNumber Power(const BigNumber& value, const BigNumber& pow, int precision);
    // `precision` counts decimal digits: the root has at least precision / 4 + 2 fraction limbs.
    static BigNumber Sqrt(const BigNumber& value, int precision);
    // Most roots never end, so there is none without a precision: this throws std::logic_error.
    [[noreturn]] static BigNumber Sqrt(const BigNumber& value);
    // The square root taken `n` times over.
    static BigNumber Root(const BigNumber& value, int n, int precison);
};

}  // namespace super_calculator
