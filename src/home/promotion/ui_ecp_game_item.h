#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "home/promotion/ecp_def.h"

namespace engine {
class Button;
class RawImage;
class Text;
}  // namespace engine

namespace game {

// One game in the promotion panel. It takes its two pictures from the data folder, or else downloads them and keeps
// them there.
class UIECPGameItem : public engine::Component {
public:
    // Leaves both markers hidden.
    void RefreshUI(const ECPGameItemInfo& info);
    void Describe(engine::Fields& fields) override;

    engine::Handle<engine::Button> ItemBtn;
    engine::Handle<engine::RawImage> IconImage;
    engine::Handle<engine::RawImage> BannerImage;
    engine::Handle<engine::Text> SeqText;
    engine::Handle<engine::Text> NameText;
    engine::Handle<engine::Node> StateNewGo;
    engine::Handle<engine::Node> StateUpdateGo;

private:
    void OnDestroy() override;

    void LoadIcon(const ECPGameItemInfo& info);
    void LoadBanner(const ECPGameItemInfo& info);
    engine::Routine CoLoadPicture(engine::Handle<engine::RawImage> image, std::optional<ECPDef::Source> source);
};

}  // namespace game
