#pragma once

#include <array>
#include <compare>
#include <concepts>
#include <string>
#include <string_view>
#include <vector>

namespace super_calculator {

// Groups of four decimal digits, the most significant first.
using Limbs = std::vector<int>;

// A signed decimal number of any size; every amount of gold is one. Sums, differences and products are exact. A
// quotient is cut off, never rounded. The number of fraction limbs is part of a number's form and shows in ToString,
// but never affects a comparison.
class BigNumber {
public:
    static constexpr int OneCount = 4;  // decimal digits in a limb
    static constexpr int Max = 10000;   // the base
    static const BigNumber Zero;

    BigNumber() = default;
    BigNumber(Limbs intPart, Limbs decimalPart, bool plus);
    // Text that is not a decimal number gives 0.
    explicit BigNumber(std::string_view text);
    template <std::integral Integer>
    explicit BigNumber(Integer num) : BigNumber(std::to_string(num)) {}
    // Keeps seven significant digits. Throws NumberException unless the size is 0, or from 0.0001 to below 10^7.
    explicit BigNumber(float num);

    // What a float counts as in a product: its first seven significant digits, to ten decimals. So 1.1f is exactly
    // 1.1, not the nearest binary fraction. A float that is not finite counts as 0.
    static BigNumber FromFactor(float factor);

    const Limbs& IntPart() const { return _intPart; }
    const Limbs& DecimalPart() const { return _decimalPart; }
    bool IsPlus() const { return _isPlus; }
    // An empty list is ignored.
    void SetIntPart(Limbs limbs);
    void SetDecimalPart(Limbs limbs) { _decimalPart = std::move(limbs); }
    void SetIsPlus(bool plus) { _isPlus = plus; }

    // Digits before and after the point.
    int IntLength() const;
    int DecimalLength() const { return OneCount * DecimalLimbCount(); }
    int DecimalLimbCount() const { return static_cast<int>(_decimalPart.size()); }
    bool IsInteger() const;
    bool IsZero() const;
    // Unlike !IsPlus(), false for the zero that "-0" or a negation gives.
    bool IsNegative() const { return !_isPlus && !IsZero(); }

    BigNumber AbsoluteNumber() const { return {_intPart, _decimalPart, true}; }
    BigNumber ReverseNumber() const { return {_intPart, _decimalPart, !_isPlus}; }
    BigNumber Clone() const { return *this; }
    // Cuts the fraction to at most `n` limbs.
    void KeepPrecision(int n);
    // How close the number is to 1 (`value` true) or to 0: the zero limbs that open its fraction, or 0 when the
    // integer part is another one.
    int GetPrecision(bool value) const;
    // 1, 0 or -1.
    int CompareTo(const BigNumber& other) const;

    // The quotient with exactly `precision` fraction limbs. Throws std::domain_error for a zero divisor.
    static BigNumber Division(const BigNumber& dividend, const BigNumber& divisor, int precision);
    // Throws NumberException for a negative or fractional number.
    BigNumber Factorial() const;
    // Keeps at most `n` fraction limbs; without `n`, one more than this number has.
    BigNumber Power(const BigNumber& value) const;
    BigNumber Power(const BigNumber& value, int n) const;

    // With every fraction limb: "-12.3400".
    std::string ToString() const;
    // Cut toward zero: "-12".
    std::string ToStringWithoutDecimal() const;
    // What the player reads: "12.34k", "1.23万", "1.00 aa". Digits are cut, never rounded.
    std::string ShowString(int decimalLength) const;
    // Thousands up to "T"; for numbers of at most four integer limbs.
    std::string ShowStringEn(int decimalLength) const;
    // The unit of the first integer limb: "", "万", "亿", "兆", then " aa", " bb" and so on.
    std::string Per() const;
    std::string FormatUnit(std::string_view format) const;
    char FormatAlphabet(char ch) const;

    // Whether ShowString counts in ten thousands. The game hands in the system language when it starts.
    static bool IsChinese() { return _isChinese; }
    static void SetIsChinese(bool chinese) { _isChinese = chinese; }

    BigNumber operator-() const { return ReverseNumber(); }
    BigNumber& operator++();
    BigNumber& operator+=(const BigNumber& other);
    BigNumber& operator-=(const BigNumber& other);

    bool operator==(const BigNumber& other) const { return CompareTo(other) == 0; }
    std::weak_ordering operator<=>(const BigNumber& other) const { return CompareTo(other) <=> 0; }
    bool operator==(std::integral auto other) const { return *this == BigNumber(other); }
    std::weak_ordering operator<=>(std::integral auto other) const { return *this <=> BigNumber(other); }

private:
    // Indexed by the power of a thousand, and by the number of integer limbs.
    static constexpr std::array<std::string_view, 5> UNIT_EN = {"", "k", "M", "B", "T"};
    static constexpr std::array<std::string_view, 5> UNIT_CN = {"", "", "万", "亿", "兆"};

    inline static bool _isChinese = false;

    Limbs _intPart{0};  // never empty, and no leading zero limb unless it is the only one
    Limbs _decimalPart;
    bool _isPlus = true;
};

inline const BigNumber BigNumber::Zero;

BigNumber operator+(const BigNumber& a, const BigNumber& b);
BigNumber operator-(const BigNumber& a, const BigNumber& b);
// The product has as many fraction limbs as both factors together.
BigNumber operator*(const BigNumber& a, const BigNumber& b);
// The quotient has as many fraction limbs as the longer of the two fractions: 7 / 2 is 3.
BigNumber operator/(const BigNumber& a, const BigNumber& b);

BigNumber operator*(const BigNumber& a, float b);
BigNumber operator*(float a, const BigNumber& b);

// Templates, so that an integer of any width is an exact match and never passes through a float.
BigNumber operator+(std::integral auto a, const BigNumber& b) {
    return BigNumber(a) + b;
}

BigNumber operator*(const BigNumber& a, std::integral auto b) {
    return a * BigNumber(b);
}

BigNumber operator*(std::integral auto a, const BigNumber& b) {
    return BigNumber(a) * b;
}

}  // namespace super_calculator
