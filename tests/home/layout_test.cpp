/*
 * Shows the home, seven day and selection windows in English and in Chinese and checks that their
 * texts fit. A selector is shown and waited for once, then its cards are put in one after another
 * and measured, so a text that is too long on a single card is found too.
 */
#include "config/arena/scene_unlock_config.h"
#include "config/chapter/chapter_unlock_config.h"
#include "framework/windows/ui_manager.h"
#include "home/home_fixture.h"
#include "home/selection/carousel_window.h"
#include "support/checks/texts_fit.h"

namespace test {
namespace {

using namespace game;

class HomeLayoutTest : public HomeTest, public testing::WithParamInterface<const char*> {
protected:
    void ExpectEveryCardFits(const char* path, const char* window, int cards) {
        Windows::Show(path);
        driver.Until(window);
        for (int card = 0; card < cards; ++card) {
            Global::UIManager()->GetUIBaseWindow<CarouselWindow>(path)->InitData(card);
            ExpectTextsFit(window);
        }
    }
};

TEST_P(HomeLayoutTest, EveryTextFitsItsBox) {
    driver.options.language = GetParam();
    EnterAsRegular();
    Info().v7_sevenDayCount = 2;
    Data().ModifyMaxLength(888.88f);
    for (int matches : {0, 1, 2, 11}) {
        Info().matchCount = matches;
        ShowHome();
        ExpectTextsFit("ui_game_start");
    }
    driver.Until("ui_sevenday");
    ExpectTextsFit("ui_sevenday");

    // The last chapter card never comes to the middle, so it is left out: with 18 rows, cards 0 to
    // 16 are measured.
    ExpectEveryCardFits(Name::UI_SELECT_CHAPTER, "ui_select_chapter", Tables().ChapterUnlockConfig().GetTotalCnt() - 1);
    for (EABTest group : {EABTest::TestA, EABTest::TestB}) {
        // Set before both windows are shown, so that each is built for this group.
        Data().SetBattleBuffABTest(group);
        ShowHome();
        ExpectEveryCardFits(Name::UI_SELECT_BATTLE, "ui_select_battle", Tables().SceneUnlockConfig().GetTotalCnt());
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, HomeLayoutTest, testing::Values("en", "zh"));

}  // namespace
}  // namespace test
