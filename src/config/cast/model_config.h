#pragma once

#include <optional>

#include "config/table/row_table.h"
#include "engine/base/maths.h"

namespace game {

// What a character, blade, attachment, item, building or scene looks like.
struct ModelConfigItem {
    int id = 0;
    std::string resourcePath;          // load ResourcePath, not this
    std::string texturePath;           // likewise TexturePath; empty for none
    std::string chapterCharacterPath;  // stands in for a character in the chapter battle
    int channel_mark = 0;              // not 0: each store has its own model and texture
    float attackAnimTime = 0;
    std::vector<float> colliderCenter;
    std::vector<float> colliderBox;  // a blade's z is its reach at scale 1
    float weaponOffset = 0;          // the reach that a character's arm adds
    std::vector<int> colors;
    std::vector<float> uiShowRotation;

    TABLE_COLUMNS(id, resourcePath, texturePath, chapterCharacterPath, channel_mark, attackAnimTime, colliderCenter,
                  colliderBox, weaponOffset, colors, uiShowRotation)
    void Init();

    // With the store's suffix where the row asks for it. The first call fixes the answer, as views are pooled by path.
    const std::string& ResourcePath() const;
    const std::string& TexturePath() const;

    const engine::Vec3& ColliderCenterVec() const { return _colliderCenterVec; }
    const engine::Vec3& ColliderBoxVec() const { return _colliderBoxVec; }
    // The glow of the burst in which the character dies.
    const engine::Color& SkinEffectColor() const { return _skinEffectColor; }
    // The colour of the character's name and marker.
    const engine::Color& SkinViewColor() const { return _skinViewColor; }
    const engine::Quat& UiViewRotation() const { return _uiViewRotation; }

private:
    friend class ModelConfig;

    std::string ChannelPath(const std::string& path, std::string_view extension) const;

    const std::string* _channelResourceMark = nullptr;
    mutable std::optional<std::string> _channelResourcePath;
    mutable std::optional<std::string> _channelTexturePath;
    engine::Vec3 _colliderCenterVec;
    engine::Vec3 _colliderBoxVec;
    engine::Color _skinEffectColor;
    engine::Color _skinViewColor;
    engine::Quat _uiViewRotation;
};

// The models that the other tables point at.
class ModelConfig : public KeyedTable<ModelConfigItem> {
public:
    static constexpr std::string_view NAME = "modelconfig";

    ModelConfig();

    // The platform services hand over the store's suffix as soon as they know it.
    void SetChannelResourceMark(std::string mark) { _channelResourceMark = std::move(mark); }

private:
    void OnRowsRead(const std::vector<Row*>& rows) override;

    std::string _channelResourceMark;
};

}  // namespace game
