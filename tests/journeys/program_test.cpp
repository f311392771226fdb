#include <gmock/gmock.h>

#include <csignal>
#include <filesystem>

#include "core/global.h"
#include "data/manager/game_data_manager.h"
#include "engine/assets/bundle.h"
#include "engine/assets/prefab.h"
#include "engine/base/strings.h"
#include "engine/render/picture.h"
#include "game_start.h"
#include "pack/text/yaml.h"
#include "support/child_process.h"
#include "support/fixtures/engine_test.h"

// The real program, on a virtual X server.
using namespace engine;
using test::ChildProcess;
using test::Eventually;
using testing::HasSubstr;

namespace {

namespace fs = std::filesystem;

constexpr int DESKTOP_WIDTH = 800;
constexpr int DESKTOP_HEIGHT = 600;

// A slider over the upper half of a blue screen, which turns it red as far as it was clicked.
constexpr std::string_view SLIDER_SCENE = R"(
children:
  - {name: camera, Camera: {clearMode: color, clearColor: "#00F"}}
  - name: canvas
    RectTransform: {}
    Canvas: {}
    children:
      - name: slider
        RectTransform: {anchorMin: [0, 0.5], anchorMax: 1, sizeDelta: 0}
        Slider: {fill: fill, handle: handle}
        children:
          - {name: fill, RectTransform: {anchorMin: 0, anchorMax: 1, sizeDelta: 0}, Image: {color: "#F00"}}
          - {name: handle, RectTransform: {}}
)";

class ProgramTest : public test::EngineTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(Eventually([this] { return !DisplayName().empty(); })) << _server.Output();
    }

    // The server prints the number that it chose once it is ready, perhaps among some warnings.
    std::string DisplayName() const {
        const std::string output = _server.Output();
        for (const std::string_view line : Split(output, '\n')) {
            if (ParseInt(line) && output.ends_with('\n')) return fmt::format(":{}", line);
        }
        return "";
    }

    ChildProcess Launch(const std::string& folder = ProgramFolder(), const std::string& change = "") const {
        std::vector<std::string> environment{"DISPLAY=" + DisplayName(),
                                             "XDG_DATA_HOME=" + dataFolder.Path(),
                                             "LC_ALL=C",
                                             "WAYLAND_DISPLAY=none",
                                             "SDL_VIDEODRIVER",
                                             "SDL_AUDIODRIVER=none"};
        if (!change.empty()) {
            const std::string name = change.substr(0, change.find('='));
            std::erase_if(environment, [&](const std::string& variable) { return variable.starts_with(name); });
            environment.push_back(change);
        }
        return ChildProcess({JoinPath(folder, "anvil-arena")}, environment);
    }

    // Runs xdotool on the game's window, once that shows.
    void OnWindow(std::vector<std::string> steps) const {
        steps.insert(steps.begin(), {"xdotool", "search", "--sync", "--onlyvisible", "--name", "Anvil Arena"});
        ChildProcess tool(steps, {"DISPLAY=" + DisplayName()});
        ASSERT_EQ(tool.Wait(), 0) << tool.Output();
    }

    // From the top left. The server keeps its screen in a file, which ends with the pixels, blue first.
    Color DesktopAt(int x, int y) const {
        const Bytes dump = ReadFile(JoinPath(_screenFolder.Path(), "Xvfb_screen0")).value();
        const uint8_t* pixel = &dump.at(dump.size() - 4 * (DESKTOP_WIDTH * (DESKTOP_HEIGHT - y) - x));
        return Color::FromBytes(pixel[2], pixel[1], pixel[0]);
    }

    // The program looks for its content beside itself, so other content needs a copy of it.
    std::string CopyProgram() const {
        fs::copy(JoinPath(ProgramFolder(), "anvil-arena"), _copyFolder.Path());
        return _copyFolder.Path();
    }

    // To where the copy of the program looks for it.
    std::string CopyContent() const {
        const std::string content = JoinPath(_copyFolder.Path(), "content");
        fs::copy(settings.contentFolder, content, fs::copy_options::recursive | fs::copy_options::skip_existing);
        return content;
    }

    std::string CopyProgramWithBootScene(std::string_view yaml) const {
        const std::string content = CopyContent();
        const auto scene = std::make_shared<SceneAsset>();
        scene->Parse(pack::ParseYaml(yaml, "boot"));
        const Bundle::Encoded bundle = Bundle::Encode("scenes/boot", {scene});
        EXPECT_TRUE(WriteFile(JoinPath(content, Bundle::FileName("scenes/boot")), bundle.bytes));
        return CopyProgram();
    }

    static void ExpectRefusal(ChildProcess game, const std::string& reason) {
        EXPECT_EQ(game.Wait(), EXIT_FAILURE) << reason;
        EXPECT_THAT(game.Output(), HasSubstr(reason));
    }

private:
    TemporaryFolder _screenFolder;
    TemporaryFolder _copyFolder;
    ChildProcess _server{{"Xvfb", "-displayfd", "1", "-nolisten", "tcp", "-noreset", "-fbdir", _screenFolder.Path(),
                          "-screen", "0", fmt::format("{}x{}x24", DESKTOP_WIDTH, DESKTOP_HEIGHT)}};
};

