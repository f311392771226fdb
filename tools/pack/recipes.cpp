#include "pack/recipes.h"

#include "pack/catalogue.h"
#include "pack/font/font.h"
#include "pack/maps/chapter_maps.h"
#include "pack/maps/maps.h"
#include "pack/models/clips.h"
#include "pack/models/models.h"
#include "pack/packer.h"
#include "pack/photos/photos.h"
#include "pack/pictures/desktop_icon.h"
#include "pack/pictures/sprites.h"
#include "pack/scenes/prefabs.h"
#include "pack/scenes/rendering.h"
#include "pack/scenes/windows.h"
#include "pack/settings/physics.h"
#include "pack/settings/settings.h"
#include "pack/sounds/sounds.h"
#include "pack/tables/tables.h"

namespace pack {

void PackEverything(Packer& packer) {
    // Settings and sound refer to nothing else.
    PackSettings(packer);
    PackPhysics(packer);
    PackSounds(packer);

    // What things are drawn with.
    PackShaders(packer);
    PackMaterials(packer);

    // Pictures and the font.
    PackFont(packer);
    PackSprites(packer);
    PackDesktopIcon(packer);

    // The cast and the world.
    PackClips(packer);
    PackModels(packer);
    PackSceneMaps(packer);
    PackChapterMaps(packer);

    // Trees of nodes.
    PackEffects(packer);
    PackPrefabs(packer);
    PackWindows(packer);
    PackScenes(packer);

    // Pictures of the models and scenes.
    PackPhotos(packer);

    // The tables are checked against everything above.
    PackTables(packer);

    // The catalogue lists it all.
    PackCatalogue(packer);

    packer.RemoveStaleFiles();
}

}  // namespace pack
