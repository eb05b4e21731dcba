/*
 * Paints small HTML pages into a pixel buffer and checks colours, text coverage, link hits,
 * scrolling and picture requests. Most tests go through Show, which loads, sets the viewport and
 * paints; a later scroll or picture shows in the buffer only after another Paint. Pixels hold
 * alpha in the top byte, then blue, green and red in the lowest, and rows are stored from the
 * bottom up. Text is checked by counting dark pixels, not by comparing glyph shapes, so exact
 * rasterisation does not matter.
 */
#include "sdk/webview/headless/WebPagePainter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/graphics/Texture2D.h"
#include "engine/testing/EngineTest.h"

namespace sdk::webview {
namespace {

constexpr std::uint32_t White = 0xFFFFFFFFu;

class WebPagePainterTest : public engine::testing::EngineTest {
protected:
    // Pixel (x, y) counted from the viewport's top-left.
    std::uint32_t At(int x, int y) const {
        // Turns the row over, since the buffer begins with the bottom one: in a viewport 300 high,
        // y 0 reads row 299. Coordinates are not checked and must lie inside the viewport.
        return pixels[static_cast<size_t>(painter.viewportHeight() - 1 - y) * static_cast<size_t>(painter.viewportWidth()) +
                      static_cast<size_t>(x)];
    }
    // Pixels of the rows [y0, y1) that are clearly darker than the white page.
    int DarkPixels(int y0, int y1) const {
        // Only the lowest byte, red, is compared. That is enough for black text on white, but a
        // pure red area reads 255 and does not count as dark.
        int dark = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = 0; x < painter.viewportWidth(); ++x)
                if ((At(x, y) & 0xFF) < 128) ++dark;
        return dark;
    }
    // Width and height are device pixels; scale says how many of them one CSS pixel covers.
    void Show(const std::string& html, int width = 400, int height = 300, float scale = 1.0f) {
        painter.Load(html, "http://127.0.0.1/page.html");
        painter.SetViewport(width, height, scale);
        painter.Paint(pixels, White);
    }

