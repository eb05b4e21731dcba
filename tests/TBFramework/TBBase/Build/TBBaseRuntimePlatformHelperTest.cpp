/*
 * Checks how a channel name from the runtime data becomes a platform marker and how that marker is
 * sorted into Android and B2B channels. Two paths lead to the channel: GetTargetPlatform follows
 * the framework root's record and sees later changes, while CurrentPlatform reads the resource
 * itself once and keeps the answer until the process ends. Tests therefore write the resource
 * before the first call that reads it.
 */
#include "TBFramework/TBBase/Build/TBBaseRuntimePlatformHelper.h"

#include <gtest/gtest.h>

#include <string>

#include "TBFramework/TBBase/RuntimeData/LocalSettingsEnvironmentGuard.h"
#include "TBFramework/TBBase/RuntimeData/TBBaseData.h"
#include "TBFramework/TBBase/TBBase.h"
#include "engine/testing/EngineTest.h"

namespace TB::Base {
namespace {

using Runtime::Platforms::IPlatform;

class TBBaseRuntimePlatformHelperTest : public engine::testing::EngineTest {
protected:
    // The name is pasted into the JSON as it is, so it must not contain quotes or backslashes.
    void WriteChannel(const std::string& platform) {
        WriteResource("TBBaseRuntimeData.json", R"({"buildInformationData":{"platform":")" + platform + R"("}})");
    }

private:
    // As a member it is built before SetUp runs and destroyed after TearDown, so it spans the
    // whole test.
    testing::LocalSettingsEnvironmentGuard _environment;
};

TEST_F(TBBaseRuntimePlatformHelperTest, ChannelTestsFollowTheTwoLists) {
    struct Case {
        std::string channel;
        bool android;
        bool b2b;
    };
    // The two answers are independent of the file order: Vivo is in both groups, TBPad is Android
    // but not B2B, and IOS is in neither.
    const Case cases[] = {
        {"TBPad", true, false},   {"Vivo", true, true},        {"BuBuGao", true, true},  {"IOS", false, false},
        {"TencentIOS", false, false}, {"Google", true, false}, {"HuaweiKe", true, true}, {"Unknown", false, false},
        // No marker class has this name (the names are case-sensitive), so neither test holds.
        {"google", false, false}, {"GooglePlay", false, false}, {"", false, false},
    };
    for (const auto& c : cases) {
        const auto marker = IPlatform::Create(c.channel);
        EXPECT_EQ(TBBaseRuntimePlatformHelper::IsAndroidPlatform(marker), c.android) << c.channel;
        EXPECT_EQ(TBBaseRuntimePlatformHelper::IsB2BPlatform(marker), c.b2b) << c.channel;
    }
    // A null marker is a valid argument and belongs to neither group; an unmatched name yields
    // exactly that.
    EXPECT_FALSE(TBBaseRuntimePlatformHelper::IsAndroidPlatform(nullptr));
    EXPECT_FALSE(TBBaseRuntimePlatformHelper::IsB2BPlatform(nullptr));
}

TEST_F(TBBaseRuntimePlatformHelperTest, EveryListedChannelHasAMarkerClass) {
    // A misspelt list entry would never match a marker and would go unnoticed, so each listed name
    // must create one.
    for (const auto name : TBBaseRuntimePlatformHelper::AndroidPlatforms) EXPECT_NE(IPlatform::Create(name), nullptr) << name;
    for (const auto name : TBBaseRuntimePlatformHelper::B2BPlatforms) EXPECT_NE(IPlatform::Create(name), nullptr) << name;
}

TEST_F(TBBaseRuntimePlatformHelperTest, TargetPlatformIsTheRootsChannel) {
    WriteChannel("Vivo");

    EXPECT_EQ(TBBaseRuntimePlatformHelper::GetTargetPlatformString(), "Vivo");
    const auto target = TBBaseRuntimePlatformHelper::GetTargetPlatform();
    ASSERT_NE(target, nullptr);
    EXPECT_NE(dynamic_cast<const Runtime::Platforms::Vivo*>(target.get()), nullptr);
    EXPECT_TRUE(TBBaseRuntimePlatformHelper::IsCurrentPlatformAndroid());
    EXPECT_TRUE(TBBaseRuntimePlatformHelper::IsCurrentPlatformB2B());

    // The root's record is what counts, also once changed at run time.
    TBBase::Instance()->RuntimeCoreData().buildInformationData.platform = "google";
    EXPECT_EQ(TBBaseRuntimePlatformHelper::GetTargetPlatform(), nullptr);
    EXPECT_FALSE(TBBaseRuntimePlatformHelper::IsCurrentPlatformAndroid());
    EXPECT_FALSE(TBBaseRuntimePlatformHelper::IsCurrentPlatformB2B());
}

TEST_F(TBBaseRuntimePlatformHelperTest, CurrentPlatformIsReadAfreshOnceAndKeptForTheProcess) {
    WriteChannel("TBPad");

    const auto first = TBBaseRuntimePlatformHelper::CurrentPlatform();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Name(), "TBPad");
    EXPECT_EQ(TBBase::Current(), nullptr) << "a fresh read, not the root's record";

    // The resource now says IOS, yet the same marker instance comes back, because the first answer
    // is kept.
    WriteChannel("IOS");
    EXPECT_EQ(TBBaseRuntimePlatformHelper::CurrentPlatform(), first);

    Restart();  // a new process
    EXPECT_EQ(TBBaseRuntimePlatformHelper::CurrentPlatform()->Name(), "IOS");
}

TEST_F(TBBaseRuntimePlatformHelperTest, CurrentPlatformWithoutMarkerClassStaysNone) {
    WriteChannel("google");
    EXPECT_EQ(TBBaseRuntimePlatformHelper::CurrentPlatform(), nullptr);
    // "Google" would have a marker, but the null from the first read is already the kept answer. A
    // cache that took null for "not read yet" would fail here.
    WriteChannel("Google");
    EXPECT_EQ(TBBaseRuntimePlatformHelper::CurrentPlatform(), nullptr) << "taken once, even when it was none";
}

}  // namespace
}  // namespace TB::Base
