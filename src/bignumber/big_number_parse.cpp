#include <charconv>
#include <cmath>

#include "bignumber/big_number.h"
#include "bignumber/exceptions.h"
#include "bignumber/identify_number.h"

namespace super_calculator {
namespace {

constexpr int SIGNIFICANT_DIGITS = 7;
constexpr int FACTOR_DECIMALS = 10;

BigNumber Parse(std::string_view text) {
    Limbs intPart;
    Limbs decimalPart;
    const bool plus = IdentifyNumber::GetBigNumber(text, intPart, decimalPart);
    return {std::move(intPart), std::move(decimalPart), plus};
}

std::string FloatText(float value, std::chars_format format, int precision) {
    // The library rounds an exact half to the even digit. The least step outward makes it round away from zero.
    const double nudged = std::nextafter(static_cast<double>(value), 2.0 * value);
    char text[32];
    return {text, std::to_chars(text, std::end(text), nudged, format, precision).ptr};
}

// The digits of `mantissa` times ten to the `shift`, rounded to a whole number.
std::string ShiftDigits(int mantissa, int shift) {
    if (shift >= 0) return std::to_string(mantissa) + std::string(shift, '0');
    while (++shift < 0) mantissa /= 10;
    return std::to_string((mantissa + 5) / 10);
}

}  // namespace

BigNumber::BigNumber(std::string_view text) {
    try {
        *this = Parse(text);
    } catch (const NumberException&) {
        // A bad cell of a table or a damaged saved amount counts as 0 and must not stop the game.
    }
}

BigNumber::BigNumber(float num) : BigNumber(Parse(FloatText(num, std::chars_format::general, SIGNIFICANT_DIGITS))) {}

BigNumber BigNumber::FromFactor(float factor) {
    if (!std::isfinite(factor)) return Zero;

    // "d.dddddde+xx"
    std::string scientific = FloatText(std::abs(factor), std::chars_format::scientific, SIGNIFICANT_DIGITS - 1);
    scientific.erase(1, 1);
    const int mantissa = std::stoi(scientific.substr(0, SIGNIFICANT_DIGITS));
    const int exponent = std::stoi(scientific.substr(SIGNIFICANT_DIGITS + 1)) - (SIGNIFICANT_DIGITS - 1);

    std::string text = std::string(FACTOR_DECIMALS, '0') + ShiftDigits(mantissa, exponent + FACTOR_DECIMALS);
    text.insert(text.size() - FACTOR_DECIMALS, ".");
    BigNumber number = Parse(text);
    number.SetIsPlus(factor >= 0 || number.IsZero());
    return number;
}

}  // namespace super_calculator