TEST_F(ProgramTest, ARealClickLandsWhereItIsSeenInALetterboxedWindow) {
    constexpr Color RED{1, 0, 0, 1};
    constexpr Color BLUE{0, 0, 1, 1};
    ChildProcess game = Launch(CopyProgramWithBootScene(SLIDER_SCENE));
    // The game's screen becomes 180 by 320, from x = 210 to 390.
    OnWindow({"windowmove", "0", "0", "windowsize", "600", "320"});
    ASSERT_TRUE(Eventually([&] { return DesktopAt(215, 5) == BLUE && DesktopAt(385, 315) == BLUE; })) << game.Output();
    EXPECT_EQ(DesktopAt(205, 80), BLACK);

    OnWindow({"mousemove", "345", "80", "click", "1"});
    EXPECT_TRUE(Eventually([&] { return DesktopAt(340, 80) == RED; }));
    EXPECT_EQ(DesktopAt(350, 80), BLUE);
    EXPECT_EQ(DesktopAt(340, 240), BLUE);

    game.Signal(SIGTERM);
    EXPECT_EQ(game.Wait(), EXIT_SUCCESS) << game.Output();
}

TEST_F(ProgramTest, PlaysWithoutSoundRefusesASecondCopyAndEndsCleanlyOnASignal) {
    for (const int signal : {SIGTERM, SIGINT}) {
        ChildProcess game = Launch();
        OnWindow({"mousemove", "400", "300", "click", "1"});
        ExpectRefusal(Launch(), "already running");
        // Also while it is out of sight and stands still.
        if (signal == SIGINT) OnWindow({"windowunmap", "--sync"});
        ASSERT_TRUE(game.IsRunning()) << game.Output();
        game.Signal(signal);
        EXPECT_EQ(game.Wait(), EXIT_SUCCESS) << game.Output();
        EXPECT_THAT(game.Output(), testing::Not(HasSubstr("[exception]")));
    }
}

TEST_F(ProgramTest, ASignalLeavesASaveThatTheNextStartCarriesOn) {
    const std::string profile = JoinPath(dataFolder.Path(), "anvil-arena");
    ChildProcess game = Launch();
    // The click is on the consent. Only the platform services write this file, and they start
    // after the login has been counted, which nothing saves by itself for another ten seconds.
    ASSERT_TRUE(Eventually([&] {
        OnWindow({"windowmove", "0", "0", "windowsize", "270", "480", "mousemove", "186", "317", "click", "1"});
        return fs::exists(JoinPath(profile, "Frostkoi_Analysis_Data.txt"));
    })) << game.Output();
    game.Signal(SIGTERM);
    ASSERT_EQ(game.Wait(), EXIT_SUCCESS) << game.Output();

    settings.dataFolder = profile;
    Restart();
    game::StartGame();
    ASSERT_TRUE(RunUntil([] { return game::Global::StartUp().IsMainSceneReached; }));
    EXPECT_EQ(game::Global::GameDataManager()->LoginTimes(), 2);
}

TEST_F(ProgramTest, RunsFromThePrefixThatItIsInstalledIn) {
    const TemporaryFolder folder;
    const std::string prefix = JoinPath(folder.Path(), "my games");
    ChildProcess install({"cmake", "--install", ProgramFolder(), "--prefix", prefix});
    ASSERT_EQ(install.Wait(), EXIT_SUCCESS) << install.Output();

    const auto shared = [&](const std::string& file) { return ReadFile(prefix + "/share/" + file).value_or(Bytes()); };
    const Bytes entry = shared("applications/anvil-arena.desktop");
    EXPECT_THAT(std::string(entry.begin(), entry.end()), HasSubstr("Exec=\"" + prefix + "/bin/anvil-arena\""));
    EXPECT_EQ(Picture::Decode(shared("icons/hicolor/256x256/apps/anvil-arena.png")).value_or(Picture()).width, 256);
    EXPECT_FALSE(shared("doc/anvil-arena/font-licence.txt").empty());

    // The window shows only once the content has been found.
    ChildProcess game = Launch(JoinPath(prefix, "bin"));
    OnWindow({"getwindowname"});
    game.Signal(SIGTERM);
    EXPECT_EQ(game.Wait(), EXIT_SUCCESS) << game.Output();
}

TEST_F(ProgramTest, SaysWhyItCannotStart) {
    ExpectRefusal(Launch(ProgramFolder(), "DISPLAY"), "no display");
    ExpectRefusal(Launch(ProgramFolder(), "MESA_GLES_VERSION_OVERRIDE=2.0"), "OpenGL ES 3.0");
    ExpectRefusal(Launch(ProgramFolder(), "XDG_DATA_HOME=/dev/null"), "cannot save");

    const std::string copy = CopyProgram();
    ExpectRefusal(Launch(copy), "data files");
    for (const char* lost : {"rci", "fonts/main", "data/audio"}) {
        ASSERT_TRUE(fs::remove(JoinPath(CopyContent(), Bundle::FileName(lost))));
        ExpectRefusal(Launch(copy), "data files");
    }

    // Else the home screen would come up without its window, and nothing to tap.
    const auto flipMiddle = [](Bytes& bytes) { bytes.at(bytes.size() / 2) ^= 0xFF; };
    const auto cutLast = [](Bytes& bytes) { bytes.pop_back(); };
    for (const auto& damage : {std::function<void(Bytes&)>(flipMiddle), std::function<void(Bytes&)>(cutLast)}) {
        const std::string key = Bundle::FileName("data/ui/ui_game_start.prefab");
        fs::remove(JoinPath(CopyContent(), key));
        const std::string file = JoinPath(CopyContent(), key);
        Bytes bytes = ReadFile(file).value();
        damage(bytes);
        ASSERT_TRUE(WriteFile(file, bytes));
        ExpectRefusal(Launch(copy), "data files");
    }
}

}  // namespace
