#pragma once

namespace pack {

class Packer;

// Every effect in sounds/effects/*.yaml goes into the one bundle "data/audio", and sounds/music/<name>.yaml becomes
// "data/music/<name>.mp3".
void PackSounds(Packer& packer);

}  // namespace pack
