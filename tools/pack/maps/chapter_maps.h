#pragma once

#include "config/chapter/chapter_info.h"
#include "engine/base/value.h"

namespace pack {

class Packer;

// Lays out a chapter with a mission for each of the names, which are those of `formations` (see docs/places.md).
game::ChapterInfo LayOutChapter(int chapterId, const engine::Value& names, const engine::Value& formations);

// Each entry of maps/chapters.yaml becomes "data/maps/chapter_<id>.bytes".
void PackChapterMaps(Packer& packer);

}  // namespace pack
