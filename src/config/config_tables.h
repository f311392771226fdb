/*
 * Owns the game's config tables and hands them out by type. Each table is reachable in two ways:
 * through an accessor that returns its concrete type, and through Configs(), which lists the
 * tables by their common base for code that treats them alike. Both lead to the same object, which
 * lives as long as the ConfigTables that made it. A new table needs a declaration, an accessor and
 * a pointer here, its full definition visible in the source file, and an Add call in the
 * constructor.
 */
#pragma once

#include <memory>
#include <vector>

namespace game {

// Declarations are enough here because the header only forms pointers and references to these
// types; calling a member of a table needs its full definition.
class ABTestConfig;
class AchievementConfig;
class AttributeConfig;
class AudioConfig;
class BattleConfig;
class BuffConfig;
class BuffGroupConfig;
class BuffUnlockConfig;
class BuildConfig;
class ChannelConfig;
class ChapterConfig;
class ChapterRewardConfig;
class ChapterUnlockConfig;
class CommentConfig;
class DanConfig;
class GachaConfig;
class GlobalConfig;
class ItemConfig;
class LanguageConfig;
class LevelConfig;
class LevelExpandConfig;
class MergeSystemConfig;
class ModelConfig;
class PlayerConfig;
class RandomNameConfig;
class RobotConfig;
class RoleAttributeConfig;
class RoleMergeConfig;
class RpgSkillConfig;
class RpgSubtitleConfig;
class SceneConfig;
class SceneUnlockConfig;
class SensitiveConfig;
class SevendayConfig;
class StarKillConfig;
class StarRankConfig;
class SubtitleConfig;
class WeaponConfig;
class WeaponForgeConfig;
// The common base by which the tables are owned. Each table must derive from it for Add to store
// it, and since tables are deleted through it, it needs a virtual destructor.
class IBaseConfig;

// One object for each table, empty until it is read. The tables are only declared here, which keeps this header
// light: include the header of each one that you use.
class ConfigTables {
public:
    // Creates the tables without reading their data, so an accessor is usable at once but its
    // table has no rows until it is loaded.
    ConfigTables();
    // Declared here and defined in the source file, where IBaseConfig is complete. Declaring it
    // also suppresses the implicit move operations, and the unique_ptr list can't be copied, so
    // the object stays where it was built.
    ~ConfigTables();

    // Each accessor has the name of its type, which hides the type inside this class; that is why
    // the return types are written with game::. The accessors are const but return a mutable
    // table, so holding a const ConfigTables doesn't protect the tables from change. They
    // dereference without a check and rely on the constructor having set every pointer.
    game::PlayerConfig& PlayerConfig() const { return *_playerConfig; }
    game::ItemConfig& ItemConfig() const { return *_itemConfig; }
    game::WeaponConfig& WeaponConfig() const { return *_weaponConfig; }
    game::BattleConfig& BattleConfig() const { return *_battleConfig; }
    game::ModelConfig& ModelConfig() const { return *_modelConfig; }
    game::RobotConfig& RobotConfig() const { return *_robotConfig; }
    game::SceneConfig& SceneConfig() const { return *_sceneConfig; }
    game::ChannelConfig& ChannelConfig() const { return *_channelConfig; }
    game::LevelConfig& LevelConfig() const { return *_levelConfig; }
    game::LevelExpandConfig& LevelExpandConfig() const { return *_levelExpandConfig; }
    game::GlobalConfig& GlobalConfig() const { return *_globalConfig; }
    game::CommentConfig& CommentConfig() const { return *_commentConfig; }
    game::DanConfig& DanConfig() const { return *_danConfig; }
    game::RandomNameConfig& RandomNameConfig() const { return *_randomNameConfig; }
    game::LanguageConfig& LanguageConfig() const { return *_languageConfig; }
    game::BuffConfig& BuffConfig() const { return *_buffConfig; }
    game::SceneUnlockConfig& SceneUnlockConfig() const { return *_sceneUnlockConfig; }
    game::WeaponForgeConfig& WeaponForgeConfig() const { return *_weaponForgeConfig; }
    game::StarKillConfig& StarKillConfig() const { return *_starKillConfig; }
    game::StarRankConfig& StarRankConfig() const { return *_starRankConfig; }
    game::RoleMergeConfig& RoleMergeConfig() const { return *_roleMergeConfig; }
    game::BuffUnlockConfig& BuffUnlockConfig() const { return *_buffUnlockConfig; }
    game::SubtitleConfig& SubtitleConfig() const { return *_subtitleConfig; }
    game::SensitiveConfig& SensitiveConfig() const { return *_sensitiveConfig; }
    game::MergeSystemConfig& MergeSystemConfig() const { return *_mergeSystemConfig; }
    game::SevendayConfig& SevendayConfig() const { return *_sevendayConfig; }
    // Spelled AbTestConfig, unlike its type ABTestConfig.
    game::ABTestConfig& AbTestConfig() const { return *_abTestConfig; }
    game::AchievementConfig& AchievementConfig() const { return *_achievementConfig; }
    game::BuffGroupConfig& BuffGroupConfig() const { return *_buffGroupConfig; }
    game::GachaConfig& GachaConfig() const { return *_gachaConfig; }
    game::ChapterConfig& ChapterConfig() const { return *_chapterConfig; }
    game::AttributeConfig& AttributeConfig() const { return *_attributeConfig; }
    game::RoleAttributeConfig& RoleAttributeConfig() const { return *_roleAttributeConfig; }
    game::RpgSkillConfig& RpgSkillConfig() const { return *_rpgSkillConfig; }
    game::ChapterUnlockConfig& ChapterUnlockConfig() const { return *_chapterUnlockConfig; }
    game::BuildConfig& BuildConfig() const { return *_buildConfig; }
    game::ChapterRewardConfig& ChapterRewardConfig() const { return *_chapterRewardConfig; }
    // Named without the Config suffix of its type, RpgSubtitleConfig.
    game::RpgSubtitleConfig& RpgSubTitle() const { return *_rpgSubTitle; }
    game::AudioConfig& AudioConfig() const { return *_audioConfig; }

