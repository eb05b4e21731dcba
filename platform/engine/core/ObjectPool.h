#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <utility>
#include <vector>

namespace engine {

class Object;

namespace detail {

// Fixed-size blocks for the engine objects of one type, cut from chunks in order: objects of a
// type sit side by side in memory, so a pass over them (the update phases) streams through it
// instead of hopping between heap blocks of every kind. Main thread only.
class ObjectPool {
public:
    ObjectPool(std::size_t blockSize, std::size_t alignment);
    ~ObjectPool();
    ObjectPool(const ObjectPool&) = delete;
    ObjectPool& operator=(const ObjectPool&) = delete;

    void* Allocate();
    void Free(void* block);
    // Gives every chunk back once no block is in use.
    void Trim();

    std::size_t liveCount() const { return _live; }

private:
    struct Chunk {
        std::byte* memory;
        std::size_t bytes;
    };

    std::size_t _blockSize;
    std::size_t _alignment;
    std::size_t _live = 0;
    std::size_t _nextChunkBlocks;
    std::vector<Chunk> _chunks;
    std::byte* _next = nullptr;  // the unused rest of the newest chunk
    std::byte* _end = nullptr;
    std::vector<void*> _free;
};

// The pools, one per engine object type, made on first use; index 0 is the plain heap.
std::uint16_t RegisterObjectPool(std::size_t blockSize, std::size_t alignment);
ObjectPool& ObjectPoolAt(std::uint16_t index);
// Trims every pool (after a world is torn down).
void TrimObjectPools();

template <class T>
std::uint16_t ObjectPoolOf() {
    static const std::uint16_t index = RegisterObjectPool(sizeof(T), alignof(T));
    return index;
}

// Where an engine object's memory came from, so it goes back there.
struct ObjectStorage {
    static void SetPool(Object* object, std::uint16_t pool);
    static std::uint16_t Pool(const Object* object);
};

// Destroys an engine object and gives its memory back to its pool (or the heap).
struct ObjectDelete {
    void operator()(Object* object) const;
};
template <class T>
using Owned = std::unique_ptr<T, ObjectDelete>;

// A new T in its type's pool.
template <class T, class... Args>
Owned<T> MakePooled(Args&&... args) {
    const std::uint16_t pool = ObjectPoolOf<T>();
    void* block = ObjectPoolAt(pool).Allocate();
    T* object;
    try {
        object = ::new (block) T(std::forward<Args>(args)...);
    } catch (...) {
        ObjectPoolAt(pool).Free(block);
        throw;
    }
    ObjectStorage::SetPool(object, pool);
    return Owned<T>(object);
}

}  // namespace detail
}  // namespace engine