    WebPagePainter painter;
    std::vector<std::uint32_t> pixels;
};

TEST_F(WebPagePainterTest, DrawsTextWhereThePageHasItAndNothingBelow) {
    Show("<body style='margin:0'><p style='margin:0;font-size:20px;color:#000'>学习汉字</p></body>");
    EXPECT_GT(DarkPixels(0, 26), 40);
    EXPECT_EQ(DarkPixels(40, 300), 0);
}

TEST_F(WebPagePainterTest, ChineseTextWrapsInsideTheViewport) {
    std::string text;
    for (int i = 0; i < 60; ++i) text += "字";
    // 60 characters of 20 px make 1200 px, about six lines in a width of 200. The height check
    // asks for five lines of 20 px and so leaves room for different line breaking.
    Show("<body style='margin:0'><p style='margin:0;font-size:20px'>" + text + "</p></body>", 200, 400);
    // 60 characters of 20 px cannot stand on one 200 px line.
    EXPECT_GE(painter.ContentHeight(), 5 * 20);
    EXPECT_GT(DarkPixels(60, 100), 0);
    // Column 199 is the last one of the viewport and must stay white in every row.
    for (int y = 0; y < 400; ++y) EXPECT_EQ(At(199, y) & 0xFF, 0xFFu) << "text ran past the right edge at row " << y;
}

TEST_F(WebPagePainterTest, BoxesBackgroundsAndBordersAreDrawnAtTheDeviceScale) {
    // At scale 2 the box of 50 by 20 CSS px covers 100 by 40 device px, and its 4 px border fills
    // rows 40 to 47, which is why row 42 is blue.
    Show("<body style='margin:0'><div style='width:50px;height:20px;background:#ff0000;border-bottom:4px solid #0000ff'>"
         "</div></body>",
         400, 300, 2.0f);
    EXPECT_EQ(At(10, 10), 0xFF0000FFu);   // red, inside the box
    EXPECT_EQ(At(90, 30), 0xFF0000FFu);   // still inside: 50 CSS px are 100 device px
    EXPECT_EQ(At(10, 42), 0xFFFF0000u);   // the blue border under it
    EXPECT_EQ(At(110, 10), White);        // beside the box
}

TEST_F(WebPagePainterTest, ATapOnALinkGivesItsAddressAndElsewhereNothing) {
    Show("<body style='margin:0'><p style='margin:0;font-size:20px'><a href='next.html'>下一页</a></p>"
         "<div style='height:100px'></div><a href='/far' style='display:block;height:30px'>远</a></body>",
         400, 300, 2.0f);
    // Tap positions are device pixels, and the address comes back as the page wrote it, not
    // resolved against the page's own.
    EXPECT_EQ(painter.LinkAt(20, 20), "next.html");
    EXPECT_EQ(painter.LinkAt(380, 20), std::nullopt);
    EXPECT_EQ(painter.LinkAt(20, 150), std::nullopt);
    // The first line takes 26 CSS px and the spacer 100, so at scale 2 the block link starts at 52
    // + 200 = 252. The tap at 272 is 20 px inside it.
    EXPECT_EQ(painter.LinkAt(20, 2 * 26 + 200 + 20), "/far");
}

TEST_F(WebPagePainterTest, ScrollingMovesThePageAndStopsAtItsEnds) {
    Show("<body style='margin:0'><div style='height:100px;background:#ff0000'></div>"
         "<div style='height:900px;background:#00ff00'></div></body>");
    EXPECT_EQ(painter.ContentHeight(), 1000);
    EXPECT_EQ(At(5, 5), 0xFF0000FFu);
    // After 150 px the viewport's row 5 shows page row 155, which lies in the green block that
    // starts at 100.
    painter.ScrollBy(150);
    painter.Paint(pixels, White);
    EXPECT_EQ(At(5, 5), 0xFF00FF00u);
    painter.ScrollTo(5000);
    // The furthest scroll is content height less viewport height, 1000 - 300 = 700, and the other
    // end is 0.
    EXPECT_FLOAT_EQ(painter.scrollY(), 700.0f);
    painter.ScrollBy(-9000);
    EXPECT_FLOAT_EQ(painter.scrollY(), 0.0f);
}

TEST_F(WebPagePainterTest, ATexturePaintHoldsTheStraightColoursOfEachPaintAlsoAfterAScroll) {
    // Opaque and see-through stripes, so runs of both kinds and runs that mix them are met.
    std::string html = "<body style='margin:0'>";
    // The stripes take turns at half transparent, opaque and empty. Each carries an opaque bar 13
    // px longer than the last, from 7 up to 384 px, so the edges between kinds of pixel fall at a
    // different column in each row. Together they are 300 px high, which leaves room to scroll in
    // a viewport of 120.
    for (int i = 0; i < 30; ++i)
        html += "<div style='height:10px;background:" + std::string(i % 3 == 0 ? "rgba(0,128,255,0.5)" : i % 3 == 1 ? "#ff8000" : "transparent") +
                "'><span style='display:inline-block;width:" + std::to_string(7 + 13 * i) + "px;height:10px;background:#102030'></span></div>";
    html += "</body>";
    painter.Load(html, "http://127.0.0.1/page.html");
    painter.SetViewport(403, 120, 1.0f);
    // Starts at 1 by 1, so the width check also shows that Paint resizes the texture.
    engine::Texture2D texture(1, 1);
    // Paints the same state into both targets and compares them pixel by pixel. The failing ASSERT
    // inside leaves only this lambda, so the later steps still run.
    const auto matches = [&](const std::string& step) {
        painter.Paint(texture, 0u);
        painter.Paint(pixels, 0u);
        const int width = painter.viewportWidth();
        ASSERT_EQ(texture.width(), width) << step;
        int differ = 0;
        for (int y = 0; y < 120; ++y)
            for (int x = 0; x < width; ++x) {
                const std::uint32_t p = pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)];
                const unsigned a = p >> 24;
                // The buffer's colours are multiplied by alpha and the texture's are not, so the
                // expected value divides alpha out with rounding: v 64 at a 128 gives (16320 + 64)
                // / 128 = 128. Alpha 0 is handled apart to avoid dividing by zero.
                const auto straight = [a](unsigned v) { return a == 0 ? 0u : std::min(255u, (v * 255 + a / 2) / a); };
                const engine::Color32 c = texture.GetPixel(x, y);
                differ += c.r != straight(p & 0xFF) || c.g != straight((p >> 8) & 0xFF) || c.b != straight((p >> 16) & 0xFF) || c.a != a;
            }
        EXPECT_EQ(differ, 0) << step;
    };
    matches("the top of the page");
    // Texture and buffer are reused from step to step, so anything left over from the previous
    // paint would show up as a difference.
    painter.ScrollBy(37);
    matches("scrolled");
    painter.SetViewport(211, 120, 1.0f);
    matches("a narrower viewport");
}

