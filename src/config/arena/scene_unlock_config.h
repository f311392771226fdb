#pragma once

#include "config/table/row_table.h"

namespace game {

struct SceneUnlockConfigItem {
    // In place of a number of stars: the card only says that more is coming.
    static constexpr int COMING_SOON = -1;

    int id = 0;  // the card's place, from 0
    int sceneId = 0;
    int title = 0;
    int desc = 0;
    std::string buffIcon;  // empty for none
    int buffdescr = 0;
    std::string scenebgm;  // a sound, played when the card comes to the front
    std::string mainTex;
    int unlockScore = 0;  // the stars needed

    TABLE_COLUMNS(id, sceneId, title, desc, buffIcon, buffdescr, scenebgm, mainTex, unlockScore)

    std::string PicturePath() const { return "data/selectBattle/" + mainTex + ".png"; }
};

// The cards of the arena selection.
class SceneUnlockConfig : public KeyedTable<SceneUnlockConfigItem> {
public:
    static constexpr std::string_view NAME = "sceneunlockconfig";

    SceneUnlockConfig();
};

}  // namespace game
