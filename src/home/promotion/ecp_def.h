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
        // The largest picture that is taken from there. Anything larger is refused before it is decoded.
        int maxWidth = 0;
        int maxHeight = 0;
    };

    static constexpr std::string_view ICON = "icon";
    static constexpr std::string_view BANNER = "banner";
    // The sizes that the list's pictures are made in. The panel shows them smaller, so twice these each way is as
    // sharp as the densest screen can show them.
    static constexpr int ICON_SIDE = 220;
    static constexpr int BANNER_WIDTH = 972;
    static constexpr int BANNER_HEIGHT = 552;
    static constexpr int SHARPEST_SCALE = 2;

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
