#pragma once

#include <set>
#include <string>
#include <string_view>

#include "engine/animation/rig_clips.h"
#include "engine/base/value.h"

namespace pack {

class Packer;

inline constexpr std::string_view CHARACTER_CLIPS = "data/clips/characters.clips";

// The file whose template "character" holds the rig that every character is built on.
inline constexpr std::string_view CHARACTER_KIT = "models/characters/_kit.yaml";

// The names of the nodes of that rig.
using RigBones = std::set<std::string, std::less<>>;
RigBones ReadRigBones(const Packer& packer);

// Bakes key poses and waves, as docs/characters.md describes them. Every bone must be one of the rig's.
engine::RigClip BakeClip(std::string name, const engine::Value& description, const RigBones& rig);

// The entries under "clips" in clips/*.yaml become the one set of clips that all characters share.
void PackClips(Packer& packer);

}  // namespace pack
