#include "bignumber/deciaml_power_calculator.h"

#include <algorithm>
#include <stdexcept>

#include "bignumber/big_calculate.h"
#include "bignumber/exceptions.h"

namespace super_calculator {
namespace {

int RootFractionLimbs(int digits) {
    return std::max(digits, 0) / BigNumber::OneCount + 2;
}

// The long-hand square root: each pair of limbs of the radicand, grouped from the point, gives one limb of the root.
class LongHandRoot {
public:
    explicit LongHandRoot(const BigNumber& value) : _radicand(BigCalculate::Join(value, value.DecimalLimbCount())) {
        _remainder = GetFirstDiv(value);
        _root = {FirstTry()};
        _remainder = BigCalculate::IntMinus(_remainder, BigCalculate::Multiply(_root.back(), _root.back()));
    }

    void AddLimb() {
        GetNewTwoDiv();
        const int limb = TryDiv();
        _remainder = BigCalculate::IntMinus(_remainder, CalDiv(limb));
        _root.push_back(limb);
    }

    const Limbs& Root() const { return _root; }

private:
    int NextLimb() { return _position < _radicand.size() ? _radicand[_position++] : 0; }

    Limbs GetFirstDiv(const BigNumber& value) {
        Limbs group{NextLimb()};
        if (value.IntPart().size() % 2 == 0) group.push_back(NextLimb());
        return group;
    }

    int FirstTry() const {
        return BigCalculate::LargestLimb([this](int limb) { return CompartDiv(BigCalculate::Multiply(limb, limb)); });
    }

    void GetNewTwoDiv() {
        _remainder.push_back(NextLimb());
        _remainder.push_back(NextLimb());
    }

    int TryDiv() const {
        return BigCalculate::LargestLimb([this](int limb) { return CompartDiv(CalDiv(limb)); });
    }

    // What the root's square grows by when `limb` is appended: (2 * 10000 * root + limb) * limb.
    Limbs CalDiv(int limb) const {
        Limbs factor = BigCalculate::IntAdd(_root, _root, 0);
        factor.push_back(limb);
        return BigCalculate::Multiply(factor, Limbs{limb});
    }

    bool CompartDiv(const Limbs& trial) const { return BigCalculate::CompareList(trial, _remainder) <= 0; }

    Limbs _radicand;
    size_t _position = 0;
    Limbs _root;
    Limbs _remainder;
};

// Reads the exponent, which lies below 1, as a binary fraction: its bit i stands for the square root taken i times.
BigNumber FractionalPower(const BigNumber& value, BigNumber exponent, int precision) {
    BigNumber result(1);
    BigNumber root = value;
    while (!exponent.IsZero()) {
        const BigNumber previous = root;
        root = DeciamlPowerCalculator::Sqrt(previous, precision + 2);
        exponent += exponent;
        if (exponent < 1) continue;

        exponent.SetIntPart({0});
        if (root.GetPrecision(true) >= RootFractionLimbs(precision)) break;
        result = result * root;
        // Roots of a number below 1 never reach 1. They settle at 0.99...9, or stay at 0.
        if (root == previous) break;
    }
    return result;
}

}  // namespace

BigNumber DeciamlPowerCalculator::Power(const BigNumber& value, const BigNumber& pow, int precision) {
    if (!pow.IsInteger() && value.IsNegative()) throw ExpressionException("只有正数才有小数次幂");

    BigNumber result(1);
    for (BigNumber counter(1); counter <= pow; ++counter) result = result * value;
    result = result * FractionalPower(value, BigNumber({0}, pow.DecimalPart(), true), precision);
    result.KeepPrecision(precision);
    return result;
}

BigNumber DeciamlPowerCalculator::Sqrt(const BigNumber& value, int precision) {
    if (value.IsNegative()) throw ExpressionException("只有正数才有开平方运算");

    const int integerLimbs = static_cast<int>(value.IntPart().size() + 1) / 2;
    LongHandRoot work(value);
    while (std::ssize(work.Root()) < integerLimbs + RootFractionLimbs(precision)) work.AddLimb();
    // The root of a tiny number goes on to its first limb that is not zero.
    while (!value.IsZero() && BigCalculate::CompareList(work.Root(), {0}) == 0) work.AddLimb();
    return BigCalculate::Split(work.Root(), static_cast<int>(work.Root().size()) - integerLimbs, true);
}

// A root has no natural length, so this form refuses every call on purpose: callers say how many digits they want.
BigNumber DeciamlPowerCalculator::Sqrt(const BigNumber&) {
    throw std::logic_error("a square root needs a precision: call Sqrt(value, precision)");
}

BigNumber DeciamlPowerCalculator::Root(const BigNumber& value, int n, int precison) {
    BigNumber root = value;
    for (int i = 0; i < n; ++i) root = Sqrt(root, precison + 1);
    return root;
}

}  // namespace super_calculator
