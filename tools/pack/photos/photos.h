#pragma once

namespace pack {

class Packer;

// Each entry under "photos" in photos/*.yaml becomes a picture of packed models (see docs/places.md).
void PackPhotos(Packer& packer);

}  // namespace pack
