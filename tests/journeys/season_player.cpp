/*
 * Plays the game through its windows as a simulated player and keeps the figures by which the
 * season is judged. PlayDay sets the clock for each visit and PlayVisit plays it: start the game,
 * go home, then board, forge, match and chapters, then compare with the state noted at the start.
 * Activities are entered through Go and left through GoHome, while Attend clears pop-ups and
 * tutorial steps in between. Public fields add up over all visits, whereas the news is cleared at
 * each one. A step that gets stuck throws StepError, which ends the visit before its results are
 * recorded.
 */
#include "journeys/season_player.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "arena/match/match_entity.h"
#include "arena/match/match_manager.h"
#include "battle/battle_manager.h"
#include "battle/character/battle_player_entity.h"
#include "battle/flow/battle_entity.h"
#include "config/chapter/chapter_config.h"
#include "config/config_manager.h"
#include "config/constants/define_ui_name.h"
#include "config/economy/merge_system_config.h"
#include "config/economy/role_merge_config.h"
#include "config/economy/weapon_forge_config.h"
#include "config/known_row.h"
#include "core/global.h"
#include "data/manager/game_data_manager.h"
#include "drive/bots/arena_bot.h"
#include "drive/bots/chapter_bot.h"
#include "drive/paths.h"
#include "engine/scene/node.h"
#include "engine/scene/screen.h"
#include "forge_merge/board/ui_unlock_skin.h"
#include "framework/windows/ui_manager.h"

