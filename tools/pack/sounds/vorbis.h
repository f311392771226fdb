#pragma once

#include "engine/base/bytes.h"
#include "pack/sounds/mixdown.h"

namespace pack {

// An Ogg Vorbis file of exactly these samples.
engine::Bytes EncodeVorbis(const Channels& channels);

}  // namespace pack
