/*
 * Tests diagnostic mode from its parts up to a complete upload. The plain tests cover the log
 * cache, the report header and id, and the scrubbing of personal details; the engine tests cover
 * the marker file, the log provider and the whole flow. In the upload test a marker file starts
 * the mode, the overlay's button raises a popup, and the answer sends the report to a backend on a
 * loopback server, whose stored files are then read back. The server's address reaches the code
 * through a local settings file, which has to be in place before the mode starts.
 */
#include "TBFramework/diagnostics/TBDiagnostics.h"

#include <gmock/gmock.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "DiagnosticsReportBackend.h"
#include "TBFramework/TBBase/GenericPopup/TBGenericPopupManager.h"
#include "TBFramework/TBBase/Native/TBBaseNativeSettings.h"
#include "TBFramework/TBBase/RuntimeData/TBBaseData.h"
#include "TBFramework/TBBase/TBFrameworkRegistry.h"
#include "TBFramework/diagnostics/DebugLogDiagnosticsProvider.h"
#include "TBFramework/diagnostics/TBDiagnosticsLogCacher.h"
#include "TBFramework/diagnostics/TBDiagnosticsOverlay.h"
#include "TBFramework/diagnostics/TBDiagnosticsPrivacyFilter.h"
#include "TBFramework/diagnostics/TBDiagnosticsReportUploader.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/diagnostics/Debug.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/FileText.h"
#include "engine/testing/LoopbackServer.h"
#include "engine/testing/RealTimeWait.h"
#include "engine/ui/Button.h"
#include "engine/ui/GUIUtility.h"
#include "engine/ui/Text.h"

namespace {

using TB::Diagnostics::DebugLogDiagnosticsProvider;
using TB::Diagnostics::TBDiagnostics;
using TB::Diagnostics::TBDiagnosticsLogCacher;
using TB::Diagnostics::TBDiagnosticsPrivacyFilter;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

// Builds a local time directly from calendar parts, with no time zone conversion, so the expected
// texts are the same on every machine. At(2024, 3, 5, 14, 7) is 14:07 on 5 March 2024.
TBDiagnostics::LocalTime At(int year, unsigned month, unsigned day, int hour, int minute) {
    using namespace std::chrono;
    return TBDiagnostics::LocalTime(local_days(std::chrono::year(year) / month / day) + hours(hour) + minutes(minute));
}

// Eight equal warnings leave 6 entries. "other" makes 7 and ends the run, so three more warnings
// are all kept: 6 + 1 + 3 = 10.
TEST(TBDiagnosticsLogCacherTest, AnUnbrokenRunOfOneMessageKeepsSixAndAnotherMessageRestartsTheCount) {
    TBDiagnosticsLogCacher cacher(750, false);
    for (int i = 0; i < 8; ++i) cacher.HandleLog(engine::LogType::Warning, "again");
    EXPECT_EQ(cacher.LogCache().size(), 6u);
    EXPECT_EQ(cacher.LogCache().front(), "Warning : again\n");
    cacher.HandleLog(engine::LogType::Log, "other");
    for (int i = 0; i < 3; ++i) cacher.HandleLog(engine::LogType::Warning, "again");
    EXPECT_EQ(cacher.LogCache().size(), 10u);
    cacher.HandleLog(engine::LogType::Error, "again");
    EXPECT_EQ(cacher.LogCache().back(), "Error : again\n") << "the type is part of the entry";
}

TEST(TBDiagnosticsLogCacherTest, TheEntryPastTheCapacityPushesOutTheOldest) {
    TBDiagnosticsLogCacher cacher(750, false);
    // The numbers 0 to 750 are 751 different messages, so the limit on repeats plays no part. Only
    // "0" is dropped, leaving "1" at the front and "750" at the back.
    for (int i = 0; i < 751; ++i) cacher.HandleLog(engine::LogType::Log, std::to_string(i));
    const auto entries = cacher.LogCache();
    ASSERT_EQ(entries.size(), 750u);
    EXPECT_EQ(entries.front(), "Log : 1\n");
    EXPECT_EQ(entries.back(), "Log : 750\n");
}

TEST(TBDiagnosticsTextTest, TheHeaderDateAndTheReportId) {
    engine::Application::SetVersion("2.3.4");
    // Day, hour and minute are padded to two digits, the month is written out, and a space stands
    // before each line break. Readers of the header depend on this exact text.
    EXPECT_THAT(TBDiagnostics::GetHeader(At(2024, 3, 5, 14, 7)), HasSubstr("Date: 2024 March 05 14:07 \n"));
    EXPECT_THAT(TBDiagnostics::GetHeader(At(2031, 12, 31, 0, 0)), HasSubstr("Date: 2031 December 31 00:00 \nIdentifier: "));
    EXPECT_THAT(TBDiagnostics::GetHeader(At(2024, 3, 5, 14, 7)), HasSubstr("Version: 2.3.4 \n"));
    for (int i = 0; i < 200; ++i) {
        // The id is the minute as twelve digits, here 2024 03 05 09 07, followed by a three-digit
        // tail. The loop takes 200 ids to sample that tail.
        const std::string id = TBDiagnostics::MakeReportId(At(2024, 3, 5, 9, 7));
        ASSERT_EQ(id.size(), 15u) << id;
        ASSERT_EQ(id.substr(0, 12), "202403050907");
        const int tail = std::stoi(id.substr(12));
        // A tail of at least 100 needs no padding, which keeps the id at 15 characters.
        ASSERT_GE(tail, 100);
        ASSERT_LE(tail, 998);
    }
}

// The kept rows matter as much as the removed ones. The 15-digit report id and a 13-digit number
// that begins like a phone number stay whole, and so does an 11-digit size starting with 12. A +86
// prefix goes together with its number, while the full stop after it stays.
TEST(TBDiagnosticsTextTest, TheReportLeavesOutAddressesAndPhoneNumbers) {
    struct Case {
        std::string text, expected;
    };
    const Case cases[] = {
        {"login 13800001111 ok", "login [removed] ok"},
        {"sms to +8613800001111.", "sms to [removed]."},
        {"mail parent.one+kid@example.com sent", "mail [removed] sent"},
        {"13800001111", "[removed]"},
        {"report 202403050907123 at 2024 March 05", "report 202403050907123 at 2024 March 05"},
        {"size 12345678901 bytes", "size 12345678901 bytes"},
        {"id 1380000111122", "id 1380000111122"},
        // The log's cut-short forms.
        {"login 138****1111 ok, mail p***@example.com, sms +86*******1111", "login [removed] ok, mail [removed], sms [removed]"},
    };
    for (const auto& c : cases) EXPECT_EQ(TBDiagnosticsPrivacyFilter::Scrub(c.text), c.expected) << c.text;
}

class TBDiagnosticsTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        TB::Base::TBFrameworkRegistry::RegisterPrefabs();
    }
    // Builds the expected path independently of TBDiagnostics, so the tests can compare the two.
    std::filesystem::path Marker() const { return dataPath() / "diagnose.tb"; }
};

