// The desktop web view's page drawing: the development backend's help page laid out and drawn
// into a 1280 x 690 page area at twice its CSS pixels, as the parents' center shows it. First
// paint: reading the HTML, laying it out and drawing it once. Scrolling: one frame of a page
// scrolled 8 CSS pixels further each frame, drawn into the surface texture (as the web view does
// every frame a page moves), with the slowest frame of the run reported as max_frame_ms (the
// frame budget is 33 ms). The floor is what any frame of that area costs at least: its pixels
// filled and written into the texture.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <string>
#include <vector>

#include "RatioReporter.h"
#include "engine/file/FileReader.h"
#include "engine/graphics/Texture2D.h"
#include "sdk/webview/headless/WebPagePainter.h"

namespace {

constexpr int Width = 1280;
constexpr int Height = 690;
constexpr float Scale = 2.0f;

// The help page with its questions repeated, so that it scrolls for a while.
std::string LongPage() {
    std::string page;
    engine::FileReader::Read(std::string(QUILLORA_SOURCE_DIR) + "/content/Backend/pages/mycenter/help.html", page);
    const auto cardsBegin = page.find("<div class=\"card\">");
    const auto cardsEnd = page.find("<div class=\"actions\">");
    if (cardsBegin == std::string::npos || cardsEnd == std::string::npos) return page;
    const std::string cards = page.substr(cardsBegin, cardsEnd - cardsBegin);
    std::string more;
    for (int i = 0; i < 12; ++i) more += cards;
    return page.insert(cardsEnd, more);
}

void BM_PageFirstPaint(benchmark::State& state) {
    const std::string html = LongPage();
    std::vector<std::uint32_t> pixels;
    for (auto _ : state) {
        sdk::webview::WebPagePainter painter;
        painter.Load(html, "http://127.0.0.1/mycenter/help");
        painter.SetViewport(Width, Height, Scale);
        painter.Paint(pixels, 0xFFFFFFFFu);
        benchmark::DoNotOptimize(pixels.data());
    }
    bench::PerItem(state, "ns_per_frame", 1);
}
BENCHMARK(BM_PageFirstPaint)->Unit(benchmark::kMillisecond);

void BM_PageScrollFrame(benchmark::State& state) {
    sdk::webview::WebPagePainter painter;
    painter.Load(LongPage(), "http://127.0.0.1/mycenter/help");
    painter.SetViewport(Width, Height, Scale);
    engine::Texture2D surface;
    painter.Paint(surface, 0xFFFFFFFFu);
    if (painter.MaxScroll() < 1000) state.SkipWithError("the page does not scroll far enough");
    double slowest = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        painter.ScrollBy(8);
        if (painter.scrollY() >= painter.MaxScroll()) painter.ScrollTo(0);
        painter.Paint(surface, 0xFFFFFFFFu);
        surface.premultiplied();  // what the renderer reads of a changed texture
        benchmark::DoNotOptimize(surface.GetPixels32().data());
        slowest = std::max(slowest, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    state.counters["max_frame_ms"] = slowest;
    bench::PerItem(state, "ns_per_frame", 1);
}
BENCHMARK(BM_PageScrollFrame)->Unit(benchmark::kMillisecond);

void BM_FrameFloor(benchmark::State& state) {
    engine::Texture2D surface(Width, Height);
    std::vector<std::uint32_t> pixels;
    std::vector<std::uint8_t> bytes(static_cast<size_t>(Width) * Height * 4);
    for (auto _ : state) {
        pixels.assign(static_cast<size_t>(Width) * Height, 0xFFFFFFFFu);
        std::memcpy(bytes.data(), pixels.data(), bytes.size());
        surface.SetPixelBlock(0, 0, Width, Height, bytes);
        surface.premultiplied();
        benchmark::DoNotOptimize(surface.GetPixels32().data());
    }
    bench::PerItem(state, "ns_per_frame", 1);
}
BENCHMARK(BM_FrameFloor)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return bench::RunWithRatios(argc, argv, [](const bench::RatioReporter& r) {
        r.Against("first paint", "BM_PageFirstPaint", "BM_FrameFloor", "ns_per_frame", "under 100 ms");
        r.Against("scrolling frame", "BM_PageScrollFrame", "BM_FrameFloor", "ns_per_frame", "<= 8x the floor, every frame under 33 ms");
    });
}
