/*
 * Translates between the names written in content and the factories that build components and
 * assets, in both directions. The constructor fills the two lists through RegisterEngineTypes, and
 * later additions go to the end. Lookups scan from the front, so of two entries with the same name
 * the earlier one is found.
 */
#include "engine/assets/type_registry.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/engine_types.h"

namespace engine {

TypeRegistry::TypeRegistry() {
    RegisterEngineTypes(*this);
}

void TypeRegistry::AddComponent(std::string_view name, ComponentFactory factory) {
    _components.push_back({std::string(name), factory});
}

void TypeRegistry::AddAsset(std::string_view name, const std::type_info& type, AssetFactory factory) {
    _assets.push_back({std::string(name), &type, factory});
}

ComponentFactory TypeRegistry::ComponentNamed(std::string_view name, const Origin& origin) const {
    const auto found = std::ranges::find(_components, name, &ComponentType::name);
    // Fail has to throw, because the next line reads through the iterator.
    if (found == _components.end()) origin.Fail(fmt::format("unknown component '{}'", name));
    return found->factory;
}

const std::string& TypeRegistry::NameOf(ComponentFactory factory) const {
    // The address of MakeComponent<T> stands for the class, so no type information is stored for
    // components.
    const auto found = std::ranges::find(_components, factory, &ComponentType::factory);
    if (found == _components.end()) throw FormatError("a component that is not registered cannot be stored");
    return found->name;
}

std::shared_ptr<Asset> TypeRegistry::MakeAsset(std::string_view name, const Origin& origin) const {
    const auto found = std::ranges::find(_assets, name, &AssetType::name);
    if (found == _assets.end()) origin.Fail(fmt::format("unknown kind of asset '{}'", name));
    return found->factory();
}

const std::string& TypeRegistry::NameOf(const Asset& asset) const {
    // On a reference typeid gives the dynamic class, so an object of a class derived from a
    // registered one is not matched by its base's entry.
    const std::type_info& type = typeid(asset);
    const auto found = std::ranges::find_if(_assets, [&](const AssetType& known) { return *known.type == type; });
    if (found == _assets.end()) throw FormatError(fmt::format("the asset class {} is not registered", type.name()));
    return found->name;
}

}  // namespace engine
