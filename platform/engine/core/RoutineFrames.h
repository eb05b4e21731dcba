#pragma once

#include <cstddef>

namespace engine::detail {

// Coroutine frames of routines, recycled per thread: a delayed callback or a short routine is
// started and ended every frame, and the allocator's free and malloc cost more than the resume.
// Blocks go back to the list of the thread that frees them; each list keeps at most a bounded
// number of bytes, the rest goes back to the heap. A kept block is poisoned for
// AddressSanitizer, so a use after the end of a routine is still caught.
void* AllocateRoutineFrame(std::size_t size);
void FreeRoutineFrame(void* frame, std::size_t size) noexcept;

}  // namespace engine::detail
