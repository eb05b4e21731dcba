/*
 * Tests the getters that expose build settings stored as Android manifest metadata. The fixture
 * selects the Android platform after the base set-up, and each test writes metadata and reads it
 * back through the helper. Two getters turn text into a flag, while the others hand the text back
 * as it stands. On another platform the helper answers with defaults even when the manifest holds
 * values.
 */
#include "TBFramework/TBBase/Native/TBBaseAndroidBuildToolHelper.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "android/AndroidManifest.h"
#include "engine/core/Application.h"
#include "engine/testing/EngineTest.h"

namespace {

using android::AndroidManifest;
using TB::Base::TBBaseAndroidBuildToolHelper;

class TBBaseAndroidBuildToolHelperTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Follows the base SetUp so that the engine environment exists before its platform is
        // changed.
        engine::Application::SetPlatform(engine::RuntimePlatform::Android);
    }
};

TEST_F(TBBaseAndroidBuildToolHelperTest, BuildFlagsAreTrueOrFalseInAnyCaseAndFalseOtherwise) {
    // Only the word true counts, in any letter case. There is no trimming and no numeric reading:
    // " true" and "1" both give false. nullopt stands for a key that is absent from the manifest.
    const std::pair<std::optional<std::string>, bool> cases[] = {
        {"True", true}, {"true", true}, {"TRUE", true}, {"false", false}, {"yes", false},
        {"1", false},   {"", false},    {" true", false}, {std::nullopt, false},
    };
    for (const auto& [text, expected] : cases) {
        SCOPED_TRACE(text.value_or("(missing)"));
        if (text) {
            AndroidManifest::SetMetaData("isMultiPlatformBuild", *text);
            AndroidManifest::SetMetaData("isSubChannelBuild", *text);
        } else {
            // The metadata outlives a loop pass, so a missing key has to be removed explicitly or
            // the previous case's value would be read.
            AndroidManifest::RemoveMetaData("isMultiPlatformBuild");
            AndroidManifest::RemoveMetaData("isSubChannelBuild");
        }
        EXPECT_EQ(TBBaseAndroidBuildToolHelper::IsMultiPlatformBuild(), expected);
        EXPECT_EQ(TBBaseAndroidBuildToolHelper::IsSubChannelBuild(), expected);
    }
    EXPECT_FALSE(log().Contains(engine::LogType::Error, "")) << "a missing key is no error";
}

TEST_F(TBBaseAndroidBuildToolHelperTest, TextsComeUnchangedFromTheirOwnKeys) {
    // Pairs each getter with the exact key it must read, weChatTeamplateID included; a getter
    // using another spelling would not find the value stored below.
    const std::pair<const char*, std::function<std::string()>> getters[] = {
        {"platform", &TBBaseAndroidBuildToolHelper::GetPlatformName},
        {"weChatAppID", &TBBaseAndroidBuildToolHelper::GetWeChatAppID},
        {"weChatTeamplateID", &TBBaseAndroidBuildToolHelper::GetWeChatTemplateID},
        {"udcClientId", &TBBaseAndroidBuildToolHelper::GetUDCClientId},
        {"subChannelID", &TBBaseAndroidBuildToolHelper::GetSubChannelID},
        {"subChannelName", &TBBaseAndroidBuildToolHelper::GetSubChannelName},
    };
    for (const auto& [key, getter] : getters) {
        // Keys set in earlier passes are already present here, so a getter that reads one of them
        // by mistake fails at once.
        EXPECT_EQ(getter(), "") << key << " before it is set";
        // Outer spaces and non-ASCII characters reveal any trimming or re-encoding on the way, and
        // the key inside the text makes each value unique.
        AndroidManifest::SetMetaData(key, std::string(" Value of ") + key + " 渠道 ");
    }
    // The second pass runs with all keys set, which catches a getter that reads a key stored later
    // in the first pass.
    for (const auto& [key, getter] : getters) {
        EXPECT_EQ(getter(), std::string(" Value of ") + key + " 渠道 ");
    }
}

TEST_F(TBBaseAndroidBuildToolHelperTest, OffAndroidTheManifestIsNotConsulted) {
    // Both values would give a different answer if they were read, so false and an empty name show
    // that the platform check comes first.
    AndroidManifest::SetMetaData("isMultiPlatformBuild", "true");
    AndroidManifest::SetMetaData("platform", "huawei");
    engine::Application::SetPlatform(engine::RuntimePlatform::LinuxPlayer);
    EXPECT_FALSE(TBBaseAndroidBuildToolHelper::IsMultiPlatformBuild());
    EXPECT_EQ(TBBaseAndroidBuildToolHelper::GetPlatformName(), "");
    EXPECT_TRUE(log().Lines().empty()) << log().Dump();
}

}  // namespace
