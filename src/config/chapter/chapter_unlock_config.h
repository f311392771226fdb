#pragma once

#include "config/table/row_table.h"

namespace game {

struct ChapterUnlockConfigItem {
    int id = 0;  // the card's place, from 0
    int chapterId = 0;
    int nextchapterId = 0;
    int title = 0;
    int desc = 0;
    int recommend = 0;  // a text that may take the recommended character and blade levels
    std::string chapterIcon;
    std::string scenebgm;

    TABLE_COLUMNS(id, chapterId, nextchapterId, title, desc, recommend, chapterIcon, scenebgm)
};

// The cards of the chapter selection. Asking GetItem for one that is missing is logged.
class ChapterUnlockConfig : public KeyedTable<ChapterUnlockConfigItem> {
public:
    static constexpr std::string_view NAME = "chapterunlockconfig";

    ChapterUnlockConfig();

    // The first card of that chapter, or null.
    const ChapterUnlockConfigItem* FindChapter(int chapterId) const { return FindFirst(&Row::chapterId, chapterId); }
};

}  // namespace game
