#pragma once

#include "battle/battle_fixture.h"
#include "config/general/global_config.h"
#include "drive/paths.h"
#include "engine/scene/node.h"
#include "engine/scene/time.h"
#include "engine/ui/graphics/image.h"
#include "support/fakes/table_rows.h"

namespace test {

// A battle as its windows see it.
class BattleWindowTest : public BattleTest {
protected:
    using Name = game::DefineUIName;
    using Param = framework::UIParam;
    using BigNumber = super_calculator::BigNumber;

    // The first levels of some skills in the game's table.
    static constexpr int TEAM_ATTACK = 101;
    static constexpr int TEAM_HEALTH = 201;
    static constexpr int CAPTAIN_ATTACK = 301;
    static constexpr int CAPTAIN_HEAL = 401;
    static constexpr int TEAM_REVIVE = 501;
    static constexpr int CAPTAIN_REVIVE = 701;

    template <class T>
    static T& At(std::string_view path) {
        return *engine::Handle(drive::Require(path).Get<T>());
    }

    static bool IsGrey(std::string_view path) { return At<engine::Graphic>(path).GetMaterial() != nullptr; }

    static void SetTuning(int id, float value) {
        EditRows(Tables().GlobalConfig(), [&](game::GlobalConfigItem& row) {
            if (row.id != id) return;
            row.floatData = value;
            row.intData = static_cast<int>(value);
        });
    }

    // Taps the button of a video, and sits through it or closes it at once.
    void Video(const std::string& button, bool watches) {
        driver.Run("video ready\ntap " + button + (watches ? "\nvideo watch" : "\nvideo close"));
    }
};

}  // namespace test
