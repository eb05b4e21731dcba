#include "engine/core/RoutineFrames.h"

#include <new>

#if __has_include(<sanitizer/asan_interface.h>)
#include <sanitizer/asan_interface.h>
#endif
#ifndef ASAN_POISON_MEMORY_REGION
#define ASAN_POISON_MEMORY_REGION(address, size) ((void)(address), (void)(size))
#define ASAN_UNPOISON_MEMORY_REGION(address, size) ((void)(address), (void)(size))
#endif

namespace engine::detail {
namespace {

constexpr std::size_t Granule = 64;
constexpr std::size_t ClassCount = 8;  // frames up to 512 bytes; larger ones use the heap
constexpr std::size_t KeptBytesPerClass = 256 * 1024;

struct FreeBlock {
    FreeBlock* next;
};

struct FrameLists {
    FreeBlock* heads[ClassCount] = {};
    std::size_t kept[ClassCount] = {};
    ~FrameLists() {
        for (std::size_t i = 0; i < ClassCount; ++i) {
            while (FreeBlock* block = heads[i]) {
                ASAN_UNPOISON_MEMORY_REGION(block, (i + 1) * Granule);
                heads[i] = block->next;
                ::operator delete(block);
            }
            // A frame freed later in this thread's exit goes straight to the heap.
            kept[i] = KeptBytesPerClass;
        }
    }
};

thread_local FrameLists lists;

// 0 for frames the lists do not hold.
std::size_t ClassOf(std::size_t size) {
    const std::size_t index = (size + Granule - 1) / Granule;
    return index <= ClassCount ? index : 0;
}

}  // namespace

void* AllocateRoutineFrame(std::size_t size) {
    const std::size_t sizeClass = ClassOf(size);
    if (sizeClass == 0) return ::operator new(size);
    const std::size_t bytes = sizeClass * Granule;
    FreeBlock*& head = lists.heads[sizeClass - 1];
    if (!head) return ::operator new(bytes);
    FreeBlock* block = head;
    ASAN_UNPOISON_MEMORY_REGION(block, bytes);
    head = block->next;
    lists.kept[sizeClass - 1] -= bytes;
    return block;
}

void FreeRoutineFrame(void* frame, std::size_t size) noexcept {
    const std::size_t sizeClass = ClassOf(size);
    const std::size_t bytes = sizeClass * Granule;
    if (sizeClass == 0 || lists.kept[sizeClass - 1] + bytes > KeptBytesPerClass) {
        ::operator delete(frame);
        return;
    }
    // Poisoned while it waits, so a routine's frame used after its end is still reported.
    auto* block = ::new (frame) FreeBlock{lists.heads[sizeClass - 1]};
    ASAN_POISON_MEMORY_REGION(block, bytes);
    lists.heads[sizeClass - 1] = block;
    lists.kept[sizeClass - 1] += bytes;
}

}  // namespace engine::detail
