// rand() and srand() for the browser build, in place of the C library's: the same
// sequence as on the desktop and the handheld, so the same buttons give the same game.
#include "platform/web/GlibcRandom.h"

namespace {
GlibcRandom generator; // seeded with 1, as an unseeded rand() is
} // namespace

extern "C" int rand() {
    return generator.next();
}

extern "C" void srand(unsigned seed) {
    generator.reseed(seed);
}
