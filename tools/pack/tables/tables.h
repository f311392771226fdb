#pragma once

namespace pack {

class Packer;

// Compiles content/tables and content/texts into the game's table files, after checking them against each other and
// against the assets that have been written. docs/tables.md describes the files.
void PackTables(Packer& packer);

}  // namespace pack
