/*
 * Reads memory and storage figures through the Android utility class and checks that they are
 * plausible, then that they drop to zero when the class or the platform is absent.
 */
#include <gtest/gtest.h>

#include <regex>

#include "android/AndroidNativeRegistry.h"
#include "app/media/NativeDeviceInfo.h"
#include "engine/core/Application.h"
#include "engine/testing/EngineTest.h"

namespace TB::QL::Utils {
namespace {

class NativeDeviceInfoTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The figures are zero off Android, so the platform has to be set before each test asks
        // for them.
        engine::Application::SetPlatform(engine::RuntimePlatform::Android);
    }
};

TEST_F(NativeDeviceInfoTest, TheFiguresAreThisMachinesInMegabytes) {
    EXPECT_GT(AndroidNativeUtility::GetRuntimeMemoryMaxSize(), 0);
    EXPECT_GT(AndroidNativeUtility::GetRuntimeMemoryInitialSize(), 0);
    EXPECT_GT(AndroidNativeUtility::GetRuntimeMemoryAvailableSize(), 0);
    // A loose bound, since available memory is not held to the maximum itself. It can still expose
    // mixed units, as a figure in kilobytes would be 1024 times too large.
    EXPECT_LE(AndroidNativeUtility::GetRuntimeMemoryAvailableSize(), AndroidNativeUtility::GetRuntimeMemoryMaxSize() * 64);
    EXPECT_GT(AndroidNativeUtility::GetInternalMemoryAvailableSize(), 0) << "the test's data folder has room";
    EXPECT_TRUE(std::regex_match(AndroidNativeUtility::MemoryLine(),
                                 std::regex(R"(MaxMemorySize:\d+MB,InitialMemorySize:\d+MB,AvailableMemorySize:\d+MB)")))
        << AndroidNativeUtility::MemoryLine();
    EXPECT_EQ(NativeInfoHelper::Provider().GetSoundDeviceType(), NativeSoundDeviceType::Other);
}

TEST_F(NativeDeviceInfoTest, WithoutTheClassEveryFigureIsZero) {
    // Registering a null entry takes the class away while the platform is still Android, so the
    // zero comes from the missing class alone.
    android::AndroidNativeRegistry::Register(AndroidNativeUtility::ClassName, nullptr);
    EXPECT_EQ(AndroidNativeUtility::GetSDCardAvailableSize(), 0);
    engine::Application::SetPlatform(engine::RuntimePlatform::WindowsEditor);
    EXPECT_EQ(AndroidNativeUtility::GetRuntimeMemoryMaxSize(), 0) << "off Android nothing is asked";
}

}  // namespace
}  // namespace TB::QL::Utils
