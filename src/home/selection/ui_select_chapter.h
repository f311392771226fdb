#pragma once

#include "home/selection/carousel_window.h"

namespace game {

struct ChapterConfigItem;

class UISelectChapterCell : public CarouselCard {
    void ShowRow(int index) override;
};

// The way into the chapter battle. The player may enter the current chapter or replay an earlier one, for a point of
// stamina, and can look some way ahead.
//
// Show takes "focusIndex", a chapter id. One without a card stands for the last chapter.
class UISelectChapter : public CarouselWindow {
public:
    void InitData(int index) override;

private:
    void AwakeImpl() override;
    void InitStaticLanguage() override;
    void OnShow() override;

    void ShowProgress(int index, const ChapterConfigItem* chapter);
    void OnSelectBattleClick();
};

}  // namespace game
