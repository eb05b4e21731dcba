#pragma once

#include <cstddef>

namespace engine::detail {

// Coroutine frames of routines, recycled per thread: a delayed callback or a short routine is
// started and ended every frame, and the allocator's free and malloc cost more than the resume.
// Blocks are cut from cache-line-aligned slabs and go back to the list of the thread that frees
// them; a thread that ends leaves its blocks to the others. Slabs are kept for the process's
// life, so the memory held is the most frames ever alive at once. A kept block is poisoned for
// AddressSanitizer, so a use after the end of a routine is still caught.
void* AllocateRoutineFrame(std::size_t size);
void FreeRoutineFrame(void* frame, std::size_t size) noexcept;

}  // namespace engine::detail
