#include <fstream>
#include <regex>

#include "RunnerFixture.h"

namespace {

using quillora_runner_test::QuilloraRunnerTest;

#ifdef QUILLORA_DEVBACKEND
using quillora_runner_test::DevBackendProcess;

std::filesystem::path Content() { return std::filesystem::path(QUILLORA_SOURCE_DIR) / "content"; }

// The help centre opened from the parents' center is drawn as a page: its orange title band with
// white text, and dark lines of text on the light page below, at 1280 x 800.
TEST_F(QuilloraRunnerTest, TheHelpCentrePageIsDrawnWithItsText) {
    const auto shot = root / "help.png";
    std::string err;
    {
        const DevBackendProcess backend(Content(), root / "devbackend");
        RunOnDevBackend(backend,
                        {"--data-dir", (root / "data").string(), "--headless", "--stepped-clock", "--seconds", "12", "--screen",
                         "1280x800", "--ui-click", "MyCenterButton,SupportButton", "--dialog-answer", "parent", "--screenshot",
                         "end:" + shot.string()},
                        err);
    }
    ASSERT_NE(err.find("OnPageFinished - status code: 200 for url: http://127.0.0.1"), std::string::npos) << err;
    const std::string bytes = engine::testing::FileText(shot);
    engine::Texture2D screen;
    ASSERT_TRUE(screen.LoadImage({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()}));
    ASSERT_EQ(screen.width(), 1280);
    // Rows counted from the top; the toolbar is the top 110 pixels.
    const auto count = [&](int top, int bottom, auto&& wanted) {
        int n = 0;
        for (int y = top; y < bottom; ++y)
            for (int x = 0; x < screen.width(); ++x)
                if (wanted(screen.GetPixel(x, screen.height() - 1 - y))) ++n;
        return n;
    };
    const auto orange = [](engine::Color32 p) { return p.r > 230 && p.g > 150 && p.g < 200 && p.b < 110; };
    const auto white = [](engine::Color32 p) { return p.r > 245 && p.g > 245 && p.b > 245; };
    const auto dark = [](engine::Color32 p) { return p.r < 110 && p.g < 110 && p.b < 110; };
    EXPECT_GT(count(120, 240, orange), 1280 * 60) << "the title band";
    EXPECT_GT(count(140, 220, white), 800) << "the title's text on it";
    EXPECT_GT(count(520, 800, dark), 3000) << "the page's lines of text";
}

// On a page opened from the parents' center the back key goes to the page first: back to the
// page before, then the page closes, and the center stays.
TEST_F(QuilloraRunnerTest, TheBackKeyGoesToTheWebPageBeforeTheCenter) {
    const auto script = root / "back.txt";
    // The second finished page is the one the link led to.
    std::ofstream(script) << "0 after OnPageFinished - status code: 200\n0 after OnPageFinished - status code: 200\n1 back\n3 back\n";
    std::string err;
    std::string out;
    {
        const DevBackendProcess backend(Content(), root / "devbackend");
        out = RunOnDevBackend(backend,
                              {"--data-dir", (root / "data").string(), "--headless", "--stepped-clock", "--seconds", "16",
                               "--screen", "1280x800", "--ui-click", "MyCenterButton,SupportButton,link:下一页：关于我们",
                               "--dialog-answer", "parent", "--touch-script", script.string()},
                              err);
    }
    EXPECT_NE(out.find("quillora: tapping the link 下一页：关于我们"), std::string::npos) << out;
    ExpectInOrder(err, {"Support is on screen.", "/mycenter/help", "/mycenter/brand", "TouchScript: line 2 saw", "/mycenter/help",
                        "Support is off screen."});
    EXPECT_EQ(err.find("TBMyCenter: My center closed."), std::string::npos) << "the center stays\n" << err;
}

// The account-deletion guidance lies below the first screen of the privacy list at 1280 x 800: a
// finger scrolls the list to it, then taps it, and its page opens.
TEST_F(QuilloraRunnerTest, AnEntryBelowTheFirstScreenIsScrolledToThenTapped) {
    std::string err;
    std::string out;
    {
        const DevBackendProcess backend(Content(), root / "devbackend");
        out = RunOnDevBackend(backend,
                              {"--data-dir", (root / "data").string(), "--headless", "--stepped-clock", "--seconds", "14",
                               "--screen", "1280x800", "--ui-click", "MyCenterButton,PrivacyServicesButton,DeleteAccountGuidanceItem",
                               "--dialog-answer", "parent"},
                              err);
    }
    ExpectInOrder(out, {"scrolling to TBMyCenterPrivacyServicesOverlay_Landscape(Clone)/Canvas/Page/List/Viewport/Content/DeleteAccountGuidanceItem",
                        "tapping TBMyCenterPrivacyServicesOverlay_Landscape(Clone)/Canvas/Page/List/Viewport/Content/DeleteAccountGuidanceItem"});
    EXPECT_TRUE(std::regex_search(err, std::regex(R"(OnPageFinished - status code: 200 for url: http://127\.0\.0\.1:\d+/mycenter/delete-account)")))
        << err;
}
#endif

}  // namespace
