#pragma once

namespace engine {

// How the process asks for memory and gives it back. Pictures, meshes and bundle bodies of hundreds of kilobytes come
// and go with every scene, and the C library would otherwise carve them from one heap that only shrinks from its top:
// a long game would hold on to ever more of what it has freed. Call it first thing in main.
void SetUpMemory();
// Gives the system back the free memory that the heap keeps, as after a scene or a bundle has gone.
void ReturnFreeMemory();

}  // namespace engine
