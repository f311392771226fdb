/*
 * Keeps four lists of marks, each cloned from its own template, and places them in every late
 * update. The update functions return false to drop a mark, which is how the marks of the dead
 * disappear; a revived character is given a new label and bubble. Marks hold an entity id and look
 * the character up again each time, so no pointer to one is kept between ticks. The screen areas
 * in _covers are collected first, as labels and bubbles are tested against them.
 */
#include "arena/windows/overlay/ui_player_info.h"

#include "arena/character/player_entity.h"
#include "arena/match/match_entity.h"
#include "arena/match/match_manager.h"
#include "arena/windows/overlay/hides_marks.h"
#include "arena/windows/overlay/player_color.h"
#include "config/cast/player_config.h"
#include "config/chatter/subtitle_config.h"
#include "config/config_manager.h"
#include "core/game_text.h"
#include "core/global.h"
#include "engine/scene/random.h"
#include "engine/scene/time.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/text.h"
#include "framework/logger.h"
#include "framework/windows/ui_manager.h"

namespace game {

using namespace engine;
using namespace framework;

namespace {

constexpr GameText GUARDING = {80001, "...防御中..."};
constexpr GameText LENGTH_GAINED = {80002, "+{0:0.00}米"};
constexpr Color DEFENCE_COLOR{1, 0.945f, 0, 1};

constexpr float POINTER_CHECK_SECONDS = 0.5f;
constexpr int POINTER_GLIDE_TICKS = 20;
constexpr float POINTER_INSET = 10;
// The angle that half a side of the screen stands for.
constexpr float SECTOR_DEGREES = 45;

constexpr float PICK_SECONDS = 0.5f;
constexpr float PICK_RISE_SPEED = 200;
constexpr float PICK_OFFSET = 3;

constexpr float TAUNT_SECONDS = 4;
constexpr float TAUNT_PAUSE_SECONDS = 5;

// How far up the arena a mark stands from a character of scale 1.
constexpr float LABEL_DISTANCE = 25;
constexpr float BUBBLE_DISTANCE = 38;

const PlayerEntity* AlivePlayer(uint64_t playerId) {
    return Global::MatchManager()->GetAlivePlayer(playerId);
}

bool IsInSight(const PlayerEntity& player) {
    return Global::UIManager()->IsObjectInViewport(player.Position());
}

}  // namespace

UIPlayerInfo::PickKnifeInfo::PickKnifeInfo(Node* node) : root(node), text(Util::GetComponent<Text>(node)) {}

UIPlayerInfo::PlayerDescInfo::PlayerDescInfo(Node* node) : root(node), txtDesc(Util::GetComponentInChild<Text>(node)) {}

void UIPlayerInfo::AwakeImpl() {
    _rectTransform = GetNode().Get<RectTransform>();
    _pointers.SetTemplate(Child("img_point"));
    _picks.SetTemplate(Child("txt_pick"));
    _labels.SetTemplate(Child("txt_defence"));
    _bubbles.SetTemplate(Child("talk_panel"));
}

// Everyone gets a label and a bubble, but only the others get a pointer. The player's own colour
// is kept for the texts of AddPick.
void UIPlayerInfo::OnShow() {
    _showRookieNotice = Global::MatchManager()->IsRookieScene();
    _strDefence = GUARDING.Get();
    for (const auto& player : ParamOr<PlayerList>("players")) {
        AddLabelAndBubble(player->EntityId());
        if (player->IsSelf()) {
            _selfColor = PlayerColor(*player);
        } else {
            AddPointer(*player);
        }
    }
}

void UIPlayerInfo::RefreshImpl() {
    Vec3 place;
    uint64_t playerId = 0;
    // One refresh carries out one event: "pick" goes before "resume", and "resume" before "kill".
    if (TryGetParam("pick", place)) {
        AddPick(place, ParamOr("length", 0.0f), ParamOr("big", false));
    } else if (TryGetParam("resume", playerId)) {
        // The label and bubble from before the death are dropped by their updates, so new ones are
        // needed.
        if (AlivePlayer(playerId)) AddLabelAndBubble(playerId);
    } else if (TryGetParam("kill", playerId)) {
        TryKillTaunt(playerId);
    }
}

void UIPlayerInfo::LateUpdate() {
    // Every window that has such panels lies over this one.
    HidesMarks::Shown(_covers);
    _pointers.Update([this](PlayerPosInfo& pointer) { return UpdatePointer(pointer); });
    _picks.Update(UpdatePick);
    // In a rookie scene the bubbles are never updated and stay hidden, as AddLabelAndBubble left
    // them.
    if (!_showRookieNotice) _bubbles.Update([this](PlayerDescInfo& bubble) { return UpdateBubble(bubble); });
    _labels.Update([this](PlayerDescInfo& label) { return UpdateLabel(label); });
}

// Pointers

void UIPlayerInfo::AddPointer(const PlayerEntity& player) {
    PlayerPosInfo& pointer = _pointers.Add();
    pointer.playerId = player.EntityId();
    if (auto* image = Util::GetComponent<Image>(pointer.root)) image->SetColor(PlayerColor(player));
}

bool UIPlayerInfo::UpdatePointer(PlayerPosInfo& pointer) const {
    // Life and sight are checked twice a second, while the glide below runs in every tick. The
    // starting value of -10 makes the first update check at once. A pointer can outlast its
    // character by up to half a second.
    if (Time::PreciseNow() - pointer.lastCheckTime >= POINTER_CHECK_SECONDS) {
        pointer.lastCheckTime = Time::PreciseNow();
        const PlayerEntity* player = AlivePlayer(pointer.playerId);
        if (!player) return false;
        const bool isOutside = !IsInSight(*player);
        Util::SetActive(pointer.root, isOutside);
        if (isOutside) AimPointer(pointer, *player);
    }
    if (!pointer.root) return true;
    const bool glides = pointer.frameCount > 0;
    if (glides) --pointer.frameCount;
    // After the last step of a glide the exact target is set, so rounding in the steps doesn't add
    // up.
    pointer.root->SetLocalPosition(glides ? pointer.root->LocalPosition() + pointer.delta : pointer.targetPos);
    return true;
}

void UIPlayerInfo::AimPointer(PlayerPosInfo& pointer, const PlayerEntity& player) {
    const PlayerEntity* self = PlayerEntity::Self();
    if (!self || !pointer.root) return;
    Vec3 direction = player.Position() - self->Position();
    // Only the direction on the ground counts, so a difference in height must not tilt the angle.
    direction.y = 0;
    pointer.targetPos = CalculatePlayerPos(SignedAngle(FORWARD, direction, UP), Global::UIManager()->CanvasSize());

    // One that has never been aimed would glide in from the middle of the screen.
    const Vec3 from = pointer.root->LocalPosition();
    pointer.frameCount = Approximately(from, Vec3()) ? 0 : POINTER_GLIDE_TICKS;
    // A gap of 200 units is crossed at 10 a tick. With frameCount at 0 the step isn't used and the
    // pointer goes straight to its target.
    pointer.delta = (pointer.targetPos - from) / static_cast<float>(POINTER_GLIDE_TICKS);
}

// Each sector of 45 degrees covers half a side, and `along` runs from 0 to 1 within it. On a
// canvas of 1920 by 1080 the corner is (950, 530). An angle of 60 falls in sector 1 with `along`
// at a third, which gives (950, 353) on the right edge; -150 falls in sector 3 and gives (-633,
// -530) on the bottom edge. Neighbouring sectors meet at the same point, so a pointer doesn't jump
// between them.
Vec3 UIPlayerInfo::CalculatePlayerPos(float angle, const Vec2& canvasSize) {
    const int sector = FloorToInt(std::abs(angle) / SECTOR_DEGREES);
    const float along = (std::abs(angle) - SECTOR_DEGREES * static_cast<float>(sector)) / SECTOR_DEGREES;
    // Positions are counted from the middle of the canvas, so the edge is half its size away, less
    // the inset.
    const Vec2 corner = canvasSize * 0.5f - POINTER_INSET;
    const float side = angle < 0 ? -corner.x : corner.x;
    switch (sector) {
        case 0:
            return {along * side, corner.y, 0};
        case 1:
            return {side, (1 - along) * corner.y, 0};
        case 2:
            return {side, -along * corner.y, 0};
        case 3:
            return {(1 - along) * side, -corner.y, 0};
        default:
            // Straight behind, as the opposite start point is.
            return {0, -corner.y, 0};
    }
}

// The length gained

void UIPlayerInfo::AddPick(const Vec3& worldPos, float length, bool big) {
    PickKnifeInfo& pick = _picks.Add();
    pick.startTime = Time::PreciseNow();
    if (!pick.text) return;
    Util::SetTextWithColor(pick.text, LENGTH_GAINED.Format(length), _selfColor);
    pick.text->SetFontSize(big ? BIG_PICK_FONT_SIZE : NORMAL_PICK_FONT_SIZE);
    pick.root->SetLocalPosition(ToWindow(worldPos) + RIGHT * PICK_OFFSET);
}

bool UIPlayerInfo::UpdatePick(PickKnifeInfo& pick) {
    // In its half second a text rises by about 100 units and its alpha falls from 1 to about 0.5.
    if (Time::PreciseNow() - pick.startTime > PICK_SECONDS) return false;
    pick.alpha -= Time::Delta();
    if (!pick.text) return true;
    pick.text->SetAlpha(pick.alpha);
    pick.root->SetLocalPosition(pick.root->LocalPosition() + UP * (PICK_RISE_SPEED * Time::Delta()));
    return true;
}

// Taunts and labels

void UIPlayerInfo::AddLabelAndBubble(uint64_t playerId) {
    _labels.Add().playerId = playerId;
    PlayerDescInfo& bubble = _bubbles.Add();
    bubble.playerId = playerId;
    // A bubble stays hidden until its character has something to say.
    Util::SetActive(bubble.root, false);
}

void UIPlayerInfo::TryKillTaunt(uint64_t killerId) {
    // A roll above the rate keeps the killer silent.
    if (_showRookieNotice || Random::Value() > DefineConstant::KILL_TALK_RATE) return;
    // There may be no bubble for the killer, for example once UpdateBubble has dropped it.
    if (PlayerDescInfo* bubble = _bubbles.Find(killerId)) {
        Taunt(*bubble, Global::ConfigManager()->SubtitleConfig().GetKillText());
    }
}

// Neither a running taunt nor the pause is checked here, so a kill taunt replaces the words on
// show and starts their four seconds again.
void UIPlayerInfo::Taunt(PlayerDescInfo& bubble, std::string_view text) {
    bubble.showing = true;
    bubble.showTime = Time::PreciseNow();
    Util::SetText(bubble.txtDesc, text);
    // Over the labels of those who stand behind the speaker.
    if (bubble.root) bubble.root->SetAsLastSibling();
}

bool UIPlayerInfo::UpdateBubble(PlayerDescInfo& bubble) const {
    const PlayerEntity* player = AlivePlayer(bubble.playerId);
    if (!player) return false;

    const double now = Time::PreciseNow();
    if (player->runtime.attackNoticeActive && !bubble.showing && now > bubble.nextShowTime) {
        if (Random::Value() <= DefineConstant::NORMAL_TALK_RATE) {
            Taunt(bubble, Global::ConfigManager()->SubtitleConfig().GetNormalText());
        } else {
            // A failed roll also costs the pause. Rolling again in every tick of danger would let
            // even a small rate come true almost at once.
            bubble.nextShowTime = now + TAUNT_PAUSE_SECONDS;
        }
    }
    // The time runs on while the speaker is out of sight, so a taunt may end unseen.
    if (bubble.showing && now - bubble.showTime >= TAUNT_SECONDS) {
        bubble.showing = false;
        bubble.nextShowTime = now + TAUNT_PAUSE_SECONDS;
    }

    const bool isVisible = bubble.showing && IsInSight(*player);
    // The bubble is placed before the cover test, which reads its rectangle on the screen.
    if (isVisible) PlaceAbove(bubble, *player, BUBBLE_DISTANCE);
    Util::SetActive(bubble.root, isVisible && !IsCovered(bubble, *player));
    return true;
}

bool UIPlayerInfo::UpdateLabel(PlayerDescInfo& label) const {
    const PlayerEntity* player = AlivePlayer(label.playerId);
    if (!player) return false;

    // A label shows only during defence or attack; if both hold, defence decides the text below.
    if (!player->IsEnterDefence() && !player->IsAttack()) {
        Util::SetActive(label.root, false);
        return true;
    }
    if (player->IsEnterDefence()) {
        Util::SetTextWithColor(label.txtDesc, _strDefence, DEFENCE_COLOR);
        // In the countdown the robots' views are still on their way.
        if (!player->RenderObject() && Global::MatchManager()->Match()->IsStart()) {
            CLogger::Log(ELoggerLevel::Error, "{0}  {1}", player->Config()->id, player->Config()->modelId);
        }
    } else {
        Util::SetTextWithColor(label.txtDesc, player->property.viewName, WHITE);
    }
    // As with the bubbles, the label has to be in its new place before it is tested for cover.
    PlaceAbove(label, *player, LABEL_DISTANCE);
    Util::SetActive(label.root, !IsCovered(label, *player));
    return true;
}

void UIPlayerInfo::PlaceAbove(const PlayerDescInfo& mark, const PlayerEntity& player, float distance) const {
    if (!mark.root) return;
    // The distance grows with the character: at scale 2 a label stands 50 units away and a taunt
    // 76.
    mark.root->SetLocalPosition(ToWindow(player.Position() + FORWARD * (player.LocalScale().x * distance)));
}

bool UIPlayerInfo::IsCovered(const PlayerDescInfo& mark, const PlayerEntity& player) const {
    const auto* rect = mark.root ? mark.root->Get<RectTransform>() : nullptr;
    // A mark without a rectangle counts as uncovered.
    if (!rect || player.IsSelf()) return false;
    const Rect box = ScreenRect(*rect);
    return std::ranges::any_of(_covers, [&](const Rect& cover) { return box.Overlaps(cover); });
}

// The result is local to this window's own rectangle, which AwakeImpl has to have stored.
Vec3 UIPlayerInfo::ToWindow(const Vec3& worldPos) const {
    return Global::UIManager()->ConvertWorldPos2UIPos(worldPos, *_rectTransform);
}

}  // namespace game
