/*
 * Writes the packed texture "textures/app_icon" as a PNG into the output folder; without that
 * texture it does nothing, and a failed write throws.
 */
#include "pack/pictures/desktop_icon.h"

#include "engine/base/system/files.h"
#include "engine/render/texture.h"
#include "pack/packer.h"

namespace pack {

using namespace engine;

void PackDesktopIcon(Packer& packer) {
    const auto icon = Use<Assets>().Find<Texture>("textures/app_icon");
    if (!icon) return;
    const std::string path = JoinPath(packer.Folders().output, "icon.png");
    if (!WriteFile(path, icon->GetPicture().EncodePng())) throw FormatError("cannot write " + path);
}

}  // namespace pack
