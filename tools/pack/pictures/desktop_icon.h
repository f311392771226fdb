#pragma once

namespace pack {

class Packer;

// Saves the window's icon, once the sprites are packed, as icon.png for the desktop entry that the install makes.
void PackDesktopIcon(Packer& packer);

}  // namespace pack
