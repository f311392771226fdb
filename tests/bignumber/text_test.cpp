/*
 * Tests how BigNumber reads text and floats and how it writes itself, in full and shortened with a
 * unit. Reading bad text gives zero without an error, while IdentifyNumber::ValidateNumber reports
 * the reason and the position. The unit depends on a language switch that all numbers share, so
 * the tests set it before they call ShowString.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "bignumber/big_number.h"
#include "bignumber/exceptions.h"
#include "bignumber/identify_number.h"

namespace super_calculator {
namespace {

class BigNumberText : public testing::Test {
protected:
    // The switch is static and would otherwise carry over into later tests of the same process.
    void TearDown() override { BigNumber::SetIsChinese(false); }
};

TEST_F(BigNumberText, ParsesAndPrints) {
    // Fractions are stored in limbs of four digits, so .5 prints as .5000 and 0.00001 needs eight
    // decimals. Dropping the fraction of -0.5 drops the sign as well.
    const struct {
        const char* text;
        const char* full;
        const char* whole;
    } cases[] = {
        {"123456789", "123456789", "123456789"},
        {"-0012.5", "-12.5000", "-12"},
        {"0.00001", "0.00001000", "0"},
        {"+7", "7", "7"},
        {"000000010000", "10000", "10000"},
        {"-0", "0", "0"},
        {"-0.5", "-0.5000", "0"},
    };
    for (const auto& [text, full, whole] : cases) {
        EXPECT_EQ(BigNumber(text).ToString(), full);
        EXPECT_EQ(BigNumber(text).ToStringWithoutDecimal(), whole);
    }
}

TEST_F(BigNumberText, BadTextIsZeroAndValidationSaysWhy) {
    // The index is the position of the offending character, counted from 0: the second point in
    // "1.2.3" is at 3. For "-.5" it is that of the sign, not of the point.
    const struct {
        const char* text;
        const char* message;
        int index;
    } cases[] = {
        {"12a", "含有非法字符", 2},
        {" 1", "含有非法字符", 0},
        {"", "至少要含有一个数字", 0},
        {"-", "至少要含有一个数字", 0},
        {"5-3", "正负号只能在开头", 1},
        {"+-5", "正负号只能在开头", 1},
        {"1.2.3", "不能有一个以上的小数点", 3},
        {".5", "小数点不能在开头或最后一位", 0},
        {"5.", "小数点不能在开头或最后一位", 1},
        {"-.5", "正负号后不能直接有小数点", 0},
    };
    for (const auto& [text, message, index] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(BigNumber(text).ToString(), "0");
        try {
            IdentifyNumber::ValidateNumber(text);
            ADD_FAILURE() << "accepted";
        } catch (const NumberException& error) {
            EXPECT_STREQ(error.what(), message);
            EXPECT_EQ(error.Index(), index);
        }
    }
}

TEST_F(BigNumberText, AFloatConvertsOnlyWhileItNeedsNoExponent) {
    // The accepted sizes run from 0.0001 to below 1e7, besides zero. Multiplying by a float is
    // more lenient and takes 1e20f or NaN.
    EXPECT_EQ(BigNumber(0.0f).ToString(), "0");
    EXPECT_EQ(BigNumber(-1.1f).ToString(), "-1.1000");
    EXPECT_EQ(BigNumber(0.0001f).ToString(), "0.0001");
    EXPECT_EQ(BigNumber(9999999.0f).ToString(), "9999999");
    for (const float value : {1e7f, 0.00009f, NAN, INFINITY}) EXPECT_THROW(BigNumber{value}, NumberException) << value;
}

TEST_F(BigNumberText, ShowsUnitsInBothLanguages) {
    // English units step by thousands, Chinese ones by ten thousands, so 12345 is 12.34k or 1.23万.
    // Decimals are cut and not rounded: 1999 gives 1.99k. From 10^16 on both languages use the
    // same letters.
    const struct {
        const char* value;
        const char* english;
        const char* chinese;
    } cases[] = {
        {"999", "999", "999"},
        {"1999", "1.99k", "1999"},
        {"12345", "12.34k", "1.23万"},
        {"123456", "123.45k", "12.34万"},
        {"1000000", "1.00M", "100.00万"},
        {"100050000", "100.05M", "1.00亿"},
        {"123456789012", "123.45B", "1234.56亿"},
        {"1000000000000", "1.00T", "1.00兆"},
        {"123456789012345", "123.45T", "123.45兆"},
        {"9999999999999999", "9999.99T", "9999.99兆"},
        {"10000000000000000", "1.00 aa", "1.00 aa"},
        {"-1500", "-1.50k", "-1500"},
        {"0.75", "0", "0"},
        {"-0.75", "0", "0"},
    };
    for (const auto& [value, english, chinese] : cases) {
        const BigNumber number(value);
        BigNumber::SetIsChinese(false);
        EXPECT_EQ(number.ShowString(2), english);
        BigNumber::SetIsChinese(true);
        EXPECT_EQ(number.ShowString(2), chinese);
    }
}

TEST_F(BigNumberText, ThePointStaysPutWhenDecimalsRunOut) {
    EXPECT_EQ(BigNumber(100050000).ShowStringEn(3), "100.05M");
    // In thousands 1999 has three decimals; the six asked for are not filled up with zeros.
    EXPECT_EQ(BigNumber(1999).ShowStringEn(6), "1.999k");
}

TEST_F(BigNumberText, LetterUnitsRunThroughThePatterns) {
    // Letters start at five limbs and each pattern lasts for 26. For 31 limbs, 31 - 5 = 26 gives
    // the second pattern and its first letter, AA; for 630, 625 = 24 * 26 + 1 gives the 25th
    // pattern and its second letter, b.
    const std::pair<size_t, const char*> cases[] = {
        {6, " bb"}, {30, " zz"}, {31, " AA"}, {57, " aaa"}, {109, " $aa"}, {628, " %%Z"}, {630, " ??b"},
    };
    for (const auto& [limbs, unit] : cases) EXPECT_EQ(BigNumber(Limbs(limbs, 1), {}, true).Per(), unit);
}

}  // namespace
}  // namespace super_calculator
