/*
 * Drives the deep linker from the outside: a test stores a link name and URL in PlayerPrefs,
 * simulates a focus change, then looks at which fake access points ran, whether both keys are gone
 * and what was logged. The fakes are registered by type before the linker is initialized, and they
 * report into one shared static list that the fixture clears before each test. A derived fixture
 * also starts the framework from a JSON resource, so that the update offer can be followed through
 * the parental lock to the address that opens.
 */
#include "TBFramework/TBBase/DeepLinker/TBDeepLinker.h"

#include <gmock/gmock.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "TBFramework/TBBase/DeepLinker/TBDeepLinkerListener.h"
#include "TBFramework/TBBase/EventAggregator/TBBaseEventAggregator.h"
#include "TBFramework/TBBase/EventAggregator/TBBaseEvents.h"
#include "TBFramework/TBBase/GenericPopup/TBGenericPopupManager.h"
#include "TBFramework/TBBase/GenericPopup/TBGenericPopupUI.h"
#include "TBFramework/TBBase/ParentsLock/TBParentsLockManager.h"
#include "TBFramework/TBBase/PopupTestSupport.h"
#include "TBFramework/TBBase/TBFrameworkRegistry.h"
#include "TBFramework/TBBase/UI/UIClickableText.h"
#include "TBFramework/TBBase/Utilities/TBBaseReflectionHelper.h"
#include "TBFramework/testmode/TBBaseTestMode.h"
#include "engine/core/Application.h"
#include "engine/core/SceneManager.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/ui/Text.h"

