#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace game {

// One of the developer's games, as the downloaded list describes it. None of it can be trusted.
struct ECPGameItemInfo {
    // Also the stem of its pictures' names.
    std::string Code;
    // The games are presented as numbered issues.
    int Seq = 0;
    std::string Name;
    int Version = 0;

    // Its page in each store.
    std::string TapTapUrl;
    std::string IosStoreUrl;
    std::string KuaiBaoUrl;
    std::string MoMoYuUrl;
    std::string KuKuPaoUrl;
    std::string C4399Url;
    std::string YouHaoDuoUrl;
};

// The list of the promotion panel.
struct ECPGameList {
    // A field that is missing or null keeps its default. Throws FormatError for anything but JSON of this shape.
    static ECPGameList Parse(std::string_view json);

    // The newest first.
    void SortBySeq();
    // Issues count from 1, so the number of entries is taken for that of the newest.
    int GetMaxSeq() const { return static_cast<int>(GameList.size()); }

    std::vector<ECPGameItemInfo> GameList;
};

}  // namespace game
