/*
 * Passes one registry through the framework's list and those of five game folders; StartGame does
 * this before it loads its first asset.
 */
#include "game_types.h"

#include "arena/arena_types.h"
#include "battle/battle_types.h"
#include "core/core_types.h"
#include "forge_merge/forge_merge_types.h"
#include "framework/framework_types.h"
#include "home/home_types.h"

namespace game {

void RegisterGameTypes(engine::TypeRegistry& types) {
    framework::RegisterFrameworkTypes(types);
    RegisterCoreTypes(types);
    RegisterForgeMergeTypes(types);
    RegisterArenaTypes(types);
    RegisterHomeTypes(types);
    RegisterBattleTypes(types);
}

}  // namespace game
