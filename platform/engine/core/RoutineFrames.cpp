#include "engine/core/RoutineFrames.h"

#include <mutex>
#include <new>
#include <utility>
#include <vector>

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
constexpr std::size_t SlabBytes = 16 * 1024;

struct FreeBlock {
    FreeBlock* next;
};

// Slabs are never handed back, and blocks a finished thread held wait here for any thread.
// Both are reachable from here, so nothing kept counts as a leak.
struct SharedFrames {
    std::mutex mutex;
    std::vector<void*> slabs;
    FreeBlock* heads[ClassCount] = {};
};
SharedFrames& Shared() {
    static auto* shared = new SharedFrames;  // outlives every thread's exit
    return *shared;
}

void PushTo(FreeBlock*& head, void* frame, std::size_t bytes) {
    // Poisoned while it waits, so a routine's frame used after its end is still reported.
    auto* block = ::new (frame) FreeBlock{head};
    ASAN_POISON_MEMORY_REGION(block, bytes);
    head = block;
}

struct FrameLists {
    FreeBlock* heads[ClassCount] = {};
    bool gone = false;
    ~FrameLists() {
        auto& shared = Shared();
        const std::lock_guard lock(shared.mutex);
        for (std::size_t i = 0; i < ClassCount; ++i) {
            if (!heads[i]) continue;
            // Spliced in front as they stand, so the ones this thread used last go out first.
            const std::size_t bytes = (i + 1) * Granule;
            FreeBlock* tail = heads[i];
            while (true) {
                ASAN_UNPOISON_MEMORY_REGION(tail, bytes);
                if (!tail->next) break;
                FreeBlock* next = tail->next;
                ASAN_POISON_MEMORY_REGION(tail, bytes);
                tail = next;
            }
            tail->next = shared.heads[i];
            ASAN_POISON_MEMORY_REGION(tail, bytes);
            shared.heads[i] = std::exchange(heads[i], nullptr);
        }
        gone = true;  // a frame freed later in this thread's exit goes to the shared lists
    }
};

thread_local FrameLists lists;

// 0 for frames the lists do not hold.
std::size_t ClassOf(std::size_t size) {
    const std::size_t index = (size + Granule - 1) / Granule;
    return index <= ClassCount ? index : 0;
}

// Blocks of one class cut from an aligned slab, one after another: a frame starts on a cache
// line and frames started together lie together, so resuming many reads as few lines as it can.
// The shared lists' lock is held.
void CutSlab(SharedFrames& shared, FreeBlock*& head, std::size_t bytes) {
    auto* slab = static_cast<char*>(::operator new(SlabBytes, std::align_val_t{Granule}));
    shared.slabs.push_back(slab);
    // Pushed from the end, so the list hands them out from the slab's start.
    for (std::size_t at = (SlabBytes / bytes) * bytes; at > 0; at -= bytes) PushTo(head, slab + at - bytes, bytes);
}

void* Pop(FreeBlock*& head, std::size_t bytes) {
    FreeBlock* block = head;
    ASAN_UNPOISON_MEMORY_REGION(block, bytes);
    head = block->next;
    return block;
}

}  // namespace

void* AllocateRoutineFrame(std::size_t size) {
    const std::size_t sizeClass = ClassOf(size);
    if (sizeClass == 0) return ::operator new(size);
    const std::size_t bytes = sizeClass * Granule;
    auto& shared = Shared();
    if (lists.gone) {
        const std::lock_guard lock(shared.mutex);
        FreeBlock*& head = shared.heads[sizeClass - 1];
        if (!head) CutSlab(shared, head, bytes);
        return Pop(head, bytes);
    }
    FreeBlock*& head = lists.heads[sizeClass - 1];
    if (!head) {
        const std::lock_guard lock(shared.mutex);
        // What finished threads left is taken whole before a new slab is cut.
        if (FreeBlock*& spare = shared.heads[sizeClass - 1]) head = std::exchange(spare, nullptr);
        else CutSlab(shared, head, bytes);
    }
    return Pop(head, bytes);
}

void FreeRoutineFrame(void* frame, std::size_t size) noexcept {
    const std::size_t sizeClass = ClassOf(size);
    if (sizeClass == 0) {
        ::operator delete(frame);
        return;
    }
    const std::size_t bytes = sizeClass * Granule;
    if (lists.gone) {
        const std::lock_guard lock(Shared().mutex);
        PushTo(Shared().heads[sizeClass - 1], frame, bytes);
        return;
    }
    PushTo(lists.heads[sizeClass - 1], frame, bytes);
}

}  // namespace engine::detail
