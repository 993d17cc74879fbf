#include "findroute/GameMemory.h"

#include <box2d/b2_settings.h>
#include <sys/mman.h>

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <cstring>
#include <mutex>

// The linker's marks around the program's own static variables.
extern "C" std::byte data_start[], end[];

namespace {

constexpr size_t kArenaBytes = size_t(1) << 31;  // Address space only.
constexpr size_t kGrain = alignof(std::max_align_t);
constexpr size_t kBlock = 256;  // The unit in which snapshots differ.

/// Hands out memory from the bottom up and keeps what is freed in lists by size.
class Arena {
public:
    void* Allocate(size_t size) {
        const std::scoped_lock lock(mutex);
        if (!start) Reserve();
        const auto [list, rounded] = SizeClass(size + kGrain);
        Header* header = freed[list];
        if (header) {
            freed[list] = header->next;
        } else {
            if (used + rounded > kArenaBytes) throw std::bad_alloc();
            header = new (start + std::exchange(used, used + rounded)) Header{list};
        }
        return header + 1;
    }

    bool Owns(const void* memory) const {
        return start && uintptr_t(memory) - uintptr_t(start) < kArenaBytes;
    }

    void Free(void* memory) {
        const std::scoped_lock lock(mutex);
        Header* header = static_cast<Header*>(memory) - 1;
        header->next = std::exchange(freed[header->list], header);
    }

    /// In whole blocks.
    std::span<std::byte> Used() const { return {start, (used + kBlock - 1) / kBlock * kBlock}; }

private:
    struct alignas(kGrain) Header {
        size_t list = 0;
        Header* next = nullptr;
    };
    static constexpr size_t kSmallLists = 128;

    /// Small sizes go by grains, larger ones by powers of two.
    static std::pair<size_t, size_t> SizeClass(size_t size) {
        const size_t grains = (size + kGrain - 1) / kGrain;
        if (grains < kSmallLists) return {grains, grains * kGrain};
        return {kSmallLists + std::bit_width(size - 1), std::bit_ceil(size)};
    }

    void Reserve() {
        void* memory = mmap(nullptr, kArenaBytes, PROT_READ | PROT_WRITE,
                            MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
        if (memory == MAP_FAILED) throw std::bad_alloc();
        start = static_cast<std::byte*>(memory);
    }

    std::mutex mutex;
    std::byte* start = nullptr;
    size_t used = 0;
    std::array<Header*, kSmallLists + 65> freed{};
};

// Being static, the arena's books are saved and restored along with its contents.
constinit Arena arena;
constinit bool useArena = true;

std::span<std::byte> Statics() {
    return {data_start, end};
}

/// Blocks are numbered through the statics, whose last one may be short, and then through the arena.
size_t StaticBlocks() {
    return (Statics().size() + kBlock - 1) / kBlock;
}

}  // namespace

void* operator new(size_t size) {
    if (useArena) return arena.Allocate(size);
    if (void* memory = std::malloc(std::max<size_t>(size, 1))) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    arena.Owns(memory) ? arena.Free(memory) : std::free(memory);
}

void operator delete(void* memory, size_t) noexcept {
    operator delete(memory);
}

// Box2D's trees are part of the game too, and would otherwise come from malloc.
void* b2Alloc_Default(int32 size) {
    return operator new(size);
}

void b2Free_Default(void* memory) {
    operator delete(memory);
}

GameMemory::GameMemory() {
    UseArena(false);
    baseStatics.assign(Statics().begin(), Statics().end());
    baseArena.assign(arena.Used().begin(), arena.Used().end());
}

GameMemory::~GameMemory() {
    UseArena(true);
}

void GameMemory::UseArena(bool on) {
    useArena = on;
}

void GameMemory::Save(Snapshot& snapshot) const {
    snapshot.blocks.clear();
    snapshot.bytes.clear();
    const auto addChanges = [&](std::span<const std::byte> now, const std::vector<std::byte>& base,
                                size_t firstBlock) {
        for (size_t at = 0; at < now.size(); at += kBlock) {
            const auto block = now.subspan(at, std::min(kBlock, now.size() - at));
            if (at < base.size() && std::memcmp(block.data(), &base[at], block.size()) == 0) continue;
            snapshot.blocks.push_back(uint32_t(firstBlock + at / kBlock));
            snapshot.bytes.insert(snapshot.bytes.end(), block.begin(), block.end());
        }
    };
    addChanges(Statics(), baseStatics, 0);
    addChanges(arena.Used(), baseArena, StaticBlocks());
}

void GameMemory::Restore(const Snapshot& snapshot) {
    std::byte* const arenaStart = arena.Used().data();
    std::ranges::copy(baseStatics, Statics().data());
    std::ranges::copy(baseArena, arenaStart);
    const std::byte* from = snapshot.bytes.data();
    for (const size_t block : snapshot.blocks) {
        const bool isStatic = block < StaticBlocks();
        std::byte* to =
            isStatic ? &Statics()[block * kBlock] : arenaStart + (block - StaticBlocks()) * kBlock;
        const size_t size = isStatic ? std::min(kBlock, Statics().size() - block * kBlock) : kBlock;
        std::memcpy(to, from, size);
        from += size;
    }
}
