#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace framework {

// One character of a trie of words. Its children lie side by side in one block, in the order they were added.
class WordNode {
public:
    explicit WordNode(char32_t word = U' ') : _word(word) {}

    char32_t Word() const { return _word; }
    // Whether a word ends here.
    bool IsEnd() const { return _isEnd; }
    void SetEnd() { _isEnd = true; }
    // Takes another character and ends no word any more; the children stay.
    void Reset(char32_t word);
    void Dispose() { Reset(U' '); }

    // The child, or null. A pointer to a child is good until the next one is added.
    const WordNode* GetNode(char32_t key) const;
    WordNode* GetNode(char32_t key);
    // A fresh child, in place of any that had the key.
    WordNode& AddNode(char32_t key);
    // Gives the child, if there is one, the character and the end mark of `node`.
    void UpdateNode(char32_t key, const WordNode& node);
    // Frees everything below this node.
    void Destroy() { _wordNodeMap = std::vector<WordNode>(); }

private:
    char32_t _word;
    bool _isEnd = false;
    std::vector<WordNode> _wordNodeMap;
};

// Finds forbidden words in what a player types. Blanks and "&" in the text are skipped and its capitals lowered, so
// neither hides a word. The list is taken as it is written: a word with a capital or a blank in it never matches.
class WordFilter {
public:
    static constexpr size_t MAX_WORD_LENGTH = 21;

    // The words are separated by commas. A longer one than MAX_WORD_LENGTH characters is logged and cut.
    explicit WordFilter(std::string_view words) { InitSensitiveWords(words); }
    static WordFilter Create(std::string_view words) { return WordFilter(words); }

    // Whether a word of a list can ever match: what a player types loses its blanks, its "&" and its capitals before
    // it is searched.
    static bool CanMatch(std::string_view word);

    // Replaces the list. Always true.
    bool InitSensitiveWords(std::string_view words);
    // Empties the list, so that every text passes.
    void Destroy() { _rootNode.Destroy(); }

    bool HasSensitiveWords(std::string_view content) const;
    // With "*" for each character of each word found. Of two words that start alike the shorter is masked, and skipped
    // characters inside a word stay.
    std::string FilterSensitiveWords(std::string_view content) const;

private:
    void Insert(std::u32string_view word);
    // The length of the shortest word that `text` starts with, or 0.
    size_t MatchLength(std::u32string_view text) const;

    WordNode _rootNode;
};

}  // namespace framework
