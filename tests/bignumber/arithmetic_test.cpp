/*
 * Checks BigNumber against GMP, whose exact integers and fractions serve as the reference.
 * Operands produces decimal texts; each is read once by BigNumber and once by Rational, both sides
 * calculate, and ExpectNumber compares the value, the width of the fraction and the absence of
 * leading zero limbs. Fixed cases follow for carries, float factors, wide integers, zeros and
 * errors.
 */
#include <gmpxx.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

#include "bignumber/big_calculate.h"
#include "bignumber/deciaml_power_calculator.h"

namespace super_calculator {
namespace {

mpz_class TenToThe(size_t exponent) {
    mpz_class power;
    mpz_ui_pow_ui(power.get_mpz_t(), 10, exponent);
    return power;
}

// Drops the point and divides by the matching power of ten: "-12.5" becomes -125 / 10. Base 10 is
// given explicitly because GMP's default would read the leading zero of "05" as octal.
mpq_class Rational(std::string text) {
    const size_t point = text.find('.');
    const size_t decimals = point == std::string::npos ? 0 : text.size() - point - 1;
    std::erase(text, '.');
    return mpq_class(mpz_class(text, 10)) / TenToThe(decimals);
}

// Integer division in GMP cuts toward zero, for negative values too: -2/3 to one limb is -20000 /
// 3 = -6666, hence -0.6666.
mpq_class Truncated(const mpq_class& value, int limbs) {
    const mpz_class scale = TenToThe(limbs * BigNumber::OneCount);
    return mpq_class(mpz_class(value.get_num() * scale / value.get_den())) / scale;
}

// Decimal texts of up to 200 digits. Many are rich in nines or zeros, where carries and borrows run far.
class Operands {
public:
    std::string Next() {
        // The inner Below picks the range first, so about half of the whole parts have at most 9
        // digits and the others up to 150.
        std::string text = (Below(2) ? "-" : "") + Digits(1 + Below(Below(2) ? 150 : 9));
        if (Below(3) != 0) text += "." + Digits(1 + Below(Below(2) ? 50 : 9));
        return text;
    }

private:
    size_t Below(size_t limit) { return _random() % limit; }

    std::string Digits(size_t count) {
        static constexpr std::string_view MIXES[] = {"0123456789", "99999999999999990", "00000000000000001"};
        const std::string_view mix = MIXES[Below(std::size(MIXES))];
        std::string digits(count, '0');
        for (char& digit : digits) digit = mix[Below(mix.size())];
        return digits;
    }

