#pragma once

#include <string>
#include <string_view>

#include "engine/animation/rig_clips.h"
#include "engine/base/value.h"

namespace pack {

class Packer;

inline constexpr std::string_view CHARACTER_CLIPS = "data/clips/characters.clips";

// Bakes key poses and waves, as docs/characters.md describes them.
engine::RigClip BakeClip(std::string name, const engine::Value& description);

// The entries under "clips" in clips/*.yaml become the one set of clips that all characters share.
void PackClips(Packer& packer);

}  // namespace pack
