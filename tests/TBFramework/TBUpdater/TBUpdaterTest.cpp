#include "TBFramework/TBUpdater/TBUpdater.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "android/AndroidNativeRegistry.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/testing/EngineTest.h"

namespace TB::Updater {
namespace {

using ::testing::ElementsAre;

// One button is asked for although a text for the second is present, so "Later" must not reach the
// native call. Nothing here marks the update as required, which is why the answer below logs that
// it is not mandatory.
constexpr const char* CoreAlert =
    R"({"core":{"title":"New","message":"Better","buttonOkay":"Update","buttonCancel":"Later","hasTwoButtons":false,)"
    R"("appStoreUrl":"https://store.example/app"},"cmsDataVersion":"7"})";

// The native alert: notes each call with its texts.
class AlertStandIn : public android::AndroidNativeClass {
public:
    AlertStandIn() : AndroidNativeClass(TBUpdaterAndroidAlerter::ClassName) {}
    android::AndroidValue CallStatic(const std::string& method, const std::vector<android::AndroidValue>& args) override {
        // Method and arguments are joined with spaces into one text, so a single comparison covers
        // the method, the number of arguments and their order.
        std::string call = method;
        for (size_t i = 0; i < args.size(); ++i) call += " " + Argument<std::string>(args, i, method);
        calls.push_back(call);
        return std::monostate{};
    }
    std::vector<std::string> calls;
};

class TBUpdaterTest : public engine::testing::EngineTest {
protected:
    TBUpdater* Start() {
        // The object's name matters: the native answer is delivered by looking up "TBUpdater", so
        // another name would leave the answer without a receiver.
        auto* updater = engine::GameObject::Create("TBUpdater")->AddComponent<TBUpdater>();
        updater->Initialize();
        return updater;
    }
};

TEST_F(TBUpdaterTest, AValidCoreAlertShowsNativelyOnceThenIsNoLongerPending) {
    engine::Application::SetPlatform(engine::RuntimePlatform::Android);
    auto alert = std::make_shared<AlertStandIn>();
    // Registered under the class name the alerter uses, before anything is shown. The test keeps
    // its own pointer to read the recorded calls.
    android::AndroidNativeRegistry::Register(TBUpdaterAndroidAlerter::ClassName, alert);
    auto* updater = Start();
    updater->HandleOnReceiveData(CoreAlert);
    ASSERT_TRUE(updater->IsAlertPending());
    updater->ShowAlert();
    EXPECT_THAT(alert->calls, ElementsAre("_TBUpdaterShowAlertOneButton New Better Update"));
    EXPECT_TRUE(log().Contains("UpdatePopup_Seen"));
    // Showing the alert used up the pending state, so a second request only warns and makes no
    // second native call.
    updater->ShowAlert();
    EXPECT_TRUE(log().Contains(engine::LogType::Warning, "There is no alert pending."));
    EXPECT_EQ(alert->calls.size(), 1u);

    // The answer reaches the object by its name, as the native side sends it.
    engine::GameObject::Find("TBUpdater")->SendMessage("OnAlertClosed", "1");
    EXPECT_TRUE(log().Contains("Native alert closed with value: 1"));
    EXPECT_TRUE(log().Contains("Update is not mandatory."));

    // This goes to the same updater, so the store address received earlier must not fill the gap
    // in the new data.
    updater->HandleOnReceiveData(R"({"core":{"title":"New"}})");
    EXPECT_FALSE(updater->IsAlertPending()) << "no store page, no alert";
    EXPECT_TRUE(log().Contains(engine::LogType::Warning, "App Store URL is missing."));
}

// Answer "1" is Cancel and "0" is Okay, while "2" belongs to no button and has no effect. Cancel
// quits only if the update is required: the two "1" rows differ in that flag alone.
TEST_F(TBUpdaterTest, TheAnswerDecidesBetweenStoreQuitAndNothing) {
    struct Case {
        const char* value;
        bool required;
        std::string storeUrl;
        const char* tapped;  // the tap event's button, or null for none
        bool quits;
    };
    const Case cases[] = {
        {"1", true, "https://store.example/app", "Cancel", true},
        {"1", false, "https://store.example/app", "Cancel", false},
        {"2", true, "https://store.example/app", nullptr, false},
        {"abc", true, " ", "Okay", false},  // unreadable counts as Okay; no store page: no quit either
        // This world has no lock screen, so the lock fails: no store page, yet a required update quits.
        {"0", true, "https://store.example/app", "Okay", true},
        {"0", false, "https://store.example/app", "Okay", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.value) + (c.required ? " required" : ""));
        Restart();
        AlertData alert;
        alert.isRequired = c.required;
        alert.appStoreUrl = c.storeUrl;
        TBUpdaterAlertController::OnAlertClosed(c.value, alert);
        // Compared in both directions, so the "2" row also fails if a tap event is logged.
        EXPECT_EQ(log().Contains("UpdatePopup_Tap"), c.tapped != nullptr);
        if (c.tapped) EXPECT_TRUE(log().Contains(std::string("Button = ") + c.tapped)) << log().Dump();
        if (c.tapped) EXPECT_TRUE(log().Contains(std::string(c.tapped) + " button tapped."));
        EXPECT_EQ(engine::Application::IsQuitRequested(), c.quits);
        EXPECT_TRUE(engine::Application::OpenedURLs().empty()) << "nothing opens unless the lock is passed";
        // Emptied so that a tap line from one row cannot upset the check for its absence in a
        // later one.
        log().Clear();
    }
}

}  // namespace
}  // namespace TB::Updater
