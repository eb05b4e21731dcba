// A brush stroke of 100 stamps of a soft 32-pixel brush across a 1024 x 1024 canvas, with the
// frame's upload of what it changed, against a plain alpha-blend loop over the same stamp pixels
// in the same run (the floor: what any painter has to do per pixel). Target: within 2x.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "RatioReporter.h"
#include "TBFramework/painting/PaintProperties.h"
#include "TBFramework/painting/Painting.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/StaticState.h"

namespace {

constexpr int Side = 1024, Brush = 32, Stamps = 100;

// A round brush whose alpha falls off towards its rim.
std::shared_ptr<engine::Texture2D> SoftBrush() {
    auto stamp = std::make_shared<engine::Texture2D>(Brush, Brush);
    for (int y = 0; y < Brush; ++y)
        for (int x = 0; x < Brush; ++x) {
            const float d = std::hypot(x - Brush / 2 + 0.5f, y - Brush / 2 + 0.5f) / (Brush / 2);
            stamp->SetPixel(x, y, {255, 255, 255, static_cast<std::uint8_t>(255 * std::clamp(1.0f - d, 0.0f, 1.0f))});
        }
    return stamp;
}

// The stamp centres: a stroke from left to right, its start and 33 segments of 3 stamps.
std::vector<engine::Vector2> StrokePoints() {
    std::vector<engine::Vector2> points;
    for (int i = 0; i <= 33; ++i) points.push_back({100.0f + i * 24.0f, 300.0f + i * 12.0f});
    return points;
}

void BM_PaintStroke(benchmark::State& state) {
    engine::StaticState::ResetAll();
    engine::Runtime runtime;
    auto texture = std::make_shared<engine::Texture2D>(Side, Side);
    texture->premultiplied();  // the renderer's copy exists, as it does once the canvas was drawn
    auto* go = engine::GameObject::Create("canvas");
    auto* painting = go->AddComponent<TB::Painting::Painting>();
    painting->Initialize(TB::Painting::TextureLoader::LoadNativeTexture(texture), false, "_MainTex");
    auto* brush = engine::GameObject::Create("brush")->AddComponent<TB::Painting::PaintProperties>();
    brush->_customColor = engine::Color(0.2f, 0.5f, 1.0f, 1.0f);
    brush->_useCustomColor = true;
    brush->Initialize(*SoftBrush());
    const auto points = StrokePoints();
    int id = 1;
    for (auto _ : state) {
        painting->StartDrawing(id, points.front(), *brush);
        for (size_t i = 1; i < points.size(); ++i) painting->Draw(id, points[i], *brush);
        painting->StopDrawing(id);
        painting->UploadChanges();
        benchmark::DoNotOptimize(texture->premultiplied().data());
        ++id;
    }
    bench::PerItem(state, "ns_per_stroke", 1);
}
BENCHMARK(BM_PaintStroke);

// The same 100 stamps blended by a bare loop into a bare buffer, nothing else.
void BM_PlainBlend(benchmark::State& state) {
    std::vector<std::uint8_t> canvas(static_cast<size_t>(Side) * Side * 4, 0);
    const auto stamp = SoftBrush();
    const auto raw = stamp->GetRawTextureData();
    std::vector<engine::Vector2> centres;
    const auto points = StrokePoints();
    centres.push_back(points.front());
    for (size_t i = 1; i < points.size(); ++i)
        for (int k = 1; k <= 3; ++k) centres.push_back(points[i - 1] + (points[i] - points[i - 1]) * (k / 3.0f));
    const std::uint8_t colour[3] = {51, 128, 255};
    for (auto _ : state) {
        for (const auto& c : centres) {
            const int x0 = static_cast<int>(c.x) - Brush / 2, y0 = static_cast<int>(c.y) - Brush / 2;
            for (int y = 0; y < Brush; ++y) {
                std::uint8_t* p = canvas.data() + (static_cast<size_t>(y0 + y) * Side + x0) * 4;
                const std::uint8_t* s = raw.data() + static_cast<size_t>(y) * Brush * 4;
                for (int x = 0; x < Brush; ++x, p += 4, s += 4) {
                    const int a = s[3];
                    for (int ch = 0; ch < 3; ++ch) p[ch] = static_cast<std::uint8_t>((a * colour[ch] + (255 - a) * p[ch]) / 255);
                    p[3] = static_cast<std::uint8_t>(std::min(255, p[3] + a));
                }
            }
        }
        benchmark::DoNotOptimize(canvas.data());
    }
    bench::PerItem(state, "ns_per_stroke", 1);
}
BENCHMARK(BM_PlainBlend);

}  // namespace

int main(int argc, char** argv) {
    return bench::RunWithRatios(argc, argv, [](const bench::RatioReporter& reporter) {
        reporter.RatioInMs("stroke of 100 stamps with its upload", "BM_PaintStroke", "BM_PlainBlend", "ns_per_stroke", "2x");
    });
}