TEST_F(TBDiagnosticsTest, TheMarkerFileLivesInTheDataFolderAndEitherItOrTheNativeSettingStartsTheMode) {
    EXPECT_FALSE(TBDiagnostics::IsRestartedInDiagnostics());
    TBDiagnostics::WriteDiagnosticsEnabledFile(true);
    EXPECT_EQ(std::filesystem::path(TBDiagnostics::GetDiagnosticsFilePath()), Marker());
    // The marker holds a single zero byte. The count constructor is needed because a string made
    // from the literal "\0" would be empty.
    EXPECT_EQ(engine::testing::FileText(Marker()), std::string(1, '\0'));
    EXPECT_TRUE(TBDiagnostics::IsRestartedInDiagnostics());
    TBDiagnostics::WriteDiagnosticsEnabledFile(false);
    EXPECT_FALSE(std::filesystem::exists(Marker()));
    // The marker was deleted just above, so the native setting alone has to turn the answer to
    // true.
    TB::Base::TBBaseNativeSettings::SetBoolValue(TBDiagnostics::NativeSettingKey, true);
    EXPECT_TRUE(TBDiagnostics::IsRestartedInDiagnostics());
}

TEST_F(TBDiagnosticsTest, TheLogProviderSendsTheHeaderAndOnlyWhatCameSinceTheLastReport) {
    DebugLogDiagnosticsProvider provider;
    EXPECT_FALSE(provider.ProvideDiagnostics().has_value()) << "nothing before it starts";
    provider.StartDiagnose();
    // Logged after StartDiagnose, with a phone number in it, so that one line shows both the
    // capture and the scrubbing.
    engine::Debug::Log("first line from 13800001111");
    auto first = provider.ProvideDiagnostics();
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(first->name, "logs.txt");
    EXPECT_EQ(first->contentType, "text/plain");
    const std::string text(first->bytes.begin(), first->bytes.end());
    // rfind with position 0 matches only at the very start, so the header has to come before the
    // log lines.
    EXPECT_EQ(text.rfind("Application: ", 0), 0u) << text;
    EXPECT_THAT(text, HasSubstr("Log : first line from [removed]\n"));
    engine::Debug::Log("second line");
    auto second = provider.ProvideDiagnostics();
    const std::string again(second->bytes.begin(), second->bytes.end());
    EXPECT_THAT(again, HasSubstr("second line"));
    // Providing a report uses up the lines it contained; the next report begins after them.
    EXPECT_THAT(again, Not(HasSubstr("first line")));
}

