#pragma once

#include <string>
#include <vector>

#include "bignumber/big_number.h"
#include "engine/tween/tween.h"
#include "framework/windows/ui_base_window.h"
#include "platform/ads/ad_types.h"

namespace engine {
class RectTransform;
class TextField;
}  // namespace engine

namespace framework {
class RandomGenerateObject;
}

namespace game {

enum class BuffType;

// The home window. It stands over the arena between matches, counts up what the last one paid, and leads to every
// mode and feature. Each time it is shown it opens at most one thing on top of itself: a reward, some news, or a step
// of the tutorial.
//
// Show takes "first" (only the title and the start button), "star" (stars just won), "tribble" with "oldGold" and
// "newGold" (gold just won), and "showChapter". A refresh is told by its "tag": see OnRefreshTag.
class UIGameStart : public framework::UIBaseWindow {
private:
    using BigNumber = super_calculator::BigNumber;

    // The red point of a button, and its icon, which hops while the point shows.
    class Reminder {
    public:
        void Init(engine::Node* button);
        void Show(bool show);

    private:
        engine::Handle<engine::Node> _redPoint;
        engine::Handle<engine::RectTransform> _icon;
        engine::Vec2 _restPosition;
        engine::Tween _tweener;
    };

    void AwakeImpl() override;
    void InitStaticLanguage() override;
    void OnShow() override;
    void RefreshImpl() override;
    void UpdateImpl() override;

    // Set-up and refreshes (ui_game_start.cpp)

    void BindControls();
    void ShowUnlockedButtons();
    void ShowChapterButton();
    void ShowSkillButton();
    void CheckFirstEnter();
    void InitPlayerData();
    void OnRefreshTag(const std::string& tag);
    void OnUseNew();
    void OnLevelReward(BuffType buffType);
    void CheckSkinBuyGold();
    static bool CheckNeedGoldEnough();

    // Buttons (ui_game_start_buttons.cpp)

    void BindButtons();
    bool IsClickDelayed() const;
    void OnStartClicked();
    void OnAdStartClicked();
    void OnStartAdResult(sdk::AdsPlayResult result);
    void OnStartWithBuff();
    void EnterMatch(std::vector<int> extraBuffs);
    void OnNameEdited(const std::string& text);
    void OnSettingClick();
    void LeaveFor(const char* window, int guideStep, const char* eventId);
    void OnSelectBattleClick();
    static void OnSkillUpgradeClick();
    static void OnRpgBattleClick();
    static void ShowSelectChapter();

    // Counters (ui_game_start_counters.cpp)

    void RefreshGold();
    void ShowGoldEffect(bool triple);
    void EmitCoins(int count);
    void StartGoldCount();
    void StartStarCount();
    engine::Routine CoShowGoldNum(BigNumber oldGold, BigNumber newGold, float totalTime, int genStars);
    engine::Routine CoShowStarNum(float oldStar, float newStar, float totalTime);

    // News, pop-ups and the tutorial (ui_game_start_prompts.cpp)

    void TrackSceneUnlocks();
    void AnnounceNewScene();
    int SceneToFocus() const;
    void RunPopUpChain();
    bool MayShowUnlockPopUp() const;
    bool CheckWeaponUnlock();
    bool CheckNewBuffUnlock();
    bool CheckOfflineGold();
    static void CheckNextGuide();
    void CheckGuideAction();

    engine::Handle<engine::Text> _txtGold;
    engine::Handle<engine::Text> _txtStar;
    engine::Handle<engine::Node> _goldIcon;
    engine::Handle<engine::Node> _starIcon;
    engine::Handle<engine::TextField> _inputName;
    engine::Handle<framework::RandomGenerateObject> _coinRandomGenerateObject;
    engine::Handle<framework::RandomGenerateObject> _starRndomGenerateObject;
    Reminder _knifeReminder;
    Reminder _skinReminder;

    // Moments of game time: before the first, the tap that closed another window cannot open the next by accident.
    double _clickDelay = 0;
    double _nextStartTime = 0;
    double _lastCheckAdGoldTime = 0;
    bool _isGoFighting = false;
    bool _watchAdComplete = false;
    // The gold label belongs to a count-up.
    bool _showGold = false;

    // The stars that open the next scene, or the player's own once all are open.
    int _needScore = 0;
    // A scene has opened since a home window last looked.
    bool _sceneUpgrade = false;
    bool _unlockedNewScene = false;
};

}  // namespace game