    // All of the above, in the order in which they are loaded.
    const std::vector<std::unique_ptr<IBaseConfig>>& Configs() const { return _configs; }

private:
    // Defined in the source file, so it can be used only there. Table is deduced from the pointer
    // member passed in, and `needs` goes on to the table's constructor.
    template <class Table, class... Needs>
    void Add(Table*& table, const Needs&... needs);

    // The sole owner of the tables. They are allocated one by one, so the pointers below stay
    // valid when this vector grows.
    std::vector<std::unique_ptr<IBaseConfig>> _configs;
    // From here on the pointers own nothing and must not be deleted. They start as null, and one
    // whose Add call is left out stays null, so its accessor would dereference a null pointer.
    game::PlayerConfig* _playerConfig = nullptr;
    game::ItemConfig* _itemConfig = nullptr;
    game::WeaponConfig* _weaponConfig = nullptr;
    game::BattleConfig* _battleConfig = nullptr;
    game::ModelConfig* _modelConfig = nullptr;
    game::RobotConfig* _robotConfig = nullptr;
    // Built from the model table, which must therefore be added earlier.
    game::SceneConfig* _sceneConfig = nullptr;
    game::ChannelConfig* _channelConfig = nullptr;
    game::LevelConfig* _levelConfig = nullptr;
    game::LevelExpandConfig* _levelExpandConfig = nullptr;
    game::GlobalConfig* _globalConfig = nullptr;
    game::CommentConfig* _commentConfig = nullptr;
    game::DanConfig* _danConfig = nullptr;
    game::RandomNameConfig* _randomNameConfig = nullptr;
    game::LanguageConfig* _languageConfig = nullptr;
    game::BuffConfig* _buffConfig = nullptr;
    game::SceneUnlockConfig* _sceneUnlockConfig = nullptr;
    game::WeaponForgeConfig* _weaponForgeConfig = nullptr;
    game::StarKillConfig* _starKillConfig = nullptr;
    game::StarRankConfig* _starRankConfig = nullptr;
    game::RoleMergeConfig* _roleMergeConfig = nullptr;
    game::BuffUnlockConfig* _buffUnlockConfig = nullptr;
    game::SubtitleConfig* _subtitleConfig = nullptr;
    game::SensitiveConfig* _sensitiveConfig = nullptr;
    game::MergeSystemConfig* _mergeSystemConfig = nullptr;
    game::SevendayConfig* _sevendayConfig = nullptr;
    game::ABTestConfig* _abTestConfig = nullptr;
    game::AchievementConfig* _achievementConfig = nullptr;
    game::BuffGroupConfig* _buffGroupConfig = nullptr;
    game::GachaConfig* _gachaConfig = nullptr;
    game::ChapterConfig* _chapterConfig = nullptr;
    // Built from the global table, which must therefore be added earlier.
    game::AttributeConfig* _attributeConfig = nullptr;
    game::RoleAttributeConfig* _roleAttributeConfig = nullptr;
    game::RpgSkillConfig* _rpgSkillConfig = nullptr;
    game::ChapterUnlockConfig* _chapterUnlockConfig = nullptr;
    game::BuildConfig* _buildConfig = nullptr;
    game::ChapterRewardConfig* _chapterRewardConfig = nullptr;
    game::RpgSubtitleConfig* _rpgSubTitle = nullptr;
    game::AudioConfig* _audioConfig = nullptr;
};

}  // namespace game
