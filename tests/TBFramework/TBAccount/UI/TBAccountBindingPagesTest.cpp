/*
 * Drives the binding QR page and the follow-code popup as opened from their shipped panels. For
 * the QR page, the binding manager first receives the check limit, the interval, the code and its
 * expiry; then the page opens, frames are stepped by hand, and the status requests that arrive
 * through the event aggregator are counted. The manager is a shared instance, so a case sets its
 * state before it opens the page. The popup's case also goes through the disk: the flow step
 * writes a PNG, which is read back and decoded to its address.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <string>
#include <vector>

#include "AccountUITestSupport.h"
#include "TBFramework/TBAccount/Core/Flow/Unified/TBAccountFlowStepsBinding.h"
#include "TBFramework/TBAccount/TBAccountBindingManager.h"
#include "TBFramework/TBAccount/UI/TBAccountUIPanelAccountBindingQRCodePage.h"
#include "TBFramework/TBAccount/UI/TBAccountUIPanelQRCodePopup.h"
#include "TBFramework/TBBase/EventAggregator/TBBaseEventAggregator.h"
#include "TBFramework/TBBase/EventAggregator/TBBaseEvents.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/graphics/Texture2D.h"
#include "engine/graphics/TextureCache.h"
#include "engine/io/AtomicFile.h"
#include "engine/ui/Button.h"
#include "sdk/qrcode/QRCodeDecoder.h"
#include "sdk/qrcode/QRCodeGenerator.h"

namespace {

using TB::Account::TBAccountBindingManager;
using TB::Account::Core::Flow::Unified::TBAccountFlowStepAccountBindingSucceed;
using namespace TB::Account::UI;
using namespace TB::Base::EventAggregator;

// The binding QR page on its shipped template, with the binding manager holding a code and the
// status requests it sends counted.
class TBAccountBindingQRCodePageTest : public TB::Account::UI::testing::ShippedPanelsTest {
protected:
    // The handler adds one for each event whatever string it carries, so the tests judge how many
    // requests are sent and when, not what they contain.
    void SetUp() override {
        ShippedPanelsTest::SetUp();
        TBBaseEventAggregator::GetEvent<OnAccountBindingStatusRequested>().Subscribe([this](const std::string&) { ++statusRequests; });
    }
    // Opens the page for a code of `expiry` seconds, asked after at most `times` × `interval`.
    TBAccountUIPanelAccountBindingQRCodePage* OpenPage(int64_t expiry, int times, int interval) {
        const auto code = sdk::qrcode::QRCodeGenerator().CreateQRCode("http://127.0.0.1/wechat/ticket/t1", 240);
        auto& binding = TBAccountBindingManager::Instance();
        // The limits and the code go into the manager before the page opens, because the page
        // starts its count-down and its checks from them.
        binding.ApplyScanQRCodeResultTimeLimitationData(times, interval);
        binding.ApplyQRCodeData(expiry, code->EncodeToPNG());
        panel = Open(TBAccountUIPanelAccountBindingQRCodePage::ClassName, {"Close", "RefreshQRCodeText"});
        return View<TBAccountUIPanelAccountBindingQRCodePage>();
    }
    static bool Shows(TBAccountUIPanelAccountBindingQRCodePage& page, const char* part) { return page.FindPart(part)->activeSelf(); }
    // Real seconds in frames of an eighth (exact sums), the game clock paused: the code's life
    // counts real time.
    void Wait(double seconds) {
        // With the scale at 0, a count-down on scaled time would stand still, so the tests pass
        // only if the page counts unscaled time.
        engine::Time::SetTimeScale(0.0f);
        // Adding 0.5 before the cast rounds to the nearest frame: 2.875 s gives 23 steps and 0.25
        // s gives 2.
        for (int frames = static_cast<int>(seconds / 0.125 + 0.5); frames > 0; --frames) Step(0.125f);
        // The scale is static engine state, so it goes back to 1 here and does not stay paused
        // after the wait.
        engine::Time::SetTimeScale(1.0f);
    }

    // The step's side of the page: tests send texts and the closing through it, while the page
    // itself is looked up with View.
    std::shared_ptr<TBAccountStandInPanel> panel;
    int statusRequests = 0;
};

TEST_F(TBAccountBindingQRCodePageTest, TheCodeShowsWithTheTipTheStatusIsAskedAtEachIntervalAndTheTimeOutComesAtExpiry) {
    // Ten seconds of life with three checks 3 s apart: the checks fall at 3, 6 and 9 s, so the
    // last one still comes before the expiry.
    auto* page = OpenPage(10, 3, 3);
    ASSERT_NE(page, nullptr);
    const auto shown = engine::TextureCache::Find(page->QRCodeTextureName());
    ASSERT_NE(shown, nullptr);
    // Decoding the cached texture shows that the address survives the whole way through PNG bytes,
    // manager and page.
    const auto texts = sdk::qrcode::QRCodeDecoder::DetectAndDecode(sdk::qrcode::GrayImage::FromTexture(*shown));
    EXPECT_THAT(texts, ::testing::ElementsAre("http://127.0.0.1/wechat/ticket/t1")) << "the code a phone reads";
    EXPECT_TRUE(Shows(*page, "SafeTip"));
    EXPECT_FALSE(Shows(*page, "TimeOut"));

    // This stops one frame short of 3 s; the next wait of two frames crosses it and ends at 3.125
    // s.
    Wait(2.875);
    EXPECT_EQ(statusRequests, 0);
    Wait(0.25);
    EXPECT_EQ(statusRequests, 1) << "at 3 s";
    Wait(6.0);
    EXPECT_EQ(statusRequests, 3) << "at 6 and 9 s, then the count is used up";
    EXPECT_TRUE(Shows(*page, "SafeTip"));
    // The clock goes from 9.125 to 10.125 s, one frame past the expiry.
    Wait(1.0);
    EXPECT_FALSE(Shows(*page, "SafeTip")) << "expired at 10 s";
    EXPECT_TRUE(Shows(*page, "TimeOut"));
    EXPECT_FALSE(page->IsExpiryRunning());

    page->FindButton("RefreshQRCodeText")->Press();
    EXPECT_THAT(raised, ::testing::ElementsAre("RefreshQRCodeText"));
    // The step stores the new code and tells the page: tip back, routines afresh.
    TBAccountBindingManager::Instance().ApplyQRCodeData(5, TBAccountBindingManager::Instance().QRCodeByes());
    panel->SetText("QRCode", "new");
    EXPECT_TRUE(Shows(*page, "SafeTip"));
    // Of the new 5 s life, 3.125 s hold one check at 3 s, so the total goes from 3 to 4. Only the
    // code was applied again; the limit and interval from the opening still hold, but the count of
    // checks starts over.
    Wait(3.125);
    EXPECT_EQ(statusRequests, 4);
}

TEST_F(TBAccountBindingQRCodePageTest, AnExpiryOfZeroTimesOutAtOnceAndAsksNothingWhileZeroChecksAskNothingAtAll) {
    // Expiries of 0 and -3 are over at once, so none of their five allowed checks is sent. With 30
    // s and zero checks, nothing is sent either, yet the page stays unexpired.
    const struct {
        int64_t expiry;
        int times;
        bool timedOutAfterTwoSeconds;
    } cases[] = {{0, 5, true}, {-3, 5, true}, {30, 0, false}};
    for (const auto& c : cases) {
        statusRequests = 0;
        auto* page = OpenPage(c.expiry, c.times, 1);
        ASSERT_NE(page, nullptr);
        Wait(2.0);
        EXPECT_EQ(statusRequests, 0) << c.expiry << "/" << c.times;
        EXPECT_EQ(Shows(*page, "TimeOut"), c.timedOutAfterTwoSeconds) << c.expiry;
        EXPECT_EQ(page->IsExpiryRunning(), !c.timedOutAfterTwoSeconds) << "the count-down runs without checks";
        panel->Close();
        // The frame after closing lets the old page go, so that View finds the new one in the next
        // round.
        Step();
    }
}

TEST_F(TBAccountBindingQRCodePageTest, CloseStopsBothRoutinesBeforeTheStepHearsAndThePageStaysUntilItsOwnerClosesIt) {
    auto* page = OpenPage(60, 10, 2);
    ASSERT_NE(page, nullptr);
    // It starts as true so that the test also fails if the Close handler is never called.
    bool runningWhenHeard = true;
    // The handler samples both routines at the moment the step hears of the close, which a check
    // after the press could not tell apart from a later stop.
    panel->On("Close", [&](const TBAccountStandInPanel::Args&) { runningWhenHeard = page->IsExpiryRunning() || page->IsScanRunning(); });
    page->FindButton("Close")->Press();
    EXPECT_FALSE(runningWhenHeard);
    EXPECT_TRUE(page->IsShowing()) << "its owner closes it";
    // A scan routine still running would have asked at 2 and 4 s within this wait.
    Wait(5.0);
    EXPECT_EQ(statusRequests, 0);
    panel->Close();
    Step();
    EXPECT_EQ(View<TBAccountUIPanelAccountBindingQRCodePage>(), nullptr);
}

// The binding-succeeded page's follow code: the popup shows the template's fixed picture, and the
// step writes it once as a PNG a phone can read.
class TBAccountBindingSucceedTest : public TB::Account::UI::testing::ShippedPanelsTest {};

TEST_F(TBAccountBindingSucceedTest, TheFixedFollowCodeShowsAndIsWrittenOnceAsAReadablePng) {
    auto panel = Open(TBAccountUIPanelQRCodePopup::ClassName, {"Close", "SaveQRCodeAndOpenApp"});
    // No QRCode text is sent, so the fixed picture stays. This button text leaves the description
    // in place, unlike the expiry text in the fetched-code popup's test, which hides it.
    panel->SetText("Button", "保存二维码并启动微信");
    auto* view = View<TBAccountUIPanelQRCodePopup>();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->FindPart("QRCodeFixed")->activeSelf());
    EXPECT_FALSE(view->FindPart("QRCode")->activeSelf());
    EXPECT_TRUE(view->FindButton("SaveQRCodeAndOpenApp")->gameObject()->activeSelf());
    EXPECT_TRUE(view->FindText("Description")->gameObject()->activeSelf());

    const std::string path = TBAccountFlowStepAccountBindingSucceed::QRCodePath();
    EXPECT_EQ(std::filesystem::path(path).parent_path(), std::filesystem::path(engine::Application::persistentDataPath()));
    ASSERT_TRUE(TBAccountFlowStepAccountBindingSucceed::WriteQRCodeFile(path));
    // A 2 by 2 texture cannot hold a readable code, so the decoding below also depends on
    // LoadImage taking over the picture's own size.
    engine::Texture2D written(2, 2);
    std::string bytes;
    ASSERT_TRUE(engine::AtomicFile::Read(path, bytes));
    ASSERT_TRUE(written.LoadImage(std::vector<uint8_t>(bytes.begin(), bytes.end())));
    EXPECT_THAT(sdk::qrcode::QRCodeDecoder::DetectAndDecode(sdk::qrcode::GrayImage::FromTexture(written)),
                ::testing::ElementsAre(TBAccountUIPanelQRCodePopup::FollowAddress))
        << "a code a phone reads";

    // The marker is not a PNG, yet the second call must return true and leave it alone: the file's
    // presence decides, not its content.
    ASSERT_TRUE(engine::AtomicFile::Write(path, "kept"));
    EXPECT_TRUE(TBAccountFlowStepAccountBindingSucceed::WriteQRCodeFile(path));
    ASSERT_TRUE(engine::AtomicFile::Read(path, bytes));
    EXPECT_EQ(bytes, "kept") << "a file that is there is not replaced";
}

}  // namespace
