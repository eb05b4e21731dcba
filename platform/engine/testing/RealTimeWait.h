#pragma once

#include <chrono>
#include <thread>

namespace engine::testing {

// Polls in real time without stepping frames, for work that runs on its own threads.
template <class Predicate>
bool WaitForRealTime(Predicate predicate, std::chrono::milliseconds timeout = std::chrono::seconds(5)) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!predicate()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

}  // namespace engine::testing
