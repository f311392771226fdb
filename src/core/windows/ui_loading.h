#pragma once

#include "framework/windows/ui_base_window.h"

namespace game {

// Covers the change of scene on the way into a chapter and out of it. A Show takes "type" and "tips", a Refresh
// "progress" (a float from 0 to 1) and "enterTips".
class UILoading : public framework::UIBaseWindow {
public:
    // The values of "type". Only a chapter's entry shows the two texts.
    static constexpr int TYPE_NORMAL = 0;
    static constexpr int TYPE_ENTER = 1;

private:
    void AwakeImpl() override;
    void InitStaticLanguage() override;
    void OnShow() override;
    void RefreshImpl() override;

    engine::Handle<engine::Image> _imgProgress;
    engine::Handle<engine::Node> _panelNormal;
    engine::Handle<engine::Node> _panelEnter;
    engine::Handle<engine::Text> _txtProgress;
    engine::Handle<engine::Text> _txtTips;
    int _type = TYPE_NORMAL;
};

}  // namespace game
