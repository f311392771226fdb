/*
 * Runs the whole set of asset checks over one packer and one set of tables, beginning with the
 * shaders and ending with the windows. The checks return nothing and both arguments are const, so
 * no result is handed from one call to the next here.
 */
#include "pack/tables/checks/check_assets.h"

namespace pack {

void CheckAssets(const Packer& packer, const TableSet& tables) {
    CheckShaders(packer, tables);

    CheckCharacterModels(packer, tables);
    CheckCharacterClips(packer, tables);
    CheckBladeModels(packer, tables);
    CheckItemModels(packer, tables);
    CheckSceneModels(packer, tables);
    CheckSceneMaps(packer, tables);
    CheckScenePictures(packer, tables);
    CheckBuildingModels(packer, tables);
    CheckChapterScenes(packer, tables);
    CheckChapterMaps(packer, tables);

    CheckSounds(packer, tables);
    CheckMusic(packer, tables);
    CheckEffects(packer, tables);
    CheckSprites(packer, tables);
    CheckLogos(packer, tables);
    CheckCardPictures(packer, tables);

    CheckStartUpWindows(packer, tables);
    CheckArenaWindows(packer, tables);
    CheckStageWindows(packer, tables);
    CheckHomeWindows(packer, tables);
    CheckChapterWindows(packer, tables);
}

}  // namespace pack
