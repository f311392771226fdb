#pragma once

#include <memory>

#include "config/table/base_config.h"

namespace framework {
class WordFilter;
}

namespace game {

// The words that a player's name must not contain. The file is a single text, with commas between the words. Until it
// has been read nothing is sensitive. A file without words, with a word that no name can match, or that is mostly other
// bytes, is refused.
class SensitiveConfig : public IBaseConfig {
public:
    static constexpr std::string_view NAME = "sensitiveconfig";

    SensitiveConfig();
    ~SensitiveConfig() override;

    std::string ConfigPath() const override;
    void UnInitialize() override;
    void Initialize(engine::BinaryReader& reader) override;

    bool HasSensitiveWords(std::string_view content) const;
    // The content with its sensitive words masked.
    std::string FilterSensitive(std::string_view content) const;

private:
    std::unique_ptr<framework::WordFilter> _wordFilter;
};

}  // namespace game