// The mode from a start with the marker: the header bar, Submit refused while a popup is up,
// the question, the upload to the service with its progress, the id, and the end of the mode.
class TBDiagnosticsUploadTest : public TBDiagnosticsTest {
protected:
    // Routes and the counting handler are set before the server starts, and the settings file is
    // written once the server's address can be asked for.
    void SetUp() override {
        TBDiagnosticsTest::SetUp();
        reports.emplace(dataPath() / "store");
        // With a limit of one, the server closes a connection after a single request, so no idle
        // connection is left open when it is stopped.
        server.server().set_keep_alive_max_count(1);
        reports->Mount(server.server());
        server.server().set_post_routing_handler([this](const httplib::Request&, httplib::Response&) { ++answered; });
        server.Start();
        const auto settings = dataPath() / "settings.json";
        // The temporary stream is destroyed at the end of this statement, which flushes and closes
        // the file before its path is handed over.
        std::ofstream(settings) << R"({"TBDiagnosticsReportUrls":{"ProductionUrl":")" << server.Url("") << R"("}})";
        TB::Base::TBBaseData::SetLocalSettingsPath(settings.string());
    }
    void TearDown() override {
        // The mode ends while the server and the engine are still up; the engine's own teardown
        // comes last.
        TBDiagnostics::DisableDiagnosticMode();
        server.Stop();
        TBDiagnosticsTest::TearDown();
    }
    // The popup on screen answered with its right (true) or left button.
    void Answer(bool right) {
        // A failed ASSERT leaves only this helper, not the test that called it, so the test
        // carries on with its next line.
        ASSERT_TRUE(StepUntilRealTime([] { return TB::Base::GenericPopup::TBGenericPopupManager::IsShowing(); }, 10));
        RunFor(1.0f);
        auto* button = engine::GameObject::Find(right ? "RightButton" : "LeftButton");
        ASSERT_NE(button, nullptr);
        button->GetComponent<engine::ui::Button>()->Press();
        RunFor(1.0f);
    }

    // Members are destroyed in reverse order, so the backend goes before the server its routes are
    // mounted on. TearDown has already stopped the server by then.
    engine::testing::LoopbackServer server;
    // Optional because its folder is built from dataPath(), so it is filled in SetUp after the
    // base fixture is ready.
    std::optional<devbackend::DiagnosticsReportBackend> reports;
    // Raised in the server's handler and read by the waiting test, possibly on different threads,
    // hence atomic.
    std::atomic<int> answered = 0;
};

TEST_F(TBDiagnosticsUploadTest, ASubmittedReportReachesTheServiceAndEndsTheMode) {
    TBDiagnostics::WriteDiagnosticsEnabledFile(true);
    TBDiagnostics::TryEnableDiagnoseOnStartup();
    ASSERT_TRUE(StepUntilRealTime([] { return TBDiagnostics::IsEnabled(); }, 10));
    auto* bar = TBDiagnostics::Overlay();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->headerText->text(), "Diagnostic mode enabled: Reproduce issue and press 'Submit' to send report.");
    engine::Debug::Log("the issue, reproduced; write to parent@example.com");

    // An unrelated popup, there only to make the first press of Submit be refused.
    TB::Base::GenericPopup::TBGenericPopupManager::ShowPopup(
        TB::Base::GenericPopup::TBGenericPopupConfiguration("busy", "Ok", TB::Base::GenericPopup::HeaderIcons::None, "", true, false),
        std::function<void()>([] {}));
    RunFor(0.5f);
    bar->submitButton->Press();
    EXPECT_EQ(bar->headerText->text(), "Please close any popups before sending report.");
    // The refusal is temporary: 2.2 seconds later the usual text has to be back without further
    // input.
    RunFor(2.2f);
    EXPECT_EQ(bar->headerText->text(), "Diagnostic mode enabled: Reproduce issue and press 'Submit' to send report.");
    Answer(true);  // the busy popup

    bar->submitButton->Press();
    Answer(false);  // not now: the mode and the bar stay
    EXPECT_TRUE(TBDiagnostics::IsEnabled());
    // The overlay is fetched again rather than reached through bar, so the check is about the bar
    // that exists after the refusal.
    ASSERT_NE(TBDiagnostics::Overlay(), nullptr);
    TBDiagnostics::Overlay()->submitButton->Press();
    Answer(true);
    EXPECT_EQ(TBDiagnostics::Overlay(), nullptr) << "the bar goes while the report is sent";
    // The handler counts a request after routing but before the response is sent. The id therefore
    // needs its own wait, during which frames run until the client has taken in the answer.
    ASSERT_TRUE(engine::testing::WaitForRealTime([&] { return answered >= 1; }));
    ASSERT_TRUE(StepUntilRealTime([] { return !TBDiagnostics::ReportId().empty(); }, 10));
    EXPECT_EQ(TBDiagnostics::ReportId(), "DR-000001");
    Answer(true);  // the success popup's one button: copy the number and close
    EXPECT_EQ(engine::GUIUtility::systemCopyBuffer(), "DR-000001");
    EXPECT_FALSE(TBDiagnostics::IsEnabled());
    // If the marker were left behind, the next start would enter diagnostic mode again.
    EXPECT_FALSE(std::filesystem::exists(Marker()));

    const auto folder = dataPath() / "store" / "reports" / "DR-000001";
    const std::string summary = engine::testing::FileText(folder / "summary.txt");
    // Position 15 leaves exactly 15 characters in front, the length of an id from MakeReportId.
    EXPECT_EQ(summary.find(" Application: "), 15u) << summary;
    const std::string log = engine::testing::FileText(folder / "logs.txt");
    EXPECT_THAT(log, HasSubstr("the issue, reproduced; write to [removed]"));
    EXPECT_THAT(log, Not(HasSubstr("example.com")));
}

}  // namespace
