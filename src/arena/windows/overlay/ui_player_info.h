#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "arena/windows/overlay/mark_list.h"
#include "framework/windows/ui_base_window.h"

namespace engine {
class RectTransform;
}

namespace game {

class PlayerEntity;

// What is drawn over the characters of a match: their names and taunts, the length that a cut has gained, and a pointer
// at the screen's edge for each rival who is out of sight. It is shown with the PlayerList "players", and refreshed
// with one of
//
//     "pick", "length", "big"    the player's blade has grown at that point of the world
//     "resume"                   the entity id of a character who has been revived
//     "kill"                     the entity id of a killer, who may boast of it
class UIPlayerInfo : public framework::UIBaseWindow {
public:
    // The place on the canvas's edge for a direction on the ground, in degrees to the right of straight ahead.
    static engine::Vec3 CalculatePlayerPos(float angle, const engine::Vec2& canvasSize);

private:
    static constexpr float NORMAL_PICK_FONT_SIZE = 45;
    static constexpr float BIG_PICK_FONT_SIZE = 70;

    // All times are game time.

    struct PlayerPosInfo {
        explicit PlayerPosInfo(engine::Node* node = nullptr) : root(node) {}

        engine::Handle<engine::Node> root;
        uint64_t playerId = 0;
        engine::Vec3 targetPos;
        // It glides to the target by `delta` in each of that many ticks.
        engine::Vec3 delta;
        int frameCount = 0;
        double lastCheckTime = -10;
    };

    struct PickKnifeInfo {
        explicit PickKnifeInfo(engine::Node* node = nullptr);

        engine::Handle<engine::Node> root;
        engine::Handle<engine::Text> text;
        double startTime = 0;
        float alpha = 1;
    };

    // A label or a taunt.
    struct PlayerDescInfo {
        explicit PlayerDescInfo(engine::Node* node = nullptr);

        engine::Handle<engine::Node> root;
        engine::Handle<engine::Text> txtDesc;
        uint64_t playerId = 0;
        bool showing = false;
        double showTime = 0;
        double nextShowTime = 0;
    };

    void AwakeImpl() override;
    void OnShow() override;
    void OnHide() override { _pointers.Clear(); }
    void RefreshImpl() override;
    // After the camera and the characters have moved.
    void LateUpdate() override;

    void AddPointer(const PlayerEntity& player);
    void AddPick(const engine::Vec3& worldPos, float length, bool big);
    void AddLabelAndBubble(uint64_t playerId);
    void TryKillTaunt(uint64_t killerId);
    static void Taunt(PlayerDescInfo& bubble, std::string_view text);

    // Each says whether its mark stays.
    bool UpdatePointer(PlayerPosInfo& pointer) const;
    static bool UpdatePick(PickKnifeInfo& pick);
    bool UpdateBubble(PlayerDescInfo& bubble) const;
    bool UpdateLabel(PlayerDescInfo& label) const;

    static void AimPointer(PlayerPosInfo& pointer, const PlayerEntity& player);
    void PlaceAbove(const PlayerDescInfo& mark, const PlayerEntity& player, float distance) const;
    // Under a panel of a window above this one. The player's own marks never are.
    bool IsCovered(const PlayerDescInfo& mark, const PlayerEntity& player) const;
    engine::Vec3 ToWindow(const engine::Vec3& worldPos) const;

    MarkList<PlayerPosInfo> _pointers;
    MarkList<PickKnifeInfo> _picks;
    MarkList<PlayerDescInfo> _labels;
    MarkList<PlayerDescInfo> _bubbles;
    // Where the panels that hide marks are in this tick, in screen pixels.
    std::vector<engine::Rect> _covers;
    engine::Color _selfColor;
    std::string _strDefence;
    // Nobody taunts a newcomer.
    bool _showRookieNotice = false;
    engine::Handle<engine::RectTransform> _rectTransform;
};

}  // namespace game
