#include "engine/core/RoutineFrames.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <thread>
#include <vector>

namespace engine::detail {
namespace {

// Resuming many routines reads their frames one after another: frames of a size start on a
// cache line and follow each other, so a pass reads as few lines as it can.
TEST(RoutineFramesTest, FramesStartOnACacheLineAndFollowEachOther) {
    std::vector<void*> frames;
    for (int i = 0; i < 40; ++i) frames.push_back(AllocateRoutineFrame(200));
    int adjacent = 0;
    for (std::size_t i = 0; i < frames.size(); ++i) {
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(frames[i]) % 64, 0u) << i;
        if (i > 0) adjacent += static_cast<char*>(frames[i]) - static_cast<char*>(frames[i - 1]) == 256;
    }
    // A new slab may start anywhere, at most once in a run this short.
    EXPECT_GE(adjacent, static_cast<int>(frames.size()) - 2);
    for (void* frame : frames) FreeRoutineFrame(frame, 200);
    // Freed frames are handed out again, newest first.
    void* again = AllocateRoutineFrame(200);
    EXPECT_EQ(again, frames.back());
    FreeRoutineFrame(again, 200);
}

TEST(RoutineFramesTest, FramesLeftByAThreadThatEndedServeTheOthers) {
    // A size nothing else in this process uses, so the main thread has none of its own yet.
    constexpr std::size_t Size = 7 * 64;
    std::set<void*> left;
    std::thread worker([&] {
        std::vector<void*> frames;
        for (int i = 0; i < 3; ++i) frames.push_back(AllocateRoutineFrame(Size));
        for (void* frame : frames) {
            left.insert(frame);
            FreeRoutineFrame(frame, Size);
        }
    });
    worker.join();
    void* frame = AllocateRoutineFrame(Size);
    EXPECT_EQ(left.count(frame), 1u);
    // A frame made here and freed by another thread goes to that thread's list, and back.
    std::thread other([frame] { FreeRoutineFrame(frame, Size); });
    other.join();
    void* next = AllocateRoutineFrame(Size);
    EXPECT_EQ(left.count(next), 1u);
    FreeRoutineFrame(next, Size);
}

}  // namespace
}  // namespace engine::detail
