/*
 * Hands each tracked object a cell holding its serial, which handles compare with their own copy.
 * Expiring zeroes the cell and returns it for reuse.
 */
#include "engine/base/Ref.h"

#include <cstdlib>
#include <deque>
#include <vector>

#include "engine/base/Log.h"

namespace {

struct Cells {
    // A deque, since growing it at the end leaves the cells that handles point to in place.
    std::deque<uint64_t> all;
    std::vector<uint64_t*> unused;
    uint64_t lastSerial = 0;
};

// Never destroyed, because handles in statics may be read while the program exits.
Cells& TheCells() {
    static Cells& cells = *new Cells;
    return cells;
}

}  // namespace

Tracked::Tracked() {
    Cells& cells = TheCells();
    if (cells.unused.empty()) cells.unused.push_back(&cells.all.emplace_back());
    cell = cells.unused.back();
    cells.unused.pop_back();
    *cell = serial = ++cells.lastSerial;
}

// Serials start at 1 and never repeat, so an old handle matches neither the zero nor the serial of
// the cell's next owner. The early return keeps a second call, from the destructor, from returning
// the cell twice.
void Tracked::ExpireRefs() {
    if (!cell) return;
    *cell = 0;
    TheCells().unused.push_back(cell);
    cell = nullptr;
}

void FailEmptyRef() {
    Log::Error("an empty handle was used");
    std::abort();
}
