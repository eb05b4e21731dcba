/*
 * Checks who gets test mode, how its state is stored, and what the strip, the console and a
 * companion app may do with it. Access comes from a stored flag, from a server answer equal to a
 * configured phrase, or from the tester's own console line. The fixture serves that answer from a
 * loopback server and records the events that test mode raises. Stored state is read back through
 * a new data manager, as a later start would do. Settings, product name and stored entries have to
 * be ready before test mode is initialized.
 */
#include "TBFramework/testmode/TBBaseTestMode.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <string>
#include <vector>

#include "../TBBase/PopupTestSupport.h"
#include "TBFramework/TBBase/RuntimeData/TBBaseData.h"
#include "TBFramework/TBBase/UI/UIClickableText.h"
#include "TBFramework/testmode/TBBaseTestModeData.h"
#include "TBFramework/testmode/TBBaseConsoleCommands.h"
#include "TBFramework/testmode/TBConsole.h"
#include "TBFramework/testmode/TBTestModeConnector.h"
#include "android/AndroidNativeRegistry.h"
#include "android/TBBaseNativeSharingAndroidStandIn.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/testing/LoopbackServer.h"

namespace {

using TB::Base::TBBaseTestMode;
using TB::Base::TBBaseTestModeData;
using TB::Base::TBBaseTestModeDataManager;
using TB::Base::TBBaseTestModeForcedRegion;
using TB::Base::TBBaseTestModeScramble;
using TB::Base::TBBaseTestModeTierType;
using TB::Base::TBTestModeConnector;
using Permission = TBBaseTestMode::PermissionStatus;

// The same constant goes into the settings as the expected phrase and into the server's answer, so
// the two can differ only where a test wants them to.
constexpr const char* Phrase = "QA01 lets you in";

// The companion app's side of the device: one pending word, and what was forwarded to it.
class CompanionStandIn : public android::AndroidNativeClass {
public:
    explicit CompanionStandIn(const char* name) : AndroidNativeClass(name) {}
    // Answers the two static calls that the connector makes and throws for any other name, so a
    // misspelt method fails the test instead of passing unseen.
    android::AndroidValue CallStatic(const std::string& method, const std::vector<android::AndroidValue>& args) override {
        if (method == "getStateByTag") {
            tags.push_back(Argument<std::string>(args, 0, method));
            // Reading takes the word away: the exchange leaves an empty string, so a second fetch
            // does not find the same word again.
            return std::exchange(pending, std::string());
        }
        if (method == "forwardActionsToTestModeApp") {
            forwarded.push_back(Argument<std::string>(args, 0, method));
            return true;
        }
        ThrowNoSuchMethod(method);
    }
    std::string pending;
    std::vector<std::string> tags;
    std::vector<std::string> forwarded;
};

class TBBaseTestModeTest : public TB::Base::testing::PopupTest {
protected:
    // The product name is the key that scrambles the stored record, so it must be set before test
    // mode reads or writes anything.
    void SetUp() override {
        PopupTest::SetUp();
        engine::Application::SetProductName("Quillora");
    }
    // The time scale is put back because one test sets it to 0. The server is stopped while the
    // fixture's members still exist, since its handler uses them; tests that rely on a stored flag
    // have no server.
    void TearDown() override {
        engine::Time::SetTimeScale(1.0f);
        if (server) server->Stop();
        PopupTest::TearDown();
    }

