#include "HeapUsage.h"

#if defined(__SANITIZE_ADDRESS__)
// Part of the sanitizer runtime; GCC ships no header that declares it.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
std::size_t heapInUse() {
    return __sanitizer_get_current_allocated_bytes();
}
#else
#include <malloc.h>
std::size_t heapInUse() {
    return mallinfo2().uordblks;
}
#endif
