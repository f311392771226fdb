#include "pack/recipes.h"

#include "pack/catalogue.h"
#include "pack/packer.h"
#include "pack/prefabs.h"
#include "pack/rendering.h"
#include "pack/settings.h"
#include "pack/sounds/sounds.h"
#include "pack/tables/tables.h"

namespace pack {

void PackEverything(Packer& packer) {
    // Settings and sound refer to nothing else.
    PackSettings(packer);
    PackSounds(packer);

    // What things are drawn with.
    PackShaders(packer);
    PackMaterials(packer);

    // Pictures and the font.

    // The cast and the world.

    // Trees of nodes.
    PackEffects(packer);
    PackPrefabs(packer);
    PackScenes(packer);

    // The tables are checked against everything above.
    PackTables(packer);

    // The catalogue lists it all.
    PackCatalogue(packer);

    packer.RemoveStaleFiles();
}

}  // namespace pack
