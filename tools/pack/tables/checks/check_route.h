#pragma once

#include "config/chapter/chapter_config.h"
#include "pack/tables/sheet.h"

namespace engine {
class NavigationMesh;
}

// A player cannot leave a battle, so a chapter's map must not be able to stall one.
namespace pack {

// The map fits its row, and everything on it comes in the order in which the team gets there.
void CheckRoute(const game::ChapterInfo& map, const Line<game::ChapterConfigItem>& row);
// Wherever a fighter lands, stands or is sent can be walked to from the origin.
void CheckFooting(const game::ChapterInfo& map, engine::NavigationMesh& floor, const Place& row);

}  // namespace pack
