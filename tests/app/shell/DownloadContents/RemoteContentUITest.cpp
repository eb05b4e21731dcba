/*
 * Drives the download dialog through its manager and checks what a player sees and what the caller
 * hears back. A request goes in through DisplayDownloadRequest, a button press or the back key
 * answers it, and the answer reaches the callback once the closing tween has had time to run, so
 * the tests advance time with RunFor before they count answers. Progress and error windows belong
 * to the same dialog and are reached through the same manager. InputBlocker is shared state
 * outside the dialog: it refuses swaps while a question or an error is up and has to allow them
 * again afterwards.
 */
#include <gmock/gmock.h>

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/core/InputBlocker.h"
#include "app/shell/DownloadContents/RemoteContentCustomUIManager.h"
#include "app/shell/DownloadContents/RemoteContentUI.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/input/Input.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace TB::QL::testing {
namespace {

using Core::DownloadContents::RemoteContentCustomUIManager;
using Core::DownloadContents::RemoteContentUI;

class RemoteContentUITest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RemoteContentCustomUIManager::RegisterTemplate();
    }

public:
    // Looked up afresh on each call, because tests destroy the dialog and one expects none at all.
    // It is public, like the members below, because the case lambdas reach it through a
    // RemoteContentUITest reference, and a derived test has no protected access through its base
    // type.
    RemoteContentUI* ui() { return RemoteContentCustomUIManager::Current(); }
    // Asks for a download and keeps every answer that arrives.
    void Request(float sizeInMb) {
        manager.DisplayDownloadRequest(sizeInMb, [this](bool accepted) { answers.push_back(accepted); });
    }
    RemoteContentCustomUIManager manager;
    // Kept in order of arrival and compared as a whole, so an answer given twice fails a test just
    // as a missing one does.
    std::vector<bool> answers;
};

TEST_F(RemoteContentUITest, TheRequestAndProgressShowTheSizeInMegabytes) {
    Request(1234.5f);
    EXPECT_EQ(ui()->title->text(), "下载提示");
    // The request writes the size with a thousands separator and two decimals, 1,234.50, while the
    // progress text below keeps one decimal, 1,234.5.
    EXPECT_EQ(ui()->requestDownloadMessage->text(), "您还有 1,234.50Mb大小的文字讲解资源\n未下载，是否要现在下载？");
    EXPECT_EQ(ui()->requestDownloadAcceptMessage->text(), "Accept");
    EXPECT_TRUE(ui()->downloadRequestWindowNormalButtons->activeSelf());
    EXPECT_FALSE(ui()->downloadRequestWindowLoadingButtons->activeSelf());
    EXPECT_TRUE(RemoteContentCustomUIManager::IsInScreen());
    EXPECT_FALSE(Core::InputBlocker::AllowSwap()) << "the game is paused while it asks";

    ui()->acceptButton->Press();
    // After 0.1 s the tween is still running and nothing may have been heard; by 0.5 s in total
    // the single answer must be there.
    RunFor(0.1f);
    EXPECT_TRUE(answers.empty()) << "the answer waits for the closing tween";
    RunFor(0.4f);
    EXPECT_THAT(answers, ::testing::ElementsAre(true));

    // No size is passed here: the total of 1,234.5 is remembered from the request, so a request
    // has to come first for this text to hold.
    manager.DisplayDownloadProgress({});
    EXPECT_EQ(ui()->downloadPercentageMessage->text(), "0Mb / 1,234.5Mb");
    EXPECT_EQ(RemoteContentUI::PercentageText(10.0f, 0.5f), "5.0Mb / 10.0Mb");
    // Half of 1234.5 is 617.25, which binary floating point holds exactly, and the text must read
    // 617.3. The half therefore rounds up; rounding to the even digit would give 617.2.
    manager.UpdateDownloadProgress(0.5f);
    EXPECT_FLOAT_EQ(ui()->downloadProgressBar->sizeDelta().x, ui()->_downloadBackgroundBar->sizeDelta().x * 0.5f);
    EXPECT_EQ(ui()->downloadPercentageMessage->text(), "617.3Mb / 1,234.5Mb");
}

TEST_F(RemoteContentUITest, ACallerRetitlesTheDialogUntilItClearsTheTexts) {
    // The texts are set through the class, not on one dialog, so they have to be in place before
    // the request that shows them and they stay until cleared. [sizeInMb] is replaced by the size
    // with two decimals, here 2.00.
    RemoteContentUI::PrepareSpecialUIMessages("卡片下载", "需要 [sizeInMb]Mb", "", "");
    Request(2.0f);
    EXPECT_EQ(ui()->title->text(), "卡片下载");
    EXPECT_EQ(ui()->requestDownloadMessage->text(), "需要 2.00Mb");
    EXPECT_EQ(ui()->requestDownloadAcceptMessage->text(), "Accept") << "an empty override keeps the default";
    RemoteContentUI::ClearSpecialMessage();
    Request(2.0f);
    EXPECT_EQ(ui()->title->text(), "下载提示");
}

