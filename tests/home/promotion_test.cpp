/*
 * Runs the promotion panel against a loopback server that plays the promotion site. The fixture
 * points the settings at it, offers a list of three games with five of their six pictures, and
 * notes the addresses that the game asks to open. A test changes replies or plants files in the
 * profile, calls OpenPanel, and compares the entries shown, the paths requested and the files on
 * disk. Replies must be set before OpenPanel, which returns after the network has fallen quiet.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <thread>

#include "engine/host/application.h"
#include "engine/net/network.h"
#include "engine/render/texture.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "home/home_fixture.h"
#include "home/promotion/ecp_canvas.h"
#include "home/promotion/ecp_def.h"
#include "home/promotion/ui_ecp_game_item.h"
#include "support/fakes/loopback_server.h"

namespace test {
namespace {

using namespace engine;
using namespace game;
using namespace testing;

constexpr const char* LIST = "/prd/game-list.json";
constexpr const char* SITE = "https://developer.example/";
// The games are out of order, one link is null, one key is unknown and several are absent; the
// list must be read and sorted all the same.
constexpr const char* THREE_GAMES = R"({"GameList": [
    {"Code": "moles", "Seq": 1, "Name": "Mole Hotel", "TapTapUrl": null},
    {"Code": "kites", "Seq": 3, "Name": "风筝大战", "Extra": true},
    {"Code": "zelspire", "Seq": 2, "Name": "Anvil Arena", "Version": 9999}]})";

class PromotionTest : public HomeTest {
protected:
    PromotionTest() {
        driver.options.settings = {{"promotionRootUrl", server.Url("/prd/")}, {"developerSiteUrl", SITE}};
        server.Reply(LIST, THREE_GAMES);
        const Bytes png = Picture(4, 2, Color{1, 0, 0, 1}).EncodePng();
        // There is no reply for the banner of moles, so one picture of the six fails to load.
        for (const char* name : {"kites-icon", "kites-banner", "zelspire-icon", "zelspire-banner", "moles-icon"}) {
            server.Reply(std::string("/prd/") + name + ".png", std::string(AsText(png)));
        }
    }

    // In a new run of the game.
    void OpenPanel() {
        Enter();
        Info().matchCount = 2;
        ShowReadyHome();
        Use<Application>().onOpenUrl.Add([this](const std::string& url) { opened.push_back(url); });
        driver.Tap("right_panel/btn_promotion");
        Settle();
    }

    // The server answers in real time.
    void Settle() {
        // A busy tick sets the count back, and the loop then needs 24 quiet ticks in a row. This
        // leaves time for requests that begin when an earlier answer is handled, such as the
        // pictures after the list.
        for (int quietTicks = 0; quietTicks < 25; ++quietTicks) {
            driver.Tick();
            if (!Use<Network>().IsBusy()) continue;
            quietTicks = 0;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    // A line for each entry, with the markers and pictures that it shows.
    static std::vector<std::string> Entries() {
        std::vector<std::string> lines;
        for (UIECPGameItem* item : ECPCanvas::GetInstance()->GetNode().GetAllInChildren<UIECPGameItem>()) {
            std::string& line = lines.emplace_back(item->SeqText->GetText() + " " + item->NameText->GetText());
            if (item->StateNewGo->IsActiveSelf()) line += " new";
            if (item->StateUpdateGo->IsActiveSelf()) line += " update";
            if (HasPicture(*item->IconImage)) line += " icon";
            if (HasPicture(*item->BannerImage)) line += " banner";
        }
        return lines;
    }

    // The fixture's pictures are 4 pixels wide, which tells them from whatever the image holds
    // before loading. It also checks that an image without its picture is fully transparent, so a
    // blank box fails the test.
    static bool HasPicture(const RawImage& image) {
        const bool isLoaded = image.GetTexture()->Width() == 4;
        EXPECT_EQ(image.GetColor().a, isLoaded ? 1 : 0);
        return isLoaded;
    }

    // Since the last call.
    std::vector<std::string> Requested() {
        std::vector<std::string> paths;
        for (const ReceivedRequest& request : server.Requests()) paths.push_back(request.path);
        // The server keeps its whole log, so the paths seen before are cut off the front. After 7
        // seen requests and 10 in total, exchange stores 10 and gives back 7, and the last 3 paths
        // remain.
        paths.erase(paths.begin(), paths.begin() + std::exchange(_seenRequests, std::ssize(paths)));
        return paths;
    }

    std::string InProfile(std::string_view name) { return JoinPath(driver.Profile(), name); }

    LoopbackServer server;
    std::vector<std::string> opened;

private:
    ptrdiff_t _seenRequests = 0;
};

TEST_F(PromotionTest, ListsTheGamesNewestFirstAndAgainFromItsCache) {
    const auto allThree =
        ElementsAre("No. 3 风筝大战 new icon banner", "No. 2 Anvil Arena update icon banner", "No. 1 Mole Hotel icon");
    OpenPanel();
    EXPECT_THAT(Entries(), allThree);
    // The number is one above the highest Seq in the list, 3 + 1.
    EXPECT_EQ(driver.Text("ECPCanvas/panel/btn_next"), "No. 4 is in the works. Tap to meet the team!");
    driver.Run("tap ECPCanvas/**/Content/ItemTemplate[0]\ntap ECPCanvas/panel/btn_next");
    // The list gives kites no link, so its entry falls back to the developer site, as the footer
    // does.
    EXPECT_THAT(opened, ElementsAre(SITE, SITE));
    // One list and two pictures for each of three games; the missing banner is asked for too.
    EXPECT_THAT(Requested(), SizeIs(7));

    driver.Run("tap ECPCanvas/panel/btn_close\ngone ECPCanvas/panel 1\ntap btn_promotion");
    Settle();
    EXPECT_THAT(Entries(), allThree);
    // Within a run the panel asks for nothing again, not even for the picture that failed.
    EXPECT_THAT(Requested(), IsEmpty());

    server.Reply(LIST, "down for repairs", 503);
    // A cached picture carries the Seq in its name. This one is cut off after four bytes, so it
    // cannot be decoded and has to be fetched anew.
    ASSERT_TRUE(WriteFile(InProfile("kites-icon3.png"), Bytes{0x89, 'P', 'N', 'G'}));
    OpenPanel();
    EXPECT_THAT(Entries(), allThree);
    // With the list down, the stored one fills the panel. Beside the list, the damaged icon and
    // the banner that never arrived are requested; the other pictures come from disk.
    EXPECT_THAT(Requested(), UnorderedElementsAre(LIST, "/prd/kites-icon.png", "/prd/moles-banner.png"));
    EXPECT_TRUE(Picture::Decode(ReadFile(InProfile("kites-icon3.png")).value()));

    // Kites moves from Seq 3 to 4, so its cached pictures no longer match and both are fetched.
    // Zelspire keeps Seq 2 and needs no request, and moles leaves the panel with its row.
    server.Reply(LIST, R"({"GameList": [{"Code": "kites", "Seq": 4, "Name": "Kites"},
                                        {"Code": "zelspire", "Seq": 2, "Name": "Anvil Arena"}]})");
    OpenPanel();
    EXPECT_THAT(Entries(), ElementsAre("No. 4 Kites icon banner", "No. 2 Anvil Arena icon banner"));
    EXPECT_THAT(Requested(), UnorderedElementsAre(LIST, "/prd/kites-icon.png", "/prd/kites-banner.png"));
}