    // Points the permission request at a loopback server answering `answer` with `status`.
    void ServePermission(std::string answer, int status = 200) {
        // Assigning a new server destroys the one of an earlier case.
        server = std::make_unique<engine::testing::LoopbackServer>();
        // The answer and the status are copied into the handler, which outlives this call. It runs
        // on a server thread, which is why the request counter is atomic.
        server->server().Get("/test_mode.txt", [this, answer, status](const httplib::Request& request, httplib::Response& response) {
            ++requests;
            query = request.get_param_value("no_cache");
            // A default-constructed future is not valid, so answers go out at once unless a test
            // has set hold; then the handler blocks until the promise is fulfilled.
            if (hold.valid()) hold.wait();
            response.status = status;
            response.set_header("Connection", "close");
            response.set_content(answer, "text/plain");
        });
        server->Start();
        const auto settings = dataPath() / "settings.json";
        // The address ends in "no_cache=", so whatever is appended to it arrives as that parameter
        // and can be checked through query.
        ASSERT_TRUE(engine::AtomicFile::Write(settings, R"({"TBBaseTestModeSettings": {"TestModeUrl": ")" +
                                                            server->Url("/test_mode.txt?no_cache=") + R"(", "TestModePhrase": ")" +
                                                            Phrase + "\"}}"));
        TB::Base::TBBaseData::SetLocalSettingsPath(settings.string());
    }

    // The listeners are added before Initialize, so that events raised while test mode starts are
    // recorded too.
    TBBaseTestMode* Start() {
        auto* testMode = TBBaseTestMode::Instance();
        testMode->OnTestModeToggled += [this](bool isEnabled) { toggles.push_back(isEnabled); };
        testMode->OnTestModeHidden += [this] { ++hides; };
        testMode->Initialize();
        return testMode;
    }
    // The answer comes over HTTP, so this waits in real time until the permission has left
    // Pending, whether granted or refused.
    bool Decided(TBBaseTestMode* testMode) {
        return StepUntilRealTime([&] { return testMode->Permission() != Permission::Pending; });
    }
    // The stored record as the next start reads it.
    TBBaseTestModeData Stored() { return TBBaseTestModeDataManager("Quillora", false).Data(); }

    std::unique_ptr<engine::testing::LoopbackServer> server;
    std::atomic<int> requests = 0;
    std::string query;
    std::shared_future<void> hold;
    // The values of the toggle events in the order they came; repeats are kept, so tests can check
    // both how many there were and what they said.
    std::vector<bool> toggles;
    int hides = 0;
};

TEST(TBBaseTestModeScrambleTest, XorsTheUtf8BytesWithTheCycledKeyThenBase64) {
    // The result is the single byte 0x03, which Base64 writes as "Aw==".
    EXPECT_EQ(TBBaseTestModeScramble::XORencrypt("A", "B"), "Aw==");  // 0x41 ^ 0x42
    // The key is shorter than the text and starts again at the third byte: A^A, A^B, A^A gives 00
    // 03 00, which is "AAMA".
    EXPECT_EQ(TBBaseTestModeScramble::XORencrypt("AAA", "AB"), "AAMA");
    const std::string text = R"({"_isTestModeEnabled":true,"name":"测试"})";
    // Applying the same key twice restores the text; the Chinese characters show that bytes are
    // scrambled, not characters.
    EXPECT_EQ(TBBaseTestModeScramble::XORdecrypt(TBBaseTestModeScramble::XORencrypt(text, "Quillora"), "Quillora"), text);
    // Text that is not Base64 gives no value at all, so a caller can tell it from an empty record.
    EXPECT_EQ(TBBaseTestModeScramble::XORdecrypt("not base64!", "Quillora"), std::nullopt);
}

