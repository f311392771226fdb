#include "config/general/sensitive_config.h"

#include <algorithm>
#include <vector>

#include "config/locallization_system.h"
#include "engine/base/strings.h"
#include "framework/word_filter.h"

namespace game {

using engine::FormatError;
using framework::WordFilter;

namespace {

// A line end or some padding after the words says nothing of the file.
constexpr size_t SHORT_TAIL = 16;

bool IsUtf8(std::string_view text) {
    return engine::EncodeUtf8(engine::DecodeUtf8(text)) == text;
}

}  // namespace

SensitiveConfig::SensitiveConfig() = default;
SensitiveConfig::~SensitiveConfig() = default;

std::string SensitiveConfig::ConfigPath() const {
    return LocallizationSystem::SensitiveConfigPath();
}

void SensitiveConfig::UnInitialize() {
    _wordFilter.reset();
}

// Almost any bytes begin like a text, and a notice or a page in the place of the list must not take its place. So the
// text must be words, each of them one that a name can match, as our own lists hold no other and a page's text seldom
// is; and the file must be mostly the text. A tail after it is ignored, as after the rows of any table, while it is
// short or shorter than the text.
void SensitiveConfig::Initialize(engine::BinaryReader& reader) {
    const size_t start = reader.Position();
    const std::string words = reader.ReadString();
    if (!IsUtf8(words)) throw FormatError("the words are not UTF-8");
    std::vector<std::string_view> entries = engine::Split(words, ',');
    // Commas with nothing between them add no word.
    std::erase(entries, std::string_view());
    if (entries.empty()) throw FormatError("there is no word");
    if (!std::ranges::all_of(entries, WordFilter::CanMatch)) throw FormatError("a word can never match a name");
    if (reader.Remaining() > std::max(reader.Position() - start, SHORT_TAIL))
        throw FormatError("most of the file follows the words");
    _wordFilter = std::make_unique<WordFilter>(words);
}

bool SensitiveConfig::HasSensitiveWords(std::string_view content) const {
    return _wordFilter && _wordFilter->HasSensitiveWords(content);
}

std::string SensitiveConfig::FilterSensitive(std::string_view content) const {
    return _wordFilter ? _wordFilter->FilterSensitiveWords(content) : std::string(content);
}

}  // namespace game
