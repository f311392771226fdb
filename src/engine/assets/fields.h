#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/base/value.h"

namespace engine {

// Turns the handles in a component's fields into values and back, for the tree of nodes that it is part of.
class ObjectLinks {
public:
    using Filter = bool (*)(Object&);

    virtual Value Encode(Object& object) const = 0;
    virtual Object* Decode(const Value& value, Filter accepts) const = 0;

protected:
    ~ObjectLinks() = default;
};

// What components and assets describe themselves to. One description serves reading content, writing and reading
// bundles, and cloning:
//
//     void Lamp::Describe(Fields& fields) {
//         fields("color", _color);
//         fields("bulb", _bulb);
//         fields.Choice("mode", _mode, {"steady", "blink"});
//     }
//
// A field is a bool, a number, a string, a vector of the maths, a Quat, a Color, a Value, a struct with a Describe of
// its own, a std::vector of any of these, or one of these two references:
//   - shared_ptr to an asset. In content: its address, or a map that describes an asset on the spot.
//   - Handle to a node or component. In content: a path from the component's own node, "" for that node itself.
//
// A field that the data does not mention keeps its value. A key that no field takes is an error.
class Fields {
public:
    template <class T>
    static void Read(T& target, const Value& data, const ObjectLinks* links = nullptr) {
        Fields fields(&data, links);
        target.Describe(fields);
        fields.RefuseUnknownKeys();
    }

    template <class T>
    static Value Write(T& source, const ObjectLinks* links = nullptr) {
        Fields fields(nullptr, links);
        source.Describe(fields);
        return std::move(fields._output);
    }

    bool IsReading() const { return _input != nullptr; }
    // While reading, fails with the data's file and line unless the condition holds.
    void Require(bool condition, std::string_view message) const;

    template <class T>
    void operator()(std::string_view name, T& field) {
        if (!IsReading()) return Put(name, Encode(field));
        if (const Value* value = Take(name)) Decode(*value, field);
    }

    // An enumeration that counts from 0, by the names of its values.
    template <class Enum>
    void Choice(std::string_view name, Enum& field, std::initializer_list<std::string_view> names) {
        field = static_cast<Enum>(ChoiceIndex(name, static_cast<size_t>(field), names));
    }

    // Bulk data, stored as it lies in memory. The items must have no padding and be valid whatever their bits.
    template <class T>
    requires std::is_trivially_destructible_v<T>
    void Raw(std::string_view name, std::vector<T>& items) {
        if (!IsReading()) {
            const auto* first = reinterpret_cast<const uint8_t*>(items.data());
            return Put(name, Bytes(first, first + items.size() * sizeof(T)));
        }
        if (const Value* value = Take(name)) {
            const Bytes& bytes = value->AsBlob();
            Require(bytes.size() % sizeof(T) == 0, "packed data of the wrong size");
            items.resize(bytes.size() / sizeof(T));
            if (!bytes.empty()) std::memcpy(static_cast<void*>(items.data()), bytes.data(), bytes.size());
        }
    }

private:
    Fields(const Value* input, const ObjectLinks* links);
    ~Fields();

    const Value* Take(std::string_view name);
    void Put(std::string_view name, Value value);
    size_t ChoiceIndex(std::string_view name, size_t index, std::initializer_list<std::string_view> names);
    void RefuseUnknownKeys() const;
    static std::shared_ptr<Asset> DecodeAsset(const Value& value);
    const ObjectLinks& Links() const;

    template <class T>
    Value Encode(T& field) const {
        if constexpr (requires(Fields & fields) { field.Describe(fields); }) {
            return Write(field, _links);
        } else if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
            return static_cast<int64_t>(field);
        } else {
            return field;
        }
    }

    template <class T>
    Value Encode(std::vector<T>& items) const {
        Value list;
        list.EditList().reserve(items.size());
        for (T& item : items) list.EditList().push_back(Encode(item));
        return list;
    }

    template <class T>
    Value Encode(std::shared_ptr<T>& asset) const {
        return asset ? Value(std::shared_ptr<Asset>(std::const_pointer_cast<std::remove_const_t<T>>(asset))) : Value();
    }

    template <class T>
    Value Encode(Handle<T>& handle) const {
        return handle ? Links().Encode(*handle) : Value();
    }

    static void Decode(const Value& value, bool& field) { field = value.AsBool(); }
    static void Decode(const Value& value, float& field) { field = value.AsFloat(); }
    static void Decode(const Value& value, double& field) { field = value.AsDouble(); }
    static void Decode(const Value& value, std::string& field) { field = value.AsText(); }
    static void Decode(const Value& value, Vec2& field) { field = value.AsVec2(); }
    static void Decode(const Value& value, Vec3& field) { field = value.AsVec3(); }
    static void Decode(const Value& value, Vec4& field) { field = value.AsVec4(); }
    static void Decode(const Value& value, Quat& field) { field = value.AsQuat(); }
    static void Decode(const Value& value, Color& field) { field = value.AsColor(); }
    static void Decode(const Value& value, Value& field) { field = value; }

    template <class T>
    void Decode(const Value& value, T& field) const {
        if constexpr (std::is_integral_v<T>) {
            if (!std::in_range<T>(value.AsInt64())) value.Fail("the number is out of range");
            field = static_cast<T>(value.AsInt64());
        } else {
            Read(field, value, _links);
        }
    }

    template <class T>
    void Decode(const Value& value, std::vector<T>& items) const {
        items.clear();
        items.reserve(value.AsList().size());
        for (const Value& item : value.AsList()) Decode(item, items.emplace_back());
    }

    template <class T>
    void Decode(const Value& value, std::shared_ptr<T>& asset) const {
        if constexpr (std::is_default_constructible_v<T>) {
            if (value.IsMap()) {
                auto made = std::make_shared<std::remove_const_t<T>>();
                Read(*made, value);
                asset = std::move(made);
                return;
            }
        }
        const std::shared_ptr<Asset> found = DecodeAsset(value);
        asset = std::dynamic_pointer_cast<T>(found);
        if (found && !asset) value.Fail("this is the wrong kind of asset");
    }

    template <class T>
    void Decode(const Value& value, Handle<T>& handle) const {
        const auto accepts = [](Object& object) { return dynamic_cast<T*>(&object) != nullptr; };
        handle = value.IsNull() ? nullptr : dynamic_cast<T*>(Links().Decode(value, accepts));
    }

    const Value* _input;
    const ObjectLinks* _links;
    Value _output;
    std::vector<bool> _taken;
};

}  // namespace engine
