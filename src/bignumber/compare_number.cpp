/*
 * Compares signs first, then whole parts, then fractions limb by limb from the point, and stops at
 * the first difference.
 */
#include "bignumber/compare_number.h"

#include <algorithm>

#include "bignumber/big_calculate.h"

namespace super_calculator {

int CompareNumber::Compare(const BigNumber& one, const BigNumber& two) {
    const bool negative = one.IsNegative();
    if (negative != two.IsNegative()) return negative ? -1 : 1;
    // Swapping two negatives reverses their order: for -3 and -5, comparing 5 with 3 gives 1.
    return negative ? ComparePlus(two, one) : ComparePlus(one, two);
}

int CompareNumber::ComparePlus(const BigNumber& one, const BigNumber& two) {
    if (const int order = BigCalculate::CompareList(one.IntPart(), two.IntPart())) return order;

    const Limbs& first = one.DecimalPart();
    const Limbs& second = two.DecimalPart();
    for (size_t i = 0; i < std::max(first.size(), second.size()); ++i) {
        // A limb past the end counts as 0, so 1.5 equals 1.50000.
        const int left = i < first.size() ? first[i] : 0;
        const int right = i < second.size() ? second[i] : 0;
        if (left != right) return left > right ? 1 : -1;
    }
    return 0;
}

}  // namespace super_calculator
