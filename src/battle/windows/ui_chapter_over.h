#pragma once

#include "bignumber/big_number.h"
#include "core/windows/rewarded_video.h"
#include "framework/windows/ui_base_window.h"

namespace engine {
class CanvasGroup;
}

namespace game {

struct ChapterConfigItem;

// The end of a chapter battle. It fades in, shows how far the team got and the road ahead, and pays stars and gold
// exactly once: as they are, or multiplied for a video. Paying leads home.
//
// It is shown with "win", "chapterId", "curMission" (the missions won), "totalMission" and "isFirst", without which
// the chapter gives no stars and only a share of its gold.
class UIChapterOver : public framework::UIBaseWindow {
private:
    void AwakeImpl() override;
    void InitStaticLanguage() override;
    void OnShow() override;

    void ShowResult();
    void ShowWinTexts(const ChapterConfigItem* next);
    void ShowLoseTexts();
    void ShowBuildings(const ChapterConfigItem& chapter, const ChapterConfigItem* next);
    void InitRewards();
    void SendResultEvent() const;

    void OnGetClicked();
    void OnDoubleGetClicked();
    void GetReward(int star, const super_calculator::BigNumber& gold);

    engine::Handle<engine::CanvasGroup> _bgRoot;
    engine::Handle<engine::Node> _tranRoot;
    engine::Handle<engine::Node> _panelWin;
    engine::Handle<engine::Node> _panelLose;
    engine::Handle<engine::Node> _leftBuilding;
    engine::Handle<engine::Node> _middleBuilding;
    engine::Handle<engine::Node> _rightBuilding;
    engine::Handle<engine::Text> _txtStart;
    engine::Handle<engine::Text> _txtGold;
    engine::Handle<engine::Text> _txtLoseDesc;

    bool _isWin = false;
    int _chapterId = 0;
    int _curMission = 0;
    int _totalMission = 0;
    bool _isFirst = false;

    int _baseStar = 0;
    super_calculator::BigNumber _baseGold;
    RewardedVideo _video;
};

}  // namespace game
