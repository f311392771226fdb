#pragma once

namespace pack {

class Packer;

// Lists every bundle written so far whose key is under "data/" in the built-in resource "rci". It fails when two keys
// have the same hash.
void PackCatalogue(Packer& packer);

}  // namespace pack
