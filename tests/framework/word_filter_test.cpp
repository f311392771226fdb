/*
 * Checks the word filter on comma separated lists: what it masks, what it leaves, and how it
 * treats overlong words and a new list.
 */
#include "framework/word_filter.h"

#include <gtest/gtest.h>

#include "support/checks/log_capture.h"

namespace framework {
namespace {

// Matching ignores the text's case and skips spaces and signs inside a word without masking them.
// The shortest word wins, so "ab,abc" masks two letters of "abc". Matches do not overlap: "aaaaa"
// holds "aa" twice, and one letter is left.
TEST(WordFilter, FindsAndMasksWords) {
    const struct {
        const char* words;
        const char* text;
        const char* masked;
    } cases[] = {
        {"abc,def,", "Abc-DEF", "***-***"},
        {",,abc,,", "x,abc", "x,***"},
        {"ab", "axb", "axb"},
        {"ab", " X a&b Y", " X *&* Y"},
        {"ab,abc", "abc", "**c"},
        {"abc,bd", "abd", "a**"},
        {"abcd,bc", "xabc", "xa**"},  // the longer word is still open when the text ends
        {"aa", "aaaaa", "****a"},
        {"坏蛋", "大坏 蛋😀", "大* *😀"},
        {"łajdak", "ŁAJDAK!", "******!"},
        {"AB,c d", "AB c d", "AB c d"},
        {"ab", "", ""},
        {"", "anything", "anything"},
    };
    for (const auto& [words, text, masked] : cases) {
        const WordFilter filter(words);
        EXPECT_EQ(filter.FilterSensitiveWords(text), masked) << words;
        EXPECT_EQ(filter.HasSensitiveWords(text), std::string_view(text) != masked) << words << " in " << text;
    }
}

TEST(WordFilter, ALongWordIsCutByCharactersAndLogged) {
    const test::LogCapture log;
    std::string kept;
    for (size_t i = 0; i < WordFilter::MAX_WORD_LENGTH; ++i) kept += "长";
    const WordFilter filter(kept + "一二三四,next");

    // One error for each of the four characters over the limit, with the word as it was kept.
    EXPECT_EQ(log.Errors(), std::vector(4, kept));
    EXPECT_TRUE(filter.HasSensitiveWords(kept));
    EXPECT_FALSE(filter.HasSensitiveWords(kept.substr(std::string_view("长").size())));
    EXPECT_TRUE(filter.HasSensitiveWords("next"));
}

TEST(WordFilter, ANewListReplacesTheOld) {
    WordFilter filter("old");
    // The new list is not added to the old one, so "old" passes again.
    filter.InitSensitiveWords("new");
    EXPECT_EQ(filter.FilterSensitiveWords("old new"), "old ***");
}

}  // namespace
}  // namespace framework
