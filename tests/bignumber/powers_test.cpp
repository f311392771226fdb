/*
 * Tests factorials, powers, roots and the sine, cosine and exponential series. Results with a
 * known decimal form are compared digit by digit as text; the rest go through Approximately and
 * are held against the standard maths library within a tolerance. The last test fixes which
 * exception each bad argument raises.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "bignumber/deciaml_power_calculator.h"
#include "bignumber/exceptions.h"
#include "bignumber/taylor_function.h"

namespace super_calculator {
namespace {

// A double keeps about 16 significant digits, so this suits comparisons with a tolerance and not
// tests of exactness.
double Approximately(const BigNumber& number) {
    return std::stod(number.ToString());
}

TEST(BigNumberPowers, FactorialsAndWholePowersAreExact) {
    EXPECT_EQ(BigNumber(0).Factorial().ToString(), "1");
    EXPECT_EQ(BigNumber("25.0000").Factorial().ToString(), "15511210043330985984000000");
    EXPECT_EQ(BigNumber(2).Power(BigNumber(100)).ToString(), "1267650600228229401496703205376");
    EXPECT_EQ(BigNumber("-1.5").Power(BigNumber(3)).ToString(), "-3.37500000");
    EXPECT_EQ(BigNumber(7).Power(BigNumber(0)).ToString(), "1");
    EXPECT_EQ(BigNumber(7).Power(BigNumber(-3)).ToString(), "1");
}

TEST(BigNumberPowers, RootsAreCutOff) {
    const std::pair<const char*, const char*> cases[] = {
        {"2", "1.4142135623730950"}, {"123456", "351.3630600959639866"},    {"0.0004", "0.0200000000000000"},
        {"0", "0.0000000000000000"}, {"99980001", "9999.0000000000000000"},
    };
    for (const auto& [value, root] : cases)
        EXPECT_EQ(DeciamlPowerCalculator::Sqrt(BigNumber(value), 8).ToString(), root);
    // The 3 is the number of square roots taken in a row, not the degree: 256, 16, 4, 2. A cube
    // root would be about 6.35.
    EXPECT_EQ(DeciamlPowerCalculator::Root(BigNumber(256), 3, 2).ToString(), "2.00000000");
}

// A tenth has no end as a binary fraction, so each of these stops only because its roots settle.
TEST(BigNumberPowers, FractionalPowersEndForEveryBase) {
    EXPECT_EQ(BigNumber(4).Power(BigNumber("0.5"), 2).ToString(), "2.00000000");
    // The bases lie on both sides of 1, where repeated square roots approach 1 from below or
    // above, and include 1 and 0, which a root leaves as they are. The exponent 2.3 adds a whole
    // part to the fraction.
    for (const char* base : {"0", "0.00000000000000000001", "0.5", "1", "2", "1000"}) {
        for (const char* exponent : {"0.1", "2.3"}) {
            const double expected = std::pow(std::stod(base), std::stod(exponent));
            // The tolerance is absolute for small results and relative for large ones: 1000 ^ 2.3
            // is about 7.9 million, which allows about 0.008.
            EXPECT_NEAR(Approximately(BigNumber(base).Power(BigNumber(exponent), 8)), expected, 1e-9 * (1 + expected))
                << base << " ^ " << exponent;
        }
    }
}

TEST(BigNumberPowers, SeriesMatchTheMathsLibrary) {
    for (const char* text : {"0", "1", "-0.500000000000", "12.250000000000"}) {
        const BigNumber value(text);
        const double x = std::stod(text);
        EXPECT_NEAR(Approximately(TaylorFunction::Sine(value, 3)), std::sin(x), 1e-11) << text;
        EXPECT_NEAR(Approximately(TaylorFunction::Cosine(value, 3)), std::cos(x), 1e-11) << text;
        EXPECT_NEAR(Approximately(TaylorFunction::Exp(value, 3)), std::exp(x), 1e-9) << text;
    }
    // The second argument counts limbs of four digits, so 5 gives twenty decimals. The 3 used
    // above gives twelve, which the tolerances allow for.
    EXPECT_EQ(TaylorFunction::Exp(BigNumber(1), 5).ToString(), "2.71828182845904523536");
}

TEST(BigNumberPowers, ArgumentsOutsideTheDomainThrow) {
    EXPECT_THROW(BigNumber(-1).Factorial(), NumberException);
    EXPECT_THROW(BigNumber("2.5").Factorial(), NumberException);
    EXPECT_THROW(BigNumber(-4).Power(BigNumber("0.5")), ExpressionException);
    EXPECT_THROW(DeciamlPowerCalculator::Sqrt(BigNumber(-4), 2), ExpressionException);
    // Without a precision the call is refused, even for 4, whose root is a whole number.
    EXPECT_THROW(DeciamlPowerCalculator::Sqrt(BigNumber(4)), std::logic_error);
}

}  // namespace
}  // namespace super_calculator
