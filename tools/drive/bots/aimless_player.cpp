#include "drive/bots/aimless_player.h"

#include "arena/character/player_entity.h"
#include "arena/match/match_entity.h"
#include "arena/match/match_manager.h"
#include "core/global.h"
#include "engine/render/camera.h"
#include "engine/scene/screen.h"
#include "engine/scene/time.h"

namespace drive {

using namespace engine;
using namespace game;

namespace {

// Where the finger goes down, as fractions of the screen from the bottom left: low, where the thumb is, and clear of
// the panels at the top.
constexpr Vec2 PRESS_LOW{0.25f, 0.15f};
constexpr Vec2 PRESS_HIGH{0.75f, 0.45f};
// The spot that it makes for: anywhere on the screen but the very edge.
constexpr float SPOT_MARGIN = 0.05f;
// In pixels. A spot this near the character gives no direction.
constexpr float NEAREST_SPOT = 60;
constexpr float DRAG_PIXELS = 120;
// A fifth of a second.
constexpr int DRAG_TICKS = 12;
constexpr float SHORTEST_HOLD = 1;
constexpr float LONGEST_HOLD = 3;
constexpr float REST_SECONDS = 0.5f;

}  // namespace

AimlessPlayer::AimlessPlayer(Driver& driver) : _driver(driver), _random(driver.options.seed) {}

bool AimlessPlayer::Play(float seconds) {
    const double end = Time::PreciseRealNow() + seconds;
    while (!IsOver() && !Global::MatchManager()->Match()->IsStart() && Time::PreciseRealNow() < end) _driver.Tick();
    while (!IsOver() && Time::PreciseRealNow() < end) {
        const Vec2 from{Between(PRESS_LOW.x, PRESS_HIGH.x), Between(PRESS_LOW.y, PRESS_HIGH.y)};
        const Vec2 character = CharacterOnScreen() * Screen::Size();
        Vec2 spot = character;
        while (glm::distance(spot, character) < NEAREST_SPOT) {
            spot = Vec2(Between(SPOT_MARGIN, 1 - SPOT_MARGIN), Between(SPOT_MARGIN, 1 - SPOT_MARGIN)) * Screen::Size();
        }
        // The thumb goes the way from the character to the spot, wherever it went down.
        const Vec2 to = from + Normalized(spot - character) * DRAG_PIXELS / Screen::Size();
        const double letGo = Time::PreciseRealNow() + Between(SHORTEST_HOLD, LONGEST_HOLD);
        _driver.Press(from);
        for (int tick = 1; tick <= DRAG_TICKS && !IsOver(); ++tick) {
            _driver.Move(Lerp(from, to, static_cast<float>(tick) / DRAG_TICKS));
        }
        WaitUntil(std::min(letGo, end));
        _driver.Release();
        WaitUntil(std::min(Time::PreciseRealNow() + REST_SECONDS, end));
    }
    return IsOver();
}

// As a fraction of the screen; its middle when no camera looks at the arena.
Vec2 AimlessPlayer::CharacterOnScreen() const {
    const Camera* camera = Camera::Main();
    if (!camera) return {0.5f, 0.5f};
    const Vec3 point = camera->WorldToViewportPoint(PlayerEntity::Self()->Position());
    return {point.x, point.y};
}

void AimlessPlayer::WaitUntil(double until) {
    while (!IsOver() && Time::PreciseRealNow() < until) _driver.Tick();
}

// Notes the outcome in the tick in which the match ends, as the result window takes it.
bool AimlessPlayer::IsOver() {
    if (_isOver) return true;
    const PlayerEntity* self = PlayerEntity::Self();
    if (!self) throw StepError("the player has no character in the arena");
    if (!Global::MatchManager()->Match()->IsGameOver()) return false;
    _isOver = true;
    _rank = self->runtime.rank + 1;
    _won = self->runtime.rank == 0 && !self->IsDead();
    return true;
}

float AimlessPlayer::Between(float low, float high) {
    return std::uniform_real_distribution<float>(low, high)(_random);
}

}  // namespace drive
