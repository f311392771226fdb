/*
 * Converts the pose columns of a chapter row into engine vectors and rotations, and fetches the
 * chapter's map on request. Poses are computed anew at each call, while the map is kept in the
 * row.
 */
#include "config/chapter/chapter_config.h"

#include "config/chapter/chapter_info.h"
#include "config/table/row_values.h"

using namespace engine;

namespace game {

Vec3 ChapterConfigItem::BuildStartPosition() const {
    return LeadingVector(startPosition);
}

Quat ChapterConfigItem::BuildStartRotation() const {
    return Euler(LeadingVector(startRotation));
}

Vec3 ChapterConfigItem::BuildStartScale() const {
    // Scale passes 1 on each axis as its fallback, since a zero scale would flatten the building
    // to nothing.
    return LeadingVector(startScale, Vec3(1));
}

Vec3 ChapterConfigItem::BuildEndPosition() const {
    return LeadingVector(endPosition);
}

Quat ChapterConfigItem::BuildEndRotation() const {
    return Euler(LeadingVector(endRotation));
}

Vec3 ChapterConfigItem::BuildEndScale() const {
    return LeadingVector(endScale, Vec3(1));
}

void ChapterConfigItem::LoadChapterInfo(KeptFile<ChapterInfo>::Callback action) const {
    // The row owns the map, so it must outlive any use of it.
    _chapterInfo.Get(mapAsssetPath, std::move(action));
}

ChapterConfig::ChapterConfig()
    : KeyedTable(TablePath(NAME), {.duplicate = "ChapterConfig Initialize the item is exist id = {0}",
                                   .missing = "ChapterConfig GetItem get chapter config failed id = {0}"}) {}

}  // namespace game
