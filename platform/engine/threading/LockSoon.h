#pragma once

#include <mutex>
#include <thread>

namespace engine::detail {

// One short pause of a thread that waits for another (a hint to the core, or a yield).
inline void CpuRelax() {
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#else
    std::this_thread::yield();
#endif
}

// Takes the lock, trying for a short while before blocking. The work queues' locks are held for
// a few dozen nanoseconds; a thread that blocks at once costs itself a sleep and the holder a
// wake-up on unlock, which under contention cost more than the queue work itself.
inline void LockSoon(std::unique_lock<std::mutex>& lock) {
    constexpr int Tries = 100;
    for (int i = 0; i < Tries; ++i) {
        if (lock.try_lock()) return;
        CpuRelax();
    }
    lock.lock();
}

}  // namespace engine::detail
