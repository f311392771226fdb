/*
 * Does the work of describing fields that does not depend on a field's type: finding entries by
 * name, collecting output and resolving asset references. A null input means writing. While
 * reading, Take marks each entry it hands out, and RefuseUnknownKeys, run after the description,
 * fails on an unmarked one.
 */
#include "engine/assets/fields.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/assets/assets.h"

namespace engine {

Fields::Fields(const Value* input, const ObjectLinks* links)
    : _input(input), _links(links), _output(Value::Map()), _taken(input ? input->AsMap().size() : 0) {}

Fields::~Fields() = default;

void Fields::Require(bool condition, std::string_view message) const {
    if (IsReading() && !condition) _input->Fail(message);
}

const Value* Fields::Take(std::string_view name) {
    const Value::Map& entries = _input->AsMap();
    for (size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].first != name) continue;
        _taken[i] = true;
        return &entries[i].second;
    }
    return nullptr;
}

void Fields::Put(std::string_view name, Value value) {
    _output.EditMap().emplace_back(name, std::move(value));
}

// With {"steady", "blink"}, 1 is written as "blink" and read back as 1. Choice assigns the result
// to its field, so writing and a missing entry both return the index unchanged.
size_t Fields::ChoiceIndex(std::string_view name, size_t index, std::initializer_list<std::string_view> names) {
    if (!IsReading()) {
        if (index >= names.size()) throw std::logic_error(fmt::format("a value of '{}' has no name", name));
        Put(name, names.begin()[index]);
        return index;
    }
    const Value* value = Take(name);
    if (!value) return index;
    const auto found = std::ranges::find(names, value->AsText());
    if (found == names.end()) value->Fail(fmt::format("'{}' is none of: {}", value->AsText(), fmt::join(names, ", ")));
    return static_cast<size_t>(found - names.begin());
}

void Fields::RefuseUnknownKeys() const {
    for (size_t i = 0; i < _taken.size(); ++i) {
        const auto& [key, value] = _input->AsMap()[i];
        if (!_taken[i]) value.Fail(fmt::format("unknown field '{}'", key));
    }
}

std::shared_ptr<Asset> Fields::DecodeAsset(const Value& value) {
    if (value.IsNull()) return nullptr;
    // A value from a bundle already holds the asset itself; only text needs a lookup.
    if (!value.IsText()) return value.AsAsset();
    std::shared_ptr<Asset> asset = Use<Assets>().Find(value.AsText());
    if (!asset) value.Fail(fmt::format("there is no asset '{}'", value.AsText()));
    return asset;
}

const ObjectLinks& Fields::Links() const {
    if (!_links) throw std::logic_error("only a component can have a handle among its fields");
    return *_links;
}

}  // namespace engine