TEST_F(WebPagePainterTest, TextScrolledUpToTheTopIsDrawnThere) {
    std::string html = "<body style='margin:0'>";
    for (int i = 0; i < 40; ++i) html += "<p style='margin:0;height:20px;font-size:16px;color:#000'>第" + std::to_string(i) + "行学习汉字</p>";
    Show(html + "</body>");
    const int unscrolled = DarkPixels(0, 100);
    // Makes sure there is enough ink for the comparison with half of it below to mean something.
    ASSERT_GT(unscrolled, 100);
    // Whole lines scrolled, so the same lines stand at the top as did before.
    for (const int by : {200, 400}) {
        painter.ScrollTo(static_cast<float>(by));
        painter.Paint(pixels, White);
        // Half is asked for, not equality, because the line numbers in the text differ between the
        // scroll positions.
        EXPECT_GT(DarkPixels(0, 100), unscrolled / 2) << "scrolled by " << by;
        EXPECT_GT(DarkPixels(200, 300), unscrolled / 2) << "scrolled by " << by;
    }
}

TEST_F(WebPagePainterTest, PicturesAreAskedForOnceAndDrawnWhenGiven) {
    Show("<body style='margin:0'><img src='pic.png' width='40' height='40'><img src='pic.png'><img src='bad.png'></body>");
    // Three img elements name two addresses, and each address is asked for once. Taking the list
    // empties it, so the second call below finds nothing.
    const auto wanted = painter.TakeWantedImages();
    ASSERT_EQ(wanted.size(), 2u);
    EXPECT_EQ(wanted[0].src, "pic.png");
    EXPECT_EQ(wanted[0].baseUrl, "http://127.0.0.1/page.html");
    EXPECT_TRUE(painter.TakeWantedImages().empty());

    engine::Texture2D green(8, 8);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) green.SetPixel(x, y, engine::Color32(0, 200, 0, 255));
    painter.SetImage("pic.png", green.EncodeToPNG());
    // Three bytes that are no picture; the paint that follows must still draw the good one.
    painter.SetImage("bad.png", {1, 2, 3});
    painter.Paint(pixels, White);
    EXPECT_EQ(At(20, 20), 0xFF00C800u);
}

TEST_F(WebPagePainterTest, BrokenPagesAreReadAsABrowserReadsThem) {
    // The string with raw bytes is given its length, because building it from a plain literal
    // would stop at the zero byte.
    const std::vector<std::string> pages = {
        "",
        "<",
        "<div><p>未闭合<b>粗体<i>斜体</div>",
        "<table><tr><td>一<td>二</table></td></tr>",
        "<style>p{color:</style><p>坏的样式</p>",
        std::string("\xff\xfe\x00<p>\x80</p>", 12),
        "<ul><li>一<li>二<ol><li>三</ol></ul>",
    };
    for (const auto& page : pages) {
        SCOPED_TRACE(page);
        Show(page);
        painter.ScrollBy(100);
        painter.Paint(pixels, White);
        (void)painter.LinkAt(10, 10);
        // However broken the markup is, the buffer must have the full size of the default
        // viewport.
        EXPECT_EQ(pixels.size(), 400u * 300u);
    }
}

TEST_F(WebPagePainterTest, TitleComesFromThePage) {
    Show("<html><head><title>帮助中心</title></head><body>内容</body></html>");
    EXPECT_EQ(painter.title(), "帮助中心");
}

}  // namespace
}  // namespace sdk::webview