TEST_F(PromotionTest, AnUnreadableListLeavesTheFooterAndTheCache) {
    const Bytes cache = {'{', '}'};
    ASSERT_TRUE(WriteFile(InProfile("ecp_game_list.json"), cache));
    const std::string page = "<html>" + std::string(1 << 20, '.');
    server.Reply(LIST, page);
    OpenPanel();
    EXPECT_FALSE(Shows("ECPCanvas/**/Content"));
    EXPECT_EQ(driver.Text("ECPCanvas/panel/btn_next"), "Tap to meet the team!");
    // A page that is no list must not replace the stored one.
    EXPECT_EQ(ReadFile(InProfile("ecp_game_list.json")), cache);
    const std::vector<std::string> lines = log.LinesStartingWith("ECP UnJsonData Error!");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_THAT(lines[0], StartsWith("ECP UnJsonData Error! " + page.substr(0, LOG_EXCERPT_CHARACTERS)));
    // The page has over a million characters, yet the log line stays within twice the excerpt,
    // prefix included.
    EXPECT_LT(lines[0].size(), 2 * LOG_EXCERPT_CHARACTERS);

    // Each is valid JSON of the wrong shape, but for the last, whose number does not fit in 32
    // bits. All must end in the same FormatError.
    for (const char* json : {"[]", R"({"GameList": 3})", R"({"GameList": [7]})", R"({"GameList": [{"Code": []}]})",
                             R"({"GameList": [{"Seq": 99999999999}]})"}) {
        EXPECT_THROW(ECPGameList::Parse(json), FormatError) << json;
    }
}

