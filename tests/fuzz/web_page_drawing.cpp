// Web pages as sites send them, laid out and drawn as the web view shows them: any bytes give a
// page that draws into its whole viewport, scrolls within its height and answers taps.
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "sdk/webview/headless/WebPagePainter.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 64 * 1024) return 0;
    sdk::webview::WebPagePainter painter;
    painter.Load(quillora::fuzz::Text(data, size), "https://www.tobrik.com/page");
    painter.SetViewport(160, 120, 1.5f);
    std::vector<std::uint32_t> pixels;
    painter.Paint(pixels, 0xFFFFFFFFu);
    quillora::fuzz::Require(pixels.size() == 160u * 120u, "the whole viewport is drawn");
    // Pictures the page names, answered with bytes that are no picture.
    for (const auto& wanted : painter.TakeWantedImages()) painter.SetImage(wanted.src, {0x89, 'P', 'N', 'G'});
    painter.ScrollBy(1e6f);
    quillora::fuzz::Require(painter.scrollY() >= 0 && painter.scrollY() <= painter.MaxScroll(), "scrolling stays on the page");
    painter.Paint(pixels, 0xFFFFFFFFu);
    (void)painter.LinkAt(80, 60);
    (void)painter.LinkBox("a");
    return 0;
}