TEST_F(TBBaseTestModeTest, TheRecordIsOneScrambledEntryThatTheNextStartReads) {
    ServePermission(Phrase);
    auto* testMode = Start();
    // Access must be decided first, because switching test mode on has no effect without it.
    ASSERT_TRUE(Decided(testMode));
    testMode->SetEnabled(true);
    testMode->SetTierType(TBBaseTestModeTierType::Staging);
    testMode->SetForcedRegion(TBBaseTestModeForcedRegion::GB);

    // The entry's name is scrambled with the same key as its content, so a test has to compute it
    // to find the entry.
    const std::string name = TBBaseTestModeScramble::XORencrypt("TestModeData", "Quillora");
    ASSERT_TRUE(engine::PlayerPrefs::HasKey(name));
    // Tier and region are stored as numbers, here 2 for Staging and 3 for GB. Renumbering either
    // enum would change the meaning of records already stored.
    EXPECT_EQ(TBBaseTestModeScramble::XORdecrypt(engine::PlayerPrefs::GetString(name), "Quillora"),
              R"({"_isTestModeEnabled":true,"_testModeTierType":2,"_testModeForcedRegion":3})");

    const int before = requests;
    Restart();
    // The name is set again after the restart and before the instance is used, because the stored
    // record can be read only with the same key.
    engine::Application::SetProductName("Quillora");
    auto* reloaded = TBBaseTestMode::Instance();
    reloaded->Initialize();
    EXPECT_TRUE(reloaded->IsEnabled()) << "the stored flag grants access without a request";
    EXPECT_TRUE(reloaded->AreControlsShown());
    EXPECT_EQ(reloaded->TierType(), TBBaseTestModeTierType::Staging);
    EXPECT_EQ(reloaded->ForcedRegion(), TBBaseTestModeForcedRegion::GB);
    // A request sent by mistake would need real time to reach the server, so the count is compared
    // only after a short wait.
    StepForRealTime(0.2);
    EXPECT_EQ(requests, before);
}

TEST_F(TBBaseTestModeTest, AStartWithTestModeOffForgetsTheTierAndRegion) {
    const std::string name = TBBaseTestModeScramble::XORencrypt("TestModeData", "Quillora");
    // Tier 1 and region 4 are both set here but the flag is off, so the read has something to
    // forget.
    engine::PlayerPrefs::SetString(name, TBBaseTestModeScramble::XORencrypt(
                                             R"({"_isTestModeEnabled":false,"_testModeTierType":1,"_testModeForcedRegion":4})", "Quillora"));
    EXPECT_EQ(Stored().TestModeTierType(), TBBaseTestModeTierType::Production);
    EXPECT_EQ(Stored().TestModeForcedRegion(), TBBaseTestModeForcedRegion::None);

    // Unreadable entries count as absent.
    for (const std::string broken : {std::string("%%%"), TBBaseTestModeScramble::XORencrypt(R"({"_testModeTierType":9})", "Quillora"),
                                     TBBaseTestModeScramble::XORencrypt("[1]", "Quillora")}) {
        // The three entries fail at different depths: the first is not Base64, the second is valid
        // JSON with a tier number out of range, and the third is a JSON array where an object is
        // expected.
        engine::PlayerPrefs::SetString(name, broken);
        EXPECT_FALSE(Stored().IsTestModeEnabled()) << broken;
    }
    // The last broken entry is still in place here. The manager built with the switch on replaces
    // it, so the next read finds the flag although its own switch is off.
    EXPECT_TRUE(TBBaseTestModeDataManager("Quillora", true).Data().IsTestModeEnabled()) << "the build switch stores the flag";
    EXPECT_TRUE(Stored().IsTestModeEnabled());
}

