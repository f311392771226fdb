/*
 * Runs the asset checks in the order of one constant table and gives each the same packer and
 * tables. An entry whose flag is false stays in the table but is skipped. Adding a check takes
 * just one more entry.
 */
#include "pack/tables/check_assets.h"

namespace pack {

namespace {

// Pairs a check with its switch. The check returns nothing, so the loop has no result to act on
// and simply goes on to the next.
struct AssetKind {
    void (*check)(const Packer&, const TableSet&);
    // A kind is switched on by the change that brings its assets.
    bool isDelivered;
};

// clang-format off
constexpr AssetKind ASSET_KINDS[] = {
    {CheckShaders, true},

    {CheckCharacterModels, true},
    {CheckCharacterClips, true},

    {CheckBladeModels, true},
    {CheckItemModels, true},
    {CheckSceneModels, true},
    {CheckSceneMaps, true},
    {CheckScenePictures, true},

    {CheckBuildingModels, true},
    {CheckChapterScenes, true},
    {CheckChapterMaps, true},

    {CheckSounds, true},
    {CheckMusic, true},

    {CheckEffects, true},

    {CheckSprites, true},
    {CheckLogos, true},

    {CheckCardPictures, true},

    {CheckStartUpWindows, true},

    {CheckArenaWindows, true},

    {CheckStageWindows, true},

    {CheckHomeWindows, true},

    {CheckChapterWindows, true},
};
// clang-format on

}  // namespace

void CheckAssets(const Packer& packer, const TableSet& tables) {
    for (const AssetKind& kind : ASSET_KINDS) {
        if (kind.isDelivered) kind.check(packer, tables);
    }
}

}  // namespace pack
