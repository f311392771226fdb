/*
 * Turns a number's limbs into text, either in full or shortened to a few leading digits and a
 * unit. The full forms pad each limb after the first to four digits. ShowString picks the short
 * form: up to four limbs outside Chinese go to ShowStringEn, while the rest show their first limb
 * with the unit from Per. Digits are cut off, not rounded, and Signed adds the minus last.
 */
#include <algorithm>
#include <span>

#include "bignumber/big_number.h"
#include "bignumber/define_big_number_unit.h"

namespace super_calculator {
namespace {

// Longer numbers take letter units in both languages.
constexpr size_t NAMED_UNIT_LIMBS = 4;
constexpr size_t ALPHABET_SIZE = 26;
constexpr std::string_view UNIT_PAST_THE_TABLE = "??a";

std::string PaddedDigits(std::span<const int> limbs) {
    std::string digits;
    // Adding Max puts a 1 before the padded limb and substr drops it: 7 becomes 10007, then 0007.
    // Without the zeros, limbs 1 and 7 would read 17.
    for (const int limb : limbs) digits += std::to_string(BigNumber::Max + limb).substr(1);
    return digits;
}

// The digits of the first `count` limbs of an integer.
std::string LeadingDigits(const Limbs& limbs, size_t count) {
    return std::to_string(limbs.front()) + PaddedDigits(std::span(limbs).subspan(1, std::min(count, limbs.size()) - 1));
}

std::string Signed(std::string text, bool plus) {
    // A value cut down to a bare 0, such as -0.5 without its decimals, shows no minus.
    return plus || text == "0" ? text : "-" + text;
}

// The place of a long number's unit among all letter units.
size_t LetterUnitIndex(const Limbs& limbs) {
    // The max keeps the unsigned subtraction from wrapping: five limbs or fewer give 0, and 31
    // give 26.
    return std::max(limbs.size(), NAMED_UNIT_LIMBS + 1) - (NAMED_UNIT_LIMBS + 1);
}

}  // namespace

std::string BigNumber::ToString() const {
    std::string text = LeadingDigits(_intPart, _intPart.size());
    if (!_decimalPart.empty()) text += "." + PaddedDigits(_decimalPart);
    return Signed(std::move(text), _isPlus);
}

std::string BigNumber::ToStringWithoutDecimal() const {
    return Signed(LeadingDigits(_intPart, _intPart.size()), _isPlus);
}

std::string BigNumber::ShowString(int decimalLength) const {
    if (_intPart.size() <= NAMED_UNIT_LIMBS && !IsChinese()) return ShowStringEn(decimalLength);

    std::string text = std::to_string(_intPart.front());
    // Limbs 12 and 345 with two decimals give 12.03. A negative length would turn into a huge
    // size_t and show the whole limb.
    if (_intPart.size() > 1) text += "." + PaddedDigits({&_intPart[1], 1}).substr(0, std::max(decimalLength, 0));
    return Signed(text + Per(), _isPlus);
}

std::string BigNumber::ShowStringEn(int decimalLength) const {
    constexpr int GROUP_DIGITS = 3;
    // From this many digits on, a number that shows no decimals shows no point either.
    constexpr int BARE_LENGTH = 15;

    const int length = IntLength();
    const int unit = std::min<int>((length - 1) / GROUP_DIGITS, UNIT_EN.size() - 1);
    const std::string digits = LeadingDigits(_intPart, 2);
    // 12345 has five digits and unit 1, so 5 - 3 = 2 digits stand before the point; two decimals
    // make 12.34.
    const size_t wholeDigits = std::min<size_t>(length - unit * GROUP_DIGITS, digits.size());

    std::string text = digits.substr(0, wholeDigits);
    if (unit > 0 && (decimalLength > 0 || length < BARE_LENGTH)) {
        text += "." + digits.substr(wholeDigits, std::max(decimalLength, 0));
    }
    return Signed(text.append(UNIT_EN[unit]), _isPlus);
}

std::string BigNumber::Per() const {
    if (_intPart.size() <= NAMED_UNIT_LIMBS) return std::string(UNIT_CN[_intPart.size()]);
    // At 32 limbs the index is 27, so pattern 1 (AA) and letter 1 give BB.
    const size_t pattern = LetterUnitIndex(_intPart) / ALPHABET_SIZE;
    return FormatUnit(pattern < DefineBigNumberUnit::Units.size() ? DefineBigNumberUnit::Units[pattern]
                                                                  : UNIT_PAST_THE_TABLE);
}

std::string BigNumber::FormatUnit(std::string_view format) const {
    const char placeholder = format.find('a') != std::string_view::npos ? 'a' : 'A';
    std::string unit = " " + std::string(format);
    std::ranges::replace(unit, placeholder, FormatAlphabet(placeholder));
    return unit;
}

char BigNumber::FormatAlphabet(char ch) const {
    return static_cast<char>(ch + LetterUnitIndex(_intPart) % ALPHABET_SIZE);
}

}  // namespace super_calculator
