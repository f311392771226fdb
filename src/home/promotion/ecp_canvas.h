#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "home/promotion/ecp_game_list.h"

namespace engine {
class Button;
class Text;
struct HttpResponse;
}  // namespace engine

namespace game {

class UIECPGameItem;

// The promotion panel: the developer's other games, from a list that is downloaded when the panel is first shown and
// kept for when there is no network. It is a canvas of its own, made once and then only hidden and shown. Hiding it
// ends the loading for this run of the game.
class ECPCanvas : public engine::Component {
public:
    static constexpr std::string_view ASSET = "ECPCanvas";

    // Makes the panel, hidden, if there is none. Null when its asset is missing.
    static ECPCanvas* GetInstance();
    static void Show();
    static void Hide();

    void Describe(engine::Fields& fields) override;

    engine::Handle<engine::Button> CloseBtn;
    engine::Handle<engine::Button> NextTipBtn;
    engine::Handle<engine::Text> NextTipText;
    engine::Handle<engine::Node> ListViewContent;
    engine::Handle<engine::Node> ItemTemplate;

private:
    void Awake() override;
    void Start() override;

    engine::Routine LoadSession();
    void OnListAnswered(const engine::HttpResponse& response);
    void UnJsonData(const std::string& text);
    UIECPGameItem& AddItem(const ECPGameItemInfo& info);
    void SetMarker(UIECPGameItem& item, const ECPGameItemInfo& info) const;

    engine::Handle<engine::Text> _title;
    std::optional<ECPGameList> _data;
};

// Makes the button on its node open the panel. In a build without the list's address it hides that node.
class WKBtn : public engine::Component {
public:
    static void WKClick() { ECPCanvas::Show(); }

private:
    void Awake() override;
};

}  // namespace game
