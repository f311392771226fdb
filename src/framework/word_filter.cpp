/*
 * Finds listed words in a text and masks them, using a tree with one character to a level.
 * InitSensitiveWords fills the tree from a comma-separated list. A search lowers the text, takes
 * out the characters of REMOVE_CHARS and tries a match at each position left. The listed words are
 * inserted as given, so they have to be in that normalised form already, which CanMatch tests.
 */
#include "framework/word_filter.h"

#include <algorithm>
#include <utility>

#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "framework/util/string_helper.h"

namespace framework {

using namespace engine;

namespace {

constexpr std::u32string_view REMOVE_CHARS = U" &";
constexpr char32_t MASK = U'*';

std::u32string Normalise(std::string_view content) {
    return DecodeUtf8(StringHelper::ToLowerAndRemove(content, REMOVE_CHARS));
}

}  // namespace

void WordNode::Reset(char32_t word) {
    _word = word;
    _isEnd = false;
}

const WordNode* WordNode::GetNode(char32_t key) const {
    const auto child = std::ranges::find(_wordNodeMap, key, &WordNode::_word);
    return child == _wordNodeMap.end() ? nullptr : &*child;
}

WordNode* WordNode::GetNode(char32_t key) {
    return const_cast<WordNode*>(std::as_const(*this).GetNode(key));
}

WordNode& WordNode::AddNode(char32_t key) {
    WordNode* existing = GetNode(key);
    // Replacing a child drops the branch below it, so Insert calls this only where GetNode found
    // none.
    return existing ? *existing = WordNode(key) : _wordNodeMap.emplace_back(key);
}

void WordNode::UpdateNode(char32_t key, const WordNode& node) {
    if (WordNode* child = GetNode(key)) {
        child->_word = node._word;
        child->_isEnd = node._isEnd;
    }
}

bool WordFilter::CanMatch(std::string_view word) {
    return !word.empty() && Normalise(word) == DecodeUtf8(word);
}

bool WordFilter::InitSensitiveWords(std::string_view words) {
    Destroy();
    for (const std::string_view entry : Split(words, ',')) {
        const std::u32string word = DecodeUtf8(entry);
        // The limit counts decoded characters, not bytes. A longer word is listed by its beginning
        // and matches wherever that occurs.
        const std::u32string_view kept = std::u32string_view(word).substr(0, MAX_WORD_LENGTH);
        for (size_t dropped = kept.size(); dropped < word.size(); ++dropped) Log(LogLevel::Error, EncodeUtf8(kept));
        if (!kept.empty()) Insert(kept);
    }
    return true;
}

bool WordFilter::HasSensitiveWords(std::string_view content) const {
    const std::u32string text = Normalise(content);
    for (std::u32string_view rest = text; !rest.empty(); rest.remove_prefix(1)) {
        if (MatchLength(rest) > 0) return true;
    }
    return false;
}

std::string WordFilter::FilterSensitiveWords(std::string_view content) const {
    if (!HasSensitiveWords(content)) return std::string(content);

    const std::u32string text = Normalise(content);
    std::u32string_view rest = text;
    std::u32string filtered = DecodeUtf8(content);
    size_t leftToMask = 0;
    for (char32_t& character : filtered) {
        // `rest` walks the normalised text in step with `filtered`, so a removed character
        // advances neither it nor the count. This needs lowering to keep the number of characters.
        // With "bad" listed, "xB a&d" becomes "x* *&*".
        if (REMOVE_CHARS.find(character) != std::u32string_view::npos) continue;
        // A new match is sought only after the last is fully masked: with "ab" and "bc" listed,
        // "abc" becomes "**c".
        if (leftToMask == 0) leftToMask = MatchLength(rest);
        rest.remove_prefix(1);
        if (leftToMask == 0) continue;
        character = MASK;
        --leftToMask;
    }
    return EncodeUtf8(filtered);
}

void WordFilter::Insert(std::u32string_view word) {
    WordNode* node = &_rootNode;
    for (const char32_t character : word) {
        WordNode* child = node->GetNode(character);
        node = child ? child : &node->AddNode(character);
    }
    node->SetEnd();
}

size_t WordFilter::MatchLength(std::u32string_view text) const {
    const WordNode* node = &_rootNode;
    for (size_t i = 0; i < text.size(); ++i) {
        node = node->GetNode(text[i]);
        if (!node) break;
        // The shortest listed word wins: with "ab" and "abc" listed, "abcd" gives 2.
        if (node->IsEnd()) return i + 1;
    }
    return 0;
}

}  // namespace framework
