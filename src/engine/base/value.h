#pragma once

#include <concepts>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/base/bytes.h"
#include "engine/base/maths.h"
#include "engine/base/objects/object.h"

namespace engine {

class Asset;

// Where in a text file something was written.
struct Origin {
    std::shared_ptr<const std::string> file;
    int line = 0;

    // Throws FormatError with "file:line: message", or with the bare message when there is no file.
    [[noreturn]] void Fail(std::string_view message) const;
};

// A tree of loosely typed data: what YAML and JSON are read into, and what assets are stored as. Maps keep their
// order. Asking for the wrong kind throws FormatError, with the value's origin when it has one.
class Value {
public:
    enum class Kind { Null, Bool, Int, Float, Text, Blob, List, Map, Asset, Object };
    using List = std::vector<Value>;
    using Map = std::vector<std::pair<std::string, Value>>;

    Value();
    Value(bool value);
    Value(int64_t value);
    Value(int value);
    Value(double value);
    Value(std::string text);
    Value(std::string_view text);
    Value(const char* text);
    Value(Bytes blob);
    Value(List list);
    Value(Map map);
    explicit Value(std::shared_ptr<Asset> asset);
    explicit Value(Handle<Object> object);
    Value(const Vec2& vector);
    Value(const Vec3& vector);
    Value(const Vec4& vector);
    Value(const Quat& rotation);
    Value(const Color& color);

    // Out of line, because expanding them for the variant in every file that uses a value is slow to compile.
    Value(const Value&);
    Value(Value&&) noexcept;
    Value& operator=(Value other) noexcept;
    ~Value();

    Kind GetKind() const { return static_cast<Kind>(_data.index()); }
    bool Is(Kind kind) const { return GetKind() == kind; }
    bool IsNull() const { return Is(Kind::Null); }
    bool IsText() const { return Is(Kind::Text); }
    bool IsList() const { return Is(Kind::List); }
    bool IsMap() const { return Is(Kind::Map); }

    // Text that spells a number or "true" or "false" counts as one, because YAML scalars are all read as text.
    bool AsBool() const;
    int AsInt() const;
    int64_t AsInt64() const;
    float AsFloat() const;
    double AsDouble() const;
    const std::string& AsText() const;
    const Bytes& AsBlob() const;
    // Null counts as an empty list or map.
    const List& AsList() const;
    const Map& AsMap() const;
    List& EditList();
    Map& EditMap();
    const std::shared_ptr<Asset>& AsAsset() const;
    Handle<Object> AsObject() const;
    // A list of numbers, or one number for every component.
    Vec2 AsVec2() const;
    Vec3 AsVec3() const;
    Vec4 AsVec4() const;
    // Three Euler angles, or x, y, z and w.
    Quat AsQuat() const;
    // "#RRGGBB", "#RRGGBBAA", a list of three or four numbers, or ["#RRGGBB", alpha].
    Color AsColor() const;

    // The entry of a map, or null.
    const Value* Find(std::string_view key) const;
    bool Has(std::string_view key) const { return Find(key) != nullptr; }
    // The entry of a map; it must be there.
    const Value& operator[](std::string_view key) const;
    Value Get(std::string_view key, Value fallback) const;
    // Replaces the entry or adds it at the end. A null value becomes a map.
    void Set(std::string_view key, Value value);
    // Removes the entry and returns it, or null.
    Value Take(std::string_view key);
    // Fails on any other key, which catches misspellings in content.
    void AllowOnly(std::initializer_list<std::string_view> keys) const;

    const Origin& GetOrigin() const { return _origin; }
    void SetOrigin(Origin origin) { _origin = std::move(origin); }
    [[noreturn]] void Fail(std::string_view message) const { _origin.Fail(message); }

private:
    template <class T>
    const T& Expect(std::string_view what) const;
    Vec4 AsNumbers(size_t count) const;

    std::variant<std::monostate, bool, int64_t, double, std::string, Bytes, List, Map, std::shared_ptr<Asset>,
                 Handle<Object>>
        _data;
    Origin _origin;
};

}  // namespace engine
