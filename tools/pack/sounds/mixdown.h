#pragma once

#include <vector>

#include "pack/sounds/synth.h"

namespace pack {

// One list of samples for each channel, all equally long.
using Channels = std::vector<Samples>;

// Plays a sound's layers and tracks, adds its room, and brings it to its level without clipping. In a loop, whatever
// rings on past the end is heard at the start, so that the join cannot be heard.
Channels MixDown(const engine::Value& sound, int channelCount);

}  // namespace pack
