/*
 * Turns a string into characters with an optional colour for each, kept in two lists of equal
 * length. FromTagged walks the string with a stack of open colours, so tags can be nested, and
 * what is not a valid tag stays in the text.
 */
#include "engine/base/strings.h"
#include "engine/ui/text/text_layout.h"

namespace engine {
namespace {

constexpr std::u32string_view OPENING = U"<color=";
constexpr std::u32string_view CLOSING = U"</color>";

constexpr std::pair<std::string_view, std::string_view> COLOR_NAMES[] = {
    {"black", "#000000"},  {"blue", "#0000FF"}, {"brown", "#A52A2A"}, {"cyan", "#00FFFF"},    {"gray", "#808080"},
    {"green", "#008000"},  {"grey", "#808080"}, {"lime", "#00FF00"},  {"magenta", "#FF00FF"}, {"orange", "#FFA500"},
    {"purple", "#800080"}, {"red", "#FF0000"},  {"white", "#FFFFFF"}, {"yellow", "#FFFF00"}};

// The colour of the opening tag that `text` starts with, if it does.
std::optional<Color> ReadOpeningTag(std::u32string_view text) {
    if (!text.starts_with(OPENING) || text.find(U'>') == text.npos) return std::nullopt;
    // A colour that cannot be read gives nothing, so its tag is shown as it was written.
    return ParseColorName(EncodeUtf8(text.substr(OPENING.size(), text.find(U'>') - OPENING.size())));
}

}  // namespace

std::optional<Color> ParseColorName(std::string_view text) {
    const std::string lower = ToLower(text);
    for (const auto& [name, code] : COLOR_NAMES) {
        if (name == lower) return Color::Parse(code);
    }
    // Not a known name, so it is read as a colour code.
    return Color::Parse(text);
}

StyledText StyledText::FromPlain(std::string_view text) {
    StyledText styled{DecodeUtf8(text)};
    styled.colors.resize(styled.characters.size());
    return styled;
}

StyledText StyledText::FromTagged(std::string_view text) {
    const std::u32string source = DecodeUtf8(text);
    StyledText styled;
    // The first entry is the lack of a colour, for text outside of tags, and is never popped.
    std::vector<std::optional<Color>> open(1);
    for (std::u32string_view rest = source; !rest.empty();) {
        if (const std::optional<Color> color = ReadOpeningTag(rest)) {
            open.push_back(color);
            rest.remove_prefix(rest.find(U'>') + 1);
        } else if (open.size() > 1 && rest.starts_with(CLOSING)) {
            open.pop_back();
            rest.remove_prefix(CLOSING.size());
        } else {
            styled.characters.push_back(rest.front());
            styled.colors.push_back(open.back());
            rest.remove_prefix(1);
        }
    }
    return styled;
}

}  // namespace engine
