#pragma once

#include <stdexcept>
#include <string>

namespace super_calculator {

// A text that is not a number, or a number that an operation does not take.
class NumberException : public std::runtime_error {
public:
    NumberException(const std::string& message, int index) : std::runtime_error(message), _index(index) {}

    // The position of the character that the message is about.
    int Index() const { return _index; }

private:
    int _index;
};

// A power or root that has no value. Index and length let a caller mark the stretch of its expression at fault.
class ExpressionException : public std::runtime_error {
public:
    explicit ExpressionException(const std::string& message, int index = 0, int length = 0)
        : std::runtime_error(message), _index(index), _length(length) {}

    int Index() const { return _index; }
    int Length() const { return _length; }
    void SetIndex(int index) { _index = index; }
    void SetLength(int length) { _length = length; }

private:
    int _index;
    int _length;
};

}  // namespace super_calculator
