#include "engine/core/Ref.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/testing/EngineTest.h"

namespace {

using RefTest = engine::testing::EngineTest;

// An empty reference tests false and reads as null, but following it (-> or *) stops a debug
// build at that line, with the type named, instead of reading through a null pointer.
TEST_F(RefTest, DereferencingAnEmptyReferenceStopsADebugBuildNamingTheType) {
#ifdef NDEBUG
    GTEST_SKIP() << "release builds check nothing";
#endif
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    engine::Ref<engine::GameObject> gone(engine::GameObject::Create("gone"));
    engine::DestroyImmediate(gone.get());
    EXPECT_FALSE(gone);
    EXPECT_EQ(gone.get(), nullptr);
    EXPECT_DEATH((void)gone->name(), "engine::Ref<engine::GameObject> dereferenced while empty");
    const engine::Ref<engine::Transform> never;
    EXPECT_DEATH((void)(*never).childCount(), "engine::Ref<engine::Transform> dereferenced while empty");

    engine::Ref<engine::GameObject> live(engine::GameObject::Create("live"));
    EXPECT_EQ(live->name(), "live");
    EXPECT_EQ(&*live, live.get());
}

}  // namespace