    // A fixed seed gives the same operands on each run, so a failure can be repeated.
    std::mt19937 _random{20240607};
};

void ExpectNumber(const BigNumber& number, const mpq_class& value, int fractionLimbs) {
    EXPECT_EQ(Rational(number.ToString()), value);
    EXPECT_EQ(number.DecimalLimbCount(), fractionLimbs);
    EXPECT_TRUE(number.IntPart().size() == 1 || number.IntPart().front() != 0);
}

TEST(BigNumberArithmetic, AgreesWithGmp) {
    Operands operands;
    for (int round = 0; round < 2000 && !HasFailure(); ++round) {
        const std::string first = operands.Next();
        // Random texts would seldom be equal, so one round in 50 repeats the operand to reach the
        // cancelling and equal cases.
        const std::string second = round % 50 == 0 ? first : operands.Next();
        SCOPED_TRACE(first + " and " + second);
        const BigNumber a(first), b(second);
        const mpq_class x = Rational(first), y = Rational(second);
        const int longer = std::max(a.DecimalLimbCount(), b.DecimalLimbCount());

        // Magnitudes that cancel give the plain zero, which has no fraction.
        ExpectNumber(a + b, x + y, x == -y && a.IsPlus() != b.IsPlus() ? 0 : longer);
        // The sign test matters for zeros. Nonzero numbers that are equal have equal signs, but
        // two zeros may differ in sign; their magnitudes are then added, and the longer fraction
        // stays.
        ExpectNumber(a - b, x - y, x == y && a.IsPlus() == b.IsPlus() ? 0 : longer);
        ExpectNumber(a * b, x * y, a.DecimalLimbCount() + b.DecimalLimbCount());
        EXPECT_EQ(a.CompareTo(b), (x > y) - (x < y));
        if (y == 0) continue;
        ExpectNumber(a / b, Truncated(x / y, longer), longer);
        ExpectNumber(BigNumber::Division(a, b, round % 5), Truncated(x / y, round % 5), round % 5);
    }
}

TEST(BigNumberArithmetic, SquareRootsAgreeWithGmp) {
    Operands operands;
    for (int round = 0; round < 300 && !HasFailure(); ++round) {
        const BigNumber value = BigNumber(operands.Next()).AbsoluteNumber();
        SCOPED_TRACE(value.ToString());
        const BigNumber root = DeciamlPowerCalculator::Sqrt(value, round % 30);
        const mpz_class scale = TenToThe(root.DecimalLength());
        // Scaling by the square of the power of ten turns the cut-off root into an integer root.
        // For 2 with four decimals, 2 * 10^8 has the integer root 14142, which gives 1.4142.
        const mpz_class scaledSquare(Rational(value.ToString()) * scale * scale);

        EXPECT_GE(root.DecimalLimbCount(), round % 30 / 4 + 2);
        EXPECT_EQ(Rational(root.ToString()), mpq_class(mpz_class(sqrt(scaledSquare))) / scale);
        // A tiny value must not have its root cut down to zero, which is why the width above is a
        // minimum and not an exact figure.
        EXPECT_EQ(root.IsZero(), value.IsZero());
    }
}

TEST(BigNumberArithmetic, CarriesRunPastTheShorterOperand) {
    EXPECT_EQ((BigNumber(199999999) + BigNumber(1)).IntPart(), (Limbs{2, 0, 0}));
    EXPECT_EQ((BigNumber("99999999.9999") + BigNumber("0.0001")).ToString(), "100000000.0000");
    EXPECT_EQ((BigNumber(100000000) - BigNumber("0.0001")).ToString(), "99999999.9999");
    BigNumber counter(99999999);
    EXPECT_EQ((++counter).ToString(), "100000000");
}

TEST(BigNumberArithmetic, FloatFactorsEnterWithSevenDigitsAndTenDecimals) {
    // The factor is rounded to seven significant digits, then to ten decimals: 1.2345675e-5
    // becomes 0.0000123457, and times 100 gives 0.00123457. Ten decimals fill three limbs of four
    // digits, hence the twelve printed. NaN and infinity count as a plain zero without a fraction.
    const std::pair<float, const char*> cases[] = {
        {1.5f, "150.000000000000"},
        {1.1f, "110.000000000000"},
        {-0.3f, "-30.000000000000"},
        {0.0f, "0.000000000000"},
        {1.23456789f, "123.456800000000"},
        {1234566.5f, "123456700.000000000000"},
        {9.9999999f, "1000.000000000000"},
        {1e20f, "10000000000000000000000.000000000000"},
        {1.2345675e-5f, "0.001234570000"},
        {5e-11f, "0.000000010000"},
        {-4e-11f, "0.000000000000"},
        {NAN, "0"},
        {INFINITY, "0"},
    };
    for (const auto& [factor, product] : cases) {
        EXPECT_EQ((BigNumber(100) * factor).ToString(), product) << factor;
        EXPECT_EQ((factor * BigNumber(100)).ToString(), product) << factor;
    }
}

TEST(BigNumberArithmetic, IntegersOfAnyWidthStayExact) {
    EXPECT_EQ((BigNumber(3) * 123456789).ToString(), "370370367");
    EXPECT_EQ((size_t{123456789} * BigNumber(3)).ToString(), "370370367");
    // The smallest int64_t has no positive counterpart in its type, so its magnitude cannot be had
    // by negating it there. 16777217 below is 2^24 + 1, the first whole number a float cannot
    // hold.
    EXPECT_EQ((BigNumber(1) * std::numeric_limits<int64_t>::min()).ToString(), "-9223372036854775808");
    EXPECT_EQ((16777217 + BigNumber(0)).ToString(), "16777217");
    EXPECT_TRUE(BigNumber(16777217) > 16777216);
    EXPECT_TRUE(-4 >= BigNumber("-4.0001"));
}

TEST(BigNumberArithmetic, EveryZeroIsEqual) {
    for (const BigNumber& zero : {BigNumber("-0"), -BigNumber::Zero, BigNumber(-5) * 0, BigNumber("0.0000")}) {
        EXPECT_TRUE(zero == BigNumber::Zero);
        EXPECT_FALSE(zero < 0);
    }
}

TEST(BigNumberArithmetic, ImpossibleOperationsThrow) {
    EXPECT_THROW(BigNumber(1) / BigNumber("0.0000"), std::domain_error);
    EXPECT_THROW(BigCalculate::IntMinus({5}, {1, 0}), std::domain_error);
    EXPECT_THROW(BigCalculate::IntMinus({5}, {5}, 1), std::domain_error);
}

}  // namespace
}  // namespace super_calculator
