/*
 * Keeps freed blocks in one linked list per size class and takes from there before asking the
 * heap. Sizes count in steps of 64 bytes, and a block above the largest class goes straight to and
 * from the heap.
 */
#include "engine/base/Recycled.h"

#include <array>
#include <new>
#include <utility>

namespace {

constexpr size_t kBlockStep = 64;
#ifdef __SANITIZE_ADDRESS__
constexpr size_t kLargestClass = 0;  // Recycling would hide a use after free.
#else
constexpr size_t kLargestClass = 64;
#endif

struct FreeBlock {
    FreeBlock* next;
};
std::array<FreeBlock*, kLargestClass + 1> freeBlocks{};

// Rounds up: 1 to 64 bytes are class 1, 65 bytes class 2.
size_t SizeClass(size_t size) {
    return (size + kBlockStep - 1) / kBlockStep;
}

}  // namespace

void* Recycled::operator new(size_t size) {
    const size_t sizeClass = SizeClass(size);
    // Asks for the whole class size, so that the block later fits whatever object of this class
    // reuses it.
    if (sizeClass > kLargestClass || !freeBlocks[sizeClass]) return ::operator new(sizeClass* kBlockStep);
    return std::exchange(freeBlocks[sizeClass], freeBlocks[sizeClass]->next);
}

void Recycled::operator delete(void* block, size_t size) {
    const size_t sizeClass = SizeClass(size);
    if (sizeClass > kLargestClass) return ::operator delete(block);
    // The link is stored in the dead block itself.
    freeBlocks[sizeClass] = new (block) FreeBlock{freeBlocks[sizeClass]};
}
