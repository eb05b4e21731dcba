/*
 * Tests the sharing object that passes texts and files to Android's native side and receives the
 * results as messages. Instance() creates a hidden game object on first use and introduces it to
 * the native side by object name and two callback method names. Answers are addressed by those
 * names, so the object has to keep its name and survive scene loads. Off Android, share calls end
 * in a warning.
 */
#include "TBFramework/TBBase/Native/TBBaseNativeSharing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "android/AndroidNativeMessenger.h"
#include "android/TBBaseNativeSharingAndroidStandIn.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/testing/EngineTest.h"

namespace {

using android::TBBaseNativeSharingAndroidStandIn;
using engine::Application;
using engine::RuntimePlatform;
using TB::Base::TBBaseNativeSharing;

class TBBaseNativeSharingTest : public engine::testing::EngineTest {
protected:
    std::shared_ptr<TBBaseNativeSharingAndroidStandIn> native() const { return TBBaseNativeSharingAndroidStandIn::Current(); }
};

TEST_F(TBBaseNativeSharingTest, OnAndroidTheHiddenObjectIntroducesItselfOnce) {
    Application::SetPlatform(RuntimePlatform::Android);
    auto* sharing = TBBaseNativeSharing::Instance();

    ASSERT_NE(sharing, nullptr);
    EXPECT_EQ(sharing->gameObject()->name(), "TBBaseNativeSharing");
    EXPECT_EQ(engine::GameObject::Find("TBBaseNativeSharing"), sharing->gameObject());
    // A second call must return the same object; two objects with one name would make the address
    // of native messages ambiguous.
    EXPECT_EQ(TBBaseNativeSharing::Instance(), sharing);
    EXPECT_TRUE(native()->initialized());
    // These three strings are the return address for native answers, so renaming the object or
    // either method requires the registration to change with it.
    EXPECT_EQ(native()->receiverObjectName(), "TBBaseNativeSharing");
    EXPECT_EQ(native()->completeMethod(), "OnSharingComplete");
    EXPECT_EQ(native()->failMethod(), "OnSharingFailed");
}

TEST_F(TBBaseNativeSharingTest, ShareRoundTripLogsTheNativeAnswers) {
    Application::SetPlatform(RuntimePlatform::Android);
    auto* sharing = TBBaseNativeSharing::Instance();

    sharing->Share("log history\n\n");
    // The native answer is delivered as a message on a later frame, so the log is read only after
    // a step.
    Step();
    // The trailing line breaks must arrive intact, which shows that the text is not trimmed.
    EXPECT_EQ(native()->SharedTexts(), (std::vector<std::string>{"log history\n\n"}));
    EXPECT_TRUE(log().Contains(engine::LogType::Log, "TBBaseNativeSharing: Sharing Complete Shared")) << log().Dump();

    // Only the next share is refused. The files still appear in the record below, so the request
    // reached the native side and the failure is its answer.
    native()->FailNext("No app can share this");
    sharing->ShareFiles({"/data/a.png", "/data/汉字.txt"});
    Step();
    EXPECT_EQ(native()->SharedFiles(), (std::vector<std::vector<std::string>>{{"/data/a.png", "/data/汉字.txt"}}));
    EXPECT_TRUE(log().Contains("TBBaseNativeSharing: Sharing Failed No app can share this")) << log().Dump();
    EXPECT_FALSE(log().Contains(engine::LogType::Error, "")) << log().Dump();
}

TEST_F(TBBaseNativeSharingTest, TheObjectOutlivesSceneLoadsAndAnswersStillReachIt) {
    Application::SetPlatform(RuntimePlatform::Android);
    // The other scene creates a visible marker object, so finding it proves that the load took
    // place before the sharing object is checked.
    engine::SceneManager::Register("Other", [](engine::Scene) { engine::GameObject::Create("Scenery"); });
    auto* sharing = TBBaseNativeSharing::Instance();

    engine::SceneManager::LoadScene("Other");
    Step();
    ASSERT_NE(engine::GameObject::Find("Scenery"), nullptr);
    EXPECT_EQ(TBBaseNativeSharing::Instance(), sharing);

    // Sends an answer straight to the registered names without a share before it, as if it came in
    // after the scene change.
    android::AndroidNativeMessenger::SendMessage("TBBaseNativeSharing", "OnSharingFailed", "late");
    Step();
    EXPECT_TRUE(log().Contains("Sharing Failed late"));
}

TEST_F(TBBaseNativeSharingTest, OffAndroidNothingReachesTheNativeSide) {
    auto* sharing = TBBaseNativeSharing::Instance();
    // No platform is selected in this test, so the runner's default applies, which is not Android;
    // each of the two calls logs its own warning.
    sharing->Share("text");
    sharing->ShareFiles({"/a"});
    Step();

    EXPECT_FALSE(native()->initialized());
    EXPECT_TRUE(native()->SharedTexts().empty());
    EXPECT_TRUE(native()->SharedFiles().empty());
    EXPECT_EQ(log().Count(engine::LogType::Warning, "Sharing is only available on Android"), 2);
}

TEST_F(TBBaseNativeSharingTest, ARestartMakesAFreshObject) {
    Application::SetPlatform(RuntimePlatform::Android);
    TBBaseNativeSharing::Instance();

    Restart();
    Application::SetPlatform(RuntimePlatform::Android);
    // Checked before Instance() is called, because that call would create the object again.
    EXPECT_EQ(engine::GameObject::Find("TBBaseNativeSharing"), nullptr);

    auto* sharing = TBBaseNativeSharing::Instance();
    ASSERT_NE(sharing, nullptr);
    // The new native side knows no receiver, so the introduction must be repeated; a once-only
    // flag kept across the restart would leave answers undelivered.
    EXPECT_TRUE(native()->initialized()) << "the fresh native side is introduced to the fresh object";
    sharing->Share("again");
    Step();
    EXPECT_TRUE(log().Contains("Sharing Complete Shared"));
}

}  // namespace
