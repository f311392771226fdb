/*
 * Turns decimal text into limbs of four digits, grouped outward from the point. GetBigNumber
 * validates the whole text before it touches the lists, so rejected text leaves them as they were,
 * and the later steps can count on a digit before the point.
 */
#include "bignumber/identify_number.h"

#include <algorithm>

#include "bignumber/big_calculate.h"
#include "bignumber/exceptions.h"

namespace super_calculator {
namespace {

constexpr size_t NOWHERE = std::string_view::npos;
constexpr size_t LIMB_DIGITS = BigNumber::OneCount;

[[noreturn]] void Reject(const char* message, size_t index) {
    throw NumberException(message, static_cast<int>(index));
}

// The first limb takes `firstWidth` digits; the last is filled up with zeros on the right.
void AppendLimbs(std::string_view digits, size_t firstWidth, Limbs& limbs) {
    for (size_t start = 0, width = firstWidth; start < digits.size(); start += width, width = LIMB_DIGITS) {
        int limb = 0;
        // Positions past the end count as 0, so the fraction of 0.5 becomes limb 5000, not 5.
        for (size_t i = start; i < start + width; ++i) limb = limb * 10 + (i < digits.size() ? digits[i] - '0' : 0);
        limbs.push_back(limb);
    }
}

}  // namespace

void IdentifyNumber::ValidateNumber(std::string_view text) {
    const size_t stranger = text.find_first_not_of("0123456789.+-");
    if (stranger != NOWHERE) Reject("含有非法字符", stranger);
    if (text.find_first_of("0123456789") == NOWHERE) Reject("至少要含有一个数字", 0);

    const size_t sign = text.find_last_of("+-");
    // Searching from the end also catches a second sign: +-5 is rejected at index 1.
    if (sign != NOWHERE && sign != 0) Reject("正负号只能在开头", sign);

    const size_t point = text.find('.');
    if (point == NOWHERE) return;
    const size_t secondPoint = text.find('.', point + 1);
    if (secondPoint != NOWHERE) Reject("不能有一个以上的小数点", secondPoint);
    if (point == 0 || point == text.size() - 1) Reject("小数点不能在开头或最后一位", point);
    // The point is past 0 by now; otherwise point - 1 would wrap to NOWHERE and match a missing
    // sign.
    if (sign == point - 1) Reject("正负号后不能直接有小数点", sign);
}

bool IdentifyNumber::GetBigNumber(std::string_view text, Limbs& intPart, Limbs& decimalPart) {
    ValidateNumber(text);
    const bool negative = text.front() == '-';
    if (negative || text.front() == '+') text.remove_prefix(1);

    const size_t point = std::min(text.find('.'), text.size());
    // Five digits give a first width of (5 - 1) % 4 + 1 = 1, so 12345 becomes 1 and 2345; eight
    // digits give 4.
    AppendLimbs(text.substr(0, point), (point - 1) % LIMB_DIGITS + 1, intPart);
    if (point < text.size()) AppendLimbs(text.substr(point + 1), LIMB_DIGITS, decimalPart);
    BigCalculate::RemoveStartZero(intPart);
    return !negative;
}

}  // namespace super_calculator
