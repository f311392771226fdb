#include "engine/base/system/memory.h"

// Names the C library, for the test below.
#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine {
namespace {

// Blocks from this size on get pages of their own, which go back to the system as soon as they are freed. A fixed
// threshold also keeps the library from raising it after the first such block is freed, as it does by default.
constexpr int OWN_PAGES_FROM = 128 * 1024;

}  // namespace

void SetUpMemory() {
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, OWN_PAGES_FROM);
#endif
}

void ReturnFreeMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

}  // namespace engine
