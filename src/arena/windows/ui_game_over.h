#pragma once

#include <string>

#include "arena/character/fight_components.h"
#include "bignumber/big_number.h"
#include "framework/windows/ui_base_window.h"
#include "platform/ads/ad_types.h"

namespace game {

// The end of an arena match. It shows how the player did, records that in the player data, and pays stars and gold
// exactly once: as they are, or tripled for a video. Then it puts up a new arena and leads home.
//
// It is shown with "win", "score", "matchTime" in seconds, and "delay" if the player should first see the last blow.
class UIGameOver : public framework::UIBaseWindow {
public:
    static constexpr int AD_GOLD_RATE = 3;

    // The first place is rank 1. It gives at least one star.
    static int CalStar(int rank, float weaponLength, int killCnt);

private:
    using BigNumber = super_calculator::BigNumber;

    void AwakeImpl() override;
    void InitStaticLanguage() override;
    void OnShow() override;
    void OnHide() override;

    // The result, in ui_game_over.cpp
    void ReadResult();
    engine::Routine CoDelayShow(bool delay);
    void ShowFigures();
    std::string SetDanName();
    void SetMatchResult(bool win);
    engine::Routine ShowStar(int count);
    void ShowButtons();
    void ModifyRobotLst(int starCount, bool win) const;
    void SendAnalysisData(int rank, const std::string& danName) const;

    // The reward, in ui_game_over_reward.cpp
    void OnGameOverClicked();
    void OnTribbleGameOverClicked();
    bool TryLockButtons();
    void OnGameOverAdShowResult(sdk::AdsPosType pos, sdk::AdsPlayResult result);
    void OnShowAdResult(sdk::AdsPosType pos, sdk::AdsPlayResult result);
    void Pay(bool tribble, bool countsForAchievements);
    void ResetScene(bool tribble, const BigNumber& oldGold, const BigNumber& newGold);

    engine::Handle<engine::Node> _root;

    // The match as it stood at its end. The arena runs on behind the window, so it is not asked again.
    bool _isWin = false;
    int _score = 0;
    int _matchTime = 0;
    int _rank = -1;
    float _weaponLength = 0;
    PlayerAnalysisComponent _analysis;

    int _star = 0;
    // The two shares of the gold for one star.
    BigNumber _characterGold;
    BigNumber _weaponGold;
    // Their sum, and once the result is shown that times the stars.
    BigNumber _baseGold;
    // The video has reached its reward.
    bool _adReward = false;
    bool _isPaid = false;
    // The game time until which both buttons do nothing.
    double _nextWatchAdTime = 0;
};

}  // namespace game