TEST_F(RemoteContentUITest, DeclineAndTheBackKeyAnswerNoWhileTheBackKeyLeavesTheProgressAlone) {
    Request(1.0f);
    ui()->declineButton->Press();
    RunFor(0.5f);
    Request(1.0f);
    engine::Input::InjectBackKey();
    RunFor(0.5f);
    // A request in the middle of a scene load offers the decline beside its accept too.
    Request(1.0f);
    // No scene is loading in this test, so the two button groups are switched by hand to reach the
    // second decline button.
    ui()->downloadRequestWindowNormalButtons->SetActive(false);  // as the dialog shows it while a scene loads
    ui()->downloadRequestWindowLoadingButtons->SetActive(true);
    EXPECT_EQ(ui()->inLoadingDeclineButton->transform()->parent()->gameObject(), ui()->downloadRequestWindowLoadingButtons);
    EXPECT_EQ(ui()->requestDownloadInLoadingDeclineMessage->text(), ui()->requestDownloadDeclineMessage->text());
    ui()->inLoadingDeclineButton->Press();
    RunFor(0.5f);
    // One answer for each of the three requests: the decline button, the back key and the decline
    // button of the loading group.
    EXPECT_THAT(answers, ::testing::ElementsAre(false, false, false));

    bool toBackground = false;
    manager.DisplayDownloadProgress([&toBackground] { toBackground = true; });
    engine::Input::InjectBackKey();
    RunFor(0.5f);
    EXPECT_TRUE(ui()->downloadProgressWindow->activeSelf()) << "the download goes on";
    // The callback is checked straight after the press with no time run in between, so it must be
    // called synchronously, and the window must close in the same call.
    ui()->toBackgroundButton->Press();
    EXPECT_TRUE(toBackground);
    EXPECT_FALSE(ui()->downloadProgressWindow->activeSelf());
    EXPECT_TRUE(Core::InputBlocker::AllowSwap()) << "the background leaves the game free";
}