TEST_F(PromotionTest, AHostileListReachesNoFileAndNoProgram) {
    // Six of the seven codes would alter a file path or a request if they were pasted in as they
    // are: by folders, a backslash, a null character or a line break. Junk is a plain name.
    server.Reply(LIST, R"({"GameList": [
        {"Code": "../prd/kites", "Seq": 7, "Name": "a"}, {"Code": "/tmp/kites", "Seq": 6, "Name": "b"},
        {"Code": "up\\kites", "Seq": 5, "Name": "c"}, {"Code": "..", "Seq": 4, "Name": "d"},
        {"Code": "preferences.db\u0000", "Seq": 3, "Name": "e"}, {"Code": "a\r\nHost: b", "Seq": 2, "Name": "f"},
        {"Code": "junk", "Seq": -1, "Name": "{0}"}]})");
    server.Reply("/prd/junk-icon.png", "\x89PNG but not really");
    OpenPanel();
    // A game with an unusable code keeps its entry and merely lacks pictures. The name {0} appears
    // as written, so it is not taken for a placeholder when the text is put together.
    EXPECT_THAT(Entries(),
                ElementsAre("No. 7 a new", "No. 6 b", "No. 5 c", "No. 4 d", "No. 3 e", "No. 2 f", "No. -1 {0}"));
    EXPECT_THAT(Requested(), UnorderedElementsAre(LIST, "/prd/junk-icon.png", "/prd/junk-banner.png"));
    // Searched through all folders, as even the junk icon, which starts like a PNG, must not be
    // stored.
    for (const auto& file : std::filesystem::recursive_directory_iterator(driver.Profile())) {
        EXPECT_NE(file.path().extension(), ".png") << file.path();
    }

    // The last link starts like a web address but goes on with spaces and a semicolon. None of the
    // four may reach the handler that fills opened.
    for (const char* link : {"file:///etc/passwd", "javascript:alert(1)", "--help", "https://a.example/ ; reboot"}) {
        Application::OpenUrl(ECPDef::StorePage({.TapTapUrl = link}, ChannelType::TapTap));
    }
    EXPECT_THAT(opened, IsEmpty());
}

