/*
 * Takes three sets of figures and hands them to Report: the time to a first picture, a long
 * session of mixed play, and the disk space of an install. The session starts the game twice, the
 * first time to get a player past the opening, the second to time the loading. Play then goes
 * through its rounds while a WindowWatch, on a node that outlives scene changes, counts how long
 * windows take. Resident and heap sizes are read after the warm-up and again when play ends,
 * before the session's figures are printed. Failed steps leave as exceptions.
 */
#include "figures.h"

#include <fmt/core.h>
#include <malloc.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "config/constants/define_ui_name.h"
#include "core/global.h"
#include "drive/bots/arena_bot.h"
#include "drive/bots/chapter_bot.h"
#include "drive/driver.h"
#include "drive/paths.h"
#include "engine/base/system/files.h"
#include "engine/scene/node.h"
#include "engine/scene/time.h"
#include "framework/resource/scene_manager.h"
#include "framework/windows/ui_manager.h"
#include "measure.h"

namespace bench {
namespace {

using engine::Time;
using game::Global;

// Each budget is in the unit of the figure it is reported beside: here milliseconds, then seconds,
// frames, megabytes, percent and megabytes.
constexpr double FIRST_PICTURE_BUDGET = 500;
constexpr double LOAD_BUDGET = 2;
constexpr double WINDOW_FRAMES_BUDGET = 1;
constexpr double MEMORY_BUDGET = 100;
constexpr double GROWTH_BUDGET = 5;
constexpr double INSTALLED_BUDGET = 30;
constexpr double MEGABYTE = 1e6;
// Game time on the driver's clock, not time on the wall.
constexpr double PLAY_SECONDS = 2 * 3600;
// Every kind of play once, so that what is loaded and kept for good is there before the growth is measured from.
constexpr int WARM_UP_ROUNDS = 1;
constexpr int ARENA_ROWS = 13;
constexpr int FIRST_CHAPTER = 1001;
constexpr int CHAPTERS = 50;
constexpr float BOARD_SECONDS = 60;
constexpr float FORGE_SECONDS = 30;
constexpr float RESULT_SECONDS = 10;

// What the heap's blocks hold, and what the heap holds in all: a gap between the two at the end of play that was not
// there after the warm-up is memory that was freed and could not be handed back.
struct Heap {
    double used = 0;
    double held = 0;
};

// Blocks that malloc maps on their own (hblkhd) go back to the system when freed, so they count on
// both sides. The gap between the two is then arena minus uordblks: free space inside the arenas.
Heap HeapMegabytes() {
    const struct mallinfo2 info = mallinfo2();
    return {.used = static_cast<double>(info.uordblks + info.hblkhd) / MEGABYTE,
            .held = static_cast<double>(info.arena + info.hblkhd) / MEGABYTE};
}

double ResidentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    // The second number in statm is the resident size in pages: 20,000 pages of 4096 bytes come to
    // 81.9 MB.
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / MEGABYTE;
}

// The high-water mark of this program's own memory. The resource usage's maximum would not do: a program started with
// posix_spawn inherits its parent's, since it shares the parent's memory until it runs, and the parent has played the
// scenes by then.
double PeakResidentMegabytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        // The line gives kilobytes of 1024 bytes after some blanks, and stod stops at the unit:
        // "VmHWM:   50000 kB" becomes 50000 * 1024 / 1e6 = 51.2 MB.
        if (line.starts_with("VmHWM:"))
            return std::stod(line.substr(line.find_first_not_of(" \t", 6))) * 1024 / MEGABYTE;
    }
    return 0;
}

// Watches every tick, after the updates, for windows that were asked for and are not there yet. A window made inside
// the call that asked for it is drawn in the picture after that tick: one frame.
class WindowWatch : public engine::Component {
public:
    // By window name, the longest wait seen over all its openings.
    std::map<std::string, int> mostFrames;

private:
    int UpdateOrder() const override { return 1000; }

