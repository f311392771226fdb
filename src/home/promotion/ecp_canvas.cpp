/*
 * Runs the promotion panel from its creation to its filled list. GetInstance makes the panel and
 * Awake records it in KeptPanel, where later calls find it. Start sets the fixed texts and buttons
 * and launches LoadSession, which fetches the list, falls back on the copy in the data folder, and
 * adds one entry a frame. Both sources go through UnJsonData, so _data holds a value once either
 * has parsed. WKBtn ties a button elsewhere to Show.
 */
#include "home/promotion/ecp_canvas.h"

#include "core/game_text.h"
#include "engine/assets/assets.h"
#include "engine/assets/fields.h"
#include "engine/assets/prefab.h"
#include "engine/base/system/files.h"
#include "engine/host/application.h"
#include "engine/net/network.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text/text.h"
#include "framework/device/version_info.h"
#include "framework/util.h"
#include "home/promotion/ecp_def.h"
#include "home/promotion/ui_ecp_game_item.h"

namespace game {

using namespace engine;
using namespace framework;

namespace {

constexpr GameText TITLE = {150200, "更多游戏"};
constexpr GameText NEXT_ISSUE = {150202, "第{0}期制作中，敬请期待。点击了解我们!"};
constexpr GameText ABOUT_US = {150203, "点击了解我们!"};

constexpr float LIST_TIMEOUT_SECONDS = 5;

struct KeptPanel : Service {
    Handle<ECPCanvas> _instance;
};

void OpenDeveloperPage() {
    const ChannelType channel = ECPDef::Channel();
    if (channel != ChannelType::iOS) LogError("ct:{}", ECPDef::NameOf(channel));
    Application::OpenUrl(ECPDef::DeveloperPage(channel));
}

}  // namespace

ECPCanvas* ECPCanvas::GetInstance() {
    if (ECPCanvas* panel = Use<KeptPanel>()._instance) return panel;
    const auto prefab = LoadBuiltIn<Prefab>(ASSET);
    if (!prefab) return nullptr;
    Node& root = prefab->Instantiate();
    // Without this the next scene load would take the panel and its loaded list with it.
    root.SurviveSceneLoads();
    root.SetActive(false);
    return root.Get<ECPCanvas>();
}

void ECPCanvas::Show() {
    Util::SetActive(GetInstance(), true);
}

void ECPCanvas::Hide() {
    Util::SetActive(GetInstance(), false);
}

void ECPCanvas::Awake() {
    Use<KeptPanel>()._instance = this;
    // The template is the model for AddItem's clones and not an entry itself, so it stays hidden;
    // each clone is activated on its own.
    Util::SetActive(ItemTemplate, false);
}

void ECPCanvas::Start() {
    Util::SetText(_title, TITLE.Get());
    Util::SetText(NextTipText, ABOUT_US.Get());
    Util::AddButtonClickEventListener(CloseBtn, Hide);
    Util::AddButtonClickEventListener(NextTipBtn, OpenDeveloperPage);
    StartRoutine(LoadSession());
}

Routine ECPCanvas::LoadSession() {
    co_await NextFrame{};
    if (!_data) {
        const auto call = Use<Network>().Send({.url = ECPDef::List().url, .timeoutSeconds = LIST_TIMEOUT_SECONDS});
        while (!call->IsDone()) co_await NextFrame{};
        OnListAnswered(call->Response());
        co_await NextFrame{};
    }

    const bool hasGames = _data && !_data->GameList.empty();
    if (hasGames) {
        for (const ECPGameItemInfo& info : _data->GameList) {
            const Handle<UIECPGameItem> item = &AddItem(info);
            co_await NextFrame{};
            // The marker has to come after RefreshUI, which AddItem calls and which hides both
            // markers.
            SetMarker(*item, info);
        }
        // With four games in the list the footer announces issue 5.
        Util::SetText(NextTipText, NEXT_ISSUE.Format(_data->GetMaxSeq() + 1));
    } else {
        LogError("ECP Get game-list.json Error !");
        co_await NextFrame{};
    }
    co_await EndOfFrame{};
    Util::SetActive(ListViewContent, hasGames);
}

void ECPCanvas::OnListAnswered(const HttpResponse& response) {
    if (response.Succeeded()) return UnJsonData(response.Text());
    const ECPDef::Source list = ECPDef::List();
    LogError("ECP Get game-list.json Error! {} {}", response.error, list.url);
    const std::optional<Bytes> cached = ReadFile(list.cacheFile);
    // An absent or empty file leaves _data unset, and LoadSession takes its path without games.
    if (cached && !cached->empty()) UnJsonData(std::string(AsText(*cached)));
}

void ECPCanvas::UnJsonData(const std::string& text) {
    if (text.empty()) return LogError("ECP UnJsonData Error! Null json");
    try {
        // Parse throws before the assignment, so a malformed text leaves _data as it was.
        _data = ECPGameList::Parse(text);
    } catch (const FormatError&) {
        return LogError("ECP UnJsonData Error! {}", LogExcerpt(text));
    }
    _data->SortBySeq();
    // Written only after parsing has succeeded, so a bad answer cannot replace the last good copy.
    Util::WriteFile(ECPDef::List().cacheFile, text);
}

UIECPGameItem& ECPCanvas::AddItem(const ECPGameItemInfo& info) {
    Node& entry = ItemTemplate->Clone(ListViewContent);
    entry.SetLocalScale(Vec3(1));
    entry.SetActive(true);
    UIECPGameItem& item = *entry.Get<UIECPGameItem>();
    item.RefreshUI(info);
    return item;
}

void ECPCanvas::SetMarker(UIECPGameItem& item, const ECPGameItemInfo& info) const {
    // The running game's own entry is compared by version: 12 installed and 13 listed shows the
    // update marker. Another game is new when its issue equals the number of entries, such as Seq
    // 4 in a list of four.
    if (info.Code == VersionInfo::GetAppCode()) {
        Util::SetActive(item.StateUpdateGo, VersionInfo::GetAppVersionNum() < info.Version);
    } else {
        Util::SetActive(item.StateNewGo, info.Seq == _data->GetMaxSeq());
    }
}

void ECPCanvas::Describe(Fields& fields) {
    fields("title", _title);
    fields("close", CloseBtn);
    fields("footer", NextTipBtn);
    fields("footerText", NextTipText);
    fields("list", ListViewContent);
    fields("entry", ItemTemplate);
}

void WKBtn::Awake() {
    Util::AddButtonClickEventListener(GetNode().Get<Button>(), WKClick);
    if (ECPDef::RootUrl().empty()) GetNode().SetActive(false);
}

}  // namespace game
