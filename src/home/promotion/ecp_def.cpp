/*
 * Works out the addresses, cache files and store pages that the promotion panel uses. The root
 * address, the web site and the developer pages are read from service settings, while a game's own
 * pages come from its list entry. STORES ties a channel to its name, to the field with a game's
 * page and to the setting with the developer's page. StorePage and DeveloperPage look there first
 * and pass the result through OrWebSite.
 */
#include "home/promotion/ecp_def.h"

#include <algorithm>

#include "engine/base/strings.h"
#include "engine/base/system/files.h"
#include "engine/scene/engine.h"
#include "framework/settings/setting.h"
#include "framework/util/g_util.h"
#include "home/promotion/ecp_game_list.h"

namespace game {

using namespace engine;
using namespace framework;

namespace {

struct Store {
    std::string_view name;
    // Null for a channel without a store page, which sends StorePage to the web site.
    std::string ECPGameItemInfo::*gamePage = nullptr;
    // The setting with the developer's own page there.
    std::string_view developerPage = {};
};

// In the order of ChannelType.
constexpr Store STORES[] = {{"None"},
                            {"iOS", &ECPGameItemInfo::IosStoreUrl, "developerTapTapUrl"},
                            {"TapTap", &ECPGameItemInfo::TapTapUrl, "developerTapTapUrl"},
                            {"HaoYouKuaibao", &ECPGameItemInfo::KuaiBaoUrl, "developerKuaiBaoUrl"},
                            {"MoMoYu", &ECPGameItemInfo::MoMoYuUrl},
                            {"KuKuPao", &ECPGameItemInfo::KuKuPaoUrl},
                            {"C4399", &ECPGameItemInfo::C4399Url},
                            {"YouHaoDuo", &ECPGameItemInfo::YouHaoDuoUrl}};

const Store& StoreOf(ChannelType channel) {
    // The enumerator is the index, so a new channel needs its row at the same place: MoMoYu is 4
    // and finds the fifth row.
    return STORES[static_cast<size_t>(channel)];
}

std::string OrWebSite(std::string page) {
    return page.empty() ? Setting::ServiceValue("developerSiteUrl") : page;
}

std::string InDataFolder(std::string_view name) {
    return JoinPath(Engine::Current().Settings().dataFolder, name);
}

bool IsControl(char32_t character) {
    return character < U' ' || (character >= U'\x7F' && character <= U'\x9F');
}

// Slashes, backslashes, double dots and control characters are refused: "a.b" passes, "a..b" and
// "a/b" do not.
bool IsPlainName(std::string_view code) {
    return code.find_first_of("/\\") == code.npos && code.find("..") == code.npos &&
           std::ranges::none_of(DecodeUtf8(code), IsControl);
}

}  // namespace

std::string ECPDef::RootUrl() {
    return Setting::ServiceValue("promotionRootUrl");
}

ECPDef::Source ECPDef::List() {
    return {RootUrl() + "game-list.json", InDataFolder("ecp_game_list.json")};
}

// Code "abc" with Seq 3 and ICON gives abc-icon.png for the download, abc-icon3.png for the file
// and a limit of 2 * 220 = 440 pixels each way.
std::optional<ECPDef::Source> ECPDef::PictureOf(const ECPGameItemInfo& info, std::string_view kind) {
    if (!IsPlainName(info.Code)) return std::nullopt;
    const std::string stem = info.Code + "-" + std::string(kind);
    const bool isIcon = kind == ICON;
    // A game that moves to another issue gets its pictures afresh.
    return Source{.url = RootUrl() + stem + ".png",
                  .cacheFile = InDataFolder(stem + std::to_string(info.Seq) + ".png"),
                  .maxWidth = SHARPEST_SCALE * (isIcon ? ICON_SIDE : BANNER_WIDTH),
                  .maxHeight = SHARPEST_SCALE * (isIcon ? ICON_SIDE : BANNER_HEIGHT)};
}

ChannelType ECPDef::Channel() {
    return static_cast<ChannelType>(GUtil::GetChannelType());
}

std::string_view ECPDef::NameOf(ChannelType channel) {
    return StoreOf(channel).name;
}

std::string ECPDef::StorePage(const ECPGameItemInfo& info, ChannelType channel) {
    const auto page = StoreOf(channel).gamePage;
    return OrWebSite(page ? info.*page : "");
}

std::string ECPDef::DeveloperPage(ChannelType channel) {
    // Empty for None and for the stores from MoMoYu on, and then no setting is looked up but the
    // web site's.
    const std::string_view setting = StoreOf(channel).developerPage;
    return OrWebSite(setting.empty() ? "" : Setting::ServiceValue(setting));
}

}  // namespace game
