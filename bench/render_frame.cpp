// A 1280 x 800 frame drawn by the CPU renderer: 150 sprites and 150 UI images of 96 x 72
// half-transparent pixels (about the screen twice over), and 40 texts of 10 Chinese characters
// each. The floor is the plain blend loop over the same number of pixels, in the same run; the
// frame's steady state allocates nothing once its glyphs are in the atlas.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "AllocationCounter.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Screen.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/graphics/TextureCache.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/Rasterizer.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuilder.h"

namespace {

constexpr int Width = 1280;
constexpr int Height = 800;
constexpr int PictureWidth = 96;
constexpr int PictureHeight = 72;
constexpr int Sprites = 150;
constexpr int Images = 150;
constexpr int Texts = 40;
constexpr long DrawnPixels = static_cast<long>(Sprites + Images) * PictureWidth * PictureHeight;

struct Scene {
    engine::Runtime runtime;

    Scene() {
        engine::Screen::SetResolution(Width, Height);
        engine::render::RenderSystem::Install(true);
        engine::Random::InitState(7);
        auto picture = std::make_shared<engine::Texture2D>(PictureWidth, PictureHeight);
        for (int y = 0; y < PictureHeight; ++y)
            for (int x = 0; x < PictureWidth; ++x)
                picture->SetPixel(x, y, {static_cast<std::uint8_t>(x * 2), static_cast<std::uint8_t>(y * 3), 200, 160});
        engine::TextureCache::Register("Bench/Card", picture);

        auto* eye = engine::GameObject::Create("Main Camera");
        eye->transform()->SetPosition(engine::Vector3(Width * 0.5f, Height * 0.5f, -10.0f));
        auto* camera = eye->AddComponent<engine::Camera>();
        camera->SetOrthographic(true);
        camera->SetOrthographicSize(Height * 0.5f);
        camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
        for (int i = 0; i < Sprites; ++i) {
            auto* go = engine::GameObject::Create("Sprite" + std::to_string(i));
            go->transform()->SetPosition(engine::Vector3(engine::Random::Range(48.0f, Width - 48.0f),
                                                         engine::Random::Range(36.0f, Height - 36.0f), 0.0f));
            auto* sprite = go->AddComponent<engine::SpriteRenderer>();
            sprite->SetPixelsPerUnit(1.0f);
            sprite->SetSprite("Bench/Card");
            sprite->SetSortingOrder(i);
        }
        auto canvas = engine::ui::UIBuilder::CreateCanvas("Canvas");
        for (int i = 0; i < Images; ++i) {
            auto node = canvas.Child("Image" + std::to_string(i));
            node.Anchors({0, 0}, {0, 0}).Pivot({0, 0}).Size({PictureWidth, PictureHeight});
            node.Position({engine::Random::Range(0.0f, static_cast<float>(Width - PictureWidth)), engine::Random::Range(0.0f, static_cast<float>(Height - PictureHeight))});
            node.AddImage(engine::Color::white(), "Bench/Card");
        }
        const std::string line = "汉字学习认读书写汉字";
        for (int i = 0; i < Texts; ++i) {
            auto node = canvas.Child("Text" + std::to_string(i));
            node.Anchors({0, 0}, {0, 0}).Pivot({0, 0}).Size({260, 32});
            node.Position({static_cast<float>((i % 4) * 320), static_cast<float>((i / 4) * 80)});
            node.AddText(line, 24)->SetColor(engine::Color::black());
        }
        for (int i = 0; i < 3; ++i) runtime.Step(1.0f / 60.0f);
        engine::render::RenderSystem::RenderFrame();  // glyphs into the atlas
    }
};

void BM_RenderFrame(benchmark::State& state) {
    Scene scene;
    if (!engine::render::FontLibrary::Default()) state.SkipWithError("no default font (fonts-noto-cjk)");
    const long before = bench::AllocationCount();
    long frames = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(engine::render::RenderSystem::RenderFrame().pixels());
        ++frames;
    }
    state.counters["allocs/frame"] = static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(frames);
    state.counters["Mpixels/s"] = benchmark::Counter(static_cast<double>(DrawnPixels + Width * Height) * static_cast<double>(frames) / 1e6,
                                                     benchmark::Counter::kIsRate);
}
BENCHMARK(BM_RenderFrame)->Unit(benchmark::kMillisecond);

// The floor: the frame's clear and its blended pixels as one plain blend loop, no sampling or
// sorting.
void BM_BlendFloor(benchmark::State& state) {
    std::vector<std::uint32_t> frame(static_cast<size_t>(Width) * Height, 0xFF000000u);
    std::vector<std::uint32_t> source(static_cast<size_t>(Width) * Height, 0xA0604020u);
    const int rows = static_cast<int>(DrawnPixels / Width);
    for (auto _ : state) {
        std::fill(frame.begin(), frame.end(), 0xFF000000u);
        for (int r = 0; r < rows; ++r) {
            const size_t at = static_cast<size_t>(r % Height) * Width;
            engine::render::Rasterizer::BlendRow(frame.data() + at, source.data() + at, Width);
        }
        benchmark::DoNotOptimize(frame.data());
    }
    state.counters["Mpixels/s"] = benchmark::Counter(static_cast<double>(DrawnPixels + Width * Height) * static_cast<double>(state.iterations()) / 1e6,
                                                     benchmark::Counter::kIsRate);
}
BENCHMARK(BM_BlendFloor)->Unit(benchmark::kMillisecond);

// Memory bandwidth: copying the frame's worth of pixels.
void BM_CopyFloor(benchmark::State& state) {
    std::vector<std::uint32_t> frame(static_cast<size_t>(Width) * Height * 3);
    std::vector<std::uint32_t> source(frame.size(), 0x80808080u);
    for (auto _ : state) {
        std::copy(source.begin(), source.end(), frame.begin());
        benchmark::DoNotOptimize(frame.data());
    }
}
BENCHMARK(BM_CopyFloor)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
