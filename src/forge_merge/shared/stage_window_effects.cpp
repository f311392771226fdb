/*
 * Shows floating texts and flying coins, and pays out gold with both. The texts come from
 * _outputTextPool, where a text counts as free when its clip is not playing, and the pool grows
 * when none is. A payment runs from PayLevelReward or a direct call into PayGold, which books the
 * gold, redraws the total, and then starts the coins and the tip.
 */
#include "config/constants/define_audio_name.h"
#include "core/global.h"
#include "data/manager/game_data_manager.h"
#include "engine/animation/clip_player.h"
#include "engine/scene/random.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/text.h"
#include "forge_merge/shared/stage_window.h"
#include "framework/effects/random_generate_object.h"
#include "framework/windows/ui_manager.h"

namespace game {

using namespace engine;
using namespace framework;

namespace {

constexpr GameText GOLD_RECEIVED = {140054, "获取金币"};
constexpr float GOOD_NEWS_SCALE = 1.2f;
// A level reward is worth that many gold eggs.
constexpr int LEVEL_REWARD_EGGS = 2;

constexpr float COIN_INTERVAL = 1.0f / 30;
constexpr int FEW_COINS = 10;
constexpr int MANY_COINS = 40;
constexpr Flight COIN_FLIGHT = {.baseSpeed = 0,
                                .accelerate = 0.5f,
                                .stayTime = {0.25f, 0.35f},
                                .rotateSpeed = {0.2f, 0.2f, 0.8f},
                                .scaleSpeed = 3,
                                .deleteRadius = 0.01f,
                                .initRandomRange = 300,
                                .initScaleRange = 0.8f,
                                .scaleSize = Vec3(0.9f)};

}  // namespace

// The copy is what gets placed and scaled, so that the clip of the text inside can move that freely.
ClipPlayer* StageWindow::AddOutputText() {
    // Without the panel there is no text to hand out, and ShowTipsText then drops the message.
    if (!_panelOutput) return nullptr;
    Node& copy = _panelOutput->Clone(&GetNode());
    copy.SetActive(true);
    ClipPlayer* text = copy.GetInChildren<ClipPlayer>(true);
    // The copy stays active and only the text inside is switched off, so that ShowTipsText has
    // just the one to switch on.
    Util::SetActive(text, false);
    if (text) _outputTextPool.push_back(text);
    return text;
}

// Texts are reused but not removed here, so the pool keeps the size of its busiest moment: if
// three texts are all playing, the next message adds a fourth.
ClipPlayer* StageWindow::GetFreeOutputText() {
    for (ClipPlayer* text : _outputTextPool) {
        if (!text->IsPlaying()) return text;
    }
    return AddOutputText();
}

void StageWindow::ShowTipsText(const Vec2& pos, std::string_view content, std::string_view aniName, float scale) {
    ClipPlayer* text = GetFreeOutputText();
    if (!text) return;
    // The parent is the copy made in AddOutputText. Its pose is set anew for each message, since
    // the last one may have left another place and scale.
    text->GetNode().Parent()->SetLocalPose({pos, 0}, IDENTITY, Vec3(scale));
    Util::SetActive(text, true);
    Util::SetText(Util::GetComponent<Text>(text), content);
    text->Play(aniName);
}

void StageWindow::ShowTip(std::string_view content, std::string_view aniName, float scale) {
    if (const Node* pivot = Child("panel_tipPivot")) ShowTipsText(pivot->LocalPosition(), content, aniName, scale);
}

void StageWindow::ShowBuyTip(std::span<const GameText> buyTips) {
    ShowTip(Random::Pick(buyTips).Get(), FloatClip::PLAIN, GOOD_NEWS_SCALE);
}

Vec2 StageWindow::WindowPositionOf(const Vec3& worldPos) const {
    return Global::UIManager()->ConvertWorldPos2UIPos(worldPos, *GetNode().Get<RectTransform>());
}

void StageWindow::ShowGoldEffect(bool triple) {
    auto* coins = Child<RandomGenerateObject>("StarPivot");
    // If either the emitter or the gold icon that the coins fly to is missing, the sound is left
    // out too.
    if (!coins || !_imgGold) return;
    coins->Init(COIN_INTERVAL, triple ? MANY_COINS : FEW_COINS, _imgGold, COIN_FLIGHT);
    coins->Begin();
    Global::PlayAudio(DefineAudioName::EARN_COIN);
}

void StageWindow::PayGold(const BigNumber& amount, const char* source) {
    // The gold has to be booked first, because RefreshGoldText reads the total back from the
    // manager. The tip shows the amount paid, not the total.
    Global::GameDataManager()->ModifyGold(amount, source, true);
    RefreshGoldText();
    ShowGoldEffect(true);
    ShowTip(GOLD_RECEIVED.Get() + "+" + amount.ShowString(GOLD_DECIMALS), FloatClip::BIG, GOOD_NEWS_SCALE);
}

void StageWindow::PayLevelReward(const char* source) {
    const BigNumber amount = Global::GameDataManager()->GetGoldEggOutput() * LEVEL_REWARD_EGGS;
    // An output of 500 pays 1000. For an output of 0 nothing happens at all, so no tip announces
    // "+0".
    if (amount > 0) PayGold(amount, source);
}

}  // namespace game
