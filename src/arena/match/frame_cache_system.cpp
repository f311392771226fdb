/*
 * Caches squared distances by pair of characters and blade reach by single character. Each value
 * is worked out at the first request and then served from a map. Both maps sit in one shared
 * service, and a character that moves or changes its blade keeps its old answers until Clear.
 */
#include "arena/match/frame_cache_system.h"

#include <algorithm>
#include <unordered_map>

#include "arena/character/player_entity.h"
#include "config/cast/model_config.h"
#include "engine/scene/engine.h"

namespace game {

using namespace engine;

namespace {

// The player and the robots are among the first thousand entities of a match, which keeps their keys apart.
constexpr uint64_t PAIR_KEY_BASE = 1000;

struct FrameCache : Service {
    std::unordered_map<uint64_t, float> framePlayerDistanceCache;
    std::unordered_map<uint64_t, float> framePlayerCheckDistanceCache;
};

// The order of the two ids does not matter: 5 and 7 give 5 + 1000 * 7 = 7005 either way. Keys stay
// distinct as long as the smaller id is below 1000.
uint64_t PairKey(uint64_t a, uint64_t b) {
    return std::min(a, b) + PAIR_KEY_BASE * std::max(a, b);
}

// A collider 2 long at a scale of 1.5 with a weaponOffset of 0.5 reaches 3.5. A missing model adds
// 0.
float ReachOf(const PlayerEntity& player) {
    const ModelConfigItem* blade = player.WeaponModel();
    const ModelConfigItem* body = player.baseComponent.playerModel;
    const float bladeLength = blade ? blade->ColliderBoxVec().z * player.runtime.weaponCurrentScale : 0;
    return bladeLength + (body ? body->weaponOffset : 0);
}

}  // namespace

float FrameCacheSystem::GetPlayerSqrtDis(const PlayerEntity& playerEntity1, const PlayerEntity& playerEntity2) {
    const uint64_t key = PairKey(playerEntity1.EntityId(), playerEntity2.EntityId());
    const auto [entry, isNew] = Use<FrameCache>().framePlayerDistanceCache.try_emplace(key);
    // The flag decides, not the stored value, because two characters on the same spot have a real
    // distance of 0.
    if (isNew) entry->second = SqrLength(playerEntity1.Position() - playerEntity2.Position());
    return entry->second;
}

float FrameCacheSystem::GetPlayerCheckDis(const PlayerEntity& playerEntity) {
    const auto [entry, isNew] = Use<FrameCache>().framePlayerCheckDistanceCache.try_emplace(playerEntity.EntityId());
    if (isNew) entry->second = ReachOf(playerEntity);
    return entry->second;
}

void FrameCacheSystem::Clear() {
    FrameCache& cache = Use<FrameCache>();
    cache.framePlayerDistanceCache.clear();
    cache.framePlayerCheckDistanceCache.clear();
}

}  // namespace game
