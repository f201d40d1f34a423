#pragma once
#include <cstddef>

// Bytes the program holds on the heap right now: the sanitizer's own count in a sanitized
// build, the C library's otherwise.
std::size_t heapInUse();
