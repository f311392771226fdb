#pragma once

namespace engine {

// Keeps everything but escaped exceptions off standard error. Listeners still hear every line.
void SetLogMuted(bool muted);

}  // namespace engine
