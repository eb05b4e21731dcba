// A 1280 x 800 frame drawn by the CPU renderer: 150 sprites and 150 UI images of 96 x 72
// half-transparent pixels (about the screen twice over), and 40 texts of 10 Chinese characters
// each. The floor is the plain blend loop over the same number of pixels, in the same run; the
// frame's steady state allocates nothing once its glyphs are in the atlas. A second frame draws
// 40 characters from their stroke outlines (a mesh a stroke, 128 pixels a character) and 20
// spline tubes across the screen (target: under 4 ms).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "AllocationCounter.h"
#include "GlyphStrokes.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Screen.h"
#include "engine/graphics/MeshFilter.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/SpriteMask.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/graphics/TextureCache.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/Rasterizer.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/splines/MeshGenerator.h"
#include "engine/ui/UIBuilder.h"
#include "engine/vector/PathFiller.h"

namespace {

constexpr int Width = 1280;
constexpr int Height = 800;
constexpr int PictureWidth = 96;
constexpr int PictureHeight = 72;
constexpr int Sprites = 150;
constexpr int Images = 150;
constexpr int Texts = 40;

// An orthographic camera over the whole screen, one world unit a pixel, clearing it.
void ScreenCamera() {
    auto* eye = engine::GameObject::Create("Main Camera");
    eye->transform()->SetPosition(engine::Vector3(Width * 0.5f, Height * 0.5f, -10.0f));
    auto* camera = eye->AddComponent<engine::Camera>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(Height * 0.5f);
    camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
}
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

        ScreenCamera();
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

struct VectorScene {
    engine::Runtime runtime;
    int strokes = 0;

    VectorScene() {
        engine::Screen::SetResolution(Width, Height);
        engine::render::RenderSystem::Install(true);
        ScreenCamera();
        const std::vector<std::string> characters = {"我", "家", "你", "好", "明", "晚", "是", "妈"};
        engine::vector::PathFiller filler;
        constexpr float Box = 128.0f, Scale = Box / 1024.0f;
        // Curves followed to a quarter of a pixel at the size drawn.
        engine::vector::FillSettings settings;
        settings.tolerance = 0.25f / Scale;
        for (int i = 0; i < 40; ++i) {
            const float left = static_cast<float>(i % 10) * Box, bottom = static_cast<float>(i / 10) * Box * 1.5f + 40.0f;
            for (const auto& path : bench::GlyphStrokes({characters[static_cast<size_t>(i) % characters.size()]})) {
                auto mesh = std::make_shared<engine::Mesh>();
                filler.Fill(path, settings, *mesh, [&](std::vector<engine::Vector3>& vertices) {
                    for (auto& v : vertices) v = engine::Vector3(left + v.x * Scale, bottom + Box + v.y * Scale, 0.0f);
                });
                auto* go = engine::GameObject::Create("Stroke");
                go->AddComponent<engine::MeshFilter>()->SetSharedMesh(mesh);
                go->AddComponent<engine::MeshRenderer>()->material()->SetColor(engine::Color(0.2f, 0.2f, 0.25f, 1.0f));
                ++strokes;
            }
        }
        for (int i = 0; i < 20; ++i) {
            auto* spline = engine::GameObject::Create("Spline")->AddComponent<engine::splines::SplineComputer>();
            std::vector<engine::splines::SplinePoint> points;
            for (int k = 0; k < 6; ++k)
                points.emplace_back(engine::Vector3(40.0f + static_cast<float>(k) * 240.0f, 30.0f + static_cast<float>(i) * 38.0f + ((k % 2) ? 25.0f : -10.0f), 0.0f), 12.0f);
            spline->SetPoints(points);
            spline->Rebuild();
            auto* tube = engine::GameObject::Create("Tube")->AddComponent<engine::splines::TubeGenerator>();
            tube->SetSpline(spline);
            tube->SetColor(engine::Color(0.85f, 0.25f, 0.2f, 1.0f));
            tube->SetClipRange(0.0, 0.7);
        }
        for (int i = 0; i < 3; ++i) runtime.Step(1.0f / 60.0f);
        engine::render::RenderSystem::RenderFrame();
    }
};

void BM_RenderVectorFrame(benchmark::State& state) {
    VectorScene scene;
    if (scene.strokes < 200) state.SkipWithError("the shipped glyph data is missing");
    const long before = bench::AllocationCount();
    long frames = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(engine::render::RenderSystem::RenderFrame().pixels());
        ++frames;
    }
    state.counters["strokes"] = static_cast<double>(scene.strokes);
    state.counters["allocs/frame"] = static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(frames);
}
BENCHMARK(BM_RenderVectorFrame)->Unit(benchmark::kMillisecond);

// A masked frame: the vector frame with every stroke outline also a sprite mask, and the spline
// tubes shown only inside them, as traced ink shows inside its stroke: each mask's shape drawn
// once a frame, each tube blended through their union.
void BM_RenderMaskedFrame(benchmark::State& state) {
    VectorScene scene;
    if (scene.strokes < 200) state.SkipWithError("the shipped glyph data is missing");
    for (engine::Renderer* renderer : engine::Renderer::all()) {
        if (renderer->gameObject()->name() == "Stroke") renderer->gameObject()->AddComponent<engine::SpriteMask>();
        if (renderer->gameObject()->name() == "Tube") renderer->SetMaskInteraction(engine::SpriteMaskInteraction::VisibleInsideMask);
    }
    engine::render::RenderSystem::RenderFrame();
    const long before = bench::AllocationCount();
    long frames = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(engine::render::RenderSystem::RenderFrame().pixels());
        ++frames;
    }
    state.counters["masks"] = static_cast<double>(scene.strokes);
    state.counters["allocs/frame"] = static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(frames);
}
BENCHMARK(BM_RenderMaskedFrame)->Unit(benchmark::kMillisecond);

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