TEST_F(RemoteContentUITest, AnAnswerIsNeverLost) {
    struct Case {
        const char* name;
        std::function<void(RemoteContentUITest&)> meanwhile;
        // Only the first request writes to the answers; the second one in the replacement case
        // discards its own, so that case still expects a single false.
        std::vector<bool> heard;  // by the first request
    };
    const std::vector<Case> cases = {
        {"a second request replaces the first", [](RemoteContentUITest& t) { t.manager.DisplayDownloadRequest(1.0f, [](bool) {}); },
         {false}},
        {"the dialog goes with its scene", [](RemoteContentUITest& t) { engine::DestroyImmediate(t.ui()->gameObject()); }, {false}},
        {"the dialog goes while the accept tween runs",
         [](RemoteContentUITest& t) {
             // Accept has been pressed but its tween has not finished. Destroying the dialog now
             // must deliver the true already chosen, not turn it into the false of an unanswered
             // request.
             t.ui()->acceptButton->Press();
             engine::DestroyImmediate(t.ui()->gameObject());
         },
         {true}},
        {"the dialog is disposed", [](RemoteContentUITest& t) { t.manager.Dispose(); }, {false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one fixture, so answers left by the case before would otherwise be
        // counted here.
        answers.clear();
        Request(3.0f);
        c.meanwhile(*this);
        RunFor(0.5f);
        EXPECT_EQ(answers, c.heard);
        // Ends whatever dialog the case left open, such as the second request. In the last case it
        // is a second Dispose in a row, which must leave input free as well.
        manager.Dispose();
        EXPECT_TRUE(Core::InputBlocker::AllowSwap());
    }
}

TEST_F(RemoteContentUITest, AnUnknownAddressShowsNoError) {
    int closed = 0;
    // An unknown key arrives in two forms: a plain runtime_error recognised by the exception name
    // in its message, and a typed error recognised by its ContentFailure value, whose message says
    // nothing useful.
    for (const auto& failure : {std::make_exception_ptr(std::runtime_error("UnityEngine.AddressableAssets.InvalidKeyException: x")),
                                std::make_exception_ptr(engine::AddressablesError(engine::ContentFailure::UnknownKey, "Addressables: x"))}) {
        manager.DisplayErrorMessage(failure, [&closed] { ++closed; }, {});
        EXPECT_EQ(ui(), nullptr);
    }
    EXPECT_EQ(closed, 2) << "closed at once";
}

// Each failure says what went wrong, and only the network's offers a retry (on the right, the
// close on its left); the retry is heard instead of the close, and the back key only closes.
TEST_F(RemoteContentUITest, AFailureSaysWhatWentWrongAndOnlyALostNetworkOffersARetry) {
    using engine::ContentFailure;
    // The text alone does not tell the rows apart: a lost network and an unclassified error show
    // the same words, but only the first offers a retry. That is why retryOffered is a column of
    // its own.
    const struct {
        std::exception_ptr failure;
        bool retryOffered;
        const char* text;
    } cases[] = {
        {std::make_exception_ptr(engine::AddressablesError(ContentFailure::Network, "Addressables: cut")), true, "请检查网络后重试"},
        {std::make_exception_ptr(engine::AddressablesError(ContentFailure::Damaged, "Addressables: x")), false,
         "下载的内容已损坏，没有保存\n请稍后再试"},
        {std::make_exception_ptr(engine::AddressablesError(ContentFailure::Catalog, "Addressables: x")), false,
         "可下载内容的目录暂时无法使用\n请稍后再试，或更新应用"},
        {std::make_exception_ptr(engine::AddressablesError(ContentFailure::NoSpace, "Addressables: x")), false,
         "设备存储空间不足\n请清理空间后再下载"},
        {std::make_exception_ptr(std::runtime_error("something else")), false, "请检查网络后重试"},
    };
    for (const auto& c : cases) {
        for (const char* how : {"retry", "close", "back key"}) {
            SCOPED_TRACE(std::string(c.text) + ", " + how);
            int closed = 0;
            int retried = 0;
            std::function<void()> retry;
            // Rows without a retry pass an empty function, so the callback and the visible button
            // go together.
            if (c.retryOffered) retry = [&retried] { ++retried; };
            manager.DisplayErrorMessage(c.failure, [&closed] { ++closed; }, retry);
            ASSERT_NE(ui(), nullptr);
            EXPECT_EQ(ui()->downloadErrorMessage->text(), c.text);
            EXPECT_EQ(ui()->retryErrorButton->gameObject()->activeSelf(), c.retryOffered);
            EXPECT_EQ(ui()->OffersRetry(), c.retryOffered);
            // With a retry beside it the close button moves 220 units to the left; alone it sits
            // at 0.
            EXPECT_EQ(engine::RectTransform::Ensure(ui()->closeErrorButton->gameObject())->anchoredPosition().x,
                      c.retryOffered ? -220.0f : 0.0f);
            EXPECT_FALSE(Core::InputBlocker::AllowSwap());
            RunFor(0.4f);
            if (std::string(how) == "retry") {
                if (!c.retryOffered) continue;
                ui()->retryErrorButton->Press();
            } else if (std::string(how) == "close") {
                ui()->closeErrorButton->Press();
            } else {
                // The request that came first registered the back key's listener.
                Request(1.0f);
                ui()->declineButton->Press();
                RunFor(0.4f);
                // The failure is shown again once the request has been declined, so the back key
                // meets an error window. Although the error has been shown twice by then, closed
                // must still total 1.
                manager.DisplayErrorMessage(c.failure, [&closed] { ++closed; }, retry);
                RunFor(0.4f);
                engine::Input::InjectBackKey();
            }
            RunFor(0.5f);
            const bool retriedIt = std::string(how) == "retry";
            // Exactly one of the two callbacks runs, and once: a retry gives 1 and 0, a close or
            // the back key gives 0 and 1.
            EXPECT_EQ(retried, retriedIt ? 1 : 0);
            EXPECT_EQ(closed, retriedIt ? 0 : 1);
            EXPECT_FALSE(ui()->downloadErrorWindow->activeSelf());
            EXPECT_TRUE(Core::InputBlocker::AllowSwap()) << "the game goes on";
            manager.Dispose();
            Step();
        }
    }
}

// A dialog that goes with its scene while an error with a retry is up: the flow hears it closed.
TEST_F(RemoteContentUITest, AnErrorWhoseDialogGoesIsHeardClosed) {
    int closed = 0;
    manager.DisplayErrorMessage(std::make_exception_ptr(engine::AddressablesError(engine::ContentFailure::Network, "Addressables: cut")),
                                [&closed] { ++closed; }, [] {});
    // Unlike DestroyImmediate in the cases above, Destroy is followed by a Step before the
    // callback is checked.
    engine::Destroy(ui()->gameObject());
    Step();
    EXPECT_EQ(closed, 1);
}

}  // namespace
}  // namespace TB::QL::testing
