// A 1280 x 800 frame of a lesson writing, drawn by the CPU renderer: the character 十 (two
// strokes, the general decoration of the shipped content) while a finger traces its first stroke
// (the touch projected near the tip, the traced mesh rebuilt, the follow effect moved), against
// the same frame with the finger away, in the same run. Target: under 4 ms and within 2x.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <memory>

#include "RatioReporter.h"
#include "TBFramework/common/Input/TBInput.h"
#include "app/activities/CharacterRenderUtility.h"
#include "app/activities/CharacterWritingStroke.h"
#include "app/activities/SVGCharacterWriting.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Screen.h"
#include "engine/core/StaticState.h"
#include "engine/input/Input.h"
#include "engine/render/RenderSystem.h"

namespace {

using TB::QL::SVGCharacter::CharacterWritingStroke;
using TB::QL::SVGCharacter::SVGCharacterWriting;

constexpr int Width = 1280;
constexpr int Height = 800;
constexpr float Frame = 1.0f / 60.0f;

struct Lesson {
    std::unique_ptr<engine::Runtime> runtime;
    engine::Camera* camera = nullptr;
    SVGCharacterWriting* writing = nullptr;
    engine::Vector3 from, to;  // the first stroke's traced span
    float along = 0.0f;

    Lesson() {
        engine::StaticState::ResetAll();
        engine::RuntimeOptions options;
        options.contentPath = std::filesystem::path(QUILLORA_SOURCE_DIR) / "content";
        runtime = std::make_unique<engine::Runtime>(options);
        engine::Screen::SetResolution(Width, Height);
        engine::render::RenderSystem::Install(true);
        engine::Random::InitState(7);
        TB::QL::SVGCharacter::CharacterRenderUtility::RegisterTemplates();
        TBCommon::TBInput::Instance();
        auto* eye = engine::GameObject::Create("Main Camera");
        eye->transform()->SetPosition({0, 0, -10});
        eye->SetTag("MainCamera");
        camera = eye->AddComponent<engine::Camera>();
        camera->SetOrthographic(true);
        camera->SetOrthographicSize(5.0f);
        camera->SetClearFlags(engine::CameraClearFlags::SolidColor);

        writing = SVGCharacterWriting::CreateWritingInstance(nullptr);
        SVGCharacterWriting::CharacterWritingConfig config;
        config.VisualName = "十";
        config.OverrideScale = 0.0055f;
        config.CharacterColor = engine::Color(1.0f, 0.5843f, 0.4941f, 1.0f);
        config.DecoEffect = TB::QL::SVGCharacter::CharacterEffectType::General01;
        writing->StartCoroutine(writing->Setup(config));
        for (int i = 0; i < 30 && !writing->IsSetUp(); ++i) runtime->Step(Frame);
        Restart();
    }

    bool Ready() const { return writing->CurrentStroke() && writing->CurrentStroke()->IsDataReady(); }

    // The first stroke again from its start, the finger down on its tip.
    void Restart() {
        engine::Input::InjectPointerUp(0);
        runtime->Step(Frame);
        for (const auto& stroke : writing->StrokeList()) stroke->SetClip(0.0f, true, false);
        writing->DoStart(nullptr, nullptr, nullptr);
        for (int i = 0; i < 4; ++i) runtime->Step(Frame);
        if (!Ready()) return;
        auto* stroke = writing->CurrentStroke();
        from = stroke->StartPosition();
        const auto points = stroke->GetWritingPoints(engine::splines::SplineComputer::Space::World);
        to = points[points.size() - 2];
        along = 0.0f;
        engine::Input::InjectPointerDown(0, Screen(from));
        runtime->Step(Frame);
    }

    engine::Vector2 Screen(const engine::Vector3& world) const {
        const auto p = camera->WorldToScreenPoint(world);
        return {p.x, p.y};
    }

    // One frame; with `trace` the finger moves a fiftieth of the stroke along it first.
    void Step(bool trace) {
        if (trace) {
            along += 0.02f;
            engine::Input::InjectPointerMove(0, Screen(from + (to - from) * along));
        }
        runtime->Step(Frame);
        benchmark::DoNotOptimize(engine::render::RenderSystem::RenderFrame().pixels());
    }
};

void BM_LessonFrameTracing(benchmark::State& state) {
    Lesson lesson;
    if (!lesson.Ready()) state.SkipWithError("the shipped glyph of 十 is missing");
    double traced = 0;
    for (auto _ : state) {
        // Before the finish share the stroke starts again, outside the timing.
        if (lesson.along > 0.8f) {
            traced = std::max(traced, lesson.writing->CurrentStroke()->ClipEnd());
            state.PauseTiming();
            lesson.Restart();
            state.ResumeTiming();
        }
        lesson.Step(true);
    }
    bench::PerItem(state, "ns_per_frame", 1);
    // How far a pass traced (the stroke's clip end): the finger is followed, not ignored.
    state.counters["traced"] = traced;
}
BENCHMARK(BM_LessonFrameTracing)->Unit(benchmark::kMillisecond);

void BM_LessonFrameIdle(benchmark::State& state) {
    Lesson lesson;
    if (!lesson.Ready()) state.SkipWithError("the shipped glyph of 十 is missing");
    engine::Input::InjectPointerUp(0);
    for (auto _ : state) lesson.Step(false);
    bench::PerItem(state, "ns_per_frame", 1);
}
BENCHMARK(BM_LessonFrameIdle)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return bench::RunWithRatios(argc, argv, [](const bench::RatioReporter& r) {
        r.RatioInMs("traced frame", "BM_LessonFrameTracing", "BM_LessonFrameIdle", "ns_per_frame", "under 4 ms, <= 2x");
    });
}