namespace test {

using namespace game;
using drive::FindVisible;
using super_calculator::BigNumber;

namespace {

constexpr double DAY = 24 * 3600;
// The board's list shows ten gifts above the kinds while there are any.
constexpr int GIFT_PLACES = 10;
// A player who found nothing free in the egg lets it be for a while.
constexpr double EGG_PATIENCE = 120;
// What a match or a chapter takes at most, to be started with so much of the visit left.
constexpr double MATCH_SECONDS = 120;
// Only what must be left of the visit to start a chapter. One that is under way may run up to
// LONGEST_CHAPTER, so a visit can end late.
constexpr double CHAPTER_SECONDS = 240;
constexpr int CHAPTERS_A_VISIT = 2;
constexpr float LONGEST_CHAPTER = 900;
// Time on the board at the start of a visit, to spend what the time away has earned.
constexpr double FIRST_BOARD_SECONDS = 90;

// Looked up at each call, so that no pointer to it is held from one start of the game to the next.
GameDataManager& Data() {
    return *Global::GameDataManager();
}

bool Shows(std::string_view path) {
    return FindVisible(path) != nullptr;
}

UIUnlockSkin* Board() {
    return Global::UIManager()->GetUIBaseWindow<UIUnlockSkin>(DefineUIName::UI_UNLOCK_SKIN);
}

// Levels count from 1 and cells from 0: level 3 is cell_2, or cell_12 while the ten gifts stand
// above it.
std::string BuyButton(int level) {
    const int position = level - 1 + (Data().GetActivitySkins().empty() ? 0 : GIFT_PLACES);
    return fmt::format("ui_unlock_skin/**/cell_{}/**/btn_buy", position);
}

}  // namespace

// Only a reference to the driver is kept, so it must outlive the player. The default print may be
// replaced before play begins.
SeasonPlayer::SeasonPlayer(drive::Driver& driver) : _driver(driver) {
    print = [](std::string_view line) { fmt::print("{}\n", line); };
}

double SeasonPlayer::Now() const {
    return _driver.Clock().Now();
}

// Keeps the order of first mention and drops repeats, so a gift taken twice in a visit is one item
// of news.
void SeasonPlayer::Note(std::string what) {
    if (std::ranges::find(_news, what) == _news.end()) _news.push_back(std::move(what));
}

void SeasonPlayer::PlayDay() {
    ++day;
    // The midnight that starts the day to play: the present moment if it is exactly midnight,
    // otherwise the next one. At 20:10 on the first day (72600 s) this gives 86400, and the visit
    // at 8 is set to 115200.
    const double midnight = std::floor(Now() / DAY) * DAY + (Now() > std::floor(Now() / DAY) * DAY ? DAY : 0);
    for (const double hour : VISIT_HOURS) {
        // The max keeps the clock from going back when the visit before ran past this hour.
        _driver.Clock().Set(std::max(Now(), midnight + hour * 3600));
        PlayVisit();
    }
    std::string results;
    // These are totals since the first day, as arenas is not cleared between days.
    for (const auto& [card, arena] : arenas) results += fmt::format(" {}:{}/{}", card, arena.won, arena.lost);
    print(fmt::format("day {:2}: {}, matches won/lost by arena{}", day, _state, results));
}

// The variable only has to exist; its value is not looked at.
void SeasonPlayer::Trace(std::string_view what) {
    if (std::getenv("ANVIL_SEASON_TRACE")) print(fmt::format("    {:.0f} s: {}", Now() - _visitStart, what));
}

void SeasonPlayer::PlayVisit(double seconds) {
    _news.clear();
    ++_visitNumber;
    _driver.Start();
    _driver.EnterGame();
    // Taken once the game has been entered, so getting in counts neither against the visit nor in
    // playedSeconds.
    _visitStart = Now();
    const double end = _visitStart + seconds;
    // Each of the gacha's draws asks for a video.
    Data().SetDailyGachaTime(Data().DailyGachaTotal());
    // What the player has before doing anything. The news further down is the difference from
    // these, so they must be read before GoHome, which may already finish a match or take a gift.
    const int kinds = Data().TotalOwnedRoles();
    const size_t blades = Data().OwnedWeapons().size();
    const int chapter = Data().CurChapter();
    const int scene = Data().GetMaxUnlcokScene();
    const bool boardOpen = Data().IsMergeSkinUnlocked();
    const bool forgeOpen = Data().IsForgeWeaponUnlocked();
    const bool chaptersOpen = Data().IsRpgBattleOpened();

    GoHome();
    int chapters = 0;
    // A short turn first, so that the rest of the visit is left for a match and chapters; the long
    // turn comes at the end.
    if (Data().IsMergeSkinUnlocked()) PlayBoard(std::min(end, Now() + FIRST_BOARD_SECONDS));
    Forge();
    if (Now() + MATCH_SECONDS < end) PlayMatch();
    // Time is checked only before a start: in a visit of 600 s a chapter may begin until 360 s
    // have gone, and a match until 480 s.
    while (IsChapterDue() && Data().CurrentStamina() > 0 && chapters < CHAPTERS_A_VISIT &&
           Now() + CHAPTER_SECONDS < end) {
        PlayChapter();
        ++chapters;
    }
    Forge();
    while (!Data().IsMergeSkinUnlocked() && Now() + MATCH_SECONDS < end) PlayMatch();
    // Returns at once if the matches and chapters have used up the visit.
    if (Data().IsMergeSkinUnlocked()) PlayBoard(end);
    Forge();
    // Added only here, so during a visit the play so far is playedSeconds plus the time since
    // _visitStart, as PlayBoard reckons it.
    playedSeconds += Now() - _visitStart;

    // From 5 kinds to 8 the news reads "kinds 6-8".
    if (Data().TotalOwnedRoles() > kinds) Note(fmt::format("kinds {}-{}", kinds + 1, Data().TotalOwnedRoles()));
    if (Data().OwnedWeapons().size() > blades) {
        Note(fmt::format("blades {}-{}", blades + 1, Data().OwnedWeapons().size()));
    }
    // A win in the last chapter does not raise CurChapter and so gives no news here; it is found
    // through chapterWonOnDay below.
    if (Data().CurChapter() > chapter) Note(fmt::format("chapter {} cleared", Data().CurChapter() - 1));
    if (Data().GetMaxUnlcokScene() > scene) Note(fmt::format("arena {}", Data().GetMaxUnlcokScene()));
    if (Data().IsMergeSkinUnlocked() && !boardOpen) Note("the board");
    if (Data().IsForgeWeaponUnlocked() && !forgeOpen) Note("the forge");
    if (Data().IsRpgBattleOpened() && !chaptersOpen) Note("the chapters");
    // try_emplace leaves an existing entry alone, so the first day on which the mark was met
    // stays.
    for (const auto& [what, at] : std::map<std::string, int>{{"10 kinds", 10}, {"50 kinds", 50}}) {
        if (Data().TotalOwnedRoles() >= at) reachedOnDay.try_emplace(what, day);
    }
    if (Data().OwnedWeapons().size() >= 40) reachedOnDay.try_emplace("40 blades", day);
    if (chapterWonOnDay.contains(KnownRow::LAST_CHAPTER)) {
        reachedOnDay.try_emplace("last chapter", day);
    }
    Visit visit;
    visit.day = day;
    visit.number = _visitNumber;
    visit.kinds = Data().TotalOwnedRoles();
    visit.blades = static_cast<int>(Data().OwnedWeapons().size());
    visit.news = _news;
    visits.push_back(visit);
    std::string news;
    for (const std::string& item : _news) news += (news.empty() ? "" : ", ") + item;
    print(fmt::format("  visit {:3}: {} kinds, {} blades, {} gold; new: {}", _visitNumber, Data().TotalOwnedRoles(),
                      Data().OwnedWeapons().size(), Data().Gold().ShowString(2), news.empty() ? "nothing" : news));
    // Read at the end of each visit while the game still runs; the maximum over visits is the
    // highest count seen on any day.
    videos = std::max(videos, Data().DailyWatchVideoTime());
    // Put into words before Stop, because PlayDay prints it when the game is no longer running.
    _state = fmt::format("{} kinds, {} blades, {} gold, {} stars, stamina {}, at chapter {}", Data().TotalOwnedRoles(),
                         Data().OwnedWeapons().size(), Data().Gold().ShowString(2), Data().Star(),
                         Data().CurrentStamina(), Data().CurChapter());
    _driver.Stop();
}

void SeasonPlayer::Summarise() const {
    const auto when = [this](const char* what) {
        return reachedOnDay.contains(what) ? fmt::format("day {}", reachedOnDay.at(what)) : std::string("not yet");
    };
    // A time of -1 means that it has not happened yet.
    print(fmt::format("first merge after {:.0f} s on the board, ten kinds after {:.0f} s",
                      firstMergeAfterBoard.value_or(-1), tenKindsAfterBoard.value_or(-1)));
    print(fmt::format("10 kinds: {}; 50 kinds: {}; 40 blades: {}; chapter {}: {}", when("10 kinds"), when("50 kinds"),
                      when("40 blades"), KnownRow::LAST_CHAPTER, when("last chapter")));
    const auto quiet = std::ranges::count_if(visits, [](const Visit& visit) { return visit.news.empty(); });
    print(fmt::format("visits with nothing new: {} of {}; most videos on a day: {}", quiet, visits.size(), videos));
    for (const auto& [card, arena] : arenas) {
        print(fmt::format("arena {:2}: won {} of {}", card, arena.won, arena.won + arena.lost));
    }
    // A copy, as the method is const and chapterSeconds stays in the order of play.
    std::vector<double> times = chapterSeconds;
    std::ranges::sort(times);
    // front and back need at least one win. The half is the middle of the sorted times: the third
    // of five, and of four also the third.
    if (!times.empty()) {
        print(fmt::format("chapters won: {}, in {:.0f} to {:.0f} s, half within {:.0f} s", times.size(), times.front(),
                          times.back(), times[times.size() / 2]));
    }
}

// Deals with a pop-up or a step of the tutorial, and says whether there was one.
bool SeasonPlayer::Attend() {
    // Comes before the pop-ups, so a step that points at something is followed first. Each call
    // deals with one thing at most, and callers repeat it until it returns false.
    if (Shows("ui_game_guide/hand_pivot/img_hand")) return FollowGuide();
    if (Shows("ui_unlock_popup")) {
        _driver.Wait(1);
        // Either answer may leave something selected on the board or in the forge, so both cancel
        // buttons are tried; Touch does nothing for one that is not in view. If neither answer is
        // there, the checks below still get their turn.
        if (Touch("ui_unlock_popup/**/btn_use", 1) || Touch("ui_unlock_popup/**/btn_later", 1)) {
            Touch("ui_unlock_skin/**/btn_cancelSelect");
            Touch("ui_forg_weapon/**/btn_cancelSelect");
            return true;
        }
    }
    if (Shows("ui_buff_popup")) {
        _driver.Wait(0.5f);
        if (Touch("ui_buff_popup/**/btn_getFree", 0.5f)) return true;
        if (Touch("ui_buff_popup/**/btn_close", 0.5f)) return true;
    }
    if (Shows("ui_offline_note")) {
        _driver.Wait(0.5f);
        if (Touch("ui_offline_note/**/btn_get", 0.5f) || Touch("ui_offline_note/**/btn_close", 0.5f)) return true;
    }
    // Takes one gift a call; once none can be taken, the next line closes the window.
    if (Shows("ui_sevenday") && Touch("ui_sevenday/**/panel_can_get", 1)) {
        Note("a sign-in gift");
        return true;
    }
    if (Shows("ui_sevenday") && Touch("ui_sevenday/**/btn_close", 1)) return true;
    if (Shows("ui_rpg_upgradeskill/**/btn_close")) {
        // Whatever the gold buys, the dearest first.
        _driver.Wait(1);
        // Touch does the work in the condition. It returns true whenever the button is in view,
        // whether or not the press bought anything, so the count is what bounds the loop.
        for (int i = 0; i < 5 && Touch("ui_rpg_upgradeskill/**/btn_upgrade", 0.5f); ++i) {
        }
        return Touch("ui_rpg_upgradeskill/**/btn_close", 0.5f);
    }
    if (Shows("ui_select_battle/Back")) return Touch("ui_select_battle/Back", 0.5f);
    if (Shows("ui_game_revive/**/btn_cancel")) return Touch("ui_game_revive/**/btn_cancel", 0.5f);
    return false;
}

// The hand points at what the step wants touched.
bool SeasonPlayer::FollowGuide() {
    _driver.Wait(0.5f);
    // Looked up after the wait, as the hand may have gone meanwhile. Even then the answer is true,
    // which makes the caller look again.
    const engine::Node* hand = FindVisible("ui_game_guide/hand_pivot");
    if (!hand) return true;
    // Press takes fractions of the screen, not pixels: a hand at the middle gives 0.5 for both.
    _driver.Press(drive::CenterOf(*hand) / engine::Screen::Size());
    _driver.Release();
    _driver.Wait(1);
    return true;
}

// Unlike a tap it may pass through the tutorial's veil, and a pop-up may come between.
bool SeasonPlayer::Touch(std::string_view path, float pause) {
    // True means that the control was in view and was pressed, not that it reacted. Whether
    // something covers it is for the caller to check, as BuyOnBoard does.
    const engine::Node* control = FindVisible(path);
    if (!control) return false;
    _driver.Press(drive::CenterOf(*control) / engine::Screen::Size());
    _driver.Release();
    _driver.Wait(pause);
    return true;
}

// Deals with whatever asks for attention, and waits out a step of the tutorial that points at nothing.
void SeasonPlayer::Settle() {
    // Gives up without an error after 30 s; a control still blocked then shows up in the step that
    // follows.
    for (const double start = Now(); Now() - start < 30;) {
        if (Attend()) continue;
        if (!Shows("ui_game_guide")) return;
        _driver.Wait(0.5f);
    }
}

void SeasonPlayer::Go(std::string_view path) {
    Settle();
    _driver.Tap(path);
}

// Until the home window is there with nothing over it.
void SeasonPlayer::GoHome() {
    double start = Now();
    // Asks for four looks a second apart with the start button in view, and starts over after
    // anything attended to, so that a pop-up arriving late is still caught.
    for (int quiet = 0; quiet < 4;) {
        if (Now() - start > 60) {
            _driver.Run("tree");
            throw drive::StepError("the home window does not come back");
        }
        if (Attend()) {
            quiet = 0;
            continue;
        }
        if (Shows("ui_game_info")) {
            FinishMatch();
            // The match may have lasted longer than the 60 s allowed, so the wait for the home
            // window begins anew.
            start = Now();
            continue;
        }
        _driver.Wait(1);
        if (Shows("ui_game_start/bottom_panel_2/btn_start")) ++quiet;
    }
}

void SeasonPlayer::PlayBoard(double until) {
    Trace("PlayBoard");
    if (Now() >= until) return;
    Settle();
    // The tutorial may have opened the board already, and then the home window's button is not
    // needed.
    if (!Shows("ui_unlock_skin")) Go("ui_game_start/bottom_panel/btn_unlock_skin");
    _driver.Until("ui_unlock_skin/top_panel", 2);
    const double opened = Now();
    // boardSeconds is set from this base on every pass instead of being added to: with 90 s from
    // earlier turns and 12 s in this one it is 102.
    const double boardBefore = boardSeconds;
    if (!boardOpenedAt) boardOpenedAt = playedSeconds + (Now() - _visitStart);
    // Far enough back that the first egg need not wait out the patience.
    double eggDeclinedAt = -EGG_PATIENCE;
    while (Now() < until) {
        boardSeconds = boardBefore + (Now() - opened);
        // Checked before Attend, so that pop-ups do not delay the reading. A second kind can be
        // owned only once a merge has been made, which is how the first merge is told.
        if (Data().TotalOwnedRoles() >= 2 && !firstMergeAfterBoard) firstMergeAfterBoard = boardSeconds;
        if (Data().TotalOwnedRoles() >= 10 && !tenKindsAfterBoard) tenKindsAfterBoard = boardSeconds;
        if (Attend()) continue;
        if (Data().SkinEggClicked() && Now() - eggDeclinedAt > EGG_PATIENCE && Touch("ui_unlock_skin/btn_egg", 0.5f)) {
            // When there is a free offer, Attend takes it on the next pass; otherwise the egg is
            // left alone for EGG_PATIENCE.
            if (!Shows("ui_buff_popup/**/btn_getFree")) eggDeclinedAt = Now();
            continue;
        }
        const UIUnlockSkin* board = Board();
        // After a purchase the loop goes round without the half-second wait, so a full purse is
        // spent quickly.
        if (board && board->Slots().HaveEmptyPos() && BuyOnBoard()) continue;
        _driver.Wait(0.5f);
    }
    boardSeconds = boardBefore + (Now() - opened);
    Go("ui_unlock_skin/**/btn_back");
    GoHome();
}

// The dearest one in view that the gold is enough for.
bool SeasonPlayer::BuyOnBoard() {
    // Goes from the highest level that may be bought down to 1, with level n at index n - 1 of the
    // owned skins. Kinds too dear, out of view or covered are passed over; the cover matters
    // because Touch would press whatever lies on top.
    for (int level = Data().CurRoleMergeConfigItem()->buyLimit; level >= 1; --level) {
        const int kind = Data().OwnedSkins().at(level - 1).id;
        const BigNumber& price = Data().GetMergeSystemConfigItemByRoleId(kind)->RealTimeBuyPrice();
        const engine::Node* button = FindVisible(BuyButton(level));
        if (price > Data().Gold() || !button || drive::CoverOf(*button)) continue;
        return Touch(BuyButton(level), 0.1f);
    }
    return false;
}

void SeasonPlayer::Forge() {
    Trace("Forge");
    if (!Data().IsForgeWeaponUnlocked()) return;
    // The tutorial's first visit to the forge is made even if the gold would not pay for a blade.
    const bool isDue = Data().NeedGuideWeapon() && !Data().BuyWeaponClicked();
    // May be null, so canBuy tests it before asking for the price.
    const WeaponForgeConfigItem* tier = Data().CurForgingConfigItem();
    const bool canBuy =
        !Data().IsForgingWeapon() && Data().HaveWeaponToForge() && tier && tier->Price() <= Data().Gold();
    if (!isDue && !canBuy) return;
    Settle();
    if (!Shows("ui_forg_weapon")) Go("ui_game_start/bottom_panel/btn_forg_weapon");
    _driver.Until("ui_forg_weapon/move_parent/btn_back", 3);
    _driver.Wait(1);
    Settle();
    // Asked again because Settle may have followed the tutorial's hand and started a blade
    // already.
    if (!Data().IsForgingWeapon()) Touch("ui_forg_weapon/**/btn_buy", 1);
    // Stays for twelve passes, so that pop-ups and tutorial steps that follow the forging are
    // dealt with before leaving.
    for (int second = 0; second < 12; ++second) {
        if (!Attend()) _driver.Wait(1);
    }
    Go("ui_forg_weapon/move_parent/btn_back");
    GoHome();
}

void SeasonPlayer::PlayMatch() {
    Trace("PlayMatch");
    // The start button plays the selected scene, so the highest one unlocked is selected first.
    Data().ModifySelectScene(Data().GetMaxUnlcokScene());
    Go("ui_game_start/bottom_panel_2/btn_start");
    _driver.Until("ui_game_info", 10);
    FinishMatch();
    GoHome();
}

// A new player is sent from one match straight into the next.
void SeasonPlayer::FinishMatch() {
    // Read before the match ends, so the result is booked under the card it was played on.
    const int card = Data().CurSelectSceneIndex();
    drive::ArenaBot bot(_driver);
    // Play returns false when its time runs out with the match still going. A revive offer may be
    // what holds it up, so that is declined between rounds; the 22nd failure in a row throws.
    for (int round = 0; !bot.Play(30); ++round) {
        if (round > 20) throw drive::StepError("the match does not end");
        if (Shows("ui_game_revive/**/btn_cancel")) Touch("ui_game_revive/**/btn_cancel", 0.5f);
    }
    for (const double over = Now(); !Shows("ui_game_over/root/btn_normal_gold");) {
        if (Now() - over > 60) throw drive::StepError("the match has no result");
        if (!Attend()) _driver.Wait(0.5f);
    }
    _driver.Wait(4);
    // Must be read before the tap below, which leaves the result window.
    const bool won = Shows("ui_game_over/root/panel_win");
    (won ? arenas[card].won : arenas[card].lost) += 1;
    Trace(fmt::format("match on card {} {}", card, won ? "won" : "lost"));
    _driver.Tap("ui_game_over/root/btn_normal_gold");
    _driver.Wait(1);
}

// One not yet won. The last chapter, once won, stays the current one with all its missions done.
bool SeasonPlayer::IsChapterDue() const {
    if (!Data().IsRpgBattleOpened()) return false;
    const ChapterConfigItem* last = Global::ConfigManager()->ChapterConfig().GetItem(KnownRow::LAST_CHAPTER);
    // Before the last chapter there is always one due. At the last, with 5 levels for example, it
    // is due at level 4 and no longer at 5; a missing row counts as due.
    return Data().CurChapter() < KnownRow::LAST_CHAPTER || !last || Data().CurChapterLevel() < last->maxLevels;
}

void SeasonPlayer::PlayChapter() {
    Trace("PlayChapter");
    // Kept from before the battle, as a win moves CurChapter on.
    const int chapter = Data().CurChapter();
    Go("ui_game_start/**/btn_rpg_battle");
    _driver.Wait(1);
    Go("ui_select_chapter/**/SelectBattle");
    _driver.Until("ui_loading", 2);
    _driver.Run("gone ui_loading 10");
    // Started once the loading window has gone, so chapterSeconds holds the fight alone.
    const double start = Now();
    if (!drive::ChapterBot(_driver).Play(LONGEST_CHAPTER)) {
        _driver.Run("troops");
        throw drive::StepError(fmt::format("chapter {} has no result after {} s", chapter, LONGEST_CHAPTER));
    }
    const double seconds = Now() - start;
    // The last chapter leads to itself, so a win there does not move the player on: the result is the battle's.
    const BattleEntity* battle = Global::BattleManager()->Battle();
    if (!battle) throw drive::StepError(fmt::format("chapter {} is gone", chapter));
    // Needs a survivor on the player's side and none on the other, so a fight in which both sides
    // fell is a loss. It is read before btn_get is tapped, while the battle is still at hand.
    const bool won = !std::ranges::all_of(battle->SelfPlayerEntities(), &BattlePlayerEntity::IsDead) &&
                     std::ranges::all_of(battle->EnemyPlayerEntities(), &BattlePlayerEntity::IsDead);
    _driver.Wait(1);
    _driver.Tap("ui_chapter_over/**/btn_get");
    if (won) {
        // Every win adds a time, but only the first win of a chapter sets its day.
        chapterSeconds.push_back(seconds);
        chapterWonOnDay.try_emplace(chapter, day);
    }
    Trace(fmt::format("chapter {} {} in {:.0f} s", chapter, won ? "won" : "lost", seconds));
    // The game may come back to the chapter list or to the home window; only the list needs its
    // Back tapped before GoHome.
    if (!_driver.WaitFor([] { return Shows("ui_select_chapter/**/Back") || Shows("ui_game_start"); }, 15)) {
        _driver.Run("tree");
        throw drive::StepError("nowhere to go after a chapter");
    }
    _driver.Wait(2);
    Settle();
    if (Shows("ui_select_chapter/**/Back")) _driver.Tap("ui_select_chapter/**/Back");
    GoHome();
}

}  // namespace test