    void LateUpdate() override {
        const framework::UIManager* windows = Global::UIManager();
        if (!windows) return;
        for (const std::string& name : windows->ShownNames()) {
            // A window that is there at the first look has waited 0 and counts 1 frame. One that
            // is missing at two looks and there at the third counts 2 + 1 = 3. While it stays open
            // it adds no more than 1, which leaves the maximum alone.
            int& frames = mostFrames[name];
            if (windows->GetUIBaseWindow(name)) {
                frames = std::max({frames, _waiting[name] + 1, 1});
                _waiting.erase(name);
            } else {
                ++_waiting[name];
            }
        }
    }

    // Looks at which a requested window was still missing. The entry goes once the window is
    // there, so that its next opening counts from zero.
    std::map<std::string, int> _waiting;
};

class Play {
public:
    explicit Play(drive::Driver& driver) : _driver(driver) {}

    // Arena rows and chapters wrap separately: round 0 plays row 1 and chapter 1001, round 13 row
    // 1 and chapter 1014, round 50 row 12 and chapter 1001. As 13 and 50 share no factor, a pair
    // comes back only after 650 rounds.
    void Round(int round) {
        Arena(round % ARENA_ROWS + 1);
        Chapter(FIRST_CHAPTER + round % CHAPTERS);
        Board();
        Forge();
    }

    double slowestLoad = 0;
    std::string slowestScene;

private:
    void Arena(int row) {
        _driver.Run(fmt::format("arena {}", row));
        // The scene manager is asked for its last load only, so the time is noted before play can
        // lead to another.
        NoteLoad(fmt::format("arena {}", row));
        drive::ArenaBot(_driver).Play();
        _driver.Run(
            fmt::format("until ui_game_over/root {}\ntap ui_game_over/root/btn_normal_gold\nwait 3", RESULT_SECONDS));
    }

    void Chapter(int id) {
        drive::ChapterBot bot(_driver);
        bot.Enter(id);
        // Between Enter and Play, for the same reason as in Arena.
        NoteLoad(fmt::format("chapter {}", id));
        bot.Play();
        _driver.Wait(3);
    }

    void Board() {
        Global::UIManager()->CloseAll();
        Global::UIManager()->SendEvent(framework::EUIOption::Show, game::DefineUIName::UI_UNLOCK_SKIN);
        _driver.Wait(BOARD_SECONDS);
    }

    void Forge() {
        Global::UIManager()->CloseAll();
        Global::UIManager()->SendEvent(framework::EUIOption::Show, game::DefineUIName::UI_FORG_WEAPON);
        _driver.Wait(FORGE_SECONDS);
        Global::UIManager()->CloseAll();
        // The round ends with this window up, and the next one starts from there.
        Global::UIManager()->SendEvent(framework::EUIOption::Show, game::DefineUIName::UI_GAME_START);
        _driver.Wait(1);
    }

    // Keeps the name together with the time it belongs to. On a tie the earlier scene stays.
    void NoteLoad(std::string scene) {
        const double seconds = Global::SceneManager()->LastLoadSeconds();
        if (seconds <= slowestLoad) return;
        slowestLoad = seconds;
        slowestScene = std::move(scene);
    }

    drive::Driver& _driver;
};

}  // namespace

// The start may have been read in another process, as both readings are of one machine-wide clock.
// The difference then includes starting the program: asked for at 10,000 and drawn at 10,420 is
// 420 ms.
void FirstPicture(double startMilliseconds) {
    drive::Driver driver({.seed = 1});
    driver.GetDisplay();
    driver.Start();
    driver.Tick();
    driver.Shot();
    fmt::print("Start (the driver's own first frame, with a window of its own)\n");
    Report("to the first picture (ms)", NowMilliseconds() - startMilliseconds, FIRST_PICTURE_BUDGET, 0);
}

