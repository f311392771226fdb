#pragma once

#include "config/table/kept_file.h"
#include "config/table/row_table.h"
#include "engine/base/maths.h"

namespace game {

struct ChapterInfo;

struct ChapterConfigItem {
    int id = 0;
    std::string scenePath;
    std::string mapAsssetPath;  // a ChapterInfo
    float width = 0;
    float cameraStartTime = 0;  // seconds of the opening flight
    int maxLevels = 0;          // missions
    int endBuildingID = 0;
    // The pose of the previous chapter's building at the start, and of this chapter's at the end.
    std::vector<float> startPosition;
    std::vector<float> startRotation;
    std::vector<float> startScale;
    std::vector<float> endPosition;
    std::vector<float> endRotation;
    std::vector<float> endScale;
    int preChapterID = 0;
    int nextChapterID = 0;  // not above `id` in the last chapter
    int recommondMergeLvl = 0;
    int recommondWeaponLvl = 0;

    TABLE_COLUMNS(id, scenePath, mapAsssetPath, width, cameraStartTime, maxLevels, endBuildingID, startPosition,
                  startRotation, startScale, endPosition, endRotation, endScale, preChapterID, nextChapterID,
                  recommondMergeLvl, recommondWeaponLvl)

    engine::Vec3 BuildStartPosition() const;
    engine::Quat BuildStartRotation() const;
    engine::Vec3 BuildStartScale() const;
    engine::Vec3 BuildEndPosition() const;
    engine::Quat BuildEndRotation() const;
    engine::Vec3 BuildEndScale() const;

    // Calls back once, with null when the map cannot be had. The map lives as long as the row.
    void LoadChapterInfo(KeptFile<ChapterInfo>::Callback action) const;

private:
    KeptFile<ChapterInfo> _chapterInfo;
};

// The chapters of the chapter battle. Asking for one that is missing is logged.
class ChapterConfig : public KeyedTable<ChapterConfigItem> {
public:
    static constexpr std::string_view NAME = "chapterconfig";

    ChapterConfig();
};

// The picture that a `chapterIcon` names.
inline std::string ChapterIconPath(std::string_view chapterIcon) {
    return "data/selectChapter/" + std::string(chapterIcon) + ".png";
}

}  // namespace game
