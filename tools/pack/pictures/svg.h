#pragma once

#include <string>

#include "engine/base/value.h"
#include "engine/render/picture.h"

namespace pack {

class Packer;

// The SVG document of an entry that has `size`, `svg`, `with` and `draw`, as docs/windows.md describes them.
std::string ComposeSvg(const Packer& packer, const engine::Value& entry);

// A pixel to the unit, with all text in the game's font. Cached, and safe on any thread.
engine::Picture RenderSvg(const Packer& packer, const std::string& document, const engine::Origin& source);

}  // namespace pack
