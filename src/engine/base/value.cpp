#include "engine/base/value.h"

#include <fmt/format.h>

#include <algorithm>
#include <cfloat>
#include <climits>

#include "engine/base/strings.h"

namespace engine {
namespace {

const Value::List NO_ITEMS;
const Value::Map NO_ENTRIES;

}  // namespace

void Origin::Fail(std::string_view message) const {
    throw FormatError(file ? fmt::format("{}:{}: {}", *file, line, message) : std::string(message));
}

Value::Value() = default;
Value::Value(bool value) : _data(value) {}
Value::Value(int64_t value) : _data(value) {}
Value::Value(int value) : _data(static_cast<int64_t>(value)) {}
Value::Value(double value) : _data(value) {}
Value::Value(std::string text) : _data(std::move(text)) {}
Value::Value(std::string_view text) : _data(std::string(text)) {}
Value::Value(const char* text) : _data(std::string(text)) {}
Value::Value(Bytes blob) : _data(std::move(blob)) {}
Value::Value(List list) : _data(std::move(list)) {}
Value::Value(Map map) : _data(std::move(map)) {}
Value::Value(std::shared_ptr<Asset> asset) : _data(std::move(asset)) {}
Value::Value(Handle<Object> object) : _data(std::in_place_type<Handle<Object>>, object) {}
Value::Value(const Vec2& v) : _data(List{v.x, v.y}) {}
Value::Value(const Vec3& v) : _data(List{v.x, v.y, v.z}) {}
Value::Value(const Vec4& v) : _data(List{v.x, v.y, v.z, v.w}) {}
Value::Value(const Quat& q) : _data(List{q.x, q.y, q.z, q.w}) {}
Value::Value(const Color& c) : _data(List{c.r, c.g, c.b, c.a}) {}

Value::Value(const Value&) = default;
Value::Value(Value&&) noexcept = default;
Value::~Value() = default;

// By value, so that a value can be assigned one of its own children.
Value& Value::operator=(Value other) noexcept {
    _data = std::move(other._data);
    _origin = std::move(other._origin);
    return *this;
}

template <class T>
const T& Value::Expect(std::string_view what) const {
    if (const T* held = std::get_if<T>(&_data)) return *held;
    if (const auto* text = std::get_if<std::string>(&_data)) Fail(fmt::format("expected {}, not '{}'", what, *text));
    Fail(fmt::format("expected {}", what));
}

bool Value::AsBool() const {
    if (IsText() && (AsText() == "true" || AsText() == "false")) return AsText() == "true";
    return Expect<bool>("true or false");
}

int Value::AsInt() const {
    const int64_t value = AsInt64();
    if (value < INT_MIN || value > INT_MAX) Fail("the number is too large");
    return static_cast<int>(value);
}

int64_t Value::AsInt64() const {
    if (const auto parsed = IsText() ? ParseInt64(AsText()) : std::nullopt) return *parsed;
    return Expect<int64_t>("a whole number");
}

float Value::AsFloat() const {
    const double value = AsDouble();
    if (std::isfinite(value) && std::abs(value) > FLT_MAX) Fail("the number is too large");
    return static_cast<float>(value);
}

double Value::AsDouble() const {
    if (const auto parsed = IsText() ? ParseDouble(AsText()) : std::nullopt) return *parsed;
    return Is(Kind::Int) ? static_cast<double>(AsInt64()) : Expect<double>("a number");
}

const std::string& Value::AsText() const {
    return Expect<std::string>("a text");
}

const Bytes& Value::AsBlob() const {
    return Expect<Bytes>("packed data");
}

const Value::List& Value::AsList() const {
    return IsNull() ? NO_ITEMS : Expect<List>("a list");
}

const Value::Map& Value::AsMap() const {
    return IsNull() ? NO_ENTRIES : Expect<Map>("a map");
}

Value::List& Value::EditList() {
    if (IsNull()) _data = List();
    return const_cast<List&>(AsList());
}

Value::Map& Value::EditMap() {
    if (IsNull()) _data = Map();
    return const_cast<Map&>(AsMap());
}

const std::shared_ptr<Asset>& Value::AsAsset() const {
    return Expect<std::shared_ptr<Asset>>("an asset");
}

Handle<Object> Value::AsObject() const {
    return Expect<Handle<Object>>("an object");
}

Vec4 Value::AsNumbers(size_t count) const {
    if (!IsList()) return Vec4(AsFloat());
    const List& items = AsList();
    if (items.size() != count) Fail(fmt::format("expected {} numbers, not {}", count, items.size()));
    Vec4 numbers;
    for (size_t i = 0; i < count; ++i) numbers[static_cast<int>(i)] = items[i].AsFloat();
    return numbers;
}

Vec2 Value::AsVec2() const {
    return Vec2(AsNumbers(2));
}

Vec3 Value::AsVec3() const {
    return Vec3(AsNumbers(3));
}

Vec4 Value::AsVec4() const {
    return AsNumbers(4);
}

Quat Value::AsQuat() const {
    if (AsList().size() == 3) return Euler(AsVec3());
    const Vec4 q = AsVec4();
    return {q.w, q.x, q.y, q.z};
}

Color Value::AsColor() const {
    if (IsText()) {
        if (const auto color = Color::Parse(AsText())) return *color;
        Fail(fmt::format("expected a colour, not '{}'", AsText()));
    }
    const List& items = AsList();
    if (items.size() == 2) return items[0].AsColor().WithAlpha(items[1].AsFloat());
    const Vec4 c = items.size() == 3 ? Vec4(AsVec3(), 1) : AsVec4();
    return {c.x, c.y, c.z, c.w};
}

const Value* Value::Find(std::string_view key) const {
    for (const auto& [name, value] : AsMap()) {
        if (name == key) return &value;
    }
    return nullptr;
}

const Value& Value::operator[](std::string_view key) const {
    if (const Value* value = Find(key)) return *value;
    Fail(fmt::format("'{}' is missing", key));
}

Value Value::Get(std::string_view key, Value fallback) const {
    const Value* value = Find(key);
    return value ? *value : std::move(fallback);
}

void Value::Set(std::string_view key, Value value) {
    if (const Value* existing = Find(key)) {
        *const_cast<Value*>(existing) = std::move(value);
    } else {
        EditMap().emplace_back(key, std::move(value));
    }
}

Value Value::Take(std::string_view key) {
    if (!Has(key)) return {};
    Map& entries = EditMap();
    const auto entry = std::ranges::find(entries, key, &Map::value_type::first);
    Value taken = std::move(entry->second);
    entries.erase(entry);
    return taken;
}

void Value::AllowOnly(std::initializer_list<std::string_view> keys) const {
    for (const auto& [name, value] : AsMap()) {
        if (std::ranges::find(keys, name) == keys.end()) {
            value.Fail(fmt::format("unknown key '{}'; known are: {}", name, fmt::join(keys, ", ")));
        }
    }
}

}  // namespace engine
