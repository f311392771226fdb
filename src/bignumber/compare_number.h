#pragma once

#include "bignumber/big_number.h"

namespace super_calculator {

// Orders numbers by value, whatever their form. Both answer 1, 0 or -1.
class CompareNumber {
public:
    static int Compare(const BigNumber& one, const BigNumber& two);
    // Ignores the signs.
    static int ComparePlus(const BigNumber& one, const BigNumber& two);
};

}  // namespace super_calculator
