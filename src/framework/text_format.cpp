/*
 * Fills numbered placeholders such as {0:N2} in a text and lays out numbers by their style.
 * FormatTextWith finds the braces, and the argument chosen by the index formats itself: a number
 * becomes a row of decimal digits, which a Picture rounds and draws. A placeholder that cannot be
 * filled stays in the text as it was written.
 */
#include "framework/text_format.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/base/strings.h"

namespace framework {

using namespace engine;

namespace {

// A float is good for about 7 significant digits and a double for about 15. What lies beyond is
// noise of the binary form, and is cut before the style rounds.
constexpr int SINGLE_DIGITS = 7;
constexpr int DOUBLE_DIGITS = 15;
constexpr int DEFAULT_DECIMALS = 2;
constexpr int MAX_PRECISION = 99;
// Below 0.0001 the plain form gives way to an exponent.
constexpr int MIN_PLAIN_EXPONENT = -4;

// A number as decimal digits. Rounding these, and not the binary value, makes 2.675f come out as 2.68, which is what
// the person who wrote it into a table expects.
struct Decimal {
    bool negative = false;
    // The digits 1234 mean 12.34 with the point at 2, 0.01234 at -1 and 123400 at 6.
    std::string digits;
    // How many digits stand before the point. It may lie outside them on either side.
    int point = 0;

    static Decimal FromInteger(std::string_view text) {
        const bool negative = text.starts_with('-');
        text.remove_prefix(negative ? 1 : 0);
        return {negative, std::string(text), static_cast<int>(text.size())};
    }

    // Needs a finite value, since only those print with an exponent. 2.675f, stored as slightly
    // less, prints as 2.675000e+00 and gives the digits 2675000 with the point at 1.
    static Decimal FromReal(double value, int significant) {
        const std::string text = fmt::format("{:.{}e}", std::abs(value), significant - 1);
        const size_t mark = text.find('e');
        const int exponent = std::stoi(text.substr(mark + 1));
        return {value < 0, text[0] + text.substr(2, mark - 2), exponent + 1};
    }

    char DigitAt(int place) const { return place >= 0 && place < std::ssize(digits) ? digits[place] : '0'; }
    // After rounding, -0.004 at two decimals has no digit but zeros, and so is drawn as 0.00
    // without a sign.
    std::string Sign() const { return negative && digits.find_first_not_of('0') != std::string::npos ? "-" : ""; }

    // Rounds halves away from zero, as the sign is kept apart. 9.996 at two decimals keeps 999,
    // which carries over to 1000 with the point at 2: 10.00.
    void Round(int decimals) {
        const int kept = point + decimals;
        if (kept >= std::ssize(digits)) return;
        const bool up = DigitAt(kept) >= '5';
        digits.resize(std::max(kept, 0));
        if (!up) return;
        int place = kept - 1;
        for (; place >= 0 && digits[place] == '9'; --place) digits[place] = '0';
        if (place >= 0) {
            ++digits[place];
        } else {
            // Reached when all kept digits were nines or none was kept: 0.006 at two decimals
            // becomes the digit 1 with the point at -1, which is 0.01.
            digits.insert(0, 1, '1');
            ++point;
        }
    }

    std::string Whole(int minDigits, bool grouped) const {
        const int zeros = static_cast<int>(std::min(digits.find_first_not_of('0'), digits.size()));
        std::string text;
        // Here `left` counts the digits still to write, so 1234567 gets its commas after 7 and 4
        // are left. Zero with no least digits gives an empty text.
        for (int left = std::max(point - zeros, minDigits); left > 0; --left) {
            text += DigitAt(point - left);
            if (grouped && left > 1 && left % 3 == 1) text += ',';
        }
        return text;
    }

    // With its point, or empty.
    std::string Fraction(int minDigits, int maxDigits) const {
        // Writes the longest form, then strips zeros down to the minimum: 1.5 with one to three
        // decimals goes from 500 to .5.
        std::string text;
        for (int i = 0; i < maxDigits; ++i) text += DigitAt(point + i);
        while (std::ssize(text) > minDigits && text.back() == '0') text.pop_back();
        return text.empty() ? text : '.' + text;
    }
};

// How a number is to be laid out.
struct Picture {
    std::string_view prefix;
    std::string_view suffix;
    int minWhole = 1;
    int minDecimals = 0;
    int maxDecimals = 0;
    bool grouped = false;

