#include <gmock/gmock.h>

#include "arena/character/player_entity.h"
#include "config/cast/weapon_config.h"
#include "drive/bots/arena_bot.h"
#include "drive/paths.h"
#include "engine/net/network.h"
#include "support/fixtures/game_test.h"

namespace test {
namespace {

using namespace game;

// A new player's way to a second blade, by touch alone.
class LongForgeJourney : public GameTest {
protected:
    void PlayMatch() {
        driver.Run("tap ui_game_start/bottom_panel_2/btn_start\nuntil ui_game_info");
        ASSERT_TRUE(drive::ArenaBot(driver).Play());
        driver.Run("tap ui_game_over/root/btn_normal_gold");
        ComeHome();
    }

    // Turns down whatever else the game has to offer.
    void ComeHome() {
        for (int second = 0; second < 6; ++second) {
            driver.Wait(1);
            for (const char* wayOut : {"ui_unlock_popup/img_bg/btn_later", "ui_select_battle/Back"}) {
                if (drive::FindVisible(wayOut)) driver.Tap(wayOut);
            }
        }
    }
};

TEST_F(LongForgeJourney, FromANewProfileToAMatchWithAForgedBlade) {
    // With the day's draws used up, the gacha keeps out of the way.
    Enter([](GameDataManager& data) { data.SetDailyGachaTime(data.DailyGachaTotal()); });
    for (int matches = 0; matches < 12 && !Data().NeedGuideWeapon(); ++matches) PlayMatch();
    // The home screen only prompts when it opens with no pop-up due.
    if (!Data().IsInGuideState()) Enter();
    const int blade = Data().ForgingWeaponId();

    // The tutorial leads to the forge, the purchase and the egg.
    driver.Run(R"(until ui_game_guide/hand_pivot/img_hand 3
        tap btn_forg_weapon
        expect ui_forg_weapon/move_parent/panel/txt_level Forge Lv.1
        until ui_game_guide/hand_pivot/img_hand 7
        tap ui_forg_weapon/**/btn_buy
        until hit_base 6
        until ui_game_guide/hand_pivot/img_hand 10
        tap btn_egg
        tap img_dialog/btn_getFree)");
    EXPECT_GT(Data().ForgeExtraWorkerBuffLevel(), 0);
    const float work = Data().ForgingWeaponRemainTime();

    Enter();
    EXPECT_EQ(Data().ForgingWeaponId(), blade);
    EXPECT_LE(Data().ForgingWeaponRemainTime(), work);
    driver.Run(R"(tap btn_forg_weapon
        expect ui_forg_weapon/**/cell_1/panel_btn/txt_state Forging
        video ready
        tap panel_speedUp/btn_speedUp
        tap img_dialog/btn_get
        video watch
        expect panel_speedUp/txt_speedUp Speed ×2
        until ui_unlock_popup 15
        wait 1
        expect ui_unlock_popup/txt_desc New blade!
        tap img_bg/btn_use
        expect ui_forg_weapon/move_parent/panel/btn_use In use
        tap btn_cancelSelect
        expect ui_forg_weapon/move_parent/panel/txt_level Forge Lv.2
        tap ui_forg_weapon/move_parent/btn_back)");
    ComeHome();
    EXPECT_EQ(engine::Use<engine::Network>().ConnectionCount(), 0);

    driver.Run("restart 7200\nenter\nuntil ui_offline_note 1");
    const auto gold = Data().Gold() + Data().OfflineGold();
    driver.Run("tap panel_main/btn_get_double\nvideo watch\ngone ui_offline_note 1");
    EXPECT_GT(Data().Gold(), gold);

    driver.Run("wait 1\ntap ui_game_start/bottom_panel_2/btn_start\nuntil ui_game_info\nfight 5");
    EXPECT_EQ(PlayerEntity::Self()->WeaponConfig()->id, blade);
    // As shipped, the game contacts nobody.
    EXPECT_EQ(engine::Use<engine::Network>().ConnectionCount(), 0);
}

}  // namespace
}  // namespace test
