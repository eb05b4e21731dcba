#include "android/TBBaseNativeSharingAndroidStandIn.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "android/AndroidJavaClass.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/testing/EngineTest.h"

namespace {

using android::AndroidJavaClass;
using android::AndroidJavaException;
using android::TBBaseNativeSharingAndroidStandIn;

// Notes the method and text of every answer.
class Receiver : public engine::Behaviour {
public:
    Receiver() {
        // Both outcomes go into one list, so a test sees the order of successes and failures
        // together.
        RegisterMessageHandler("Done", [this](const std::string& text) { answers.push_back("Done " + text); });
        RegisterMessageHandler("Failed", [this](const std::string& text) { answers.push_back("Failed " + text); });
    }
    std::vector<std::string> answers;
};

class TBBaseNativeSharingAndroidStandInTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Application::SetPlatform(engine::RuntimePlatform::Android);
    }
    // Construction throws off Android, so this is usable only once SetUp has set the platform.
    AndroidJavaClass sharing() const { return AndroidJavaClass(TBBaseNativeSharingAndroidStandIn::ClassName); }
};

TEST_F(TBBaseNativeSharingAndroidStandInTest, AnswersEachShareToTheReceiverItWasGiven) {
    auto* receiver = engine::GameObject::Create("Share")->AddComponent<Receiver>();
    auto standIn = TBBaseNativeSharingAndroidStandIn::Current();
    // The object name comes first, then the method for success and the one for failure.
    sharing().CallStatic("TBBaseNativeSharingAndroid_Initialize", "Share", "Done", "Failed");

    sharing().CallStatic("TBBaseNativeSharingAndroid_Share", "hello");
    // Applies to the next share only. Of the three shares the second fails, which gives Done,
    // Failed, Done.
    standIn->FailNext("cancelled");
    sharing().CallStatic("TBBaseNativeSharingAndroid_ShareFiles", "/a.png", "/b.txt");
    sharing().CallStatic("TBBaseNativeSharingAndroid_ShareFiles");
    Step();

    EXPECT_EQ(receiver->answers, (std::vector<std::string>{"Done Shared", "Failed cancelled", "Done Shared"}));
    EXPECT_EQ(standIn->SharedTexts(), (std::vector<std::string>{"hello"}));
    // The failed share is recorded as well, and the call without paths adds an empty list.
    EXPECT_EQ(standIn->SharedFiles(), (std::vector<std::vector<std::string>>{{"/a.png", "/b.txt"}, {}}));
}

TEST_F(TBBaseNativeSharingAndroidStandInTest, ASharedListIsNotTheStringArgumentsTheClassTakes) {
    const std::vector<std::string> paths{"/a.png"};
    // A list is one argument of the wrong type, not a series of strings. The call is refused
    // before anything is recorded.
    EXPECT_THROW(sharing().CallStatic("TBBaseNativeSharingAndroid_ShareFiles", paths), AndroidJavaException);
    EXPECT_TRUE(TBBaseNativeSharingAndroidStandIn::Current()->SharedFiles().empty());
}

TEST_F(TBBaseNativeSharingAndroidStandInTest, BeforeInitialiseAShareIsRecordedButUnanswered) {
    sharing().CallStatic("TBBaseNativeSharingAndroid_Share", "early");
    // Gives a wrongly queued answer the chance to arrive; a warning is expected in its place.
    Step();
    EXPECT_EQ(TBBaseNativeSharingAndroidStandIn::Current()->SharedTexts(), (std::vector<std::string>{"early"}));
    EXPECT_TRUE(log().Contains(engine::LogType::Warning, "shared before initialisation"));
}

}  // namespace