namespace TB::Base::Utilities::DeepLinker {
namespace {

using ::testing::ElementsAre;
using engine::PlayerPrefs;

// Registration takes types, not objects, so a test holds no pointer to the fakes; this list is how
// they report back. It outlives a single test.
std::vector<std::string>& Triggered() {
    static std::vector<std::string> triggered;
    return triggered;
}

// The name is a template argument because each registered access point needs a class of its own.
// Such a pointer argument cannot be a string literal, hence the named arrays below.
template <const char* Name>
struct AccessPointOf : ITBDeepLinker {
    std::string AccessPoint() const override { return Name; }
    void OnAccessPointTriggered() override {
        // Reading the URL key here shows whether the link is still stored while the access point
        // runs. With an empty URL the entry ends in a bare space, as in "qlpinyinselect ".
        Triggered().push_back(std::string(Name) + " " + PlayerPrefs::GetString(TBDeepLinker::AccessPointURLKey));
    }
};
constexpr char LessonSelect[] = "qllessonselect";
constexpr char PinyinSelect[] = "qlpinyinselect";
// Shares its name with another registered access point and differs in what it reports, so the list
// shows which of the two ran.
struct SecondLessonSelect : AccessPointOf<LessonSelect> {
    void OnAccessPointTriggered() override { Triggered().push_back("second"); }
};
struct TesterPoint : ITBDeepLinker {
    std::string AccessPoint() const override { return "TestAccessPoint"; }
    void OnAccessPointTriggered() override { Triggered().push_back("tester"); }
    bool IsTestAccessPoint() const override { return true; }
};
struct FailingPoint : ITBDeepLinker {
    std::string AccessPoint() const override { return "broken"; }
    // The exception leaves the access point in the middle of its run, which lets a test check what
    // happens to the link in that case.
    void OnAccessPointTriggered() override { throw std::runtime_error("the access point broke"); }
};

class TBDeepLinkerTest : public testing::PopupTest {
protected:
    void SetUp() override {
        PopupTest::SetUp();
        Triggered().clear();
        // The order matters: LessonSelectListener goes in before SecondLessonSelectListener, and
        // the first match for a shared name is expected to win. The string is the class name that
        // the linker's log shows.
        TBBaseReflectionHelper::Register<ITBDeepLinker, AccessPointOf<LessonSelect>>("LessonSelectListener");
        TBBaseReflectionHelper::Register<ITBDeepLinker, AccessPointOf<PinyinSelect>>("PinyinSelectListener");
        TBBaseReflectionHelper::Register<ITBDeepLinker, SecondLessonSelect>("SecondLessonSelectListener");
        TBBaseReflectionHelper::Register<ITBDeepLinker, TesterPoint>("TBDeepLinkerTestAccessPoint");
        TBBaseReflectionHelper::Register<ITBDeepLinker, FailingPoint>("FailingListener");
        TBDeepLinker::Instance().Initialize();
    }
    // Writes both keys even when no URL is given, so a link left by an earlier step of the test
    // cannot lend its URL to this one.
    static void LeaveLink(const std::string& name, const std::string& url = "") {
        PlayerPrefs::SetString(TBDeepLinker::AccessPointKey, name);
        PlayerPrefs::SetString(TBDeepLinker::AccessPointURLKey, url);
    }
    // Sends the loss of focus alone and advances one step. The tests expect a stored link to be
    // handled by then, without focus coming back.
    void FocusChange() {
        runtime().SendApplicationFocus(false);
        Step();
    }
    static void BackendDataArrives() {
        EventAggregator::TBBaseEventAggregator::GetEvent<EventAggregator::OnAllDataReceivedEvent>().Publish();
    }
    // One leftover key is enough to make this false: a link counts as consumed when its name and
    // its URL have both been removed.
    static bool KeysGone() {
        return !PlayerPrefs::HasKey(TBDeepLinker::AccessPointKey) && !PlayerPrefs::HasKey(TBDeepLinker::AccessPointURLKey);
    }
};

TEST_F(TBDeepLinkerTest, KnowsEveryImplementationAndRunsTheFirstMatchIgnoringCaseOnce) {
    EXPECT_NE(TBDeepLinker::Instance().ImplementedAccessPointsLog().find(
                  " Access point: qllessonselect |  AccessPointClass: LessonSelectListener\n"),
              std::string::npos);
    // The mixed case differs from the registered "qllessonselect", so a match here proves that
    // case is ignored.
    LeaveLink("QLLessonSelect", "quillora://qllessonselect?lesson=3");
    EXPECT_TRUE(TBDeepLinker::HasAccessPointData());
    FocusChange();
    EXPECT_THAT(Triggered(), ElementsAre("qllessonselect quillora://qllessonselect?lesson=3"))
        << "the first of two with one name wins, and it still sees the whole link";
    EXPECT_TRUE(KeysGone());
    EXPECT_TRUE(log().Contains("Found AccessPoint implementation for parameter QLLessonSelect"));
    EXPECT_TRUE(log().Contains("TBDeepLinkerListener: Has access point data: True || QLLessonSelect"));

    // Focus is lost again and then regained with no link stored; the count staying at 1 shows that
    // neither direction repeats the earlier run.
    FocusChange();
    runtime().SendApplicationFocus(true);
    EXPECT_EQ(Triggered().size(), 1u) << "each link runs once";
    EXPECT_TRUE(log().Contains("<color=orange>TBDeepLinkerListener</color>:  has access point data: False"));
}

TEST_F(TBDeepLinkerTest, ALinkWaitsWhileFrameworkUIIsOnScreenAndRunsWhenAllModulesHaveLaunched) {
    const GenericPopup::TBGenericPopupConfiguration message("Hello", "OK", GenericPopup::HeaderIcons::None, "", true,
                                                            false);
    GenericPopup::TBGenericPopupManager::ShowPopup(message, [](bool) {});
    Step();
    LeaveLink("qlpinyinselect");
    FocusChange();
    EXPECT_TRUE(Triggered().empty());
    // Waiting means that the link stays stored, unlike a link with an unknown name, which is
    // removed at the first attempt.
    EXPECT_TRUE(TBDeepLinker::HasAccessPointData());

    TapRight();
    // The retry is called directly, with no new focus change, once the tap has dismissed the
    // popup.
    TBDeepLinker::Instance().TryToRunAccessPoint();
    EXPECT_THAT(Triggered(), ElementsAre("qlpinyinselect "));
    EXPECT_TRUE(KeysGone());
}

TEST_F(TBDeepLinkerTest, AnUnknownNameOffersAnUpdateOnceOnlyAfterTheBackendDataHasArrived) {
    LeaveLink("qlfuturefeature");
    FocusChange();
    // The name is consumed at once although the offer comes later, so the linker has to remember
    // the failure apart from the keys.
    EXPECT_TRUE(KeysGone());
    EXPECT_FALSE(GenericPopup::TBGenericPopupManager::IsShowing()) << "the store address is not known yet";

    BackendDataArrives();
    Step();
    ASSERT_TRUE(GenericPopup::TBGenericPopupManager::IsShowing());
    EXPECT_EQ(PopupUI()->messageText->text(), "A new version is available. Do you want to update now?");
    EXPECT_EQ(PopupUI()->rightButtonText->text(), "Yes");
    EXPECT_EQ(PopupUI()->leftButtonText->text(), "No");
    EXPECT_TRUE(log().Contains("No AccessPoint implementation was found for parameter "));
    TapLeft();
    EXPECT_FALSE(GenericPopup::TBGenericPopupManager::IsShowing());
    EXPECT_TRUE(engine::Application::OpenedURLs().empty());

    // The same event a second time must not bring the popup back, even though the user answered
    // "No" and nothing was updated.
    BackendDataArrives();
    Step();
    EXPECT_FALSE(GenericPopup::TBGenericPopupManager::IsShowing()) << "offered at most once per failed name";
}

class TBDeepLinkerStoreTest : public TBDeepLinkerTest {
protected:
    // The framework root with its parental lock, the lock switched off or on by the build.
    void StartFramework(bool killParentsLock, const std::string& storeUrl) {
        // The address is pasted into the JSON unescaped, so storeUrl must not contain quotes or
        // backslashes. With killParentsLock true the update goes straight to the address; with
        // false the lock comes up first.
        WriteResource("TBBaseRuntimeData.json",
                      std::string(R"({"buildInformationData":{"defaultLanguage":"English","supportedLanguages":["English"]},)") +
                          R"("baseInformationData":{"killPrivacyPolicy":true,"killOutgoingTraffic":true,"canPlayOffline":true,"killParentsLock":)" +
                          (killParentsLock ? "true" : "false") + R"(},"gameInformationData":{"storeURL":")" + storeUrl +
                          R"("}})");
        // The settings are written and the startup hooks registered before the scene loads. The
        // scene's own callback is empty, so it adds nothing to the startup.
        TBFrameworkRegistry::RegisterStartupHooks();
        engine::SceneManager::Register("TBStarter", [](engine::Scene) {});
        engine::SceneManager::LoadScene("TBStarter");
        Step();
        ASSERT_TRUE(TBParentsLockManager::IsInitialized());
    }
    // Plays the whole path to a "Yes": an unknown name fails, the backend data arrives, the popup
    // shows and its right button is tapped. A failed ASSERT here returns from this helper, not
    // from the calling test.
    void OfferAnUpdate() {
        LeaveLink("qlfuturefeature");
        FocusChange();
        BackendDataArrives();
        Step();
        ASSERT_TRUE(GenericPopup::TBGenericPopupManager::IsShowing());
        TapRight();
    }
};

