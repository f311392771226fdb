#include "config/general/sensitive_config.h"

#include "config/locallization_system.h"
#include "config/table/columns.h"
#include "framework/word_filter.h"

namespace game {

SensitiveConfig::SensitiveConfig() = default;
SensitiveConfig::~SensitiveConfig() = default;

std::string SensitiveConfig::ConfigPath() const {
    return LocallizationSystem::SensitiveConfigPath();
}

void SensitiveConfig::UnInitialize() {
    _wordFilter.reset();
}

void SensitiveConfig::Initialize(engine::BinaryReader& reader) {
    // What follows the text is ignored, as after the rows of any table.
    _wordFilter = std::make_unique<framework::WordFilter>(ReadTableText(reader));
}

bool SensitiveConfig::HasSensitiveWords(std::string_view content) const {
    return _wordFilter && _wordFilter->HasSensitiveWords(content);
}

std::string SensitiveConfig::FilterSensitive(std::string_view content) const {
    return _wordFilter ? _wordFilter->FilterSensitiveWords(content) : std::string(content);
}

}  // namespace game
