// Base of small things that come and go during play: their memory is reused, so steady play allocates
// nothing.
#pragma once

#include <cstddef>

/// Main thread only.
struct Recycled {
    static void* operator new(size_t size);
    static void operator delete(void* block, size_t size);
};
