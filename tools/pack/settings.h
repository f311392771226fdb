#pragma once

namespace pack {

class Packer;

// The files of settings/ become the built-in resources "client", "services" and "BuildConfig".
void PackSettings(Packer& packer);

}  // namespace pack
