#pragma once

#include <string_view>

#include "bignumber/big_number.h"

namespace super_calculator {

// Reads decimal text: an optional sign, digits, and at most one point with digits on both sides. Anything else throws
// NumberException with the reason and the position.
class IdentifyNumber {
public:
    static void ValidateNumber(std::string_view text);
    // Appends the limbs to the two lists, and returns false for a negative number.
    static bool GetBigNumber(std::string_view text, Limbs& intPart, Limbs& decimalPart);
};

}  // namespace super_calculator
