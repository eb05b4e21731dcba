#include "engine/core/StaticState.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

using engine::StaticState;
using engine::StaticStateReset;

// A benchmark's world: made once on first use, it resets the world when the process destroys it.
struct WorldTornDownAtExit {
    ~WorldTornDownAtExit() { StaticState::ResetAll(); }
};

// The world, then state with its reset made after it; exits through the static destructors.
[[noreturn]] void MakeTheWorldThenLaterStateAndExit() {
    static WorldTornDownAtExit world;
    static std::vector<std::string> names(2, std::string(64, 'a'));
    static const StaticStateReset reset("StaticStateTest.names", [] { names.assign(3, std::string(64, 'c')); });
    StaticState::ResetAll();
    std::exit(names.size() == 3 ? 0 : 1);
}

// At exit the state made after the world is destroyed before it; the world's reset must not
// reach that state. A child process runs the sequence and exits, so a use of freed memory fails
// its exit status under the address sanitizer.
TEST(StaticStateTest, AWorldThatResetsFromItsDestructorExitsCleanly) {
    EXPECT_EXIT(MakeTheWorldThenLaterStateAndExit(), ::testing::ExitedWithCode(0), "");
}

}  // namespace
