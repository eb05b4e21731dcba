#include "android/AndroidNativeRegistry.h"

#include <gtest/gtest.h>

#include <memory>

#include "android/AndroidJavaClass.h"
#include "android/TBBaseAndroidSettingsStandIn.h"
#include "android/TBBaseAndroidUtilitiesStandIn.h"
#include "android/TBBaseNativeSharingAndroidStandIn.h"
#include "engine/core/Application.h"
#include "engine/core/StaticState.h"
#include "engine/testing/EngineTest.h"

namespace {

using android::AndroidNativeRegistry;
using android::TBBaseAndroidSettingsStandIn;
using android::TBBaseAndroidUtilitiesStandIn;
using android::TBBaseNativeSharingAndroidStandIn;

class AndroidNativeRegistryTest : public engine::testing::EngineTest {};

TEST_F(AndroidNativeRegistryTest, TheAppsNativeClassesAreThereByTheirJavaNames) {
    // The names are written out instead of taken from ClassName, so a changed constant fails here.
    EXPECT_NE(AndroidNativeRegistry::FindAs<TBBaseAndroidSettingsStandIn>("com.tobrik.tbbase.TBBaseAndroidSettings"),
              nullptr);
    EXPECT_NE(AndroidNativeRegistry::FindAs<TBBaseAndroidUtilitiesStandIn>("com.tobrik.tbbase.TBBaseAndroidUtilities"),
              nullptr);
    EXPECT_NE(AndroidNativeRegistry::FindAs<TBBaseNativeSharingAndroidStandIn>(
                  "com.tobrik.base.nativesharing.TBBaseNativeSharingAndroid"),
              nullptr);
    EXPECT_EQ(AndroidNativeRegistry::Find("com.tobrik.Unknown"), nullptr);
    EXPECT_EQ(AndroidNativeRegistry::FindAs<TBBaseAndroidUtilitiesStandIn>(TBBaseAndroidSettingsStandIn::ClassName),
              nullptr)
        << "a stand-in of another type is not handed out as this one";
}

TEST_F(AndroidNativeRegistryTest, AResetBringsBackFreshDefaults) {
    auto before = TBBaseNativeSharingAndroidStandIn::Current();
    // Three changes are left behind for the reset to undo: a scripted failure, a removed default
    // and an added class.
    before->FailNext("left over");
    AndroidNativeRegistry::Register(TBBaseAndroidUtilitiesStandIn::ClassName, nullptr);
    AndroidNativeRegistry::Register("com.tobrik.Extra", std::make_shared<TBBaseAndroidUtilitiesStandIn>());

    engine::StaticState::ResetAll();

    auto after = TBBaseNativeSharingAndroidStandIn::Current();
    ASSERT_NE(after, nullptr);
    EXPECT_NE(after, before);
    EXPECT_NE(TBBaseAndroidUtilitiesStandIn::Current(), nullptr) << "a removed default comes back";
    EXPECT_EQ(AndroidNativeRegistry::Find("com.tobrik.Extra"), nullptr) << "a test's own class goes";
}

TEST_F(AndroidNativeRegistryTest, AStandInRegisteredFirstIsNotOverwrittenByTheDefaults) {
    // Registered before anything looked up the registry in this test.
    auto own = std::make_shared<TBBaseAndroidSettingsStandIn>();
    AndroidNativeRegistry::Register(TBBaseAndroidSettingsStandIn::ClassName, own);
    // The defaults fill in around the test's entry: its own class keeps `own`, while the utilities
    // class still gets its default.
    EXPECT_EQ(TBBaseAndroidSettingsStandIn::Current(), own);
    EXPECT_NE(TBBaseAndroidUtilitiesStandIn::Current(), nullptr);
}

}  // namespace
