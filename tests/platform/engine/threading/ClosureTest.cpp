/*
 * Checks where a Closure stores its callable, when it lets go of the captures, and which sources
 * leave it empty. Each test builds its own closures, then moves, calls or resets them.
 */
#include "engine/threading/Closure.h"

#include <gmock/gmock.h>

#include <array>
#include <functional>
#include <memory>
#include <string>

namespace {

using engine::Closure;

TEST(ClosureTest, SmallCallablesStayInsideLargeOnesGoToTheHeapAndBothRunAfterMoves) {
    int runs = 0;
    std::array<char, 100> big{};
    big[99] = 1;
    Closure small([&runs] { ++runs; });
    // Copying the 100-byte array makes this callable too large to sit inside. It adds big[99],
    // which is 1, so runs reaches 2 only if the array survived the move.
    Closure large([&runs, big] { runs += big[99]; });
    EXPECT_TRUE(small.IsInline());
    EXPECT_FALSE(large.IsInline());

    Closure movedSmall = std::move(small);
    Closure movedLarge;
    movedLarge = std::move(large);
    EXPECT_FALSE(small);  // a moved-from Closure is empty
    EXPECT_FALSE(large);
    movedSmall();
    movedLarge();
    EXPECT_EQ(runs, 2);
}

TEST(ClosureTest, HoldsMoveOnlyCapturesAndReleasesThemOnResetOrDestruction) {
    auto owned = std::make_shared<std::string>("kept");
    std::weak_ptr<std::string> watch = owned;
    // The unique_ptr makes the lambda move-only, and the shared_ptr within lets the weak pointer
    // show when the capture is destroyed.
    auto unique = std::make_unique<std::shared_ptr<std::string>>(std::move(owned));
    std::string seen;
    Closure work([&seen, held = std::move(unique)] { seen = **held; });
    work();
    EXPECT_EQ(seen, "kept");
    EXPECT_FALSE(watch.expired());
    work.reset();
    EXPECT_TRUE(watch.expired());
}

TEST(ClosureTest, EmptyStdFunctionOrNullPointerMakesAnEmptyClosureThatThrowsWhenCalled) {
    void (*none)() = nullptr;
    Closure fromPointer(none);
    Closure fromFunction(std::function<void()>{});
    EXPECT_FALSE(fromPointer);
    EXPECT_FALSE(fromFunction);
    EXPECT_THROW(fromFunction(), std::bad_function_call);
    Closure fromFilled(std::function<void()>([] {}));
    EXPECT_TRUE(fromFilled.IsInline());  // a std::function fits inside
}

}  // namespace
