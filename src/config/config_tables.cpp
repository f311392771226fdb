/*
 * Creates the table objects in the constructor, through Add, which sets the typed pointer behind
 * an accessor and hands ownership to _configs. The order of the Add calls is therefore the order
 * of that list.
 */
#include "config/config_tables.h"

#include "config/all_tables.h"

namespace game {

template <class Table, class... Needs>
void ConfigTables::Add(Table*& table, const Needs&... needs) {
    auto created = std::make_unique<Table>(needs...);
    // Taken before the move below, which leaves `created` empty.
    table = created.get();
    _configs.push_back(std::move(created));
}

ConfigTables::ConfigTables() {
    Add(_playerConfig);
    Add(_itemConfig);
    Add(_weaponConfig);
    Add(_battleConfig);
    Add(_modelConfig);
    Add(_robotConfig);
    // Dereferences _modelConfig, so that table must already have been added; _attributeConfig
    // depends on _globalConfig in the same way.
    Add(_sceneConfig, *_modelConfig);
    Add(_channelConfig);
    Add(_levelConfig);
    Add(_levelExpandConfig);
    Add(_globalConfig);
    Add(_commentConfig);
    Add(_danConfig);
    Add(_randomNameConfig);
    Add(_languageConfig);
    Add(_buffConfig);
    Add(_sceneUnlockConfig);
    Add(_weaponForgeConfig);
    Add(_starKillConfig);
    Add(_starRankConfig);
    Add(_roleMergeConfig);
    Add(_buffUnlockConfig);
    Add(_subtitleConfig);
    Add(_sensitiveConfig);
    Add(_mergeSystemConfig);
    Add(_sevendayConfig);
    Add(_abTestConfig);
    Add(_achievementConfig);
    Add(_buffGroupConfig);
    Add(_gachaConfig);
    Add(_chapterConfig);
    Add(_attributeConfig, *_globalConfig);
    Add(_roleAttributeConfig);
    Add(_rpgSkillConfig);
    Add(_chapterUnlockConfig);
    Add(_buildConfig);
    Add(_chapterRewardConfig);
    Add(_rpgSubTitle);
    Add(_audioConfig);
}

// Defined here because destroying the list needs the full type of IBaseConfig, which the header
// only declares.
ConfigTables::~ConfigTables() = default;

}  // namespace game
