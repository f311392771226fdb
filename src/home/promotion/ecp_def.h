#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace game {

struct ECPGameItemInfo;

// The store that a build is for, as GUtil::GetChannelType numbers it.
enum class ChannelType { None, iOS, TapTap, HaoYouKuaibao, MoMoYu, KuKuPao, C4399, YouHaoDuo };

// Where the promotion panel gets its files, where it keeps them, and where its buttons lead.
struct ECPDef {
    struct Source {
        std::string url;
        std::string cacheFile;
    };

    static constexpr std::string_view ICON = "icon";
    static constexpr std::string_view BANNER = "banner";

    // The folder of the list and the pictures. Empty when the build has no panel.
    static std::string RootUrl();
    static Source List();
    // `kind` is ICON or BANNER. Nothing when the game's code could lead out of either folder.
    static std::optional<Source> PictureOf(const ECPGameItemInfo& info, std::string_view kind);

    static ChannelType Channel();
    static std::string_view NameOf(ChannelType channel);
    // These two fall back on the developer's web site.
    static std::string StorePage(const ECPGameItemInfo& info, ChannelType channel);
    static std::string DeveloperPage(ChannelType channel);
};

}  // namespace game
