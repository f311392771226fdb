/*
 * Works out the result of a match, shows it, and passes it on to the player's data, the choice of
 * robots and the analytics. OnShow copies the result before any waiting, and CoDelayShow then
 * works from that copy. The star count is what ties the steps together: it comes from rank, length
 * and kills, and decides the comment, the gold, the buttons and the robots. The order in
 * CoDelayShow therefore matters, as later steps read _star and the multiplied _baseGold.
 */
#include "arena/windows/ui_game_over.h"

#include <algorithm>

#include "arena/character/player_entity.h"
#include "arena/match/match_manager.h"
#include "config/config_manager.h"
#include "config/constants/define_analysis_event_id.h"
#include "config/constants/define_audio_name.h"
#include "config/economy/role_merge_config.h"
#include "config/economy/weapon_forge_config.h"
#include "config/known_row.h"
#include "config/locallization_system.h"
#include "config/results/star_config.h"
#include "core/first_match_guide.h"
#include "core/game_text.h"
#include "core/global.h"
#include "core/windows/windows.h"
#include "data/manager/game_data_manager.h"
#include "engine/tween/tween.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/rect_transform.h"
#include "platform/sdk_manager.h"

namespace game {

using namespace engine;
using namespace framework;

namespace {

constexpr GameText MAX_LENGTH_TITLE = {50001, "最大刀长:"};
constexpr GameText RANK_TITLE = {50002, "排名:"};
constexpr GameText KILLS_TITLE = {50003, "击杀:"};
constexpr GameText GOLD_TITLE = {50004, "金币:"};
constexpr GameText COLLECT = {50005, "获取金币"};
constexpr GameText COLLECT_TRIPLE = {50006, "三倍获取"};
constexpr GameText LENGTH = {50007, "{0:N2}米"};
constexpr GameText TIP = {140039};
constexpr GameText CHARACTER_LEVEL = {140040, "角色库{0}级"};
constexpr GameText WEAPON_LEVEL = {140056, "武器库{0}级"};
constexpr GameText REWARD = {140074, "获取{0}颗星和{0}倍金币"};
// It has an id of its own but shares the fallback text of REWARD, so the two differ only where the
// language table has them.
constexpr GameText TRIPLE_REWARD = {140084, REWARD.fallback};
constexpr GameText STARS_TITLE = {140168, "本场评星"};

constexpr float SHOW_DELAY = 1.7f;
constexpr int LAST_MATCH_WITH_TIP = 10;
constexpr int GOLD_DECIMALS = 2;

constexpr float LENGTH_PER_POINT = 3.7f;
constexpr int POINTS_PER_STAR = 10;
// A win with this many stars toughens every robot; each star is worth that share of them.
constexpr int FULL_STARS = 5;
constexpr float ROBOT_SHARE_PER_STAR = 0.2f;

constexpr float STAR_WIDTH = 70;
constexpr float STAR_GRID_PADDING = 10;
constexpr float STAR_START_SCALE = 30;
// A fifth of a turn, after which a star looks upright again.
constexpr float STAR_TURN = 72;
constexpr float STAR_SECONDS = 0.3f;

constexpr int STARS_FOR_TRIPLE = 3;
constexpr int MATCHES_FOR_TRIPLE = 5;
constexpr float PULSE_SCALE = 1.2f;
constexpr float PULSE_SECONDS = 0.3f;

// An id without a row, such as a kill count beyond the end of the table, scores as the fallback
// row does, and 0 if that is missing too.
int PointsFor(const KeyedTable<StarScore>& table, int id) {
    const StarScore* row = table.GetItem(id);
    if (!row) row = table.GetItem(KnownRow::FALLBACK_STAR_SCORE);
    return row ? row->score : 0;
}

}  // namespace

// A length of 40 gives floor(40 / 3.7) = 10 points. If rank and kills added 17, the total of 27
// would make 2 stars, as the division drops the rest. Even the poorest match earns one star, and
// there is no upper limit here.
int UIGameOver::CalStar(int rank, float weaponLength, int killCnt) {
    const ConfigManager& tables = *Global::ConfigManager();
    const int points = FloorToInt(weaponLength / LENGTH_PER_POINT) + PointsFor(tables.StarRankConfig(), rank) +
                       PointsFor(tables.StarKillConfig(), killCnt);
    return std::max(points / POINTS_PER_STAR, 1);
}

void UIGameOver::AwakeImpl() {
    _root = Child("root");
    OnClick("root/btn_normal_gold", &UIGameOver::OnGameOverClicked);
    OnClick("root/btn_tribble_gold", &UIGameOver::OnTribbleGameOverClicked);

    const GameDataManager& data = *Global::GameDataManager();
    // Without a row the weapon's share of the gold keeps its initial value and its caption isn't
    // written; the same goes for the character's share below.
    if (const WeaponForgeConfigItem* forge = data.CurForgeConfigItem()) {
        _weaponGold = forge->IncomeAddParam();
        Util::SetText(_root, "knife_desc", WEAPON_LEVEL.Format(forge->id));
    }
    if (const RoleMergeConfigItem* board = data.CurRoleMergeConfigItem()) {
        _characterGold = board->IncomeAddParam();
        Util::SetText(_root, "character_desc", CHARACTER_LEVEL.Format(board->id));
    }
    // This is the income before the stars, which CoDelayShow multiplies in later.
    _baseGold = _weaponGold + _characterGold;

    AdvanceFirstMatchGuide(sdk::GuideStep::GameEnd, sdk::GuideStep::DisplayGameOverUI);
    Util::SetActive(Child("root/tips"), data.MatchCount() <= LAST_MATCH_WITH_TIP);
}

void UIGameOver::InitStaticLanguage() {
    MAX_LENGTH_TITLE.ShowAt(_root, "txt_max_length_desc");
    RANK_TITLE.ShowAt(_root, "txt_rank_desc");
    KILLS_TITLE.ShowAt(_root, "txt_kill_player_desc");
    GOLD_TITLE.ShowAt(_root, "txt_gold_desc");
    COLLECT.ShowAt(_root, "btn_normal_gold/Text");
    COLLECT_TRIPLE.ShowAt(_root, "btn_tribble_gold/Text");
    TIP.ShowAt(_root, "tips/tips");
    STARS_TITLE.ShowAt(_root, "txt_start_rank_desc");
}

void UIGameOver::OnShow() {
    // Read before the routine starts, so that changes during the delay don't reach the result.
    ReadResult();
    StartRoutine(CoDelayShow(ParamOr("delay", false)));
}

void UIGameOver::OnHide() {
    Global::StopBGMusic();
}

void UIGameOver::ReadResult() {
    _isWin = ParamOr("win", false);
    _score = ParamOr("score", 0);
    _matchTime = ParamOr("matchTime", 0);

    PlayerEntity* self = PlayerEntity::Self();
    // Without the player's entity the rank, the length and the counts stay as they were.
    if (!self) return;
    // The ranks may have been sorted again in the ticks that this window took to load.
    _rank = _isWin ? 1 : self->runtime.rank + 1;
    _weaponLength = self->NormalWeaponLength();
    // Stored before the copy below, so that the event carries this match's length. It is cut to
    // whole metres: 12.9 becomes 12.
    self->analysis.knifeLength = TruncateToInt(_weaponLength);
    _analysis = self->analysis;
}

Routine UIGameOver::CoDelayShow(bool delay) {
    if (delay) {
        Util::SetActive(_root, false);
        // Only this window's root is hidden during the wait; the match display stays up until the
        // wait is over.
        co_await Seconds{SHOW_DELAY};
    }
    Windows::Hide(DefineUIName::UI_GAME_INFO);
    Util::SetActive(_root, true);
    PlayAnimation(_isWin ? "result_win" : "result_loose");
    Global::PlayAudio(_isWin ? DefineAudioName::MATCH_WIN : DefineAudioName::MATCH_FAILED);

    // Has to come before the stars are multiplied in: with a base of 100 and 3 stars, txt_gold
    // reads 100 while _baseGold goes on to become 300.
    ShowFigures();
    Global::GameDataManager()->ModifyMaxLength(_weaponLength);
    const std::string danName = SetDanName();

    // Set before SetMatchResult, which picks its comment by _star.
    _star = CalStar(_rank, _weaponLength, _analysis.killPlayerCount);
    SetMatchResult(_isWin);
    // The stars land in a routine of their own, so the buttons and the bookkeeping below don't
    // wait for them.
    StartRoutine(ShowStar(_star));
    _baseGold = _baseGold * _star;
    ShowButtons();

    ModifyRobotLst(_star, _isWin);
    SendAnalysisData(_rank, danName);
    Global::GameDataManager()->CheckStartBuffCondition(_star);
}

void UIGameOver::ShowFigures() {
    Util::SetText(_root, "txt_rank", ToText(_rank));
    Util::SetText(_root, "txt_max_length", LENGTH.Format(_weaponLength));
    Util::SetText(_root, "txt_kill_player", ToText(_analysis.killPlayerCount));
    Util::SetText(_root, "character_gold_label", _characterGold.ShowString(GOLD_DECIMALS));
    Util::SetText(_root, "knife_gold_label", _weaponGold.ShowString(GOLD_DECIMALS));
    Util::SetText(_root, "txt_gold", _baseGold.ToString());
}

std::string UIGameOver::SetDanName() {
    // The name is read before the score is added, so both the window and the analytics get the one
    // held before this match's gain.
    std::string danName = Global::GameDataManager()->GetLevelUpInfo().dan;
    Global::GameDataManager()->AddExp(_score);
    Util::SetText(_root, "txt_dan", danName);
    return danName;
}

void UIGameOver::SetMatchResult(bool win) {
    const std::string comment = Global::GameDataManager()->GetCommentByStar(_star);
    // Both panels are filled in, and only the one that fits the result is shown.
    const auto fill = [&](Node* panel, std::string_view title, bool isShown) {
        Util::SetActive(panel, isShown);
        Util::SetText(panel, "img_bg1/txt_comment", comment);
        Util::SetSpriteNativeSize(LocallizationSystem::UIAtlasName(), Util::FindChild<Image>(panel, "img_result1"),
                                  title);
    };
    fill(Child("root/panel_win"), "TXT_shengli", win);
    fill(Child("root/panel_fail"), "TXT_shibai", !win);
}

Routine UIGameOver::ShowStar(int count) {
    const Handle<RectTransform> grid = Child<RectTransform>("root/star_grid");
    const Handle<Node> starTemplate = Child("root/star_tmplate");
    if (!grid || !starTemplate) co_return;
    // The grid gets its full width before the first star: three stars need 3 * 70 + 10 = 220.
    grid->SetSize({static_cast<float>(count) * STAR_WIDTH + STAR_GRID_PADDING, grid->Size().y});

    for (int i = 0; i < count; ++i) {
        Node& star = starTemplate->Clone(&grid->GetNode());
        star.SetActive(true);
        star.SetLocalScale(STAR_START_SCALE);
        TweenScale(star, 1, STAR_SECONDS).SetEase(Ease::OutCubic);
        TweenLocalRotation(star, {0, 0, STAR_TURN}, STAR_SECONDS).SetEase(Ease::InSine);
        // Each star waits for the one before it to land, so five take 1.5 seconds.
        co_await Seconds{STAR_SECONDS};
    }
}

void UIGameOver::ShowButtons() {
    // InitStaticLanguage also writes captions to these two buttons, but the amounts depend on the
    // star count, which is known only now.
    Util::SetText(_root, "btn_normal_gold/Text", REWARD.Format(_star));
    Util::SetText(_root, "btn_tribble_gold/Text", TRIPLE_REWARD.Format(_star * AD_GOLD_RATE));

    Node* triple = Child("root/btn_tribble_gold");
    if (!triple) return;
    // Both conditions must hold: five stars with a match count of 4 don't bring up the button, nor
    // do two stars with a count of 50.
    triple->SetActive(_star >= STARS_FOR_TRIPLE && Global::GameDataManager()->MatchCount() >= MATCHES_FOR_TRIPLE);
    TweenScale(*triple, PULSE_SCALE, PULSE_SECONDS).Yoyo();
}

// The better the win, the more robots of the next match are harder; the worse the loss, the more are easier.
void UIGameOver::ModifyRobotLst(int starCount, bool win) const {
    // A win with 3 stars gives a share of 0.6, and a loss with 1 star gives (5 - 1) * 0.2 = 0.8.
    // The clamp is needed because CalStar can return more than five stars: 7 would give 1.4 on a
    // win and -0.4 on a loss.
    const float share = Clamp01(static_cast<float>(win ? starCount : FULL_STARS - starCount) * ROBOT_SHARE_PER_STAR);
    const auto robots = static_cast<float>(Global::MatchManager()->GetRobotCount());
    // Rounded up, so a share above zero affects at least one robot if there are any: 0.6 of 8 is
    // 4.8 and counts as 5.
    Global::GameDataManager()->ModifyRobotId(win, CeilToInt(share * robots));
}

void UIGameOver::SendAnalysisData(int rank, const std::string& danName) const {
    // The figures come from the copy made in ReadResult, but the star total is read from the
    // player's data at this moment. The rank counts from 1 and is joined to the name that
    // SetDanName returned.
    const sdk::EventValues values{
        {"match_time", ToText(_matchTime)},
        {"player_attack_count", ToText(_analysis.attackCount)},
        {"player_defence_count", ToText(_analysis.defenceCount)},
        {"player_kill_count", ToText(_analysis.killPlayerCount)},
        {"player_killed_count", ToText(_analysis.killedCount)},
        {"player_rank_dan", FormatText("{0}_{1}", rank, danName)},
        {"player_knife_length", ToText(_analysis.knifeLength)},
        {"player_star", ToText(_star)},
        {"player_star_total", ToText(Global::GameDataManager()->Star())},
    };
    Global::SDKManager()->SendEvent(DefineAnalysisEventId::MATCH_DATA, values);
}

}  // namespace game
