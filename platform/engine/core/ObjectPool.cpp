/*
 * Serves engine objects from pools of equal-sized blocks and ends them again. An object's state
 * entry holds its pool index, by which ObjectDelete chooses between a pool and the heap. Freed
 * blocks wait for reuse; chunks are released only by Trim or the pool's destructor.
 */
#include "engine/core/ObjectPool.h"

#include <algorithm>

#include "engine/core/Object.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
// Free blocks are poisoned, so a use after destruction is still reported in sanitized builds.
#define QUILLORA_POISON(address, size) ASAN_POISON_MEMORY_REGION(address, size)
#define QUILLORA_UNPOISON(address, size) ASAN_UNPOISON_MEMORY_REGION(address, size)
#else
#define QUILLORA_POISON(address, size) ((void)(address), (void)(size))
#define QUILLORA_UNPOISON(address, size) ((void)(address), (void)(size))
#endif

namespace engine::detail {
namespace {

constexpr std::size_t CacheLine = 64;
constexpr std::size_t FirstChunkBlocks = 16;
constexpr std::size_t LargestChunkBytes = 256 * 1024;

// Never destroyed: objects may outlive static destruction order in a process that exits early.
std::vector<std::unique_ptr<ObjectPool>>& Pools() {
    static auto* pools = new std::vector<std::unique_ptr<ObjectPool>>();
    return *pools;
}

}  // namespace

// The block size is rounded up to a multiple of the requested alignment, so 100 bytes at 16 become
// 112. Only chunk starts are raised to cache line alignment.
ObjectPool::ObjectPool(std::size_t blockSize, std::size_t alignment)
    : _blockSize((blockSize + alignment - 1) / alignment * alignment),
      _alignment(std::max(alignment, CacheLine)),
      _nextChunkBlocks(FirstChunkBlocks) {}

ObjectPool::~ObjectPool() {
    for (const auto& chunk : _chunks) {
        QUILLORA_UNPOISON(chunk.memory, chunk.bytes);
        ::operator delete(chunk.memory, std::align_val_t(_alignment));
    }
}

void* ObjectPool::Allocate() {
    void* block;
    // The most recently freed block goes out first; a chunk is cut further only when none waits.
    if (!_free.empty()) {
        block = _free.back();
        _free.pop_back();
    } else {
        // An exact match is enough, because a chunk holds a whole number of blocks.
        if (_next == _end) {
            const std::size_t bytes = _nextChunkBlocks * _blockSize;
            auto* memory = static_cast<std::byte*>(::operator new(bytes, std::align_val_t(_alignment)));
            _chunks.push_back({memory, bytes});
            QUILLORA_POISON(memory, bytes);
            _next = memory;
            _end = memory + bytes;
            // Doubles the next chunk up to the byte limit: blocks of 112 bytes go 16, 32 and on to
            // 2048, then 2340. The outer max keeps the count from shrinking when blocks are large:
            // at 32 KiB the limit allows 8, yet it stays 16.
            _nextChunkBlocks = std::max(_nextChunkBlocks, std::min(_nextChunkBlocks * 2, LargestChunkBytes / _blockSize));
        }
        block = _next;
        _next += _blockSize;
    }
    QUILLORA_UNPOISON(block, _blockSize);
    ++_live;
    return block;
}

void ObjectPool::Free(void* block) {
    QUILLORA_POISON(block, _blockSize);
    _free.push_back(block);
    --_live;
}

void ObjectPool::Trim() {
    // One live block keeps every chunk, since objects cannot be moved.
    if (_live != 0) return;
    for (const auto& chunk : _chunks) {
        QUILLORA_UNPOISON(chunk.memory, chunk.bytes);
        ::operator delete(chunk.memory, std::align_val_t(_alignment));
    }
    _chunks.clear();
    // These pointers lead into the chunks just released, so they have to go with them.
    _free.clear();
    _free.shrink_to_fit();
    _next = _end = nullptr;
    _nextChunkBlocks = FirstChunkBlocks;
}

std::uint16_t RegisterObjectPool(std::size_t blockSize, std::size_t alignment) {
    auto& pools = Pools();
    if (pools.empty()) pools.emplace_back();  // 0: the plain heap
    pools.push_back(std::make_unique<ObjectPool>(blockSize, alignment));
    // Index 0 is taken by the empty place above, so the first pool registered gets 1.
    return static_cast<std::uint16_t>(pools.size() - 1);
}

// Index 0 has no pool behind it; callers must rule it out first, as ObjectDelete does.
ObjectPool& ObjectPoolAt(std::uint16_t index) { return *Pools()[index]; }

void TrimObjectPools() {
    for (auto& pool : Pools())
        if (pool) pool->Trim();
}

void ObjectStorage::SetPool(Object* object, std::uint16_t pool) { object->EngineState().pool = pool; }

std::uint16_t ObjectStorage::Pool(const Object* object) { return object->EngineState().pool; }

void ObjectDelete::operator()(Object* object) const {
    // Read before the destructor runs, because that gives the state entry back for reuse.
    const std::uint16_t pool = object->EngineState().pool;
    if (pool == 0) {
        delete object;
        return;
    }
    // Needs the object still alive, as the cast finds the start of the block through its dynamic
    // type.
    void* block = dynamic_cast<void*>(object);  // the whole object, wherever Object sits in it
    object->~Object();
    ObjectPoolAt(pool).Free(block);
}

}  // namespace engine::detail
