/*
 * Does signed decimal arithmetic on lists of base 10000 limbs. The signed entry points settle the
 * sign first and then work on magnitudes. Sums and differences treat the fraction before the
 * integer part, because its carry or borrow passes on to the integer limbs. Products and quotients
 * instead join both parts into one long integer, calculate with that, and split the result at the
 * right limb. Nothing is shared between calls, and the arguments stay unchanged.
 */
#include "bignumber/big_calculate.h"

#include <algorithm>
#include <span>
#include <stdexcept>

#include "bignumber/compare_number.h"

namespace super_calculator {
namespace {

constexpr int BASE = BigNumber::Max;

// Adds `sign` times `other`, which lines up with the end of `limbs` and is no longer. The carry (1) or borrow (-1)
// runs through every limb, and what is left of it is returned.
int Accumulate(std::span<int> limbs, std::span<const int> other, int sign, int carry) {
    auto next = other.rbegin();
    for (auto limb = limbs.rbegin(); limb != limbs.rend(); ++limb) {
        *limb += carry + (next != other.rend() ? sign * *next++ : 0);
        // A sum lies between -10000 and 19999, so one step brings it back into range: 3 - 5 = -2
        // borrows and leaves 9998, while 9999 + 1 carries and leaves 0.
        carry = *limb < 0 ? -1 : *limb / BASE;
        *limb -= carry * BASE;
    }
    return carry;
}

// A view without the leading zero limbs, empty for zero. It points into `limbs`, which must
// outlive it.
std::span<const int> Significant(const Limbs& limbs) {
    return {std::ranges::find_if(limbs, [](int limb) { return limb != 0; }), limbs.end()};
}

}  // namespace

BigNumber BigCalculate::Add(const BigNumber& one, const BigNumber& two) {
    if (one.IsPlus() == two.IsPlus()) {
        BigNumber sum = PlusAdd(one, two);
        sum.SetIsPlus(one.IsPlus());
        return sum;
    }
    // With unlike signs the smaller magnitude is taken from the larger, whose sign wins: 3 + (-5)
    // becomes 5 - 3 = 2, then -2. Equal magnitudes return a plain zero without fraction limbs.
    const int order = CompareNumber::ComparePlus(one, two);
    if (order == 0) return BigNumber::Zero;

    const BigNumber& larger = order > 0 ? one : two;
    BigNumber difference = PlusMinus(larger, order > 0 ? two : one);
    difference.SetIsPlus(larger.IsPlus());
    return difference;
}

BigNumber BigCalculate::Minus(const BigNumber& one, const BigNumber& two) {
    return Add(one, two.ReverseNumber());
}

BigNumber BigCalculate::Multiply(const BigNumber& one, const BigNumber& two) {
    const int oneFraction = one.DecimalLimbCount();
    const int twoFraction = two.DecimalLimbCount();
    // The fraction limbs of both factors add up: 1.5 * 2.5 multiplies {1, 5000} by {2, 5000} to
    // {3, 7500, 0}, and two fraction limbs make it 3.75.
    return Split(Multiply(Join(one, oneFraction), Join(two, twoFraction)), oneFraction + twoFraction,
                 one.IsPlus() == two.IsPlus());
}

BigNumber BigCalculate::Division(const BigNumber& one, const BigNumber& two) {
    return Division(one, two, std::max(one.DecimalLimbCount(), two.DecimalLimbCount()));
}

BigNumber BigCalculate::Division(const BigNumber& one, const BigNumber& two, int precision) {
    if (two.IsZero()) throw std::domain_error("division by zero");
    precision = std::max(precision, 0);

    // Scaled so that the divisor is an integer and the integer quotient holds the wanted fraction limbs too.
    const Limbs divisor = Join(two, two.DecimalLimbCount());
    Limbs quotient;
    Limbs remainder;
    // Long division, one limb at a time. The remainder is below the divisor before each new limb,
    // so a quotient limb never exceeds 9999. For 7 / 2 with precision 1 the dividend is {7, 0}: 7
    // gives 3 and leaves 1, then {1, 0} gives 5000, which makes 3.5.
    for (const int limb : Join(one, two.DecimalLimbCount() + precision)) {
        remainder.push_back(limb);
        quotient.push_back(Division(remainder, divisor));
        remainder = IntMinus(remainder, Multiply(divisor, Limbs{quotient.back()}));
    }
    return Split(std::move(quotient), precision, one.IsPlus() == two.IsPlus());
}

BigNumber BigCalculate::PlusAdd(const BigNumber& one, const BigNumber& two) {
    int carry = 0;
    // The longer fraction goes first, as DecimalAdd needs it.
    Limbs fraction = one.DecimalLimbCount() >= two.DecimalLimbCount()
                         ? DecimalAdd(one.DecimalPart(), two.DecimalPart(), carry)
                         : DecimalAdd(two.DecimalPart(), one.DecimalPart(), carry);
    return {IntAdd(one.IntPart(), two.IntPart(), carry), std::move(fraction), true};
}

BigNumber BigCalculate::PlusMinus(const BigNumber& one, const BigNumber& two) {
    int borrow = 0;
    Limbs fraction = DecimalMinus(one.DecimalPart(), two.DecimalPart(), borrow);
    return {IntMinus(one.IntPart(), two.IntPart(), borrow), std::move(fraction), true};
}

Limbs BigCalculate::DecimalAdd(const Limbs& one, const Limbs& two, int& carry) {
    Limbs sum = one;
    // Limbs of `one` beyond the end of `two` have nothing added to them and stay as copied.
    carry = Accumulate(std::span(sum).first(two.size()), two, 1, 0);
    return sum;
}

Limbs BigCalculate::DecimalMinus(const Limbs& one, const Limbs& two, int& borrow) {
    Limbs difference = one;
    // Padding gives the borrow limbs to run through when `two` is longer: {5000} - {2500, 1}
    // becomes {5000, 0} - {2500, 1} = {2499, 9999}.
    difference.resize(std::max(one.size(), two.size()));
    borrow = -Accumulate(std::span(difference).first(two.size()), two, -1, 0);
    return difference;
}

Limbs BigCalculate::IntAdd(const Limbs& one, const Limbs& two, int carry) {
    return one.size() >= two.size() ? IntAddBigAddSmall(one, two, carry) : IntAddBigAddSmall(two, one, carry);
}

Limbs BigCalculate::IntAddBigAddSmall(const Limbs& one, const Limbs& two, int carry) {
    Limbs sum = one;
    // Two numbers and a carry overflow by 1 at most: {9999} + {1} leaves {0} and becomes {1, 0}.
    if (Accumulate(sum, two, 1, carry) != 0) sum.insert(sum.begin(), 1);
    return sum;
}

Limbs BigCalculate::IntMinus(const Limbs& one, const Limbs& two, int borrow) {
    Limbs difference = one;
    const std::span<const int> subtrahend = Significant(two);
    // The length is tested first, because Accumulate would silently skip limbs that reach beyond
    // `one`. A borrow left at the top means that `one` was the smaller.
    if (subtrahend.size() > one.size() || Accumulate(difference, subtrahend, -1, -borrow) != 0) {
        throw std::domain_error("减法借位异常，数one小于数two");
    }
    RemoveStartZero(difference);
    return difference;
}

Limbs BigCalculate::Multiply(const Limbs& one, const Limbs& two) {
    Limbs product(one.size() + two.size());
    for (size_t row = two.size(); row-- > 0;) {
        int carry = 0;
        for (size_t column = one.size(); column-- > 0;) {
            int& limb = product[row + column + 1];
            // At most 9999 + 9999 + 9999 * 9999 = 99999999, which fits an int and keeps the carry
            // within one limb.
            const int value = limb + carry + one[column] * two[row];
            limb = value % BASE;
            carry = value / BASE;
        }
        // Rows run from the last to the first, so no earlier row has written to this limb.
        product[row] = carry;
    }
    RemoveStartZero(product);
    return product;
}

Limbs BigCalculate::Multiply(int one, int two) {
    return Multiply(Limbs{one}, Limbs{two});
}

int BigCalculate::Division(const Limbs& one, const Limbs& two) {
    if (CompareList(one, two) < 0) return 0;
    // Found by bisection, since the product grows with the limb. `two` must not be zero: every
    // limb would fit and the answer would be 9999.
    return LargestLimb([&](int limb) { return CompareList(Multiply(two, Limbs{limb}), one) <= 0; });
}

int BigCalculate::CompareList(const Limbs& one, const Limbs& two) {
    const std::span<const int> first = Significant(one);
    const std::span<const int> second = Significant(two);
    // Without leading zeros, the longer list is the larger number.
    if (first.size() != second.size()) return first.size() > second.size() ? 1 : -1;

    const auto [left, right] = std::ranges::mismatch(first, second);
    if (left == first.end()) return 0;
    return *left > *right ? 1 : -1;
}

void BigCalculate::RemoveStartZero(Limbs& list) {
    // Counted from the end: {0, 0, 7} has one significant limb, so two are erased. An all-zero
    // list is emptied and gets its single 0 back below.
    list.erase(list.begin(), list.end() - std::ssize(Significant(list)));
    if (list.empty()) list.push_back(0);
}

Limbs BigCalculate::Join(const BigNumber& number, int fractionLimbs) {
    Limbs limbs = number.IntPart();
    limbs.insert(limbs.end(), number.DecimalPart().begin(), number.DecimalPart().end());
    // Sets the scale: 1.5 gives {1, 5000, 0} for two fraction limbs and {1} for none.
    limbs.resize(number.IntPart().size() + fractionLimbs);
    return limbs;
}

BigNumber BigCalculate::Split(Limbs limbs, int fractionLimbs, bool plus) {
    // Leading zeros were stripped from a product, so a small one can be shorter than its fraction:
    // {25} with two fraction limbs becomes {0, 25}. The integer part is then empty, and the
    // constructor turns it into {0}.
    if (std::ssize(limbs) < fractionLimbs) limbs.insert(limbs.begin(), fractionLimbs - limbs.size(), 0);
    Limbs fraction(limbs.end() - fractionLimbs, limbs.end());
    limbs.resize(limbs.size() - fractionLimbs);
    return {std::move(limbs), std::move(fraction), plus};
}

}  // namespace super_calculator
