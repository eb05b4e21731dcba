/*
 * Tests GetMetaData, the single call through which manifest metadata is read from the native side.
 * On Android it returns the stored text; a native exception or an unavailable native class is
 * logged as an error and becomes an empty answer. On other platforms it answers empty without a
 * native call. Callers therefore cannot tell a missing key from a failure by the result, only by
 * the log.
 */
#include "TBFramework/TBBase/Native/TBBaseAndroidManifestHelper.h"

#include <gtest/gtest.h>

#include "android/AndroidManifest.h"
#include "android/AndroidNativeRegistry.h"
#include "android/TBBaseAndroidUtilitiesStandIn.h"
#include "engine/core/Application.h"
#include "engine/testing/EngineTest.h"

namespace {

using android::AndroidManifest;
using TB::Base::TBBaseAndroidManifestHelper;

class TBBaseAndroidManifestHelperTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Application::SetPlatform(engine::RuntimePlatform::Android);
    }
};

TEST_F(TBBaseAndroidManifestHelperTest, ReadsTheManifestAndAnswersEmptyForAMissingKey) {
    AndroidManifest::SetMetaData("platform", "xiaomi");
    AndroidManifest::SetMetaData("empty", "");
    EXPECT_EQ(TBBaseAndroidManifestHelper::GetMetaData("platform"), "xiaomi");
    EXPECT_EQ(TBBaseAndroidManifestHelper::GetMetaData("empty"), "");
    // A missing key is a normal answer, so the log must stay empty, unlike in the failure cases of
    // the next test.
    EXPECT_EQ(TBBaseAndroidManifestHelper::GetMetaData("missing"), "");
    EXPECT_TRUE(log().Lines().empty()) << log().Dump();
}

TEST_F(TBBaseAndroidManifestHelperTest, ANativeFailureIsLoggedAndAnswersEmpty) {
    // The key has a value, so an empty answer below can come only from the failure.
    AndroidManifest::SetMetaData("platform", "xiaomi");
    // Makes the next native call throw, and the log line must carry both the key and the Java
    // exception's text.
    android::TBBaseAndroidUtilitiesStandIn::Current()->FailNext("no package info");
    EXPECT_EQ(TBBaseAndroidManifestHelper::GetMetaData("platform"), "");
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "GetMetaData(platform) failed: java.lang.RuntimeException: no package info"));

    // Registering null under the class name makes the class lookup itself fail, a different path
    // from a method that throws.
    android::AndroidNativeRegistry::Register(TBBaseAndroidManifestHelper::AndroidClassName, nullptr);
    EXPECT_EQ(TBBaseAndroidManifestHelper::GetMetaData("platform"), "");
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "java.lang.ClassNotFoundException"));
}

TEST_F(TBBaseAndroidManifestHelperTest, OffAndroidAnswersEmptyWithoutCallingTheNativeSide) {
    AndroidManifest::SetMetaData("platform", "xiaomi");
    // The armed failure works as a trap: a native call would consume it and log an error, which
    // the empty log at the end rules out.
    android::TBBaseAndroidUtilitiesStandIn::Current()->FailNext("must not be reached");
    for (auto platform : {engine::RuntimePlatform::IPhonePlayer, engine::RuntimePlatform::LinuxPlayer}) {
        engine::Application::SetPlatform(platform);
        EXPECT_EQ(TBBaseAndroidManifestHelper::GetMetaData("platform"), "");
    }
    EXPECT_TRUE(log().Lines().empty()) << log().Dump();
}

}  // namespace