// The comparison is exact, byte for byte, and needs a successful status as well: the phrase itself
// does not count when it comes with a 404.
TEST_F(TBBaseTestModeTest, OnlyTheExactAnswerGrantsAccess) {
    struct Case {
        const char* name;
        std::string answer;
        int status;
        Permission expected;
    };
    const Case cases[] = {
        {"the phrase", Phrase, 200, Permission::Allowed},
        {"a trailing line break", std::string(Phrase) + "\n", 200, Permission::Disallowed},
        {"trailing text", std::string(Phrase) + " and more", 200, Permission::Disallowed},
        {"a prefix", std::string(Phrase).substr(0, 5), 200, Permission::Disallowed},
        {"another case", "qa01 LETS YOU IN", 200, Permission::Disallowed},
        {"empty", "", 200, Permission::Disallowed},
        {"an error page with the phrase", Phrase, 404, Permission::Disallowed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs a fresh start, since a decision already taken would otherwise carry over
        // and the permission would not begin as Pending.
        Restart();
        engine::Application::SetProductName("Quillora");
        // The fixture's list survives the restart, so events of the case before have to be cleared
        // by hand.
        toggles.clear();
        ServePermission(c.answer, c.status);
        auto* testMode = Start();
        EXPECT_EQ(testMode->Permission(), Permission::Pending);
        ASSERT_TRUE(Decided(testMode));
        EXPECT_EQ(testMode->Permission(), c.expected);
        EXPECT_EQ(testMode->AreControlsShown(), c.expected == Permission::Allowed);
        EXPECT_FALSE(testMode->IsEnabled()) << "access alone leaves the flag off";
        EXPECT_TRUE(toggles.empty());
        EXPECT_FALSE(query.empty()) << "the tick count follows the address";
        server->Stop();
    }
    // Two empty strings are equal, so the comparison alone would let everyone in when no phrase is
    // configured; the check must reject this pair separately.
    EXPECT_FALSE(TBBaseTestMode::IsGrantingAnswer("", "")) << "an empty phrase grants nothing";
}

TEST_F(TBBaseTestModeTest, TheRequestTimesOutOnFrameTimeEvenWhileTheGameIsPaused) {
    std::promise<void> release;
    // The future is set before the server starts, so the very first request already finds it and
    // blocks.
    hold = release.get_future().share();
    ServePermission(Phrase);
    // With the scale at 0 scaled time stands still, so a timeout counted in scaled time would
    // never end.
    engine::Time::SetTimeScale(0.0f);
    auto* testMode = Start();
    // 5.9 s is just short of the 6 s limit, and the 0.2 s that follow bring the total to 6.1 s.
    RunFor(5.9f);
    EXPECT_EQ(testMode->Permission(), Permission::Pending) << "6 s is not yet over";
    RunFor(0.2f);
    EXPECT_EQ(testMode->Permission(), Permission::Disallowed);
    EXPECT_TRUE(log().Contains("Permission request timed out."));
    // This frees the blocked handler, which now sends the right phrase. The real-time wait after
    // it lets that answer arrive, and the permission must not change.
    release.set_value();
    StepForRealTime(0.3);
    EXPECT_EQ(testMode->Permission(), Permission::Disallowed) << "a late answer is ignored";
    EXPECT_FALSE(testMode->AreControlsShown());
}

TEST_F(TBBaseTestModeTest, TheTogglesAndTheCloseButtonOfTheControls) {
    ServePermission(Phrase);
    auto* testMode = Start();
    ASSERT_TRUE(Decided(testMode));
    testMode->Controls_OnClickTestModeToggle();
    EXPECT_TRUE(testMode->IsEnabled());
    EXPECT_TRUE(Stored().IsTestModeEnabled());
    // Closing raises the hidden event but no toggle event, so toggles below holds just the two
    // values from the toggle clicks.
    testMode->Controls_OnClickTestModeCloseButton();
    EXPECT_FALSE(testMode->AreControlsShown());
    EXPECT_TRUE(testMode->IsEnabled()) << "closing keeps test mode on";
    EXPECT_EQ(hides, 1);
    // The toggle handler still works after the controls are closed, and this time switches test
    // mode off.
    testMode->Controls_OnClickTestModeToggle();
    EXPECT_EQ(toggles, (std::vector<bool>{true, false}));

    // Access is withdrawn and then enabling is tried: IsEnabled stays false because it depends on
    // both.
    testMode->SetPermitted(false);
    testMode->SetEnabled(true);
    EXPECT_FALSE(testMode->IsEnabled()) << "a stored flag is not enough without access";
}

// Every case starts from Staging with GB. A region exists only on Preview or Staging, so choosing
// Production clears it, and choosing a region lets the tester pick between the two tiers: the
// right button gives Preview, the left one Staging.
TEST_F(TBBaseTestModeTest, ChoosingATierOrRegionStoresItAndQuitsAfterThePopup) {
    struct Case {
        const char* name;
        std::function<void(TBBaseTestMode*)> choose;
        bool tapLeft;
        TBBaseTestModeTierType tier;
        TBBaseTestModeForcedRegion region;
    };
    const Case cases[] = {
        {"Production clears the region", [](auto* t) { t->Controls_OnTierSelected(TBBaseTestModeTierType::Production); }, false,
         TBBaseTestModeTierType::Production, TBBaseTestModeForcedRegion::None},
        {"Preview keeps the region", [](auto* t) { t->Controls_OnTierSelected(TBBaseTestModeTierType::Preview); }, false,
         TBBaseTestModeTierType::Preview, TBBaseTestModeForcedRegion::GB},
        {"a region on Preview", [](auto* t) { t->Controls_OnForcedRegionSelected(TBBaseTestModeForcedRegion::US); }, false,
         TBBaseTestModeTierType::Preview, TBBaseTestModeForcedRegion::US},
        {"a region on Staging", [](auto* t) { t->Controls_OnForcedRegionSelected(TBBaseTestModeForcedRegion::CN); }, true,
         TBBaseTestModeTierType::Staging, TBBaseTestModeForcedRegion::CN},
        {"no region keeps the tier", [](auto* t) { t->Controls_OnForcedRegionSelected(TBBaseTestModeForcedRegion::None); }, false,
         TBBaseTestModeTierType::Staging, TBBaseTestModeForcedRegion::None},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        engine::Application::SetProductName("Quillora");
        // The stored flag is on, so test mode is open at once and the cases need no permission
        // server.
        engine::PlayerPrefs::SetString(
            TBBaseTestModeScramble::XORencrypt("TestModeData", "Quillora"),
            TBBaseTestModeScramble::XORencrypt(R"({"_isTestModeEnabled":true,"_testModeTierType":2,"_testModeForcedRegion":3})", "Quillora"));
        auto* testMode = Start();
        c.choose(testMode);
        // The popup is looked for one frame after the choice.
        Step();
        ASSERT_NE(PopupUI(), nullptr);
        EXPECT_NE(PopupUI()->messageText->text().find("This app is going to quit now"), std::string::npos);
        EXPECT_FALSE(engine::Application::IsQuitRequested()) << "nothing happens before the tester has read it";
        // Only this tap lets the app quit; the check before it shows that the choice alone does
        // not.
        c.tapLeft ? TapLeft() : TapRight();
        EXPECT_TRUE(engine::Application::IsQuitRequested());
        // The stored flag is still on at this point; with it off, the read would give Production
        // and no region whatever had been chosen.
        EXPECT_EQ(Stored().TestModeTierType(), c.tier);
        EXPECT_EQ(Stored().TestModeForcedRegion(), c.region);
    }
}

TEST_F(TBBaseTestModeTest, TheConsolesTierAndRegionLinesNeedAccess) {
    TB::Base::TBBaseConsoleCommands::Initialize();
    // This answer differs from the phrase, so access is refused and the commands meet a decided
    // refusal, not a pending request.
    ServePermission("no");
    auto* testMode = Start();
    ASSERT_TRUE(Decided(testMode));
    for (const char* line : {"TBBase.TestModeSelectTier Staging", "TBBase.TestModeSelectRegion US"}) {
        TB::Base::TBConsole::RunCommand(line);
        Step();
        EXPECT_EQ(PopupUI(), nullptr) << line;
    }
    // One warning for each of the two lines; the count would also show a line that was refused
    // without a word.
    EXPECT_EQ(log().Count(engine::LogType::Warning, "Test mode is not allowed on this device."), 2);
    // Access is still refused here, yet the wrong name is reported.
    TB::Base::TBConsole::RunCommand("TBBase.TestModeSelectTier staging");
    EXPECT_TRUE(log().Contains("No such tier.")) << "names are exact";

    // The toggle opens access by itself despite the server's refusal, so the tier line that was
    // refused above now brings up the popup.
    TB::Base::TBConsole::RunCommand("TBBase.ToggleTestMode");
    EXPECT_TRUE(testMode->IsEnabled()) << "a console line is the tester's own action";
    TB::Base::TBConsole::RunCommand("TBBase.TestModeSelectTier Staging");
    Step();
    EXPECT_NE(PopupUI(), nullptr);
}

TEST_F(TBBaseTestModeTest, CompanionWordsEnableOrAskForActions) {
    engine::Application::SetPlatform(engine::RuntimePlatform::Android);
    auto receiver = std::make_shared<CompanionStandIn>(TBTestModeConnector::ReceiverClassName);
    auto forwarder = std::make_shared<CompanionStandIn>(TBTestModeConnector::ForwarderClassName);
    android::AndroidNativeRegistry::Register(TBTestModeConnector::ReceiverClassName, receiver);
    android::AndroidNativeRegistry::Register(TBTestModeConnector::ForwarderClassName, forwarder);
    ServePermission("no");
    // The word is left before the start because test mode fetches it while starting, using the tag
    // checked below.
    receiver->pending = "TestMode/Enable";
    auto* testMode = Start();
    ASSERT_TRUE(Decided(testMode));
    EXPECT_EQ(receiver->tags, (std::vector<std::string>{"TBTestModeAction"}));
    EXPECT_EQ(toggles, (std::vector<bool>{true, true})) << "Enable, then the start's own event with the stored flag";
    EXPECT_TRUE(testMode->AreControlsShown());
    // The server's "no" arrives after the companion's word and closes access for this run. The
    // stored flag stays on, though, and a stored flag is what grants access at the next start.
    EXPECT_FALSE(testMode->IsEnabled()) << "refused access holds until the next start";
    EXPECT_TRUE(Stored().IsTestModeEnabled());

    receiver->pending = "TestMode/ShareActionData";
    TBTestModeConnector::FetchExternalTestModeEvent();
    // The reply is one string in which each action is followed by a semicolon, the last one too.
    EXPECT_EQ(forwarder->forwarded, (std::vector<std::string>{"ShareLogs;ShareCmsBackendData;ClearCachedBackendDataRequestUrl;"}));

    receiver->pending = "sharelogs";
    TBTestModeConnector::FetchExternalTestModeEvent();
    Step();
    EXPECT_EQ(PopupUI(), nullptr) << "words are exact and case-sensitive";
}

TEST_F(TBBaseTestModeTest, SharingTheLogsWaitsForTheTesterOnTheDevice) {
    engine::Application::SetPlatform(engine::RuntimePlatform::Android);
    // The history is started before the line is logged, so that the shared text has a known
    // beginning.
    TB::Base::TBConsole::StartLogHistory();
    engine::Debug::Log("  first line  ");
    auto sharing = android::TBBaseNativeSharingAndroidStandIn::Current();
    ASSERT_NE(sharing, nullptr);

    TBTestModeConnector::Dispatch("TestMode/ShareLogs");
    Step();
    ASSERT_NE(PopupUI(), nullptr);
    EXPECT_TRUE(sharing->SharedTexts().empty()) << "nothing leaves before the tester agrees";
    TapLeft();
    EXPECT_TRUE(sharing->SharedTexts().empty()) << "declined";

    // Declining does not use up the action: the same word asks again, and the right button agrees.
    TBTestModeConnector::Dispatch("TestMode/ShareLogs");
    Step();
    TapRight();
    ASSERT_EQ(sharing->SharedTexts().size(), 1u);
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    // The logged line has lost its outer spaces and is followed by three line breaks.
    EXPECT_EQ(sharing->SharedTexts()[0].rfind("first line\n\n\n", 0), 0u) << sharing->SharedTexts()[0];
}

}  // namespace