// A picture beyond what the panel can show sharply is refused before a pixel is decoded, and one at the bound is
// taken. A refused cache is downloaded again.
TEST_F(PromotionTest, PicturesLargerThanThePanelCanShowAreRefused) {
    const int iconSide = ECPDef::SHARPEST_SCALE * ECPDef::ICON_SIDE;
    const int bannerWidth = ECPDef::SHARPEST_SCALE * ECPDef::BANNER_WIDTH;
    const int bannerHeight = ECPDef::SHARPEST_SCALE * ECPDef::BANNER_HEIGHT;
    const auto png = [](int width, int height) { return std::string(AsText(Picture(width, height).EncodePng())); };
    // One pixel too many in one direction is enough, however few pixels there are in total. The
    // zelspire pictures lie exactly on the bound.
    server.Reply("/prd/kites-icon.png", png(iconSide + 1, 1));
    server.Reply("/prd/kites-banner.png", png(1, bannerHeight + 1));
    server.Reply("/prd/zelspire-icon.png", png(iconSide, iconSide));
    server.Reply("/prd/zelspire-banner.png", png(bannerWidth, bannerHeight));
    // Lies where the cache looks for the icon of moles, whose Seq is 1. It is refused for its
    // width, and the server's 4 pixel icon takes its place.
    ASSERT_TRUE(WriteFile(InProfile("moles-icon1.png"), AsBytes(png(Picture::MAX_SIDE, 1))));
    OpenPanel();

    std::map<std::string, int> widths;
    for (UIECPGameItem* item : ECPCanvas::GetInstance()->GetNode().GetAllInChildren<UIECPGameItem>()) {
        for (RawImage* image : {item->IconImage.Get(), item->BannerImage.Get()}) {
            // A width of 0 stands for a picture that is not shown. The map sorts by the bytes of
            // the name, so the Chinese one comes last.
            widths[item->NameText->GetText() + " " + image->GetNode().Name()] =
                image->GetColor().a > 0 ? image->GetTexture()->Width() : 0;
        }
    }
    EXPECT_THAT(widths, ElementsAre(Pair("Anvil Arena img_banner", bannerWidth), Pair("Anvil Arena img_icon", iconSide),
                                    Pair("Mole Hotel img_banner", 0), Pair("Mole Hotel img_icon", 4),
                                    Pair("风筝大战 img_banner", 0), Pair("风筝大战 img_icon", 0)));
    // What was refused leaves no file that a later run would find.
    EXPECT_FALSE(ReadFile(InProfile("kites-icon3.png")) || ReadFile(InProfile("kites-banner3.png")));
    EXPECT_EQ(Picture::Decode(ReadFile(InProfile("moles-icon1.png")).value())->width, 4);
    EXPECT_EQ(Picture::Decode(ReadFile(InProfile("zelspire-banner2.png")).value())->width, bannerWidth);
}

TEST_F(PromotionTest, LinksLeadToTheBuildsOwnStore) {
    driver.options.settings["developerTapTapUrl"] = "tap-page";
    driver.Start();
    // Each link is the number of its channel, so the loop can tell a mix-up: channel 3 must give
    // "3". Channel 0 has no link and gets the developer site.
    const ECPGameList list = ECPGameList::Parse(R"({"GameList": [{"IosStoreUrl": "1", "TapTapUrl": "2",
        "KuaiBaoUrl": "3", "MoMoYuUrl": "4", "KuKuPaoUrl": "5", "C4399Url": "6", "YouHaoDuoUrl": "7"}]})");
    for (int number = 0; number <= static_cast<int>(ChannelType::YouHaoDuo); ++number) {
        const auto channel = static_cast<ChannelType>(number);
        EXPECT_EQ(ECPDef::StorePage(list.GameList[0], channel), number ? std::to_string(number) : SITE);
        EXPECT_EQ(ECPDef::StorePage({}, channel), SITE);
        const bool hasPage = channel == ChannelType::iOS || channel == ChannelType::TapTap;
        EXPECT_EQ(ECPDef::DeveloperPage(channel), hasPage ? "tap-page" : SITE);
    }
}

TEST_F(PromotionTest, WithoutAnAddressThereIsNoButton) {
    driver.options.settings.clear();
    EnterAsRegular();
    // Shows that the panel itself is up, so the missing button is not just a missing panel.
    EXPECT_TRUE(Shows("right_panel/btn_setting"));
    EXPECT_FALSE(Shows("right_panel/btn_promotion"));
}

}  // namespace
}  // namespace test