void MixedPlay() {
    drive::Driver driver({.seed = 1, .groups = "AAC"});
    // This first start is not timed. It only brings the player to where a returning one would be.
    driver.Run("enter\nteam 50 40\nwait 5");
    driver.Stop();
    // They were drawn on the first start.
    driver.options.groups.clear();

    const double loadStart = NowMilliseconds();
    driver.Start();
    // WaitFor gives false when the condition does not come true, and without the home screen no
    // later figure would mean anything.
    if (!driver.WaitFor([] { return Global::StartUp().IsMainSceneReached; })) {
        throw drive::StepError("the home screen does not load");
    }
    const double behindLogo = (NowMilliseconds() - loadStart) / 1e3;
    driver.Run("enter");

    engine::Node& watchNode = engine::Node::Create("bench_window_watch");
    // Arenas and chapters load scenes of their own; without this the watch would go with the first
    // of them.
    watchNode.SurviveSceneLoads();
    const engine::Handle<WindowWatch> watch = &watchNode.Add<WindowWatch>();

    Play play(driver);
    int round = 0;
    // The counter runs on into the measured play, which therefore begins with row 2 and chapter
    // 1002.
    for (; round < WARM_UP_ROUNDS; ++round) play.Round(round);
    const double warmResident = ResidentMegabytes();
    const Heap warmHeap = HeapMegabytes();
    // The clock is looked at between rounds, so the last round is finished and play lasts at least
    // PLAY_SECONDS.
    const double warmEnd = driver.Clock().Now();
    while (driver.Clock().Now() - warmEnd < PLAY_SECONDS) play.Round(round++);
    const double lastResident = ResidentMegabytes();
    const Heap lastHeap = HeapMegabytes();

    fmt::print("Loading, without drawing\n");
    Report("behind the logo (s)", behindLogo, LOAD_BUDGET, 2);
    Report(fmt::format("slowest scene, {} (s)", play.slowestScene), play.slowestLoad, LOAD_BUDGET, 2);
    // Each round shows windows, so the map has entries by now and the result can be read. Among
    // equals the first name in order wins.
    const auto slowest =
        std::ranges::max_element(watch->mostFrames, {}, [](const auto& entry) { return entry.second; });
    Report(fmt::format("window, slowest of {} (frames)", watch->mostFrames.size()), slowest->second,
           WINDOW_FRAMES_BUDGET, 0);
    if (slowest->second > WINDOW_FRAMES_BUDGET) fmt::print("    {}\n", slowest->first);
    fmt::print("Memory, without drawing ({} rounds of arena, chapter, board and forge)\n", round);
    Report("resident, peak (MB)", PeakResidentMegabytes(), MEMORY_BUDGET, 1);
    // From 80 MB after the warm-up to 83 MB at the end is (83 / 80 - 1) * 100 = 3.75 percent.
    Report("growth over two game hours (%)", (lastResident / warmResident - 1) * 100, GROWTH_BUDGET, 1);
    fmt::print("    {:.1f} MB after warm-up, {:.1f} MB after\n", warmResident, lastResident);
    fmt::print("    heap in use {:.1f} of {:.1f} MB after warm-up, {:.1f} of {:.1f} MB after\n", warmHeap.used,
               warmHeap.held, lastHeap.used, lastHeap.held);
}

void InstalledSize() {
    const engine::TemporaryFolder prefix;
    // The paths are quoted for the shell, and the install's own output is dropped to keep it out
    // of the figures.
    const std::string command = fmt::format("'{}' --install '{}' --strip --prefix '{}' >/dev/null", ANVIL_CMAKE,
                                            ANVIL_BUILD_FOLDER, prefix.Path());
    if (std::system(command.c_str()) != 0) throw std::runtime_error("the install failed");
    double bytes = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(prefix.Path())) {
        struct stat status {};
        // lstat measures a symbolic link itself and not its target, which would otherwise count
        // twice if it is installed too.
        if (lstat(entry.path().c_str(), &status) == 0 && !S_ISDIR(status.st_mode)) {
            // st_blocks is in units of 512 bytes whatever the file system's block size. A file of
            // one byte in a 4096-byte block has 8 of them and counts 4096, what it takes up and
            // not its length.
            bytes += static_cast<double>(status.st_blocks) * 512;
        }
    }
    fmt::print("Installed\n");
    Report("size on disk (MB)", bytes / MEGABYTE, INSTALLED_BUDGET, 1);
}

}  // namespace bench
