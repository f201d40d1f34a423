#pragma once
#include <cstddef>

// Bytes the program holds on the heap right now: the sanitizer's own count in a sanitized
// build, the C library's otherwise. glibc counts blocks parked in its per-thread cache as
// in use, so for a fair count run with GLIBC_TUNABLES=glibc.malloc.tcache_count=0.
std::size_t heapInUse();