TEST_F(TBDeepLinkerStoreTest, PassingTheLockOpensTheStoreAddressOfTheBackend) {
    StartFramework(true, "https://store.example/quillora");
    OfferAnUpdate();
    EXPECT_THAT(engine::Application::OpenedURLs(), ElementsAre("https://store.example/quillora"));
    EXPECT_TRUE(log().Contains(" StoreURL set in CMS: https://store.example/quillora"));
}

TEST_F(TBDeepLinkerStoreTest, WithoutAStoreAddressTheMakersSiteOpens) {
    StartFramework(true, "");
    // The backend data has arrived but its store address is empty, so the fixed fallback address
    // is expected.
    OfferAnUpdate();
    EXPECT_THAT(engine::Application::OpenedURLs(), ElementsAre("https://www.tobrik.com/"));
}

TEST_F(TBDeepLinkerStoreTest, TheUpdateWaitsBehindTheLockAndSoDoesANewLink) {
    StartFramework(false, "https://store.example/quillora");
    OfferAnUpdate();
    ASSERT_TRUE(TBParentsLockManager::IsActiveAndVisible());
    EXPECT_TRUE(engine::Application::OpenedURLs().empty()) << "nothing opens before the lock is passed";
    LeaveLink("qlpinyinselect");
    FocusChange();
    EXPECT_TRUE(Triggered().empty()) << "a link waits while the lock is on screen";
    // Closing by force stands for a cancelled lock. Two steps pass before the check, so an address
    // opened one step late would be noticed too.
    TBParentsLockManager::ForceClose();
    Step();
    Step();
    EXPECT_TRUE(engine::Application::OpenedURLs().empty()) << "a cancelled lock opens nothing";
}

TEST_F(TBDeepLinkerTest, ATesterAccessPointRunsFromALinkOnlyWhileTestModeIsOn) {
    // The lower-case name still matches "TestAccessPoint", so the refusal comes from test mode
    // being off and not from an unknown name.
    LeaveLink("testaccesspoint");
    FocusChange();
    EXPECT_TRUE(Triggered().empty());
    EXPECT_TRUE(KeysGone()) << "the link is dropped";
    EXPECT_TRUE(log().Contains(engine::LogType::Warning, "runs from a link only while test mode is on"));
    BackendDataArrives();
    Step();
    EXPECT_FALSE(GenericPopup::TBGenericPopupManager::IsShowing()) << "known, so no update is offered";

    // The refused link was dropped, not kept for later, so it has to be left again after test mode
    // is switched on.
    TBBaseTestMode::Instance()->SetEnabled(true);
    LeaveLink("TestAccessPoint");
    FocusChange();
    EXPECT_THAT(Triggered(), ElementsAre("tester"));
}

TEST_F(TBDeepLinkerTest, AFailingAccessPointStillConsumesItsLink) {
    LeaveLink("broken");
    FocusChange();
    EXPECT_TRUE(KeysGone());
    // The exception is expected in the log and must not reach the test, while the keys are removed
    // just as after a normal run.
    EXPECT_TRUE(log().Contains(engine::LogType::Exception, "the access point broke"));
}

TEST_F(TBDeepLinkerTest, TheEditorRunOnlyWorksInTheEditor) {
    TBDeepLinker::Instance().EditorTestRunAccessPoint("qlpinyinselect");
    EXPECT_TRUE(Triggered().empty());
    // The platform is the one thing that changes between the two identical calls, so it alone
    // decides whether the access point runs.
    engine::Application::SetPlatform(engine::RuntimePlatform::LinuxEditor);
    TBDeepLinker::Instance().EditorTestRunAccessPoint("qlpinyinselect");
    EXPECT_THAT(Triggered(), ElementsAre("qlpinyinselect "));
}

}  // namespace
}  // namespace TB::Base::Utilities::DeepLinker
