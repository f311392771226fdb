#pragma once

#include <memory>

#include "config/table/base_config.h"

namespace framework {
class WordFilter;
}

namespace game {

// The words that a player's name must not contain. The file is a single text, with commas between the words. Until it
// has been read nothing is sensitive. A file that is a page as a whole (JSON, HTML or XML), or that is mostly other
// bytes than the words, is refused, and so are words of which at most half could be in a name. A list with more is
// taken whole: the odd word that no name can hold is kept as it is written, and never matches.
class SensitiveConfig : public IBaseConfig {
public:
    static constexpr std::string_view NAME = "sensitiveconfig";

    SensitiveConfig();
    ~SensitiveConfig() override;

    // Whether a player's name could ever hold the word, so that it could match: it is no longer than the name field
    // takes, and has no character that the field drops or that the filter drops or lowers in a name.
    static bool NameCanHold(std::string_view word);
    // The words of a file, or FormatError when it is no word list. The reader is at the start of the file.
    static std::string ReadWords(engine::BinaryReader& reader);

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
