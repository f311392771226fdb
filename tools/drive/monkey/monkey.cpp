/*
 * Plays the game at random from a seed, and fails with the seed and the last steps as soon as a
 * rule is broken. Begin starts the game and fills in the record for a later journey. Play then
 * repeats one step: Do rolls an action, and Check compares the new Progress with the last, looks
 * through the logged errors and times how long nothing could be tapped. Actions that should not
 * buy clear _couldSpend, which makes Check stricter. Randomness here comes from _random alone, so
 * the order of the draws is part of a replay.
 */
#include "drive/monkey/monkey.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <set>
#include <tuple>

#include "arena/match/match_entity.h"
#include "arena/match/match_manager.h"
#include "battle/battle_manager.h"
#include "battle/flow/battle_entity.h"
#include "bignumber/big_number.h"
#include "config/constants/define_guide_step.h"
#include "core/global.h"
#include "data/info/game_data_info.h"
#include "data/manager/game_data_manager.h"
#include "drive/bots/arena_bot.h"
#include "drive/bots/chapter_bot.h"
#include "drive/paths.h"
#include "engine/host/input.h"
#include "engine/net/network.h"
#include "engine/scene/node.h"
#include "engine/storage/preferences.h"
#include "framework/windows/ui_manager.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

namespace drive {

using namespace engine;
using namespace game;
using super_calculator::BigNumber;

namespace {

using Step = DefineGuideStep;

// PrepareFinished marks these as done, and Progress watches these and no others. A step left out
// of the list could be forgotten by the record without a failure.
constexpr int GUIDE_STEPS[] = {Step::GS_UNLOCK_SKIN_SELECT, Step::GS_UNLOCK_SKIN_BUY, Step::GS_UNLOCK_SKIN_SPEEDUP,
                               Step::GS_UNLOCK_SKIN_EGG,    Step::GS_WEAPON_SELECT,   Step::GS_WEAPON_BUY,
                               Step::GS_WEAPON_SPEEDUP,     Step::GS_WEAPON_EGG,      Step::GS_SCENE_SELECT,
                               Step::GS_RPG_BATTLE,         Step::GS_UPGRADE_SKILL};

// How many steps a failure shows.
constexpr size_t RECENT_STEPS = 30;
// Without anything to tap, a screen must move on by itself within this long, and a match or chapter within the other.
constexpr double STUCK_SECONDS = 90;
constexpr double FIGHTING_SECONDS = 900;
constexpr double MINUTE = 60;
constexpr double DAY = 24 * 3600;
// A screen is without a way on once this many taps on each of its controls changed nothing. A tap is given as many
// looks, a little apart, to show what it does.
constexpr int IDLE_TAPS = 3;
constexpr int TAP_LOOKS = 6;
// The first look comes right after the tap, so six looks leave five gaps: 5 * 10 = 50 ticks before
// a tap counts as idle.
constexpr int TICKS_BETWEEN_LOOKS = 10;
// Below zero, so that it cannot pass for a count and never reaches IDLE_TAPS.
constexpr int LIVE_CONTROL = -1;
// Looks of the screen kept for that count.
constexpr size_t KEPT_LOOKS = 4096;

// Every outside address of the game, pointed at a port of this machine where nothing listens, so that each request
// fails at once: the player's network is up, the game's servers are not.
const std::map<std::string, std::string> UNREACHABLE_SERVICES = {{"remoteConfigUrl", "http://127.0.0.1:1"},
                                                                 {"eventLogUrl", "http://127.0.0.1:1"},
                                                                 {"realNameUrl", "http://127.0.0.1:1"},
                                                                 {"playTimeUrl", "http://127.0.0.1:1"},
                                                                 {"cloudTimeUrl", "http://127.0.0.1:1"},
                                                                 {"serverTimeHost", "http://127.0.0.1:1"},
                                                                 {"promotionRootUrl", "http://127.0.0.1:1/prd/"},
                                                                 {"sntpHost", "127.0.0.1"},
                                                                 {"sntpPort", "1"}};

// What a player might type into a field.
constexpr std::string_view TEXTS[] = {"Mossbeard",      "铁砧竞技场", "🗡️🔥👍🏽",
                                      "a\u0301e\u0308", "  ",         "%s%n{}\\\"'<color=#F00>",
                                      "\xF0\x9F",       "\n\t"};

// The traces that the game writes to the error log on purpose, as the lines begin.
constexpr std::string_view EXPECTED_ERRORS[] = {
    "申请权限！！！", "GetDeviceIDFAorIMEI ", "SlashAdsABTest ", "reviveCount = ", "revive player ", "start attack",
    // A video or a full-screen advertisement asked for before it is ready.
    "没加载好！", "没有初始化好！", "adstate:插页广告正在加载!", "adstate:广告SDK没初始化好",
    // The promotion panel's link to the developer, off the one store that it is meant for.
    "ct:"};
// And those of a server that cannot be reached, or a network that is down.
constexpr std::string_view OFFLINE_ERRORS[] = {"request error ",
                                               "request time out",
                                               "send [",
                                               "NTPSynchronizer Exception! ",
                                               "NTP DoFirstSyncSession Error",
                                               "=============>同步网络时间Failed",
                                               "ECP Get game-list.json Error",
                                               "请求失败："};

// A check that failed, already told with the seed and the last steps.
class MonkeyError : public StepError {
public:
    using StepError::StepError;
};

// Whose recent steps a sanitizer's report ends with.
const Monkey* dying = nullptr;

#if defined(__SANITIZE_ADDRESS__)
// The callback stays installed when the monkey is gone, hence the test. It is called without
// arguments, hence the pointer outside the class.
void PrintRecentSteps() {
    if (dying) std::fprintf(stderr, "The monkey's last steps:\n%s\n", dying->Recent().c_str());
}
#endif

// Indexed by the value of the journey, so the names must keep the order of the enumeration.
// ParseJourney accepts the same names, so a failure's replay line can be given back as it stands.
std::string_view NameOf(Journey journey) {
    constexpr std::string_view NAMES[] = {"new", "middle", "finished"};
    return NAMES[static_cast<int>(journey)];
}

// Wider than IsInArena: a match counts even before its start, and so does a chapter until its
// result is shown. Check uses it to choose between its two time limits.
bool IsFighting() {
    const MatchEntity* match = Global::MatchManager() ? Global::MatchManager()->Match() : nullptr;
    const BattleEntity* battle = Global::BattleManager() ? Global::BattleManager()->Battle() : nullptr;
    return (match && !match->IsGameOver()) || (battle && !battle->Runtime().isShowResult);
}

// What the player sees, as one number: the windows that are open, whether a field has the caret, and the looks of the
// interface.
uint64_t LookOfScreen() {
    // The line breaks keep neighbouring names apart, so that "ab" and "c" do not read like "a" and
    // "bc". Equal hashes are taken for equal screens.
    std::string look;
    if (const auto ui = Global::UIManager()) {
        for (const std::string& name : ui->ShownNames()) look += name + "\n";
    }
    if (Use<Input>().TextEntry()) look += "typing\n";
    for (const std::string& line : ListLooks()) look += line + "\n";
    return std::hash<std::string>{}(look);
}

bool IsInArena() {
    const MatchEntity* match = Global::MatchManager() ? Global::MatchManager()->Match() : nullptr;
    return match && match->IsStart() && !match->IsGameOver();
}

void PrepareMiddle(GameDataManager& data) {
    data.DataInfo()->matchCount = 20;
    data.DataInfo()->v7_sevenDayCount = 3;
    for (int step : {Step::GS_UNLOCK_SKIN_SELECT, Step::GS_WEAPON_SELECT, Step::GS_SCENE_SELECT}) {
        data.SetStepDone(step);
    }
    ChapterBot::RaiseTeam(12, 6);
    data.ModifyStar(40, StarSource::Default);
    data.ModifyGold(BigNumber(50000), GoldSource::Default, false);
    data.SaveCompleteChapter(1008, 0);
}

void PrepareFinished(GameDataManager& data) {
    data.DataInfo()->matchCount = 300;
    data.DataInfo()->v7_sevenDayCount = 7;
    for (int step : GUIDE_STEPS) data.SetStepDone(step);
    data.UnlockAllSkin();
    data.UnlockAllWeapon();
    ChapterBot::RaiseTeam(1000, 1000);
    data.ModifyStar(5000, StarSource::Default);
    // Given as text, since the number has more digits than a 64-bit integer can hold, which ends
    // near 9.2 * 10^18.
    data.ModifyGold(BigNumber("1000000000000000000000"), GoldSource::Default, false);
    data.SaveCompleteChapter(1050, 0);
}

}  // namespace

// What a monkey must never see go back, except gold and stars, which can be spent.
struct Monkey::Progress {
    BigNumber gold;
    int stars = 0;
    std::set<int> characters;
    std::set<int> blades;
    // Those still to be had, where one that is traded in for another goes back.
    std::set<int> charactersToCome;
    std::set<int> bladesToCome;
    // Compared part by part: (1009, 0) is ahead of (1008, 5), and the level counts only within one
    // chapter.
    std::tuple<int, int> chapter;
    std::set<int> stepsDone;
    // The character and the blade.
    std::tuple<int, int> equipped;
    // Matches played, days signed in and experience.
    std::tuple<int, int, int> counts;

