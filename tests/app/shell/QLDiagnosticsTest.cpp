/*
 * Runs the diagnostics upload from the first question to the stored report, with real HTTP
 * requests to a report backend on a loopback server. Upload asks for consent in a popup, sends the
 * text, then shows either the report number or an offer to retry, and calls back once when the
 * flow ends. Two clocks are involved: requests take real time, while popups and time-outs run in
 * game time, so the tests wait for the server's answer before stepping frames. The server's
 * counters are shared between its thread and the test. Further tests check the summary text, the
 * log attachment and the backend's storage directly.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "DiagnosticsReportBackend.h"
#include "TBFramework/TBBase/RuntimeData/TBBaseData.h"
#include "TBFramework/TBBase/TBFrameworkRegistry.h"
#include "app/shell/Popup/MessageConfirmPositivePopup.h"
#include "app/shell/Popup/OperationHintNegativePopup.h"
#include "app/shell/Popup/OperationHintNormalPopup.h"
#include "app/shell/Popup/QLPopupManager.h"
#include "app/shell/Popup/QLPopupTemplates.h"
#include "app/shell/QLDiagnostics.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/testing/LoopbackServer.h"
#include "engine/testing/RealTimeWait.h"
#include "engine/testing/FileText.h"
#include "engine/ui/GUIUtility.h"
#include "engine/ui/Text.h"
#include "platform/engine/ui/UITest.h"

namespace {

using TB::QL::QLDiagnostics;
using TB::QL::Common::Popup::MessageConfirmPositivePopup;
using TB::QL::Common::Popup::OperationHintNegativePopup;
using TB::QL::Common::Popup::OperationHintNormalPopup;
using TB::QL::Common::Popup::QLMessagePopupBase;
using TB::QL::Common::Popup::QLPopupManager;
using namespace std::chrono;

class QLDiagnosticsTest : public engine::ui::test::UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        // Templates and prefabs are registered before the flow needs them for its popups and its
        // uploader.
        TB::QL::Common::Popup::QLPopupTemplates::Register();
        TB::Base::TBFrameworkRegistry::RegisterPrefabs();
        // Created here rather than at declaration because its folder comes from dataPath().
        reports.emplace(dataPath() / "store");
        // The first `failures` reports are refused as a broken service would; the rest reach the backend.
        server.server().set_keep_alive_max_count(1);  // no idle connection holds up Stop
        server.server().set_pre_routing_handler([this](const httplib::Request&, httplib::Response& response) {
            // Each request is counted, refused or not, and the old count is compared: with
            // failures = 2, the requests that see 0 and 1 get a 503, and the third sees 2 and
            // passes on to the backend.
            if (requests++ >= failures) return httplib::Server::HandlerResponse::Unhandled;
            response.status = 503;
            return httplib::Server::HandlerResponse::Handled;
        });
        reports->Mount(server.server());
        // Counts refusals as well as successes, so AwaitAnswers works for both outcomes.
        server.server().set_post_routing_handler([this](const httplib::Request&, httplib::Response&) { ++answered; });
        server.Start();
        const auto settings = dataPath() / "settings.json";
        // Points the production address at the loopback server, so a test's upload goes there.
        std::ofstream(settings) << R"({"TBDiagnosticsReportUrls":{"ProductionUrl":")" << server.Url("") << R"("}})";
        TB::Base::TBBaseData::SetLocalSettingsPath(settings.string());
    }
    void TearDown() override {
        // The server goes first: its handlers use this fixture and store files under its data
        // folder, so none may run while the base class tears down.
        server.Stop();
        UITest::TearDown();
    }

    void Upload(const std::string& text) {
        // finished counts how often the flow reports its end; it must stay 0 while a popup still
        // waits for an answer.
        QLDiagnostics::Upload(text, [this] { ++finished; });
        RunFor(1.0f);
    }
    // Frames are stepped only once the service has answered, so a slow machine never runs the
    // request into its time-out in game time.
    void AwaitAnswers(int count) {
        // The count is a total since SetUp, not per request: after a failed first send, the retry
        // is awaited with 2.
        ASSERT_TRUE(engine::testing::WaitForRealTime([&] { return answered >= count; }));
    }
    template <class T>
    T* Shown() {
        // The wait runs in real time because a result popup depends on the network. Null is
        // returned if the popup does not appear, so callers check for it.
        StepUntilRealTime([] { return QLPopupManager::GetPopup<T>() != nullptr; });
        RunFor(1.0f);  // its show animation
        return QLPopupManager::GetPopup<T>();
    }
    template <class T>
    void Answer(bool confirm) {
        // Finds a popup that is already up as well as one still to come, so a test may inspect it
        // with Shown first and answer it afterwards.
        auto* popup = Shown<T>();
        ASSERT_NE(popup, nullptr);
        (confirm ? popup->confirmButton : popup->cancelButton)->Press();
        RunFor(1.0f);
    }
    static std::string Texts(QLMessagePopupBase* popup) {
        // A hidden cancel button is written as a dash, which tells a popup with one button from
        // one whose cancel text is empty.
        return popup->_mainMessage->text() + "|" + popup->_subMessage->text() + "|" + popup->_mainButtonText->text() + "|" +
               (popup->cancelButton->gameObject()->activeSelf() ? popup->_subButtonText->text() : "-");
    }

    engine::testing::LoopbackServer server;
    std::optional<devbackend::DiagnosticsReportBackend> reports;
    // Atomic because the server's thread changes these two while the test reads them.
    std::atomic<int> requests = 0;
    std::atomic<int> answered = 0;
    // Set before the upload starts, since the server's thread reads it for each request.
    int failures = 0;
    int finished = 0;
};

TEST_F(QLDiagnosticsTest, CancellingTheFirstPopupNeverContactsTheUploader) {
    Upload("log");
    auto* ask = Shown<OperationHintNormalPopup>();
    ASSERT_NE(ask, nullptr);
    EXPECT_EQ(Texts(ask), "提交报告|报告已生成，请提交。|Submit|Cancel");
    EXPECT_EQ(ask->cancelButtonType(), QLMessagePopupBase::CancelButtonType::Text);
    ask->cancelButton->Press();
    RunFor(1.0f);
    // Gives a request sent by mistake real time to arrive; without the wait, a count of 0 would
    // prove little.
    StepForRealTime(0.2);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(requests, 0);
    EXPECT_EQ(engine::GameObject::Find("TBDiagnosticsReportUploader(Clone)"), nullptr);
    EXPECT_EQ(QLPopupManager::OpenCount(), 0);
}

TEST_F(QLDiagnosticsTest, ASentReportShowsItsNumberRightAfterThePrefix) {
    Upload("line one\n错误: 二\n");
    Answer<OperationHintNormalPopup>(true);
    AwaitAnswers(1);
    auto* sent = Shown<MessageConfirmPositivePopup>();
    ASSERT_NE(sent, nullptr);
    EXPECT_EQ(Texts(sent), "诊断提交成功|编号：DR-000001|复制编号|-");
    // A successful send does not end the flow. It ends when the child or parent presses the button
    // on the number popup.
    EXPECT_EQ(finished, 0);
    // A known earlier text rules out that the number was on the clipboard already.
    engine::GUIUtility::SetSystemCopyBuffer("earlier");
    sent->confirmButton->Press();
    RunFor(1.0f);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(engine::GUIUtility::systemCopyBuffer(), "DR-000001") << "the button copies the number";

    const auto folder = dataPath() / "store" / "reports" / "DR-000001";
    // The log arrives byte for byte, line breaks and Chinese characters included.
    EXPECT_EQ(engine::testing::FileText(folder / "CachedLog.txt"), "line one\n错误: 二\n");
    const std::string summary = engine::testing::FileText(folder / "summary.txt");
    // The header starts after 15 bytes, which hold the report's own id.
    EXPECT_EQ(summary.find(" Application: "), 15u) << "the report's own id, then the header: " << summary;
    EXPECT_EQ(requests, 1);
}

// A session log from before its lines were masked still carries personal data: the report that
// leaves the device does not.
TEST_F(QLDiagnosticsTest, AReportThatCarriesPhoneNumbersAndAddressesLeavesWithoutThem) {
    Upload("sign-in of 13800001111 failed\nanswer {\"email\":\"parent.one@example.com\",\"phone\":\"+8613900002222\"}\n");
    Answer<OperationHintNormalPopup>(true);
    AwaitAnswers(1);
    ASSERT_NE(Shown<MessageConfirmPositivePopup>(), nullptr);
    const auto folder = dataPath() / "store" / "reports" / "DR-000001";
    const std::string sent = engine::testing::FileText(folder / "CachedLog.txt");
    // Only the personal values are replaced: the words around them and the JSON keys and quotes
    // stay, and the country prefix goes together with its number.
    EXPECT_EQ(sent, "sign-in of [removed] failed\nanswer {\"email\":\"[removed]\",\"phone\":\"[removed]\"}\n");
    for (const char* personal : {"13800001111", "example.com", "13900002222"}) {
        EXPECT_EQ(sent.find(personal), std::string::npos) << personal;
        // The summary is searched as well, since it leaves the device in the same report.
        EXPECT_EQ(engine::testing::FileText(folder / "summary.txt").find(personal), std::string::npos) << personal;
    }
}

// Whoever mends a child's data learns from the report where the copies of damaged files are.
TEST_F(QLDiagnosticsTest, AReportNamesTheCopiesKeptAsideOfDamagedDataFiles) {
    // Set before the summary is asked for, so that the search covers this test's folder.
    engine::Application::SetPersistentDataPath(dataPath().string());
    const auto save = dataPath() / "SaveData0.json.corrupt-20240301-140509";
    const auto prefs = dataPath() / "PlayerPrefs.json.corrupt";
    std::ofstream(save) << "12345";
    std::ofstream(prefs) << "{";
    // The current save file has no corrupt marker in its name and must not be listed. The expected
    // text names PlayerPrefs first, although it was written second, and gives sizes in bytes: 1
    // for the brace, 5 for the digits.
    std::ofstream(dataPath() / "SaveData0.json") << "{}";
    EXPECT_EQ(QLDiagnostics::KeptAsideSummary(),
              "Kept aside: " + prefs.string() + " (1 bytes) \nKept aside: " + save.string() + " (5 bytes) \n");

    Upload("log");
    Answer<OperationHintNormalPopup>(true);
    AwaitAnswers(1);
    ASSERT_NE(Shown<MessageConfirmPositivePopup>(), nullptr);
    const std::string summary = engine::testing::FileText(dataPath() / "store" / "reports" / "DR-000001" / "summary.txt");
    EXPECT_NE(summary.find("Version: "), std::string::npos) << summary;
    EXPECT_NE(summary.find("Kept aside: " + save.string() + " (5 bytes)"), std::string::npos) << summary;
}

TEST_F(QLDiagnosticsTest, AFailedSendOffersARetryAndEachRetrySendsAgain) {
    // The first two sends are refused and the third is stored: three requests in total, two
    // retries.
    failures = 2;
    Upload("log");
    Answer<OperationHintNormalPopup>(true);
    AwaitAnswers(1);
    auto* failed = Shown<OperationHintNegativePopup>();
    ASSERT_NE(failed, nullptr);
    EXPECT_EQ(Texts(failed), "诊断提交错误|报告上传出现了问题，重新试试吧？|重试|取消");
    Answer<OperationHintNegativePopup>(true);  // fails again
    AwaitAnswers(2);
    Answer<OperationHintNegativePopup>(true);
    AwaitAnswers(3);
    auto* sent = Shown<MessageConfirmPositivePopup>();
    ASSERT_NE(sent, nullptr);
    // Refused sends do not reach the backend, so they use up no number and the stored report is
    // still the first.
    EXPECT_EQ(sent->_subMessage->text(), "编号：DR-000001");
    EXPECT_EQ(requests, 3);
    EXPECT_EQ(finished, 0);
}

TEST_F(QLDiagnosticsTest, CancellingAfterAFailureEndsTheFlowWithoutAnotherSend) {
    failures = 1;
    Upload("log");
    Answer<OperationHintNormalPopup>(true);
    AwaitAnswers(1);
    // Cancelling the retry offer ends the flow just as cancelling the first question does: the
    // callback runs once and no popup stays open.
    Answer<OperationHintNegativePopup>(false);
    StepForRealTime(0.2);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(requests, 1);
    EXPECT_EQ(QLPopupManager::OpenCount(), 0);
}

TEST_F(QLDiagnosticsTest, WithoutAnAddressTheSendFailsAndOffersTheRetry) {
    // Both places an address could come from are emptied: the local settings file does not exist
    // and the bundled resource has no entries.
    TB::Base::TBBaseData::SetLocalSettingsPath((dataPath() / "absent.json").string());
    WriteResource("Diagnostics/TBDiagnosticsReportUrls.json", "{}");
    Upload("log");
    Answer<OperationHintNormalPopup>(true);
    EXPECT_NE(Shown<OperationHintNegativePopup>(), nullptr);
    // The failure comes from the missing address alone, as the server is running and would have
    // answered.
    EXPECT_EQ(requests, 0);
}

TEST_F(QLDiagnosticsTest, TheSummaryNamesTheAppTheLocalTimeAndTheVersion) {
    engine::Application::SetProductName("Quillora");
    engine::Application::SetIdentifier("com.example.quillora");
    engine::Application::SetVersion("2.3.4");
    // The 59 seconds show that the time is cut to the minute, not rounded: 09:07:59 is written as
    // 09:07. The day keeps its leading zero.
    const TB::QL::LocalDateTime time{local_days(year(2024) / January / 5) + hours(9) + minutes(7) + seconds(59)};
    EXPECT_EQ(QLDiagnostics::ReportSummary(time),
              "Application: Quillora \nDate: 2024 一月 05 09:07 \nIdentifier: com.example.quillora \nVersion: 2.3.4 \n");
    // A late time in a two-digit month checks the 24-hour clock and the longer Chinese month name.
    EXPECT_EQ(QLDiagnostics::FormatReportDate(TB::QL::LocalDateTime{local_days(year(2031) / December / 31) + hours(23) + minutes(59)}),
              "2031 十二月 31 23:59");
}

TEST_F(QLDiagnosticsTest, TheCachedLogProviderGivesItsTextAsCachedLogTxt) {
    QLDiagnostics::CacheLogProvider provider("abc");
    const auto provided = provider.ProvideDiagnostics();
    ASSERT_TRUE(provided.has_value());
    const auto& attachment = *provided;
    EXPECT_EQ(attachment.name, "CachedLog.txt");
    EXPECT_EQ(attachment.contentType, "text/plain");
    // The attachment holds raw bytes, so they are turned back into a string to compare, which also
    // shows that no terminator is added.
    EXPECT_EQ(std::string(attachment.bytes.begin(), attachment.bytes.end()), "abc");
}

TEST_F(QLDiagnosticsTest, TheBackendKeepsEachReportInsideItsFolderAndCountsOnAcrossRuns) {
    const auto store = dataPath() / "runs";
    int status = 0;
    {
        devbackend::DiagnosticsReportBackend first(store);
        // A report without a summary is turned away and takes no number, so the next one is still
        // DR-000001.
        EXPECT_EQ(first.HandleReport("", {}, status), R"({"code":1,"message":"a report needs a summary"})");
        EXPECT_EQ(status, 400);
        // The first name tries to climb two folders, from reports/DR-000001 up to the store; only
        // its last part is kept. The second would overwrite the report's own summary, so it is
        // stored as attachment-1 instead.
        first.HandleReport("s", {{"../../escaped.txt", "text/plain", "x"}, {"summary.txt", "text/plain", "y"}}, status);
        EXPECT_EQ(status, 200);
    }
    EXPECT_FALSE(std::filesystem::exists(store / "escaped.txt"));
    EXPECT_EQ(engine::testing::FileText(store / "reports" / "DR-000001" / "escaped.txt"), "x");
    EXPECT_EQ(engine::testing::FileText(store / "reports" / "DR-000001" / "summary.txt"), "s");
    EXPECT_EQ(engine::testing::FileText(store / "reports" / "DR-000001" / "attachment-1"), "y");
    // A new backend on the same folder stands for a later run. The first object is gone by now, so
    // the number 2 can only come from what is on disk.
    devbackend::DiagnosticsReportBackend second(store);
    EXPECT_EQ(second.HandleReport("s", {}, status), R"({"code":0,"reportId":"DR-000002"})");
}

}  // namespace
