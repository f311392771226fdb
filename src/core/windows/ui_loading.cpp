/*
 * Shows one of two panels while a scene changes, over a bar that starts each Show empty. A Show
 * picks the panel by "type" and keeps the choice in _type; a later Refresh moves the bar and, for
 * a chapter's entry only, replaces the progress text.
 */
#include "core/windows/ui_loading.h"

#include "core/game_text.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"

namespace game {

using namespace engine;
using framework::Util;

namespace {

constexpr GameText LOADING = {180074, "LOADING..."};
constexpr GameText TIP_TITLE = {180110, "提示"};

}  // namespace

void UILoading::AwakeImpl() {
    _imgProgress = Child<Image>("progress_bg/value");
    _panelNormal = Child("panel_normal");
    _panelEnter = Child("panel_enter");
    _txtProgress = Child<Text>("panel_enter/txt_progress");
    _txtTips = Child<Text>("panel_enter/txt_tips");
}

void UILoading::InitStaticLanguage() {
    LOADING.ShowAt(_panelNormal, "txt_tips");
    TIP_TITLE.ShowAt(_panelEnter, "txt_notice_title");
}

void UILoading::OnShow() {
    if (_imgProgress) _imgProgress->SetFillAmount(0);
    // With no parameters the panels, the tips and _type stay as they were.
    if (!_uiParam) return;
    _type = ParamOr("type", TYPE_NORMAL);
    if (_type == TYPE_ENTER) Util::SetText(_txtTips, ParamOr<std::string>("tips"));
    Util::SetActive(_panelEnter, _type == TYPE_ENTER);
    Util::SetActive(_panelNormal, _type == TYPE_NORMAL);
}

void UILoading::RefreshImpl() {
    // The two values are independent: a Refresh without one of them leaves that part as it is.
    if (float progress; _imgProgress && TryGetParam("progress", progress)) _imgProgress->SetFillAmount(progress);
    if (std::string tips; _type == TYPE_ENTER && TryGetParam("enterTips", tips)) Util::SetText(_txtProgress, tips);
}

}  // namespace game
