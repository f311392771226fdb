/*
 * Measures whether the 3D models drawn into the lists and showcases of two windows stay inside
 * their frames. Both tests first unlock everything, so that each kind has a cell, then open the
 * window, walk through its list and select the last entry. One helper checks the cells and another
 * the large display. Both compare the rectangle that is really drawn with the node around it, less
 * the width of its edge.
 */
#include <gmock/gmock.h>

#include "drive/paths.h"
#include "forge_fixture.h"
#include "forge_merge/board_fixture.h"
#include "framework/widgets/ui_3d_effect.h"
#include "framework/widgets/ui_list.h"
#include "support/checks/views_fit.h"

namespace test {
namespace {

using namespace engine;
using namespace game;
using framework::UI3DEffect;

// A cell's card has a clear edge; the case of the selected entry an ink one.
constexpr float CARD_EDGE = 2;
constexpr float CASE_INK = 7;

// Every cell of the window's list, a screenful at a time: each model is whole in its view and inside its card.
void ExpectCellsHoldTheirModels(drive::Driver& driver, std::string_view window, int count) {
    auto& list = *drive::Require(fmt::format("{}/**/scroll_view", window)).Get<framework::UIList>();
    int checked = 0;
    // Steps of three overlap on a taller screen, so a cell may be measured more than once but none
    // is passed over.
    for (int position = 0; position < count; position += 3) {
        list.JumpToIndex(position);
        driver.Wait(0.5f);
        for (const Node* model : drive::FindAll(fmt::format("{}/**/scroll_view/**/rt_model", window))) {
            const Node& cell = *model->Parent();
            const auto* view = model->Get<UI3DEffect>();
            const std::optional<Rect> drawn = DrawnRect(*view, cell, true);
            // A cell without a drawn or visible model is skipped here, which is why the number of
            // checked models is tested at the end.
            if (!drawn || !drive::IsVisible(*model)) continue;
            ++checked;
            EXPECT_TRUE(LiesWithin(*drawn, cell, CARD_EDGE)) << "at " << position;
            // The model is measured a second time against its own view, since one that is cut off
            // by the view could still lie inside the card.
            EXPECT_TRUE(LiesWithin(*DrawnRect(*view, view->GetNode(), false), view->GetNode())) << "at " << position;
        }
    }
    EXPECT_GE(checked, count);
}

void ExpectCaseHoldsTheFigure(std::string_view window) {
    const Node& display = drive::Require(fmt::format("{}/move_parent/panel/rawImage_display", window));
    const Node& showcase = drive::Require(fmt::format("{}/move_parent/panel/img_shadow", window));
    const std::optional<Rect> drawn = DrawnRect(*display.Get<UI3DEffect>(), showcase, true);
    // Leaves this helper before the empty rectangle would be dereferenced below.
    ASSERT_TRUE(drawn) << window << " shows no figure";
    EXPECT_TRUE(LiesWithin(*drawn, showcase, CASE_INK));
}

using ViewsOfTheBoard = BoardTest;

TEST_F(ViewsOfTheBoard, EveryKindStaysInsideItsCardAndTheSelectedOneInsideItsCase) {
    Prepare(1, {1});
    GameDataManager& data = Data();
    // Unlocks the kind that follows the last owned one. The loop ends because each unlock raises
    // the total, which relies on the newest skin standing last in the list.
    while (data.TotalOwnedRoles() < data.TotalSkinsCount()) {
        data.UnlockedRole(data.GetNextMergeId(data.OwnedSkins().back().id));
    }
    OpenBoard();
    ExpectCellsHoldTheirModels(driver, "ui_unlock_skin", Data().TotalSkinsCount());
    // Cells count from 0, so the last kind has the index of the total less one.
    driver.Tap(Cell(Data().TotalSkinsCount() - 1, "rt_model"));
    driver.Wait(1);
    ExpectCaseHoldsTheFigure("ui_unlock_skin");
}

using ViewsOfTheForge = ForgeTest;

TEST_F(ViewsOfTheForge, EveryBladeStaysInsideItsCardAndTheSelectedOneInsideItsCase) {
    Prepare(1);
    while (Blades() < Data().TotalOpenedWeapon()) Data().GM_UnlockWeapon();
    // Opened after the unlocking, so the list is built with all blades.
    Open();
    ExpectCellsHoldTheirModels(driver, "ui_forg_weapon", Data().TotalOpenedWeapon());
    // The last blades are the longest.
    driver.Tap(fmt::format("ui_forg_weapon/**/cell_{}/rt_model", Data().TotalOpenedWeapon() - 1));
    driver.Wait(1);
    ExpectCaseHoldsTheFigure("ui_forg_weapon");
}

}  // namespace
}  // namespace test
