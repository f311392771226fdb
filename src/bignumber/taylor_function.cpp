/*
 * Sums the series of sine, cosine and the exponential in one shared loop; the three functions only
 * supply the first degree, the step and the sign factor. Sum adds terms until one reports a
 * precision beyond the limit, leaves that one out and cuts the total.
 */
#include "bignumber/taylor_function.h"

#include <algorithm>

namespace super_calculator {
namespace {

// Term k is symbol^k * value^n / n!, where n is firstDegree + k * degreeStep.
struct Series {
    int firstDegree;
    int degreeStep;
    int symbol;
};

BigNumber Sum(Series series, const BigNumber& value, int precision) {
    // A negative precision counts as 0.
    precision = std::max(precision, 0);
    BigNumber sum;
    // For sine this gives value, then -value^3 / 6, then value^5 / 120.
    for (int degree = series.firstDegree, sign = 1;; degree += series.degreeStep, sign *= series.symbol) {
        const BigNumber n(degree);
        const BigNumber term = BigNumber::Division(sign * value.Power(n), n.Factorial(), precision + 1);
        if (term.GetPrecision(false) > precision) break;
        sum += term;
    }
    sum.KeepPrecision(precision);
    return sum;
}

}  // namespace

BigNumber TaylorFunction::Sine(const BigNumber& value, int precision) {
    return Sum({.firstDegree = 1, .degreeStep = 2, .symbol = -1}, value, precision);
}

BigNumber TaylorFunction::Cosine(const BigNumber& value, int precision) {
    return Sum({.firstDegree = 0, .degreeStep = 2, .symbol = -1}, value, precision);
}

BigNumber TaylorFunction::Exp(const BigNumber& value, int precision) {
    return Sum({.firstDegree = 0, .degreeStep = 1, .symbol = 1}, value, precision);
}

}  // namespace super_calculator
