/*
 * Limits how much freed memory glibc's malloc holds on to; without __GLIBC__ both functions do
 * nothing.
 */
#include "platform/launch/Allocator.h"

#include <malloc.h>

namespace brelvan {

void keepMemorySmall() {
#ifdef __GLIBC__
    constexpr int RETURNED_BLOCK_SIZE = 256 * 1024;
    mallopt(M_MMAP_THRESHOLD, RETURNED_BLOCK_SIZE);
    mallopt(M_ARENA_MAX, 1);
#endif
}

void returnFreeMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

} // namespace brelvan
