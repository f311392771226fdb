#include "config/general/sensitive_config.h"

#include <algorithm>
#include <array>
#include <vector>

#include "config/constants/define_constant.h"
#include "config/locallization_system.h"
#include "engine/base/strings.h"
#include "engine/net/json.h"
#include "engine/ui/controls/text_field.h"
#include "framework/word_filter.h"

namespace game {

using engine::FormatError;
using framework::WordFilter;

namespace {

// A line end or some padding after the words says nothing of the file.
constexpr size_t SHORT_TAIL = 16;

// A list is taken when more than this share of its words are ones that a name can hold. Our own lists hold no other,
// so an odd word in a list from the server is a slip of whoever wrote it, and the words around it still guard names.
// The text of a notice, cut at its commas, is mostly phrases with blanks and capitals, or runs longer than a name.
// More than half keeps a list with a slip or two and leaves a notice well out.
constexpr double MOST_WORDS = 0.5;

constexpr std::string_view BLANKS = " \t\r\n";
constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";
// How an HTML or XML page may begin, in lower case.
constexpr std::array<std::string_view, 3> MARKUP_DECLARATIONS{"<!doctype", "<?xml", "<!--"};

bool IsUtf8(std::string_view text) {
    return engine::EncodeUtf8(engine::DecodeUtf8(text)) == text;
}

bool IsAsciiLetter(char character) {
    return (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z');
}

std::string_view TrimPage(std::string_view text) {
    if (text.starts_with(BYTE_ORDER_MARK)) text.remove_prefix(BYTE_ORDER_MARK.size());
    text.remove_prefix(std::min(text.find_first_not_of(BLANKS), text.size()));
    text.remove_suffix(text.size() - std::min(text.find_last_not_of(BLANKS) + 1, text.size()));
    return text;
}

// Any one value of JSON: an object or a list, as a server mostly answers, but also a lone text in quotes.
bool IsJsonPage(std::string_view text) {
    return engine::IsJson(TrimPage(text));
}

// A page of HTML or XML: text that ends with a tag, and begins with a declaration or with a tag that is closed
// somewhere ("<html>" ... "</html>").
bool IsMarkupPage(std::string_view text) {
    const std::string_view page = TrimPage(text);
    if (page.size() < 3 || page.front() != '<' || page.back() != '>') return false;
    const bool isDeclared = std::ranges::any_of(MARKUP_DECLARATIONS, [page](std::string_view declaration) {
        return engine::ToLower(page.substr(0, declaration.size())) == declaration;
    });
    return isDeclared || (IsAsciiLetter(page[1]) && page.find("</") != std::string_view::npos);
}

// Whether the whole file is a page that a server sends, whatever its first byte would read as. In a file of ours that
// byte is the length of the words: for it to read as the start of a page, the words would have to be 34, 60, 91 or
// 123 bytes long ('"', "<", "[" or "{"), or start the page after a length that reads as a blank, and then close the
// page too, as no list of words that a name can hold does.
bool IsPage(engine::ByteView file) {
    return IsJsonPage(engine::AsText(file)) || IsMarkupPage(engine::AsText(file));
}

}  // namespace

SensitiveConfig::SensitiveConfig() = default;
SensitiveConfig::~SensitiveConfig() = default;

std::string SensitiveConfig::ConfigPath() const {
    return LocallizationSystem::SensitiveConfigPath();
}

bool SensitiveConfig::NameCanHold(std::string_view word) {
    const std::u32string characters = engine::DecodeUtf8(word);
    return std::ssize(characters) <= DefineConstant::NAME_LENGTH &&
           std::ranges::all_of(characters, engine::TextField::Keeps) && WordFilter::CanMatch(word);
}

// Almost any bytes begin like a text, and a notice or a page in the place of the list must not take its place. So a
// file that is a page as a whole is none, however its first byte reads; the text must be words, most of them ones that
// a name can hold; and the file must be mostly the text. A tail after it is ignored, as after the rows of any table,
// while it is short or shorter than the text.
std::string SensitiveConfig::ReadWords(engine::BinaryReader& reader) {
    const engine::ByteView file = reader.ReadBytes(reader.Remaining());
    if (IsPage(file)) throw FormatError("the file is a page");

    engine::BinaryReader text(file);
    std::string words = text.ReadString();
    if (!IsUtf8(words)) throw FormatError("the words are not UTF-8");
    std::vector<std::string_view> entries = engine::Split(words, ',');
    // Commas with nothing between them add no word.
    std::erase(entries, std::string_view());
    if (entries.empty()) throw FormatError("there is no word");
    const auto held = static_cast<double>(std::ranges::count_if(entries, NameCanHold));
    if (held <= MOST_WORDS * static_cast<double>(entries.size()))
        throw FormatError("most words can never be in a name");
    if (text.Remaining() > std::max(text.Position(), SHORT_TAIL))
        throw FormatError("most of the file follows the words");
    return words;
}

void SensitiveConfig::UnInitialize() {
    _wordFilter.reset();
}

void SensitiveConfig::Initialize(engine::BinaryReader& reader) {
    _wordFilter = std::make_unique<WordFilter>(ReadWords(reader));
}

bool SensitiveConfig::HasSensitiveWords(std::string_view content) const {
    return _wordFilter && _wordFilter->HasSensitiveWords(content);
}

std::string SensitiveConfig::FilterSensitive(std::string_view content) const {
    return _wordFilter ? _wordFilter->FilterSensitiveWords(content) : std::string(content);
}

}  // namespace game
