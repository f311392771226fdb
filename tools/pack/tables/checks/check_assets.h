/*
 * Declares a family of free functions of one shape, which CheckAssets calls one after another,
 * each of them once. Each takes the packer and the tables by const reference and returns nothing,
 * so a check has no result to give its caller.
 */
#pragma once

#include "pack/packer.h"
#include "pack/tables/checks/checks.h"

// One check for each kind of asset that the tables or the game's constants name.
namespace pack {

// A check declared in this header does nothing until CheckAssets calls it too, so a new kind of
// asset needs a line in both places. The calls there do not follow the order of these
// declarations: the shaders come first.
void CheckCharacterModels(const Packer& packer, const TableSet& tables);
void CheckCharacterClips(const Packer& packer, const TableSet& tables);
void CheckBladeModels(const Packer& packer, const TableSet& tables);
void CheckItemModels(const Packer& packer, const TableSet& tables);
void CheckSceneModels(const Packer& packer, const TableSet& tables);
void CheckBuildingModels(const Packer& packer, const TableSet& tables);
void CheckSceneMaps(const Packer& packer, const TableSet& tables);
void CheckChapterMaps(const Packer& packer, const TableSet& tables);
void CheckChapterScenes(const Packer& packer, const TableSet& tables);

void CheckSounds(const Packer& packer, const TableSet& tables);
void CheckMusic(const Packer& packer, const TableSet& tables);
void CheckEffects(const Packer& packer, const TableSet& tables);
void CheckShaders(const Packer& packer, const TableSet& tables);
void CheckSprites(const Packer& packer, const TableSet& tables);
void CheckScenePictures(const Packer& packer, const TableSet& tables);
void CheckCardPictures(const Packer& packer, const TableSet& tables);
void CheckLogos(const Packer& packer, const TableSet& tables);

// With the main scene and the root of every character.
void CheckStartUpWindows(const Packer& packer, const TableSet& tables);
void CheckArenaWindows(const Packer& packer, const TableSet& tables);
void CheckStageWindows(const Packer& packer, const TableSet& tables);
void CheckHomeWindows(const Packer& packer, const TableSet& tables);
void CheckChapterWindows(const Packer& packer, const TableSet& tables);

}  // namespace pack
