// The UI pass over a canvas of 2,000 widgets (1,000 labelled buttons in rows of a layout), and a
// pointer hit test over it. The floor of the hit test is a plain scan of 2,000 rectangles. The
// pass after one row of 50 widgets moved is measured on canvases of 100 and of 10,000 widgets:
// its cost follows the moved row, not the canvas (target: within 2x from 100 to 10,000).
#include <benchmark/benchmark.h>

#include "RatioReporter.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/math/Rect.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/UIBuilder.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace {

using engine::Vector2;
using engine::ui::UIBuilder;
using engine::ui::UINode;
using engine::ui::UISystem;

constexpr int Rows = 40;
constexpr int ButtonsPerRow = 25;  // a button and its label: 2,000 widgets

struct Scene {
    engine::Runtime runtime;
    UINode canvas;
    UINode firstRow;

    Scene() {
        UIBuilder::EnsureEventSystem();
        canvas = UIBuilder::CreateCanvas("Canvas", nullptr, nullptr, Vector2(1920, 1080));
        UINode column = canvas.Child("Column").Stretch();
        column.Add<engine::ui::VerticalLayoutGroup>()->SetSpacing(2);
        for (int r = 0; r < Rows; ++r) {
            UINode row = column.Child("Row" + std::to_string(r));
            row.Add<engine::ui::HorizontalLayoutGroup>()->SetSpacing(2);
            if (r == 0) firstRow = row;
            for (int b = 0; b < ButtonsPerRow; ++b) row.Child("Button" + std::to_string(b)).AddButton("Go", 12);
        }
        Settle();
    }
    void Settle() {
        for (int i = 0; i < 3; ++i) runtime.Step(1.0f / 60.0f);
    }
};

// Nothing changed: the frame's whole UI work (fitting, layout, meshes, hit areas, routing).
void BM_UIPassUnchanged(benchmark::State& state) {
    Scene scene;
    const int passes = UISystem::layoutPasses();
    for (auto _ : state) UISystem::RunFrame();
    if (UISystem::layoutPasses() != passes) state.SkipWithError("an unchanged frame laid out again");
}
BENCHMARK(BM_UIPassUnchanged)->Unit(benchmark::kMicrosecond);

// One widget moved: the hit areas are rebuilt, nothing is laid out.
void BM_UIPassAfterAMove(benchmark::State& state) {
    Scene scene;
    auto* rect = scene.firstRow.rectTransform();
    float x = 0;
    for (auto _ : state) {
        rect->SetLocalScale(engine::Vector3(1.0f + (x += 1e-4f), 1, 1));
        UISystem::RunFrame();
    }
}
BENCHMARK(BM_UIPassAfterAMove)->Unit(benchmark::kMicrosecond);

// Rows of 25 labelled buttons (50 widgets), each row laid out by its own group, placed on the
// canvas one under another; one row moves back and forth every frame.
void BM_UIPassAfterARowMoved(benchmark::State& state) {
    engine::Runtime runtime;
    UIBuilder::EnsureEventSystem();
    UINode canvas = UIBuilder::CreateCanvas("Canvas", nullptr, nullptr, Vector2(1920, 1080));
    const int rows = static_cast<int>(state.range(0)) / (2 * ButtonsPerRow);
    UINode moved;
    for (int r = 0; r < rows; ++r) {
        UINode row = canvas.Child("Row" + std::to_string(r)).Anchors({0, 1}, {0, 1}).Pivot({0, 1}).Size({1900, 20});
        row.Position({0, -static_cast<float>(r % 50) * 21.0f});
        row.Add<engine::ui::HorizontalLayoutGroup>()->SetSpacing(2);
        for (int b = 0; b < ButtonsPerRow; ++b) row.Child("Button" + std::to_string(b)).AddButton("Go", 12);
        if (r == rows / 2) moved = row;
    }
    for (int i = 0; i < 3; ++i) runtime.Step(1.0f / 60.0f);
    const int passes = UISystem::layoutPasses(), rebuilds = UISystem::hitAreaRebuilds();
    auto* rect = moved.rectTransform();
    const Vector2 home = rect->anchoredPosition();
    bool away = false;
    for (auto _ : state) {
        rect->SetAnchoredPosition(home + Vector2((away = !away) ? 3.0f : 0.0f, 0.0f));
        UISystem::RunFrame();
    }
    if (UISystem::layoutPasses() != passes) state.SkipWithError("a move laid out again");
    if (UISystem::hitAreaRebuilds() != rebuilds) state.SkipWithError("a move rebuilt every hit area");
    bench::PerItem(state, "ns_per_pass", 1);
}
BENCHMARK(BM_UIPassAfterARowMoved)->Arg(100)->Arg(10000)->ArgNames({"widgets"})->Unit(benchmark::kMicrosecond);

// The canvas resized: every row and button is laid out again.
void BM_UIPassAfterAResize(benchmark::State& state) {
    Scene scene;
    auto* rect = scene.canvas.Child("Probe").rectTransform();
    auto* column = scene.canvas.gameObject()->transform()->Find("Column");
    float width = 0;
    for (auto _ : state) {
        static_cast<engine::RectTransform*>(column)->SetOffsetMax(Vector2(-(width = width > 100 ? 0 : width + 1), 0));
        UISystem::RunFrame();
    }
    benchmark::DoNotOptimize(rect);
}
BENCHMARK(BM_UIPassAfterAResize)->Unit(benchmark::kMicrosecond);

// The topmost graphic under a point: over the last row (found after most of the list), and over
// empty space (the whole list scanned).
void BM_RaycastTop(benchmark::State& state) {
    Scene scene;
    const Vector2 point = state.range(0) == 0 ? Vector2(30, 15) : Vector2(1919, 1079);
    for (auto _ : state) benchmark::DoNotOptimize(UISystem::RaycastTop(point));
}
BENCHMARK(BM_RaycastTop)->Arg(0)->Arg(1)->ArgNames({"empty"})->Unit(benchmark::kMicrosecond);

// The event system's test: every graphic under the point, as results.
void BM_RaycastAll(benchmark::State& state) {
    Scene scene;
    std::vector<engine::ui::RaycastResult> results;
    for (auto _ : state) {
        UISystem::Raycast(Vector2(30, 15), results);
        benchmark::DoNotOptimize(results.data());
    }
}
BENCHMARK(BM_RaycastAll)->Unit(benchmark::kMicrosecond);

// The floor: a plain scan of 2,000 screen rectangles for the one under a point.
void BM_RaycastFloor(benchmark::State& state) {
    std::vector<engine::Rect> rects;
    for (int i = 0; i < Rows * ButtonsPerRow * 2; ++i) rects.emplace_back(static_cast<float>(i % 25) * 76.0f, 1000.0f - static_cast<float>(i / 50) * 25.0f, 74.0f, 23.0f);
    const Vector2 point(1919, 1079);
    for (auto _ : state) {
        int found = -1;
        for (int i = 0; i < static_cast<int>(rects.size()); ++i) {
            if (rects[static_cast<size_t>(i)].Contains(point)) {
                found = i;
                break;
            }
        }
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(BM_RaycastFloor)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return bench::RunWithRatios(argc, argv, [](const bench::RatioReporter& r) {
        r.Growth("moved row:", "BM_UIPassAfterARowMoved/widgets:100 ns_per_pass", "100 widgets",
                 "BM_UIPassAfterARowMoved/widgets:10000 ns_per_pass", "10,000 (target: within 2x)");
    });
}
