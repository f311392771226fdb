#pragma once

#include <array>
#include <cstdint>

#include "engine/base/maths.h"

namespace game {

// Tuning that is part of the game's design and therefore not in a table.
struct DefineConstant {
    static constexpr int HIGH_FREQUENCY_FRAME_RATE = 60;
    static constexpr int LOW_FREQUENCY_FRAME_RATE = 30;
    // Seconds per tick, for motion that counts frames. It is 0 until the launcher has chosen the frame rate.
    static float FRAME_INTERVAL();
    static void SetFrameInterval(float interval);

    // Follows the address of the remote tables; filled with the build's version and a file name.
    static constexpr const char* REMOTE_CONFIG_URL = "/{0}/{1}";

    // The most characters that the player's name holds: its field on the home screen takes no more.
    static constexpr int NAME_LENGTH = 12;

    // The arena. Every place behind the third scores one step less.
    static constexpr std::array<int, 3> RANK_SCORE_ARR{300, 200, 100};
    static constexpr int RANK_SCORE_STEP = 10;
    static constexpr int KILL_PLAYER_SCORE = 10;
    static constexpr int PLAYER_ATTACK_COLLISION_VELOCITY_FRAME_COUNT = 20;
    static constexpr uint64_t PLAYER_INVALID_ENTITYID = UINT64_MAX;
    static constexpr std::array<engine::Color, 6> ITEM_COLORS{
        {{1, 1, 1, 1}, {1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}, {0, 1, 1, 1}, {0, 0, 0, 1}}};
    static constexpr engine::Color SELF_AREA_IN_COLOR = engine::Color::FromBytes(0, 0, 0, 10);
    static constexpr engine::Color SELF_AREA_OUT_COLOR = engine::Color::FromBytes(0, 0, 0, 34);
    static constexpr engine::Color OTHER_AREA_IN_COLOR = engine::Color::FromBytes(0, 0, 0, 10);
    static constexpr engine::Color OTHER_AREA_OUT_COLOR = engine::Color::FromBytes(0, 0, 0, 34);
    static constexpr float AI_INFO_MODIFY_TIME = 30.0f;
    static constexpr float AI_ATTACK_RESET_TIME = 10.0f;
    static constexpr float BASE_WEAPON_SCALE = 0.6f;
    static constexpr float BASE_PLAYER_SCALE = 0.4f;
    static constexpr float EXPLOSION_SPEED_A = 10.0f;
    static constexpr float EXPLOSION_SPEED_B = 20.0f;
    static constexpr float EXPLOSION_V_ANGLE = 45.0f;
    static constexpr int MAP_CELL_WIDTH = 3;
    static constexpr int MAP_CELL_HEIGHT = 3;
    static constexpr float NORMAL_TALK_RATE = 0.2f;
    static constexpr float KILL_TALK_RATE = 0.2f;

    // The camera shake.
    static constexpr float SHAKE_BASE_FPS = 30.0f;
    static constexpr float SHAKE_FPS_DELTA = 60.0f;
    static constexpr float SHAKE_BASE_TIME = 0.1f;
    static constexpr float SHAKE_TIME_DELTA = 0.1f;
    static constexpr float SHAKE_BASE_LEVEL = 2.0f;
    static constexpr float SHAKE_LEVEL_DELTA = 5.0f;

    // The stage of the forge and the merge board.
    static constexpr float SHOW_BASE_PLAYER_SCALE = 0.2f;
    static constexpr float SHOW_MERGE_PLAYER_SCALE = 0.35f;
    static constexpr float STAGE_BASE_SCALE = 0.55f;
    static constexpr float FORGE_STAGE_HEIGHT = 1.3f;
    static constexpr float STAGE_INNER_RADIUS = 3.575f;
    static constexpr float STAGE_OUT_RADIUS = 4.565f;
    static constexpr float STAGE_RADIUS_DELTA = 0.99f;
    static constexpr float SHOW_PLAYER_BASE_MOVE_SPEED = 0.7f;
    static constexpr float SHOW_PLAYER_BASE_FLY_SPEED = 2.0f;
    static constexpr float SHOW_PLAYER_BASE_MERGE_FLY_SPEED = 9.8f;
    static constexpr int SHOW_FIRE_MAX_COUNT = 10;

    // The gacha presenter.
    static constexpr float DUCK_BASE_PLAYER_SCALE = 1.0f;

    // The chapter battle.
    static constexpr float BATTLE_CAPTAIN_NORMAL_SCALE = 0.9f;
    static constexpr float BATTLE_OTHER_NORMAL_SCALE = 0.6f;
    static constexpr int CHAPTER_START_ID = 1001;
    static constexpr float BATTLE_CAMERA_Y_OFSSET = 99.8f;
    static constexpr engine::Vec3 BATTLE_CAMERA_BATTTLE_OFFSET{0.0f, BATTLE_CAMERA_Y_OFSSET, -50.0f};
    static constexpr engine::Vec3 BATTLE_CAMERA_MISSIONOVER_OFFSET{0.0f, BATTLE_CAMERA_Y_OFSSET, -70.0f};
};

}  // namespace game