    std::string Draw(Decimal number) const {
        // Rounding comes first, because it can add a whole digit or take away the sign.
        number.Round(maxDecimals);
        return fmt::format("{}{}{}{}{}", number.Sign(), prefix, number.Whole(minWhole, grouped),
                           number.Fraction(minDecimals, maxDecimals), suffix);
    }
};

// A letter and an optional count, such as "N2".
std::optional<Picture> ParseNamedStyle(std::string_view style) {
    const std::optional<int> count = ParseInt(style.substr(1));
    // An empty optional fails `count >= 0`, so "Nx" is refused, while a lone "N" skips the test
    // and takes the default.
    if (style.size() > 1 && !(count >= 0 && count <= MAX_PRECISION)) return std::nullopt;
    const std::string letter = ToLower(style.substr(0, 1));
    if (letter == "d") return Picture{.minWhole = std::max(count.value_or(1), 1)};
    if (letter != "f" && letter != "n") return std::nullopt;
    const int decimals = count.value_or(DEFAULT_DECIMALS);
    return Picture{.minDecimals = decimals, .maxDecimals = decimals, .grouped = letter == "n"};
}

std::optional<Picture> ParseStyle(std::string_view style) {
    if (style.empty()) return std::nullopt;
    // Tried first, since "F0" contains a 0 and would otherwise pass for a picture with the prefix
    // F.
    if (auto named = ParseNamedStyle(style)) return named;
    if (style.find_first_of("0#") == std::string_view::npos) return std::nullopt;

    // "+#,##0.0# m" splits into the prefix "+", the body "#,##0.0#" and the suffix " m": grouped,
    // at least one whole digit, one or two decimals.
    const size_t first = style.find_first_of("0#.");
    const size_t end = std::min(style.find_first_not_of("0#.,", first), style.size());
    const std::string_view body = style.substr(first, end - first);
    const std::string_view whole = body.substr(0, body.find('.'));
    const std::string_view fraction = body.substr(std::min(whole.size() + 1, body.size()));
    return Picture{.prefix = style.substr(0, first),
                   .suffix = style.substr(end),
                   .minWhole = static_cast<int>(std::ranges::count(whole, '0')),
                   .minDecimals = static_cast<int>(std::ranges::count(fraction, '0')),
                   .maxDecimals = static_cast<int>(fraction.size()),
                   .grouped = whole.find(',') != std::string_view::npos};
}

// No trailing zeros, and an exponent only where the plain form would be long.
std::string General(Decimal number, int significant) {
    // For a float, 12345678 has the exponent 7, which is not below 7 digits, and becomes
    // 1.234568E+07; 0.00001 becomes 1E-05.
    const int exponent = number.point - 1;
    const bool plain = exponent >= MIN_PLAIN_EXPONENT && exponent < significant;
    if (!plain) number.point = 1;
    const std::string text = Picture{.maxDecimals = significant - number.point}.Draw(number);
    return plain ? text : fmt::format("{}E{:+03}", text, exponent);
}

// `inside` is what stands between the braces.
std::optional<std::string> FillPlaceholder(std::string_view inside, std::initializer_list<FormatArg> args) {
    const size_t colon = std::min(inside.find(':'), inside.size());
    const std::optional<int> index = ParseInt(inside.substr(0, colon));
    if (!index || *index < 0 || *index >= std::ssize(args)) return std::nullopt;
    return args.begin()[*index].Format(inside.substr(std::min(colon + 1, inside.size())));
}

}  // namespace

std::string FormatArg::Format(std::string_view style) const {
    if (_kind == Kind::Text) return _text;
    const std::optional<Picture> picture = ParseStyle(style);
    // An integer is drawn from its own text and never passes through a double, so long ones keep
    // every digit.
    if (_kind == Kind::Integer) return picture ? picture->Draw(Decimal::FromInteger(_text)) : _text;

    if (std::isnan(_real)) return "NaN";
    if (std::isinf(_real)) return _real < 0 ? "-Infinity" : "Infinity";
    const int significant = _kind == Kind::Single ? SINGLE_DIGITS : DOUBLE_DIGITS;
    const Decimal number = Decimal::FromReal(_real, significant);
    return picture ? picture->Draw(number) : General(number, significant);
}

std::string FormatTextWith(std::string_view format, std::initializer_list<FormatArg> args) {
    std::string text;
    for (size_t i = 0; i < format.size(); ++i) {
        const std::string_view rest = format.substr(i);
        const size_t close = rest[0] == '{' ? rest.find('}') : std::string_view::npos;
        // Tested before the placeholders, so that "{{0}}" comes out as {0}.
        if (rest.starts_with("{{") || rest.starts_with("}}")) {
            ++i;
        } else if (close != std::string_view::npos) {
            if (const auto filled = FillPlaceholder(rest.substr(1, close - 1), args)) {
                text += *filled;
                // This stops on the closing brace, and the loop steps past it. The filled text is
                // not scanned again, so braces in an argument stay.
                i += close;
                continue;
            }
        }
        // For a placeholder that was not filled this copies just the brace, and the scan goes on
        // behind it: "{name} {0}" with 5 gives "{name} 5".
        text += rest[0];
    }
    return text;
}

}  // namespace framework
