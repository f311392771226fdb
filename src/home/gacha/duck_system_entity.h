#pragma once

#include <memory>
#include <vector>

#include "framework/state/entity.h"
#include "home/gacha/duck_state.h"

namespace game {

class ItemEntity;
class PlayerEntity;
struct MapInfo;
struct SceneConfigItem;

// What stands in the gacha's booth: the presenter and the decorations. Their views go with the booth's scene.
class DuckSystemEntity : public framework::Entity {
public:
    void OnEnter(const SceneConfigItem* sceneConfig, OnDuckStateChange onDuckStateChange);
    void OnExit();
    void ReportStateChange(EDuckState before, EDuckState now) const;

    // The presenter. Null outside the booth.
    std::shared_ptr<PlayerEntity> duckEntity;

private:
    void InitItems(const MapInfo* mapInfo);
    void CreateDuck();

    std::vector<std::shared_ptr<ItemEntity>> _items;
    const SceneConfigItem* _sceneConfig = nullptr;
    OnDuckStateChange _onDuckStateChange;
};

}  // namespace game
