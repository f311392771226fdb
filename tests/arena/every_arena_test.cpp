#include <gmock/gmock.h>

#include <algorithm>
#include <deque>
#include <map>
#include <set>

#include "arena/arena_fixture.h"
#include "arena/match/battle_data.h"
#include "config/arena/scene_unlock_config.h"
#include "config/constants/define_analysis_event_id.h"
#include "config/constants/define_layer.h"
#include "core/view/entity_render_object.h"
#include "drive/bots/arena_bot.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/scene/time.h"
#include "support/fakes/analytics_recorder.h"

namespace test {
namespace {

using namespace engine;
using namespace game;

// The cards of the scene selection, but for the last, which only promises more.
constexpr int ARENA_COUNT = 12;

// The bot plays an arena, by its card and a seed, from the countdown until it is home again.
class EveryArena : public ArenaTest, public testing::WithParamInterface<std::tuple<int, int>> {
protected:
    EveryArena() { driver.options.seed = std::get<1>(GetParam()); }
};

TEST_P(EveryArena, EndsWithOneResultAndNoError) {
    ASSERT_EQ(Tables().SceneUnlockConfig().GetTotalCnt(), ARENA_COUNT + 1);
    const int sceneId = Tables().SceneUnlockConfig().GetItem(std::get<0>(GetParam()))->sceneId;
    const auto analytics = AnalyticsRecorder::Install();

    driver.Run(fmt::format("arena {}", sceneId));
    ASSERT_TRUE(drive::ArenaBot(driver).Play());
    // The arena runs on behind the result, which is when a second one could come.
    driver.Wait(5);
    // The first is sent when the match is recorded, and the second when the result is shown.
    for (const char* event : {DefineAnalysisEventId::PLAYER_GAME_TIME, DefineAnalysisEventId::MATCH_DATA}) {
        EXPECT_THAT(analytics->events, testing::Contains(testing::StartsWith(event)).Times(1));
    }
    EXPECT_GT(Match().Runtime().entityId, Match().itemEntities.size() + Match().TotalPlayerCount())
        << "nothing was cut";

    driver.Tap("ui_game_over/root/btn_normal_gold");
    driver.Until("ui_game_start", 5);
    // Long enough for the stars to be counted up, and for whatever pop-up they bring.
    driver.Wait(5);
    EXPECT_FALSE(Match().IsStart());
    EXPECT_FALSE(Self().IsDead());
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(OneSeed, EveryArena, testing::Combine(testing::Range(0, ARENA_COUNT), testing::Values(1)));
INSTANTIATE_TEST_SUITE_P(LongManySeeds, EveryArena,
                         testing::Combine(testing::Range(0, ARENA_COUNT), testing::Range(2, 6)));

// Notes whether anything but the ground touched a fighter's body in a tick: a rival, a rival's copy or blade, an item,
// a piece or a wall; and whether a rival, its copies or any blade did. Its own copies and their blades do not count.
class Touches : public engine::Component {
public:
    void OnCollisionEnter(const engine::Collision& collision) override { Note(collision); }
    void OnCollisionStay(const engine::Collision& collision) override { Note(collision); }

    bool touched = false;
    bool touchedByRival = false;

private:
    void Note(const engine::Collision& collision) {
        const Node* other = collision.other;
        if (!other || other->Layer() == DefineLayer::Ground) return;
        const auto* view = other->GetInParents<EntityRenderObject>();
        const auto* theirs = view ? dynamic_cast<const PlayerEntity*>(view->Owner()) : nullptr;
        const auto* own = dynamic_cast<const PlayerEntity*>(GetNode().Get<EntityRenderObject>()->Owner());
        if (theirs && own && (theirs == own || own->HarmonicCheck(*theirs) || theirs->HarmonicCheck(*own))) return;
        touched = true;
        // A thrown blade hangs under no character.
        touchedByRival |= theirs || other->Layer() == DefineLayer::Weapon;
    }
};

Bounds BoundsOf(const Node& node) {
    Bounds bounds;
    if (const auto* collider = node.Get<Collider>()) bounds = collider->Shape().bounds.Transformed(node.WorldMatrix());
    return bounds;
}

// The solver meets a moving item where it is about to be, so it may shove a body a tick before the two touch. These
// are the places that the items which move may reach in a tick.
std::vector<Bounds> ReachesOfMovingItems(const MatchEntity& match) {
    // Beyond a tick's way.
    constexpr float MARGIN = 0.1f;
    std::vector<Bounds> reaches;
    for (const auto& [id, item] : match.itemEntities) {
        const EntityRenderObject* view = item->RenderObject();
        const Body* body = view ? view->GetNode().Get<Body>() : nullptr;
        if (!body || body->IsSleeping()) continue;
        Bounds& reach = reaches.emplace_back(BoundsOf(view->GetNode()));
        const float way = glm::length(body->Velocity()) * Time::Delta() + MARGIN;
        reach.min -= way;
        reach.max += way;
    }
    return reaches;
}

// Whole matches in every arena, in which every fighter has twins from the countdown to the end: once as they come and
// once at the greatest size, a giant with the longest blade. Each tick ends with every owner and copy on the map, but
// for those that the closing edge has just left outside, who die. A guard never moves in a tick unless a rival, an item
// or a wall touched it lately, a knock-back carries it, or a copy that meets the edge throws it. Nor do its copies
// carry it through an item that they stand in: in any second without a rival's touch, a knock-back or a throw, it
// moves no farther than what others set moving shoves a guard without twins. And once the last rival has fallen, the
// match is over, however long the copies would live.
class LongTwinsMatches : public ArenaTest, public testing::WithParamInterface<std::tuple<int, int, bool>> {};

TEST_P(LongTwinsMatches, KeepOwnersAndCopiesOnTheMapAndGuardsWhereTheyStand) {
    constexpr int TWINS = 8;
    constexpr int GIANT = 5;
    constexpr float COPY_DISTANCE = 5;
    // A body that something shoved glides on for a few ticks, ever slower.
    constexpr int GLIDE_TICKS = 10;
    constexpr float STILL = 1e-3f;
    constexpr int TICKS_A_SECOND = 60;
    // Items, pieces and walls, which others set moving, shove a guard without twins less than this in a second.
    constexpr float FARTHEST_SHOVE = 2;
    const auto [card, seed, isGreatest] = GetParam();
    driver.options.seed = seed;
    Enter();
    driver.Run(fmt::format("arena {}", Tables().SceneUnlockConfig().GetItem(card)->sceneId));
    const std::vector<int> buffs = isGreatest ? std::vector{TWINS, GIANT} : std::vector{TWINS};
    for (const auto& player : Match().allMatchMainPlayers) {
        for (const int buff : buffs) player->AddBuffs(buff);
        if (isGreatest) player->SetWeaponLength(BattleData::WeaponMaxRenderLength());
    }
    driver.Tick();
    for (const auto& player : Match().allMatchMainPlayers) {
        for (const int buff : buffs) player->GetBuff(buff)->remainTime = INFINITY;
    }

    struct Guard {
        Vec3 position;
        std::set<uint64_t> copies;
        bool isQuiet = false;
        bool mayBeThrown = false;
        int ticksSinceTouched = 0;
        int ticksSinceTouchedByRival = 0;
        // Where it stood in the last second, the oldest first, for as long as it has been left alone.
        std::deque<Vec3> alone;
    };
    std::map<uint64_t, Guard> guards;
    int ticksOffMap = 0;
    float farthestOff = 0;
    int ticksMoved = 0;
    float farthestMoved = 0;
    float farthestInASecond = 0;
    int ticksWithoutRivals = 0;
    driver.afterTick = [&] {
        MatchEntity& match = Match();
        ticksWithoutRivals += match.AliveFighterCount() <= 1 && !match.IsGameOver();
        const std::vector<Bounds> itemReaches = ReachesOfMovingItems(match);
        bool isOffMap = false;
        for (const auto& player : match.alivePlayerEntities) {
            std::set<uint64_t> copies;
            bool mayBeThrown = false;
            for (const uint64_t id : player->harmonic.harmonics) {
                const PlayerEntity* copy = match.GetAlivePlayer(id);
                if (!copy) continue;
                copies.insert(id);
                const Vec3 place =
                    player->Position() + Rotate(copy->harmonic.rotation, player->Forward()) * COPY_DISTANCE;
                mayBeThrown |= !match.IsInMapArea(place);
            }
            if (!player->WillDead() && (player->IsHarmonic() || !copies.empty())) {
                Vec3 onMap = player->Position();
                if (match.MakeSureInSide(onMap)) {
                    isOffMap = true;
                    farthestOff = std::max(farthestOff, glm::distance(onMap, player->Position()));
                }
            }
            if (player->IsHarmonic() || !player->RenderObject()) continue;

            Node& body = player->RenderObject()->GetNode();
            Touches& touches = body.GetOrAdd<Touches>();
            const Bounds bounds = BoundsOf(body);
            touches.touched |=
                std::ranges::any_of(itemReaches, [&](const Bounds& reach) { return reach.Intersects(bounds); });
            Guard& guard = guards[player->EntityId()];
            guard.ticksSinceTouched = std::exchange(touches.touched, false) ? 0 : guard.ticksSinceTouched + 1;
            guard.ticksSinceTouchedByRival =
                std::exchange(touches.touchedByRival, false) ? 0 : guard.ticksSinceTouchedByRival + 1;
            const bool isQuiet = !player->WillDead() && player->state.curState == EPlayerState::Defence &&
                                 Approximately(player->collision.velocity, Vec3());
            const Vec3 step = player->Position() - guard.position;
            const float moved = glm::length(Vec2(step.x, step.z));
            // Guarding in this tick and the last, with the same copies, none of which could throw it.
            const bool isStanding = guard.isQuiet && isQuiet && !guard.mayBeThrown && copies == guard.copies;
            if (isStanding && guard.ticksSinceTouched > GLIDE_TICKS && moved > STILL) {
                ++ticksMoved;
                farthestMoved = std::max(farthestMoved, moved);
            }
            const bool isAlone = isStanding && !copies.empty() && guard.ticksSinceTouchedByRival > GLIDE_TICKS;
            if (!isAlone) guard.alone.clear();
            for (const Vec3& before : guard.alone) {
                const Vec3 way = player->Position() - before;
                farthestInASecond = std::max(farthestInASecond, glm::length(Vec2(way.x, way.z)));
            }
            guard.alone.push_back(player->Position());
            if (std::ssize(guard.alone) > TICKS_A_SECOND + 1) guard.alone.pop_front();
            guard.position = player->Position();
            guard.copies = copies;
            guard.isQuiet = isQuiet;
            guard.mayBeThrown = mayBeThrown;
        }
        ticksOffMap += isOffMap;
    };
    const bool isOver = drive::ArenaBot(driver).Play();
    driver.afterTick = {};
    ASSERT_TRUE(isOver);
    EXPECT_EQ(ticksOffMap, 0) << "as far as " << farthestOff << " beyond the edge";
    EXPECT_EQ(ticksMoved, 0) << "by as much as " << farthestMoved << " in a tick";
    EXPECT_LT(farthestInASecond, FARTHEST_SHOVE) << "in a second alone";
    EXPECT_EQ(ticksWithoutRivals, 0) << "ticks in which the last one standing had not yet won";
}

INSTANTIATE_TEST_SUITE_P(LongEveryArena, LongTwinsMatches,
                         testing::Combine(testing::Range(0, ARENA_COUNT), testing::Values(1, 2), testing::Bool()));

}  // namespace
}  // namespace test
