#pragma once

namespace game {

// Templates that no table names.
struct DefineResourcePath {
    static constexpr const char* PLAYER_ROOT_PATH = "data/prefabs/player_root.prefab";
};

// Scenes that no table names.
struct DefineSceneName {
    static constexpr const char* GAME_MAIN = "data/gamescenes/game_main.scene";
};

}  // namespace game
