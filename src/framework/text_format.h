#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>

namespace framework {

// One argument of FormatText: a number, an enumeration's value, a bool, a text, or anything with a ToString().
class FormatArg {
public:
    FormatArg(std::string_view text) : _text(text) {}
    FormatArg(std::string text) : _text(std::move(text)) {}
    FormatArg(const char* text) : _text(text ? text : "") {}
    FormatArg(float number) : _kind(Kind::Single), _real(number) {}
    FormatArg(double number) : _kind(Kind::Double), _real(number) {}

    template <std::same_as<bool> T>
    FormatArg(T flag) : _text(flag ? "True" : "False") {}

    template <std::integral T>
    requires(!std::same_as<T, bool>) FormatArg(T number) : _kind(Kind::Integer), _text(std::to_string(number)) {}

    template <class T>
    requires std::is_enum_v<T> FormatArg(T value) : FormatArg(static_cast<int64_t>(value)) {}

    template <class T>
    requires requires(const T& value) { value.ToString(); }
    FormatArg(const T& value) : _text(value.ToString()) {}

    // As it appears in "{0:style}". A text ignores the style.
    std::string Format(std::string_view style = {}) const;

private:
    enum class Kind { Text, Integer, Single, Double };

    Kind _kind = Kind::Text;
    std::string _text;
    double _real = 0;
};

std::string FormatTextWith(std::string_view format, std::initializer_list<FormatArg> args);

// Fills the numbered placeholders of a table text, whatever the locale.
//
//     {0}            a float with up to 7 significant digits, a double with 15: 0.1f gives 0.1, and 2.0f gives 2
//     {0:F2}         two decimals; {0:N2} also has commas between the thousands
//     {0:D2}         a whole number of at least two digits
//     {0:00}         a picture: "0" is a digit, "#" one that may be left out, and the rest stands for itself, as in
//                    {0:0.00}, {0:0.#}, {0:#,0} and {0:0:}
//     {{ and }}      a brace
//
// Halves round away from zero. It never fails: a surplus argument is ignored, and a placeholder without an argument or
// a stray brace stays as it is written.
template <class... Args>
std::string FormatText(std::string_view format, const Args&... args) {
    return FormatTextWith(format, {FormatArg(args)...});
}

// What "{0}" gives.
inline std::string ToText(const FormatArg& value) {
    return value.Format();
}

}  // namespace framework
