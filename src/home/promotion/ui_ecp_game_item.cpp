/*
 * Fills one entry of the promotion panel and fetches its icon and banner. RefreshUI sets the texts
 * and the button and starts a CoLoadPicture routine for each picture. That routine tries the
 * cached file, then the network, and writes what it downloaded to the cache. Until a picture is
 * there the image shows plain white or grey, and after a failure it turns invisible.
 */
#include "home/promotion/ui_ecp_game_item.h"

#include "core/game_text.h"
#include "engine/assets/fields.h"
#include "engine/base/system/files.h"
#include "engine/host/application.h"
#include "engine/net/network.h"
#include "engine/render/texture.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "framework/util.h"
#include "home/promotion/ecp_game_list.h"

namespace game {

using namespace engine;
using namespace framework;

namespace {

constexpr GameText ISSUE = {150201, "第{0}期:"};
constexpr GameText NEW = {150204, "NEW"};
constexpr GameText UPDATE = {150205, "UPDATE"};

constexpr Color LOADING_BANNER{0.5f, 0.5f, 0.5f, 1};
constexpr Color INVISIBLE{1, 1, 1, 0};

// False, with the image as it was, when the bytes are no picture or one larger than the source allows. A picture
// from outside could otherwise be as large as a texture may be, and cost hundreds of megabytes.
bool ShowPicture(RawImage& image, ByteView file, const ECPDef::Source& source) {
    std::optional<Picture> picture = Picture::Decode(file, source.maxWidth, source.maxHeight);
    if (!picture) return false;
    image.SetTexture(std::make_shared<Texture>(std::move(*picture)));
    // Takes off the grey of the loading banner, which would otherwise tint the picture.
    image.SetColor(WHITE);
    return true;
}

bool ShowCached(RawImage& image, const ECPDef::Source& source) {
    const std::optional<Bytes> file = ReadFile(source.cacheFile);
    return file && ShowPicture(image, *file, source);
}

// A raw image without a texture would draw nothing.
void ShowBlank(RawImage& image, const Color& color) {
    image.SetTexture(std::make_shared<Texture>(Picture(1, 1, WHITE)));
    image.SetColor(color);
}

}  // namespace

void UIECPGameItem::RefreshUI(const ECPGameItemInfo& info) {
    Util::SetText(NameText, info.Name);
    Util::SetText(SeqText, ISSUE.Format(info.Seq));
    NEW.ShowAt(StateNewGo, "Text");
    UPDATE.ShowAt(StateUpdateGo, "Text");
    Util::SetActive(StateNewGo, false);
    Util::SetActive(StateUpdateGo, false);
    LoadIcon(info);
    LoadBanner(info);
    // The click handler holds its own copy of the entry, since it runs long after this call; the
    // channel is asked for at the click.
    Util::AddButtonClickEventListener(ItemBtn,
                                      [info] { Application::OpenUrl(ECPDef::StorePage(info, ECPDef::Channel())); });
}

void UIECPGameItem::LoadIcon(const ECPGameItemInfo& info) {
    ShowBlank(*IconImage, WHITE);
    StartRoutine(CoLoadPicture(IconImage, ECPDef::PictureOf(info, ECPDef::ICON)));
}

void UIECPGameItem::LoadBanner(const ECPGameItemInfo& info) {
    ShowBlank(*BannerImage, LOADING_BANNER);
    StartRoutine(CoLoadPicture(BannerImage, ECPDef::PictureOf(info, ECPDef::BANNER)));
}

// Both parameters are values because the routine goes on after its caller has returned, when
// references to the caller's temporaries would dangle.
Routine UIECPGameItem::CoLoadPicture(Handle<RawImage> image, std::optional<ECPDef::Source> source) {
    co_await NextFrame{};
    if (!source) {
        image->SetColor(INVISIBLE);
        co_return;
    }
    // A cached file that does not decode counts as missing, and a successful download replaces it.
    if (ShowCached(*image, *source)) co_return;

    const auto call = Use<Network>().Send({.url = source->url});
    while (!call->IsDone()) co_await NextFrame{};
    // Nothing is written on this path, so the next load tries the network again.
    if (!call->Response().Succeeded() || !ShowPicture(*image, call->Response().body, *source)) {
        image->SetColor(INVISIBLE);
        co_return;
    }
    co_await NextFrame{};
    // The decoded picture is encoded afresh, so the file is a PNG whatever format came over the
    // network.
    Util::WriteFile(source->cacheFile, image->GetTexture()->GetPicture().EncodePng());
}

void UIECPGameItem::OnDestroy() {
    // Drops the images' hold on the textures that were made for this entry.
    if (IconImage) IconImage->SetTexture(nullptr);
    if (BannerImage) BannerImage->SetTexture(nullptr);
}

void UIECPGameItem::Describe(Fields& fields) {
    fields("button", ItemBtn);
    fields("icon", IconImage);
    fields("banner", BannerImage);
    fields("issue", SeqText);
    fields("title", NameText);
    fields("newMarker", StateNewGo);
    fields("updateMarker", StateUpdateGo);
}

}  // namespace game
