/*
 * Turns JSON text into a Value and back with the nlohmann library. While parsing, ValueBuilder
 * keeps a stack of the containers still open: Begin pushes one, Add puts a value into the
 * innermost, and End pops the finished one and adds it to its parent. A value that arrives with
 * the stack empty is the result. Writing goes through Convert, which builds the library's own tree
 * recursively.
 */
#include "engine/net/json.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

// Builds a Value straight from the parser's events, so that a hostile text is refused before its depth costs anything.
class ValueBuilder final : public Json::json_sax_t {
public:
    Value TakeResult() { return std::move(_result); }

    bool null() override { return Add({}); }
    bool boolean(bool value) override { return Add(value); }
    bool number_integer(int64_t value) override { return Add(value); }
    bool number_float(double value, const std::string&) override { return Add(value); }
    bool string(std::string& text) override { return Add(std::move(text)); }
    bool binary(Json::binary_t&) override { return false; }

    bool number_unsigned(uint64_t value) override {
        // The parser reports integers without a minus sign here. One above INT64_MAX, such as
        // 9223372036854775808, becomes a double and may lose its last digits.
        return value <= INT64_MAX ? Add(static_cast<int64_t>(value)) : Add(static_cast<double>(value));
    }

    bool start_array(size_t) override { return Begin(Value::List()); }
    bool start_object(size_t) override { return Begin(Value::Map()); }
    bool end_array() override { return End(); }
    bool end_object() override { return End(); }

    bool key(std::string& name) override {
        Open& open = _open.back();
        Value::Map& members = open.value.EditMap();
        // A repeated name keeps its first place and takes its last value: {"a":1,"b":2,"a":3}
        // gives a = 3, then b = 2. The map copies the name before it is moved into the members.
        const auto [place, isNew] = open.places.emplace(name, members.size());
        if (isNew) members.emplace_back(std::move(name), Value());
        open.member = place->second;
        return true;
    }

    bool parse_error(size_t position, const std::string&, const Json::exception&) override {
        // The library's message quotes the text, which may be personal.
        throw FormatError(fmt::format("malformed JSON at byte {}", position));
    }

private:
    // A list or object whose end has not been read yet.
    struct Open {
        Value value;
        std::map<std::string, size_t> places;
        // The index in the object of the member whose value comes next. It survives a nested
        // container, which has an Open of its own.
        size_t member = 0;
    };

    bool Add(Value value) {
        if (_open.empty()) {
            _result = std::move(value);
        } else if (Open& open = _open.back(); open.value.IsList()) {
            open.value.EditList().push_back(std::move(value));
        } else {
            open.value.EditMap()[open.member].second = std::move(value);
        }
        return true;
    }

    bool Begin(Value container) {
        // Tested before the push, so exactly MAX_JSON_DEPTH containers may be open at once and the
        // next one throws.
        if (_open.size() == MAX_JSON_DEPTH) throw FormatError("the JSON nests too deeply");
        _open.push_back({std::move(container)});
        return true;
    }

    bool End() {
        // Moved out before the pop destroys it, and popped before Add, which must find the parent
        // on top.
        Value container = std::move(_open.back().value);
        _open.pop_back();
        return Add(std::move(container));
    }

    std::vector<Open> _open;
    Value _result;
};

Json Convert(const Value& value) {
    switch (value.GetKind()) {
        case Value::Kind::Null:
            return nullptr;
        case Value::Kind::Bool:
            return value.AsBool();
        case Value::Kind::Int:
            return value.AsInt64();
        case Value::Kind::Float:
            return value.AsDouble();
        case Value::Kind::Text:
            return value.AsText();
        case Value::Kind::List: {
            Json list = Json::array();
            for (const Value& item : value.AsList()) list.push_back(Convert(item));
            return list;
        }
        case Value::Kind::Map: {
            Json object = Json::object();
            // The ordered object appends new names, so members are written in the order of the
            // map.
            for (const auto& [name, member] : value.AsMap()) object[name] = Convert(member);
            return object;
        }
        default:
            value.Fail("this kind of value has no JSON form");
    }
}

}  // namespace

Value ParseJson(std::string_view text) {
    ValueBuilder builder;
    Json::sax_parse(text, &builder);
    return builder.TakeResult();
}

bool IsJson(std::string_view text) {
    // Checks the grammar without building a Value, so the depth limit of ParseJson does not apply
    // here.
    return Json::accept(text);
}

std::string ToJson(const Value& value) {
    constexpr int NO_INDENT = -1;
    // Gives one line, with non-ASCII characters left as UTF-8. Invalid UTF-8 becomes the
    // replacement character, where the library's default would throw.
    return Convert(value).dump(NO_INDENT, ' ', false, Json::error_handler_t::replace);
}

}  // namespace engine
