#pragma once

#include "home/home_fixture.h"

namespace test {

// A regular player on the home screen who has played enough to be offered the gacha.
class GachaTest : public HomeTest {
protected:
    void EnterWithGachaOpen() {
        EnterAsRegular();
        Info().v8_realMatchCount = 6;
    }

    // As if the player had left a screen while it was due.
    void OpenGacha() {
        game::Windows::CloseAllButNotices();
        driver.Tick();
        game::Windows::Show(Name::UI_GAME_GACHA);
        driver.Until("gacha_panel/btn_gacha", 10);
        driver.Wait(0.4f);
    }

    // Ends once the effect has cleared.
    void Draw() {
        driver.Run("video ready\ntap gacha_panel/btn_gacha\nvideo watch\nuntil effectLayer 10\ngone effectLayer 1.6");
    }
};

}  // namespace test
