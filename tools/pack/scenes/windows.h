#pragma once

#include "engine/base/value.h"

namespace pack {

class Packer;

// Turns a window as docs/windows.md describes it into a plain tree of nodes (see Prefab::Parse).
engine::Value ExpandWindow(const Packer& packer, engine::Value window);

// windows/**/<name>.yaml becomes "data/ui/<name>.prefab".
void PackWindows(Packer& packer);

}  // namespace pack
