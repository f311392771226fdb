/*
 * Holds a number's form and answers questions about it, while the operators pass the real work to
 * BigCalculate, CompareNumber and DeciamlPowerCalculator. The constructor and SetIntPart strip
 * leading zero limbs, and the queries rely on that. The compound operators build a new number and
 * assign it.
 */
#include "bignumber/big_number.h"

#include <algorithm>

#include "bignumber/big_calculate.h"
#include "bignumber/compare_number.h"
#include "bignumber/deciaml_power_calculator.h"
#include "bignumber/exceptions.h"

namespace super_calculator {
namespace {

int LeadingZeroLimbs(const Limbs& limbs) {
    return static_cast<int>(std::ranges::find_if(limbs, [](int limb) { return limb != 0; }) - limbs.begin());
}

}  // namespace

BigNumber::BigNumber(Limbs intPart, Limbs decimalPart, bool plus)
    : _intPart(std::move(intPart)), _decimalPart(std::move(decimalPart)), _isPlus(plus) {
    // Also turns an empty integer part into {0}, so that front() is valid everywhere.
    BigCalculate::RemoveStartZero(_intPart);
}

void BigNumber::SetIntPart(Limbs limbs) {
    if (limbs.empty()) return;
    _intPart = std::move(limbs);
    BigCalculate::RemoveStartZero(_intPart);
}

int BigNumber::IntLength() const {
    // Only the first limb is written without padding: {12, 34} stands for 120034, which has 2 + 4
    // digits.
    return static_cast<int>(std::to_string(_intPart.front()).size() + OneCount * (_intPart.size() - 1));
}

bool BigNumber::IsInteger() const {
    return LeadingZeroLimbs(_decimalPart) == DecimalLimbCount();
}

bool BigNumber::IsZero() const {
    // The first limb is enough, as it is 0 only when it is the sole integer limb.
    return _intPart.front() == 0 && IsInteger();
}

void BigNumber::KeepPrecision(int n) {
    // The clamp keeps resize from lengthening the fraction, and a negative `n` drops it all.
    _decimalPart.resize(std::clamp(n, 0, DecimalLimbCount()));
}

int BigNumber::GetPrecision(bool value) const {
    // 1.00002 has the fraction {0, 2000}, so it gives 1 for `value` true and 0 for false.
    return _intPart == Limbs{value ? 1 : 0} ? LeadingZeroLimbs(_decimalPart) : 0;
}

int BigNumber::CompareTo(const BigNumber& other) const {
    return CompareNumber::Compare(*this, other);
}

BigNumber BigNumber::Division(const BigNumber& dividend, const BigNumber& divisor, int precision) {
    return BigCalculate::Division(dividend, divisor, precision);
}

BigNumber BigNumber::Factorial() const {
    if (IsNegative() || !IsInteger()) throw NumberException("只有正整数才有阶乘运算", 1);
    BigNumber result(1);
    // The loop doesn't run for 0, which gives 1. The comparison goes by value, so 3.0000 works
    // like 3 and gives 6.
    for (BigNumber counter(1); counter <= *this; ++counter) result = result * counter;
    return result;
}

BigNumber BigNumber::Power(const BigNumber& value) const {
    return Power(value, DecimalLimbCount() + 1);
}

BigNumber BigNumber::Power(const BigNumber& value, int n) const {
    return DeciamlPowerCalculator::Power(*this, value, n);
}

BigNumber& BigNumber::operator++() {
    return *this += BigNumber(1);
}

BigNumber& BigNumber::operator+=(const BigNumber& other) {
    return *this = *this + other;
}

BigNumber& BigNumber::operator-=(const BigNumber& other) {
    return *this = *this - other;
}

BigNumber operator+(const BigNumber& a, const BigNumber& b) {
    return BigCalculate::Add(a, b);
}

BigNumber operator-(const BigNumber& a, const BigNumber& b) {
    return BigCalculate::Minus(a, b);
}

BigNumber operator*(const BigNumber& a, const BigNumber& b) {
    return BigCalculate::Multiply(a, b);
}

BigNumber operator/(const BigNumber& a, const BigNumber& b) {
    return BigCalculate::Division(a, b);
}

BigNumber operator*(const BigNumber& a, float b) {
    return b * a;
}

BigNumber operator*(float a, const BigNumber& b) {
    // The float becomes a decimal first, so 1.1f times 10 is exactly 11.
    return BigNumber::FromFactor(a) * b;
}

}  // namespace super_calculator
