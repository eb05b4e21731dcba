/*
 * Runs the headless web view against a small local server and checks what it draws and how it
 * answers input. A test loads a page, steps the engine until loading ends, and then reads the
 * pixels of the view's surface or sends pointer and key events through the engine's input.
 * Positions for input are screen pixels counted from the bottom left, while the rows of the
 * surface are counted from the top in these tests.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/graphics/Texture2D.h"
#include "engine/graphics/TextureCache.h"
#include "engine/input/Input.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/LoopbackServer.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/UIBuilder.h"
#include "sdk/webview/headless/HeadlessWebView.h"

namespace sdk::webview {
namespace {

using engine::Vector2;

// The page area: 800 x 600 screen pixels centred on the default 1920 x 1080 screen.
constexpr float Left = 560, Bottom = 240, Width = 800, Height = 600;

// Puts one web view on a canvas and serves it two pages and a picture. Error codes are collected
// as they come, so a test can check their number as well as their kind.
class HeadlessWebViewPageTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto& http = server.server();
        // The page is built for the tests: a large heading, a picture, a web link and a mail link
        // at the top, then 2000 pixels of nothing, so that the last paragraph is out of sight
        // until the page is scrolled.
        http.Get("/help", [this](const httplib::Request&, httplib::Response& response) {
            response.set_content("<html><head><title>帮助</title></head><body style='margin:0;background:#fff'>"
                                 "<h1 style='margin:0;font-size:40px;color:#000'>帮助中心</h1>"
                                 "<img src='/pic.png' width='30' height='30'>"
                                 "<p><a href='/next'>下一页</a> <a href='mailto:help@example.com'>写信</a></p>"
                                 "<div style='height:2000px'></div><p id='end'>页尾</p></body></html>",
                                 "text/html");
        });
        http.Get("/next", [](const httplib::Request&, httplib::Response& response) {
            response.set_content("<title>下一页</title><p>第二页</p>", "text/html");
        });
        http.Get("/pic.png", [this](const httplib::Request&, httplib::Response& response) {
            response.set_content(std::string(picture.begin(), picture.end()), "image/png");
        });
        engine::Texture2D red(4, 4);
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x) red.SetPixel(x, y, engine::Color32(255, 0, 0, 255));
        // The picture is encoded before the server starts, as the handler above reads it when a
        // request comes.
        picture = red.EncodeToPNG();
        server.Start();

        engine::ui::UIBuilder::EnsureEventSystem();
        auto canvas = engine::ui::UIBuilder::CreateCanvas("Canvas");
        auto page = canvas.Child("Page").Position({0, 0}).Size({Width, Height});
        view = page.gameObject()->AddComponent<HeadlessWebView>();
        view->SetReferenceRectTransform(page.rectTransform());
        view->OnPageErrorReceived.Add([this](int code, std::string) { errors.push_back(code); });
        Step();
        view->Show();
    }
    bool LoadAndWait(const std::string& path) {
        view->Load(server.Url(path));
        return WaitForLoad();
    }
    bool WaitForLoad() {
        // Two more frames are stepped once loading has ended, before the result is true. When time
        // runs out the steps are skipped and the answer is false.
        return StepUntilRealTime([this] { return !view->IsLoading(); }) && (Step(), Step(), true);
    }
    // The surface is looked up again at each call and used without a check for null, so call this
    // only once the view has one.
    const engine::Texture2D& Surface() const { return *engine::TextureCache::Find(view->SurfaceTexture()); }
    // Dark pixels of the surface in rows [top, bottom) counted from its top.
    int DarkRows(int top, int bottom) const {
        // Pixels are counted, not rows. The texture's rows start at the bottom, so row 0 from the
        // top of a surface 600 high is texture row 599. Only the red channel is compared, which
        // keeps the red picture from counting as dark.
        const auto& surface = Surface();
        int dark = 0;
        for (int y = top; y < bottom; ++y)
            for (int x = 0; x < surface.width(); ++x)
                if (surface.GetPixel(x, surface.height() - 1 - y).r < 100) ++dark;
        return dark;
    }
    // Press and release go into separate frames, so the view sees the pointer down in one and up
    // in the next.
    void Tap(Vector2 at) {
        engine::Input::InjectPointerDown(0, at);
        Step();
        engine::Input::InjectPointerUp(0);
        Step();
    }

    engine::testing::LoopbackServer server;
    std::vector<std::uint8_t> picture;
    HeadlessWebView* view = nullptr;
    std::vector<int> errors;
};

TEST_F(HeadlessWebViewPageTest, ThePageIsDrawnOverItsAreaWithItsTextAndPictures) {
    ASSERT_TRUE(LoadAndWait("/help"));
    // The picture is a request of its own and may arrive after the page counts as loaded, hence a
    // second wait, on the pixels themselves. Nothing else on the page is red.
    ASSERT_TRUE(StepUntilRealTime([this] {
        Step();
        const auto& s = Surface();
        for (const auto& p : s.GetPixels32())
            if (p.r > 200 && p.g < 50 && p.b < 50) return true;
        return false;
    })) << "the picture arrives and is drawn";
    const auto& surface = Surface();
    EXPECT_EQ(surface.width(), 800);
    EXPECT_EQ(surface.height(), 600);
    EXPECT_GT(DarkRows(0, 78), 200) << "the heading's text";
    // The tall empty block starts above row 250 and reaches past the bottom of the view, so any
    // dark pixel here would be misplaced text.
    EXPECT_EQ(DarkRows(250, 600), 0) << "only white below the first lines";
    const auto* image = view->gameObject()->GetComponent<engine::ui::RawImage>();
    ASSERT_NE(image, nullptr);
    EXPECT_TRUE(image->enabled());
    view->Hide();
    Step();
    EXPECT_FALSE(image->enabled()) << "a hidden web view draws nothing";
}

TEST_F(HeadlessWebViewPageTest, ATapOnALinkLoadsItsPageAndTheBackKeyReturns) {
    ASSERT_TRUE(LoadAndWait("/help"));
    // The link is found by its text, and its position is in the same screen coordinates that `Tap`
    // takes.
    const auto link = view->LinkPosition("下一页");
    ASSERT_TRUE(link.has_value());
    EXPECT_GT(link->x, Left + 5) << "the middle of the link's text";
    Tap(Vector2(Left + 700, Bottom + 300));  // white space: nothing happens
    EXPECT_FALSE(view->IsLoading());
    Tap(*link);
    ASSERT_TRUE(WaitForLoad());
    EXPECT_EQ(view->Url(), server.Url("/next"));
    // Escape acts as the back key: the earlier page is loaded again, so the test has to wait for
    // it like for any other load.
    engine::Input::InjectKeyDown(engine::KeyCode::Escape);
    Step();
    ASSERT_TRUE(WaitForLoad());
    EXPECT_EQ(view->Url(), server.Url("/help"));
}

TEST_F(HeadlessWebViewPageTest, ALinkThatIsNoWebAddressNeverLeavesThePage) {
    ASSERT_TRUE(LoadAndWait("/help"));
    // This link is a mail address. Tapping it must leave the URL alone and report exactly one
    // error, for the scheme.
    const auto link = view->LinkPosition("写信");
    ASSERT_TRUE(link.has_value());
    Tap(*link);
    Step();
    EXPECT_EQ(view->Url(), server.Url("/help"));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], static_cast<int>(WebViewErrorCode::UnsupportedScheme));
}

TEST_F(HeadlessWebViewPageTest, DraggingScrollsThePageAndStopsAtItsEnd) {
    ASSERT_TRUE(LoadAndWait("/help"));
    // A link or text out of sight has no position, which shows that the page's end starts below
    // the view.
    EXPECT_FALSE(view->LinkPosition("页尾").has_value());
    const Vector2 start(Left + 400, Bottom + 100);
    engine::Input::InjectPointerDown(0, start);
    Step();
    // The pointer moves up 400 pixels in ten steps, from 100 to 500 above the bottom edge, and so
    // stays inside the 600 pixel high area throughout.
    for (int i = 1; i <= 10; ++i) {
        engine::Input::InjectPointerMove(0, start + Vector2(0, 40.0f * static_cast<float>(i)));
        Step();
    }
    engine::Input::InjectPointerUp(0);
    Step();
    EXPECT_GT(view->Painter().scrollY(), 100.0f) << "pushing the page up shows what lies below";
    EXPECT_EQ(view->Url(), server.Url("/help")) << "a drag is no tap";
    // A million pixels is far more than the page is high, so the scroll position must stop at the
    // greatest value allowed.
    view->ScrollPage(1e6f);
    EXPECT_FLOAT_EQ(view->Painter().scrollY(), view->Painter().MaxScroll());
}

}  // namespace
}  // namespace sdk::webview
