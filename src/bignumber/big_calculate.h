#pragma once

#include <concepts>

#include "bignumber/big_number.h"

namespace super_calculator {

// The arithmetic behind BigNumber's operators: schoolbook methods in base 10000. Fraction lists line up at their first
// limb, integer lists at their last.
class BigCalculate {
public:
    static BigNumber Add(const BigNumber& one, const BigNumber& two);
    static BigNumber Minus(const BigNumber& one, const BigNumber& two);
    static BigNumber Multiply(const BigNumber& one, const BigNumber& two);
    static BigNumber Division(const BigNumber& one, const BigNumber& two);
    static BigNumber Division(const BigNumber& one, const BigNumber& two, int precision);

    // These two ignore the signs. PlusMinus needs the larger magnitude first.
    static BigNumber PlusAdd(const BigNumber& one, const BigNumber& two);
    static BigNumber PlusMinus(const BigNumber& one, const BigNumber& two);

    // `one` is at least as long as `two`. `carry` and `borrow` receive what passes on to the integer part.
    static Limbs DecimalAdd(const Limbs& one, const Limbs& two, int& carry);
    static Limbs DecimalMinus(const Limbs& one, const Limbs& two, int& borrow);

    static Limbs IntAdd(const Limbs& one, const Limbs& two, int carry);
    // `one` is at least as long as `two`.
    static Limbs IntAddBigAddSmall(const Limbs& one, const Limbs& two, int carry);
    // Throws std::domain_error when the difference would be negative.
    static Limbs IntMinus(const Limbs& one, const Limbs& two, int borrow = 0);
    static Limbs Multiply(const Limbs& one, const Limbs& two);
    static Limbs Multiply(int one, int two);
    // One limb of a quotient: how often `two` fits into `one`, at most 9999.
    static int Division(const Limbs& one, const Limbs& two);

    // 1, 0 or -1; leading zero limbs do not count.
    static int CompareList(const Limbs& one, const Limbs& two);
    // Keeps at least one limb.
    static void RemoveStartZero(Limbs& list);

    // The largest limb that `fits`, which holds for 0 and, once it fails, fails for every larger limb.
    static int LargestLimb(std::predicate<int> auto fits) {
        int low = 0;
        int high = BigNumber::Max;
        while (high - low > 1) {
            const int middle = (low + high) / 2;
            (fits(middle) ? low : high) = middle;
        }
        return low;
    }

    // The integer limbs, then the fraction cut or padded to `fractionLimbs`: the magnitude scaled to an integer.
    static Limbs Join(const BigNumber& number, int fractionLimbs);
    // The reverse: the last `fractionLimbs` limbs become the fraction.
    static BigNumber Split(Limbs limbs, int fractionLimbs, bool plus);
};

}  // namespace super_calculator
