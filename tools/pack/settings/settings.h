#pragma once

namespace pack {

class Packer;

// The files of settings/ become the built-in resources "client", "services" and "BuildConfig", and the version.
void PackSettings(Packer& packer);

}  // namespace pack
