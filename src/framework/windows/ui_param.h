#pragma once

#include <any>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/base/objects/bind.h"
#include "engine/base/objects/object.h"

namespace framework {

// A parameter was read as a type that it does not have.
class ParamTypeError : public std::logic_error {
public:
    explicit ParamTypeError(std::string_view key);
};

// One value of a UIParam. Any copyable type is stored as it is, except that
//   - an enumeration is stored as an int, a double as a float, and every kind of text as a std::string;
//   - a node or component is held weakly, and read as a Handle or a pointer of any class that it has;
//   - a callback without arguments is stored as an engine::Action. Wrap any other in its std::function.
class ParamValue {
public:
    ParamValue(std::nullptr_t = nullptr) {}

    template <class T>
    requires(!std::same_as<T, ParamValue>) ParamValue(T value) : _value(Stored(std::move(value))) {}

    // Nothing when it has another type. Numbers are never converted, and null reads as an empty object.
    template <class T>
    std::optional<T> As() const {
        if constexpr (std::is_enum_v<T>) {
            const std::optional<int> number = As<int>();
            return number ? std::optional(static_cast<T>(*number)) : std::nullopt;
        } else {
            if (!_value.has_value()) return std::is_arithmetic_v<T> ? std::nullopt : std::optional(T());
            return Read(std::type_identity<T>());
        }
    }

private:
    using ObjectHandle = engine::Handle<engine::Object>;

    template <class T>
    static auto Stored(T value) {
        if constexpr (std::is_enum_v<T>) {
            return static_cast<int>(value);
        } else if constexpr (std::is_floating_point_v<T>) {
            return static_cast<float>(value);
        } else if constexpr (std::is_convertible_v<T, std::string_view>) {
            return std::string(std::move(value));
        } else if constexpr (std::is_convertible_v<T, engine::Object*>) {
            return ObjectHandle(static_cast<engine::Object*>(value));
        } else if constexpr (std::is_invocable_v<T&>) {
            return engine::Action(std::move(value));
        } else {
            return value;
        }
    }

    template <class T>
    std::optional<T> Read(std::type_identity<T>) const {
        const T* value = std::any_cast<T>(&_value);
        return value ? std::optional<T>(*value) : std::nullopt;
    }

    template <std::derived_from<engine::Object> T>
    std::optional<T*> Read(std::type_identity<T*>) const {
        const auto* handle = std::any_cast<ObjectHandle>(&_value);
        if (!handle) return std::nullopt;
        T* object = dynamic_cast<T*>(handle->Get());
        return object || !*handle ? std::optional(object) : std::nullopt;
    }

    template <class T>
    std::optional<engine::Handle<T>> Read(std::type_identity<engine::Handle<T>>) const {
        const std::optional<T*> object = As<T*>();
        return object ? std::optional<engine::Handle<T>>(*object) : std::nullopt;
    }

    std::any _value;
};

// The named values that go with a window operation.
//
//     UIParam::Require("tag", "unlock", "id", weaponId)
class UIParam {
public:
    UIParam() = default;
    // Keys and values in turn. An odd number of items is logged and leaves the set empty.
    explicit UIParam(const std::vector<ParamValue>& param);

    template <class... Items>
    static UIParam Require(Items&&... param) {
        return UIParam(std::vector<ParamValue>{ParamValue(std::forward<Items>(param))...});
    }

    // Replaces the value of a key that is there.
    void Push(std::string_view key, ParamValue data);
    void Clear() { _keyValues.clear(); }
    bool ContainKey(std::string_view key) const { return Find(key) != nullptr; }

    // False, with `result` cleared, when the key is absent. Throws ParamTypeError when the value has another type.
    template <class T>
    bool Get(std::string_view key, T& result) const {
        result = T();
        const ParamValue* value = Find(key);
        if (!value) return false;
        std::optional<T> typed = value->As<T>();
        if (!typed) throw ParamTypeError(key);
        result = std::move(*typed);
        return true;
    }

private:
    const ParamValue* Find(std::string_view key) const;

    std::vector<std::pair<std::string, ParamValue>> _keyValues;
};

// An operation may come without a set, which some windows tell from an empty one.
using OptionalParam = std::optional<UIParam>;

}  // namespace framework
