#pragma once

#include "config/table/kept_file.h"
#include "config/table/row_table.h"

namespace game {

class ModelConfig;
struct MapInfo;
struct ModelConfigItem;

// A match against the clock, or one that runs until a single character is left.
enum class EBattleType { Normal, EatChicken, Max };

struct SceneConfigItem {
    int id = 0;
    int modelId = 0;
    std::string dataPath;  // the layout
    // From the centre to the edge, so half of the arena's size.
    float gameMapWidth = 0;
    float gameMapHeight = 0;
    float scaleTime = 0;  // seconds between two shrinks
    std::vector<float> scaleLengths;
    float scaleLengthDelta = 0;  // how much more each shrink takes than the one before
    std::vector<int> boxes;
    int battleMode = 0;  // an EBattleType
    std::string sceneBgm;
    int sliceCount = 0;  // shrinks in a match; negative for no end
    int rookie = 0;      // 1: the newcomers' arena

    TABLE_COLUMNS(id, modelId, dataPath, gameMapWidth, gameMapHeight, scaleTime, scaleLengths, scaleLengthDelta, boxes,
                  battleMode, sceneBgm, sliceCount, rookie)

    // Null when the model table has no such row.
    const ModelConfigItem* Model() const;
    EBattleType BattleType() const { return static_cast<EBattleType>(battleMode); }
    float GetScaleLengthByIndex(int index) const { return EntryOr(scaleLengths, index, 0); }
    // Calls back once, with null when the layout cannot be had. The layout lives as long as the row.
    void LoadMapInfo(KeptFile<MapInfo>::Callback action) const;

private:
    friend class SceneConfig;

    const ModelConfig* _models = nullptr;
    KeptFile<MapInfo> _mapInfo;
};

// The arenas, the stage and the gacha presenter's scene.
class SceneConfig : public KeyedTable<SceneConfigItem> {
public:
    static constexpr std::string_view NAME = "sceneconfig";
    // The same scenes with other sizes and times, for one group of an A/B test.
    static constexpr std::string_view COMPARE_NAME = "sceneconfig_compare";

    explicit SceneConfig(const ModelConfig& models);

private:
    void OnRowsRead(const std::vector<Row*>& rows) override;

    const ModelConfig& _models;
};

}  // namespace game
