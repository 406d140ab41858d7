/// What the program has allocated and not yet freed.
#pragma once

#include <cstddef>

#include <malloc.h>

#ifdef __SANITIZE_ADDRESS__
// The address sanitizer's runtime, whose heap is none of the C library's. g++ ships no header that declares it.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace vantrel {

/// Bytes, the software renderer's textures and buffers among them. Unlike the resident size, it does not depend on
/// when the allocator hands pages back.
inline size_t HeapInUse() {
#ifdef __SANITIZE_ADDRESS__
    return __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
#endif
}

constexpr double kMegabytes = 1 << 20;

}  // namespace vantrel
