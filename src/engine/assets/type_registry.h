#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/base/value.h"
#include "engine/scene/component.h"
#include "engine/scene/engine.h"

namespace engine {

// The component and asset classes that content may name. It starts with the engine's own; each folder of the game
// adds its classes in one explicit list. A component that only code adds needs no entry.
class TypeRegistry : public Service {
public:
    using AssetFactory = std::shared_ptr<Asset> (*)();

    TypeRegistry();

    template <class T>
    void AddComponent(std::string_view name) {
        AddComponent(name, &MakeComponent<T>);
    }

    template <class T>
    void AddAsset(std::string_view name) {
        AddAsset(name, typeid(T), [] { return std::shared_ptr<Asset>(new T()); });
    }

    // These throw FormatError for a class that was not added.
    ComponentFactory ComponentNamed(std::string_view name, const Origin& origin = {}) const;
    const std::string& NameOf(ComponentFactory factory) const;
    std::shared_ptr<Asset> MakeAsset(std::string_view name, const Origin& origin = {}) const;
    const std::string& NameOf(const Asset& asset) const;

private:
    struct ComponentType {
        std::string name;
        ComponentFactory factory;
    };
    struct AssetType {
        std::string name;
        const std::type_info* type;
        AssetFactory factory;
    };

    void AddComponent(std::string_view name, ComponentFactory factory);
    void AddAsset(std::string_view name, const std::type_info& type, AssetFactory factory);

    std::vector<ComponentType> _components;
    std::vector<AssetType> _assets;
};

}  // namespace engine
