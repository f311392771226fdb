/*
 * Connects scene rows to the model table and loads their map layouts on request.
 */
#include "config/arena/scene_config.h"

#include "config/cast/model_config.h"
#include "core/map/map_info.h"

namespace game {

const ModelConfigItem* SceneConfigItem::Model() const {
    return _models ? _models->GetItem(modelId) : nullptr;
}

void SceneConfigItem::LoadMapInfo(KeptFile<MapInfo>::Callback action) const {
    _mapInfo.Get(dataPath, std::move(action));
}

SceneConfig::SceneConfig(const ModelConfig& models)
    : KeyedTable(TablePath(NAME), {.duplicate = "scene config the item is exists id = {0}"}), _models(models) {}

void SceneConfig::OnRowsRead(const std::vector<Row*>& rows) {
    // Model() answers null for a row without this pointer. The rows do not own the model table, so
    // it must outlive them.
    for (Row* row : rows) row->_models = &_models;
}

}  // namespace game
