/*
 * Prepares the values derived from a model row and picks its asset paths. Init converts the raw
 * columns once, so the getters only hand out results. Paths are worked out at the first request,
 * because the store's suffix may arrive after the rows are read.
 */
#include "config/cast/model_config.h"

#include "config/table/row_values.h"
#include "engine/base/strings.h"

using namespace engine;

namespace game {

namespace {

constexpr int EFFECT_ALPHA = 1;
constexpr int OPAQUE = 255;

// Anything but three entries gives plain white and ignores alpha. The mask keeps the low eight
// bits, so 256 becomes 0.
Color ColorOf(const std::vector<int>& bytes, int alpha) {
    if (bytes.size() != 3) return WHITE;
    return Color::FromBytes(bytes[0] & 0xFF, bytes[1] & 0xFF, bytes[2] & 0xFF, alpha);
}

}  // namespace

void ModelConfigItem::Init() {
    _colliderCenterVec = ExactVector(colliderCenter);
    _colliderBoxVec = ExactVector(colliderBox);
    _skinEffectColor = ColorOf(colors, EFFECT_ALPHA);
    _skinViewColor = ColorOf(colors, OPAQUE);
    _uiViewRotation = Euler(ExactVector(uiShowRotation));
}

const std::string& ModelConfigItem::ResourcePath() const {
    if (!_channelResourcePath) _channelResourcePath = ChannelPath(resourcePath, ".prefab");
    return *_channelResourcePath;
}

const std::string& ModelConfigItem::TexturePath() const {
    if (!_channelTexturePath) _channelTexturePath = ChannelPath(texturePath, ".png");
    return *_channelTexturePath;
}

std::string ModelConfigItem::ChannelPath(const std::string& path, std::string_view extension) const {
    // With a mark of "_x", "a/b.prefab" becomes "a/b_x.prefab".
    if (channel_mark == 0 || !_channelResourceMark) return path;
    return ReplaceAll(path, extension, *_channelResourceMark + std::string(extension));
}

ModelConfig::ModelConfig() : KeyedTable(TablePath(NAME), {.duplicate = "model config the item is exists id = {0}"}) {}

void ModelConfig::OnRowsRead(const std::vector<Row*>& rows) {
    // Rows point at the table's own string, so a suffix set later still reaches paths not yet
    // asked for.
    for (Row* row : rows) row->_channelResourceMark = &_channelResourceMark;
}

}  // namespace game