    // Copies everything into values of its own, so that a snapshot taken before a restart can be
    // compared after that game is gone. The locked blades come in queues by group, which are
    // merged, as only membership matters.
    static Progress Now() {
        const GameDataManager& data = *Global::GameDataManager();
        Progress progress{.gold = data.Gold(), .stars = data.Star()};
        for (const RoleInfo& role : data.OwnedSkins()) progress.characters.insert(role.id);
        progress.blades.insert(data.OwnedWeapons().begin(), data.OwnedWeapons().end());
        const GameDataInfo& record = *data.DataInfo();
        progress.charactersToCome.insert(record.v3_lockedRolesArray.begin(), record.v3_lockedRolesArray.end());
        for (const auto& [group, queue] : record.v3_lockedWeapons)
            progress.bladesToCome.insert(queue.begin(), queue.end());
        progress.chapter = {data.CurChapter(), data.CurChapterLevel()};
        progress.equipped = {data.CurSkinId(), data.CurWeaponId()};
        progress.counts = {data.MatchCount(), data.SevenDaySignCount(), data.Exp()};
        for (int step : GUIDE_STEPS) {
            if (data.IsStepDone(step)) progress.stepsDone.insert(step);
        }
        return progress;
    }
};

// The options have to be set before Begin, because the driver reads them when the game starts. The
// draws for language, size and servers open the sequence, so one more among them changes what a
// given seed plays.
Monkey::Monkey(Driver& driver, uint64_t seed)
    : _driver(driver), _seed(seed), _random(seed), _listener([this](LogLevel level, std::string_view line) {
          if (level == LogLevel::Error) _errors.emplace_back(line);
      }) {
    _driver.options.seed = seed;
    // Either language, on one of the screens that the game is laid out for.
    constexpr std::array<std::pair<int, int>, 3> SIZES{{{540, 960}, {540, 1170}, {720, 960}}};
    _driver.options.language = Chance(0.5) ? "zh" : "en";
    std::tie(_driver.options.width, _driver.options.height) = SIZES[Below(std::ssize(SIZES))];
    // Half of the players meet servers that are down. Each may also lose the network now and then.
    _hasServices = Chance(0.5);
    // insert leaves alone a setting that the caller has already given. Requests are settled
    // because a refusal comes in real time, and could land in another tick on the next run.
    if (_hasServices) {
        _driver.options.settings.insert(UNREACHABLE_SERVICES.begin(), UNREACHABLE_SERVICES.end());
        _driver.options.settlesRequests = true;
    }
    dying = this;
#if defined(__SANITIZE_ADDRESS__)
    __sanitizer_set_death_callback(PrintRecentSteps);
#endif
}

Monkey::~Monkey() {
    // Another monkey may have taken the place since, and must keep it.
    if (dying == this) dying = nullptr;
}

Journey Monkey::ParseJourney(std::string_view name) {
    for (Journey journey : {Journey::New, Journey::Middle, Journey::Finished}) {
        if (NameOf(journey) == name) return journey;
    }
    throw StepError("a monkey starts new, middle or finished");
}

// A later journey starts twice: the record is filled in while the first game runs, and the second
// start, which stops that game, opens with it. Errors logged until then are dropped, so that only
// those from play count.
void Monkey::Begin(Journey journey) {
    _journey = journey;
    Note(fmt::format("begin {} in {} at {}x{}{}", NameOf(journey), _driver.options.language, _driver.options.width,
                     _driver.options.height, _hasServices ? " with its servers down" : ""));
    StartGame();
    if (journey != Journey::New) {
        GameDataManager& data = *Global::GameDataManager();
        journey == Journey::Middle ? PrepareMiddle(data) : PrepareFinished(data);
        StartGame();
    }
    _errors.clear();
    _last = std::make_unique<Progress>(Progress::Now());
}

// Game time is read from the driver's clock with the jumps taken out. An absence of 3600 s and one
// tick at 60 a second move the clock by about 3600.02 s but count as 0.02 s, so a jump neither
// uses up the time asked for nor feeds the limits in Check.
void Monkey::Play(double seconds) {
    if (!_last) Begin(_journey);
    _plannedSeconds = seconds;
    for (const double end = _playedSeconds + seconds; _playedSeconds < end;) {
        const double start = _driver.Clock().Now();
        _jumpSeconds = 0;
        _couldSpend = true;
        try {
            Do();
        } catch (const MonkeyError&) {
            // It tells its seed and steps already, and being a StepError too, it would be wrapped
            // a second time by the next handler.
            throw;
        } catch (const StepError& error) {
            Fail(error.what());
        }
        const double played = _driver.Clock().Now() - start - _jumpSeconds;
        _playedSeconds += played;
        ++_steps;
        Check(played);
    }
}

std::string Monkey::Recent() const {
    std::string lines;
    for (const std::string& step : _recent) lines += fmt::format("  {}\n", step);
    return lines;
}

// The ranges are shares in percent: 55 for a tap on a control, 6 for a tap anywhere, 9 for a drag,
// down to 2 for a restart. With the caret in a field, rolls below 40 type instead, which leaves 15
// for the control. Once the game has quit a tick would throw, so only a restart is left.
void Monkey::Do() {
    if (_driver.HasQuit()) return Restart();
    const bool isTyping = Use<Input>().TextEntry().has_value();
    const int roll = Below(100);
    if (isTyping && roll < 40) return TypeText();
    if (roll < 55) return TapControl();
    if (roll < 61) return TapAnywhere();
    if (roll < 70) return Drag();
    if (roll < 74) return Hold();
    if (roll < 77) return PressKey();
    if (roll < 87) return Rest();
    if (roll < 88) return SwitchNetwork();
    if (roll < 93) return Fight();
    if (roll < 98) return Leave();
    Restart();
}

// Works on the input directly instead of through Driver::Tap, so that two taps can come closer
// together: a single tap takes 2 + 2 ticks, and each of a pair takes 1 + 1.
void Monkey::TapControl() {
    const std::vector<Node*> controls = ListReachable();
    if (controls.empty()) return Rest();
    // A handle, because a tick may destroy the control. Its path is copied for the same reason.
    const Handle<Node> control = controls[Below(std::ssize(controls))];
    // Now and then twice in a row, as an impatient finger does.
    const int taps = Chance(0.15) ? 2 : 1;
    const std::string path = control->Path();
    Note(fmt::format("tap {}{}", path, taps == 2 ? " twice" : ""));
    // A second tap may undo the first, and a match or chapter changes the screen by itself.
    const BattleEntity* battle = Global::BattleManager() ? Global::BattleManager()->Battle() : nullptr;
    const bool isWatched = taps == 1 && !IsInArena() && !(battle && !battle->Runtime().isShowResult);
    const uint64_t look = isWatched ? LookOfScreen() : 0;
    const int64_t changes = Use<Preferences>().ChangeCount();
    for (int tap = 0; tap < taps && control; ++tap) {
        Use<Input>().Press(CenterOf(*control));
        _driver.Tick(3 - taps);
        if (control && Chance(0.9)) Use<Input>().Move(CenterOf(*control));
        Use<Input>().Release();
        _driver.Tick(3 - taps);
    }
    if (isWatched) WatchTap(look, changes, path);
}

// Counts, for each look of the screen and each control, the taps that changed nothing. It fails
// once all controls now in reach have IDLE_TAPS of them under the look before the tap. One control
// marked as live under that look prevents this. A write to the preferences is a change too, for a
// tap that shows nothing but is recorded.
void Monkey::WatchTap(uint64_t look, int64_t changes, const std::string& control) {
    const auto isChanged = [&] {
        return _driver.HasQuit() || Use<Preferences>().ChangeCount() != changes || LookOfScreen() != look;
    };
    bool isChangedNow = isChanged();
    for (int i = 1; i < TAP_LOOKS && !isChangedNow; ++i) {
        _driver.Tick(TICKS_BETWEEN_LOOKS);
        isChangedNow = isChanged();
    }
    // Bounds the table to 4097 looks, as the test comes before the new one goes in. Counts and
    // live marks both start again.
    if (_idleTaps.size() > KEPT_LOOKS) _idleTaps.clear();
    std::map<std::string, int>& taps = _idleTaps[look];
    int& count = taps[control];
    if (isChangedNow) {
        count = LIVE_CONTROL;
        return;
    }
    if (count != LIVE_CONTROL) ++count;

    const std::vector<Node*> controls = ListReachable();
    // A control that the table lacks has not been tapped here yet, so the screen is not given up.
    // all_of also holds for an empty list, hence the test for one below: a screen without controls
    // is left to the limits in Check.
    const bool isIdle = [&] {
        return std::ranges::all_of(controls, [&](const Node* node) {
            const auto known = taps.find(node->Path());
            return known != taps.end() && known->second >= IDLE_TAPS;
        });
    }();
    if (!isIdle || controls.empty()) return;
    std::string names;
    for (const Node* node : controls) names += fmt::format("\n  {}", node->Path());
    std::string windows;
    for (const std::string& name : Global::UIManager()->ShownNames()) windows += " " + name;
    Fail(
        fmt::format("a screen without a way on: {} taps on each of its controls changed nothing on the screen or in "
                    "the record\nwindows:{}\ncontrols:{}",
                    IDLE_TAPS, windows, names));
}

void Monkey::TapAnywhere() {
    const Vec2 place(Between(0, 1), Between(0, 1));
    Note(fmt::format("press {:.3f} {:.3f}, release", place.x, place.y));
    _driver.Press(place);
    _driver.Release();
}

void Monkey::Drag() {
    const Vec2 from(Between(0, 1), Between(0, 1));
    const Vec2 to(Between(0, 1), Between(0, 1));
    const auto seconds = static_cast<float>(Between(0.05, 2));
    Note(fmt::format("press {:.3f} {:.3f}, move {:.3f} {:.3f} {:.2f}, release", from.x, from.y, to.x, to.y, seconds));
    _driver.Press(from);
    _driver.Move(to, seconds);
    // The finger may still be down when the game loses the focus.
    if (Chance(0.1)) {
        Note("away 30 before the release");
        _driver.Away(30);
        _jumpSeconds += 30;
    }
    _driver.Release();
}

void Monkey::Hold() {
    const Vec2 place(Between(0, 1), Between(0, 1));
    const auto seconds = static_cast<float>(Between(0.3, 4));
    Note(fmt::format("press {:.3f} {:.3f}, wait {:.2f}, release", place.x, place.y, seconds));
    _driver.Press(place);
    _driver.Wait(seconds);
    _driver.Release();
}

// Needs the caret in a field, which Do has checked, as Driver::Type throws without it. The three
// cases are equally likely: one sample, 1 to 12 samples joined, or 100 to 4099 letters.
void Monkey::TypeText() {
    std::string text;
    switch (Below(3)) {
        case 0:
            text = TEXTS[Below(std::ssize(TEXTS))];
            break;
        case 1:
            for (int i = Below(12) + 1; i > 0; --i) text += TEXTS[Below(std::ssize(TEXTS))];
            break;
        default:
            // Far longer than any field.
            text = std::string(Below(4000) + 100, 'W');
            break;
    }
    Note(fmt::format("type {} bytes", text.size()));
    _driver.Type(std::move(text));
}

void Monkey::PressKey() {
    constexpr Key KEYS[] = {Key::Backspace, Key::Delete, Key::Left,   Key::Right, Key::Home,
                            Key::End,       Key::Enter,  Key::Escape, Key::Tab};
    const Key key = KEYS[Below(std::ssize(KEYS))];
    Note(fmt::format("key {}", static_cast<int>(key)));
    Use<Input>().PressKey(key);
    _driver.Tick();
}

// TapControl and Fight fall back on this, and the cleared _couldSpend then holds for them too. One
// rest in twenty is drawn from up to 60 s, the others from up to 4 s.
void Monkey::Rest() {
    _couldSpend = false;
    const auto seconds = static_cast<float>(Between(0.2, Chance(0.05) ? 60 : 4));
    Note(fmt::format("wait {:.2f}", seconds));
    _driver.Wait(seconds);
}

void Monkey::Fight() {
    if (!IsInArena()) return Rest();
    _couldSpend = false;
    const auto seconds = static_cast<float>(Between(5, 60));
    Note(fmt::format("fight {:.1f}", seconds));
    ArenaBot(_driver).Play(seconds);
}

void Monkey::Leave() {
    _couldSpend = false;
    const bool isBack = Chance(0.3);
    // Drawn on a logarithmic scale from one minute to three days, or 4320 minutes. Half of the
    // absences are shorter than the square root of that, about 66 minutes, so that short ones are
    // not crowded out. Three in ten set the clock back instead.
    const double seconds = (isBack ? -1 : 1) * MINUTE * std::exp(Between(0, std::log(DAY * 3 / MINUTE)));
    Note(fmt::format("away {:.0f}", seconds));
    const Progress before = Progress::Now();
    _driver.Away(seconds);
    _jumpSeconds += seconds;
    CheckKept(before, "time away");
}

void Monkey::Restart() {
    _couldSpend = false;
    const double seconds = Chance(0.3) ? -Between(0, DAY) : Chance(0.5) ? Between(0, 10) : Between(0, DAY * 3);
    Note(fmt::format("restart {:.0f}", seconds));
    // Asked before Stop, after which HasQuit is false for want of an engine. A press after
    // quitting would throw, as it takes a tick.
    const bool hasQuit = _driver.HasQuit();
    const Progress before = Progress::Now();
    if (!hasQuit && Chance(0.25)) {
        Note("with the finger down");
        _driver.Press({static_cast<float>(Between(0, 1)), static_cast<float>(Between(0, 1))});
    }
    _driver.Stop();
    // Between Stop and StartGame, so that the old run does not see the jump and the new one begins
    // with it.
    _driver.Clock().Advance(seconds);
    _jumpSeconds += seconds;
    StartGame();
    ++_restarts;
    CheckKept(before, hasQuit ? "quitting" : "a restart");
}

void Monkey::SwitchNetwork() {
    _couldSpend = false;
    _isConnected = !_isConnected;
    // Stays set when the network is back, since a request that failed earlier may be logged later.
    _hasBeenOffline = true;
    Note(fmt::format("network {}", _isConnected ? "on" : "off"));
    Use<Network>().SetReachable(_isConnected);
    _driver.Tick();
}

void Monkey::StartGame() {
    _driver.Start();
    // A network that is down stays down when the game starts again.
    Use<Network>().SetReachable(_isConnected);
    _driver.EnterGame();
}

// The rules about loss hold after any step, while gold, stars and equipment are held only after
// one without a tap. _last moves on once these are met, so each step is compared with the one
// before.
void Monkey::Check(double seconds) {
    CheckLogged();
    const Progress now = Progress::Now();
    // With {1, 2} before and {1, 3} after, 2 is not lost if it is among those to come. Steps of
    // the tutorial have no such set, so each must stay.
    const auto lost = [](const std::set<int>& had, const std::set<int>& has, const std::set<int>& toCome = {}) {
        // A trade-in keeps the count, and what went is to be had again.
        return has.size() < had.size() ||
               std::ranges::any_of(had, [&](int id) { return !has.contains(id) && !toCome.contains(id); });
    };
    if (lost(_last->characters, now.characters, now.charactersToCome)) Fail("a character was lost");
    if (lost(_last->blades, now.blades, now.bladesToCome)) Fail("a blade was lost");
    if (lost(_last->stepsDone, now.stepsDone)) Fail("a step of the tutorial was forgotten");
    if (now.chapter < _last->chapter) Fail("the chapters went back");
    if (std::get<0>(now.counts) < std::get<0>(_last->counts)) Fail("the count of matches went back");
    if (std::get<1>(now.counts) < std::get<1>(_last->counts)) Fail("the days signed in went back");
    if (std::get<2>(now.counts) < std::get<2>(_last->counts)) Fail("the experience went back");
    // Without a finger on a control nothing is bought.
    if (!_couldSpend) CheckKept(*_last, "a step without a tap");
    *_last = now;

    // A reachable control clears both times. A fight clears the shorter one, so the screen after a
    // long match gets its full STUCK_SECONDS.
    if (!_driver.HasQuit() && AnyReachable()) {
        _stuckSeconds = _fightingSeconds = 0;
    } else if (IsFighting()) {
        _stuckSeconds = 0;
        if ((_fightingSeconds += seconds) > FIGHTING_SECONDS) {
            Fail(fmt::format("a match or chapter without a control went on for {:.0f} s", _fightingSeconds));
        }
    } else if ((_stuckSeconds += seconds) > STUCK_SECONDS) {
        Fail(fmt::format("nothing could be tapped for {:.0f} s", _stuckSeconds));
    }
}

// Leave and Restart call it around the jump itself, so that a failure names the cause. Less than
// one whole piece of gold may go: 10.7 to 10 passes, as 10 + 1 is above 10.7, while 10.7 to 9
// fails. Gains pass.
void Monkey::CheckKept(const Progress& before, std::string_view across) const {
    const Progress after = Progress::Now();
    // Gold is kept without its fraction.
    if (after.gold + BigNumber(1) <= before.gold) {
        Fail(fmt::format("gold went from {} to {} across {}", before.gold.ToString(), after.gold.ToString(), across));
    }
    if (after.stars < before.stars) {
        Fail(fmt::format("stars went from {} to {} across {}", before.stars, after.stars, across));
    }
    if (after.equipped != before.equipped)
        Fail(fmt::format("another character or blade was equipped across {}", across));
}

// The listener gathers errors while a step runs. Known ones are dropped by how they begin, and the
// first one left fails the run. A line such as "request time out" is known only if the servers
// were made unreachable or the network has been switched off.
void Monkey::CheckLogged() {
    const bool isOffline = _hasServices || _hasBeenOffline;
    std::erase_if(_errors, [isOffline](const std::string& line) {
        const auto isKnown = [&](std::string_view known) { return line.starts_with(known); };
        return std::ranges::any_of(EXPECTED_ERRORS, isKnown) ||
               (isOffline && std::ranges::any_of(OFFLINE_ERRORS, isKnown));
    });
    if (!_errors.empty()) Fail(fmt::format("an error was logged: {}", _errors.front()));
}

// Called before the action itself, so that an action that throws is the last one listed.
void Monkey::Note(std::string step) {
    _recent.push_back(fmt::format("{:.1f} s: {}", _playedSeconds, std::move(step)));
    if (_recent.size() > RECENT_STEPS) _recent.pop_front();
}

// The step number counts finished steps: an action that throws is not in it yet, while a failure
// from Check in Play includes the step just taken.
void Monkey::Fail(std::string_view what) const {
    throw MonkeyError(fmt::format("{}\nreplay with: monkey {} {:.0f} {} (step {}, {:.0f} s in)\nlast steps:\n{}", what,
                                  _seed, _plannedSeconds, NameOf(_journey), _steps, _playedSeconds, Recent()));
}

// From 0 to count - 1, both included, so it can index a list of that size. The count must be at
// least 1.
int Monkey::Below(std::ptrdiff_t count) {
    return static_cast<int>(std::uniform_int_distribution<std::ptrdiff_t>(0, count - 1)(_random));
}

double Monkey::Between(double low, double high) {
    return std::uniform_real_distribution<double>(low, high)(_random);
}

bool Monkey::Chance(double probability) {
    return Between(0, 1) < probability;
}

}  // namespace drive
