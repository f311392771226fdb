/*
 * Animates the gold and star counters of the home window. Parameters passed to the window decide
 * whether a count runs: coins or stars fly to the counter's icon while a coroutine moves the
 * number from its old value to the new one. _showGold marks a running gold count and keeps
 * RefreshGold off the label until the count is over. The star count ends by announcing a new
 * scene, which RunPopUpChain leaves to it.
 */
#include "config/constants/define_audio_name.h"
#include "core/global.h"
#include "data/manager/game_data_manager.h"
#include "engine/ui/text/text.h"
#include "framework/effects/random_generate_object.h"
#include "framework/text_format.h"
#include "home/start/ui_game_start.h"

namespace game {

using namespace engine;
using namespace framework;

namespace {

constexpr int GOLD_DECIMALS = 2;
constexpr int GIFT_COINS = 10;
constexpr int MATCH_COINS = 20;
constexpr int TRIPLE_COINS = 40;

constexpr float EMIT_INTERVAL = 0.025f;
// The stars fly first.
constexpr float COINS_DELAY = 1;
// A count begins as the first piece reaches its counter.
constexpr float FLIGHT_SECONDS = 0.5f;
// A count is cut into this many steps for each second of its length, and takes one step a tick.
constexpr float STEPS_A_SECOND = 30;

Flight FlightOf(float scaleSpeed, float scale) {
    return {.baseSpeed = 0,
            .accelerate = 0.5f,
            .stayTime = {0.1f, 0.15f},
            .rotateSpeed = {0.2f, 0.2f, 0.8f},
            .scaleSpeed = scaleSpeed,
            .deleteRadius = 0.01f,
            .initRandomRange = 200,
            .initScaleRange = 0.8f,
            .scaleSize = Vec3(scale)};
}

const Flight COIN_FLIGHT = FlightOf(3, 0.9f);
const Flight STAR_FLIGHT = FlightOf(5, 1);

void Emit(RandomGenerateObject* emitter, int count, Node* counter, const Flight& flight) {
    if (!emitter) return;
    emitter->Init(EMIT_INTERVAL, count, counter, flight);
    emitter->Begin();
}

}  // namespace

// During a gold count this does nothing, or it would show the final sum too early. CoShowGoldNum
// calls it at its end, so a change made meanwhile still appears.
void UIGameStart::RefreshGold() {
    if (!_showGold) Util::SetText(_txtGold, Global::GameDataManager()->Gold().ShowString(GOLD_DECIMALS));
}

void UIGameStart::ShowGoldEffect(bool triple) {
    if (_goldIcon) EmitCoins(triple ? TRIPLE_COINS : GIFT_COINS);
}

void UIGameStart::EmitCoins(int count) {
    Emit(_coinRandomGenerateObject, count, _goldIcon, COIN_FLIGHT);
    Global::PlayAudio(DefineAudioName::EARN_COIN);
}

void UIGameStart::StartGoldCount() {
    bool triple = false;
    BigNumber oldGold;
    BigNumber newGold;
    // All three parameters must be present, even when "tribble" is false. An unchanged sum starts
    // no count.
    const bool isPaid = TryGetParam("tribble", triple) && TryGetParam("oldGold", oldGold) &&
                        TryGetParam("newGold", newGold) && oldGold != newGold;
    if (!isPaid || !_goldIcon) return;
    const int coins = triple ? TRIPLE_COINS : MATCH_COINS;
    // One step for each coin: 20 coins give 20 / 30 s, which CoShowGoldNum turns back into 20
    // steps.
    StartRoutine(CoShowGoldNum(oldGold, newGold, static_cast<float>(coins) / STEPS_A_SECOND, coins));
}

Routine UIGameStart::CoShowGoldNum(BigNumber oldGold, BigNumber newGold, float totalTime, int genStars) {
    _showGold = true;
    Util::SetText(_txtGold, oldGold.ShowString(GOLD_DECIMALS));
    co_await Seconds{COINS_DELAY};
    EmitCoins(genStars);
    co_await Seconds{FLIGHT_SECONDS};

    // With 20 steps, going from 1000 to 3000 adds 100 a tick. Rounding may carry the last step
    // past newGold, but RefreshGold writes the stored sum afterwards. A shrinking sum gives a
    // negative delta and skips the loop.
    const BigNumber delta = (newGold - oldGold) * (1 / (totalTime * STEPS_A_SECOND));
    // A difference too small to be cut into steps would never be reached.
    while (delta > 0 && oldGold < newGold) {
        oldGold += delta;
        Util::SetText(_txtGold, oldGold.ShowString(GOLD_DECIMALS));
        co_await NextFrame{};
    }
    // Must be cleared first, or RefreshGold would return without writing.
    _showGold = false;
    RefreshGold();
}

void UIGameStart::StartStarCount() {
    const int won = ParamOr("star", 0);
    if (won == 0 || !_starIcon) return;
    Emit(_starRndomGenerateObject, won, _starIcon, STAR_FLIGHT);
    // The stored number already includes the won stars, so the count starts at stars - won.
    const int stars = Global::GameDataManager()->Star();
    StartRoutine(CoShowStarNum(static_cast<float>(stars - won), static_cast<float>(stars),
                               static_cast<float>(won - 1) * EMIT_INTERVAL));
}

Routine UIGameStart::CoShowStarNum(float oldStar, float newStar, float totalTime) {
    Util::SetText(_txtStar, FormatText("{0}/{1}", static_cast<int>(oldStar), _needScore));
    co_await Seconds{FLIGHT_SECONDS};

    // A single star takes no time.
    const float delta = (newStar - oldStar) / (totalTime > 0 ? totalTime * STEPS_A_SECOND : 1);
    while (oldStar < newStar) {
        // Five stars take 0.1 s, thus three steps of 1.67. Two take 0.025 s, less than one step,
        // which makes delta 2.67, and min cuts that back to the target.
        oldStar = std::min(oldStar + delta, newStar);
        if (oldStar < static_cast<float>(_needScore)) Util::SetText(_txtStar, static_cast<int>(oldStar));
        co_await NextFrame{};
    }
    Util::SetText(_txtStar, Global::GameDataManager()->Star());
    AnnounceNewScene();
}

}  // namespace game
