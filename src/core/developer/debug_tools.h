#pragma once

#include <string>

#include "engine/ui/immediate.h"

namespace gm {

// The developer window of a build with enableGM, which edits the player data and cuts matches short. Its buttons do
// nothing until the player data has loaded.
class DebugTools : public engine::GuiComponent {
public:
    void OnGui(engine::Gui& gui) override;

    // Opens the window, or closes it.
    void ReverseDraw() { _draw = !_draw; }
    // 0 unless the field holds a whole number.
    int ItemId() const;
    // Unlocks the character with that id, or the next one for an empty text, and then one more.
    static void UnlockRole(std::string_view roleId);

private:
    void DrawItemRow(engine::Gui& gui);
    void DrawWealthRow(engine::Gui& gui);
    void DrawProgressRow(engine::Gui& gui);

    std::string _txtItemId = "1";
    std::string _txtGold = "999";
    std::string _star = "10";
    std::string _roleID;
    bool _draw = false;
};

}  // namespace gm
