// Simultaneous taps from a touch script (the runner's --touch-script): one script of N taps in one
// frame, played through the input phase until every finger has gone down and lifted. Floor in the
// same run: the same touches handed straight to Input, over the same three frames. Playing is
// linear in the script's events, so the ratio stays flat from 1,000 to 10,000 taps.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/Runtime.h"
#include "engine/core/StaticState.h"
#include "engine/input/Input.h"
#include "engine/input/TouchScript.h"
#include "engine/input/TouchScriptPlayer.h"

#include "RatioReporter.h"

namespace {

constexpr float Frame = 1.0f / 60.0f;
// Down, lifted (a lift in the frame a finger went down waits a frame), gone.
constexpr int Frames = 3;

engine::Vector2 TapPoint(int i) { return {static_cast<float>(i % 1000), static_cast<float>(i / 1000)}; }

void CheckEveryTouchLanded(benchmark::State& state, int landed, int taps) {
    if (landed != taps * static_cast<int>(state.iterations())) state.SkipWithError("not every tap went down");
    if (engine::Input::touchCount() != 0) state.SkipWithError("a finger was left down");
}

void BM_TouchScriptTaps(benchmark::State& state) {
    const int taps = static_cast<int>(state.range(0));
    engine::StaticState::ResetAll();
    engine::Runtime runtime;
    std::string text;
    for (int i = 0; i < taps; ++i) {
        const engine::Vector2 at = TapPoint(i);
        text += "0 tap " + std::to_string(static_cast<int>(at.x)) + " " + std::to_string(static_cast<int>(at.y)) + "\n";
    }
    engine::TouchScript script;
    std::string error;
    if (!engine::TouchScript::TryParse(text, script, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    int landed = 0;
    for (auto _ : state) {
        state.PauseTiming();
        engine::TouchScript copy = script;
        state.ResumeTiming();
        engine::TouchScriptPlayer player(std::move(copy));
        for (int frame = 0; frame < Frames; ++frame) {
            runtime.Step(Frame);
            if (frame == 0) landed += engine::Input::touchCount();
        }
        if (!player.finished()) state.SkipWithError("the script did not finish");
    }
    CheckEveryTouchLanded(state, landed, taps);
    bench::PerItem(state, "ns_per_tap", taps);
}
BENCHMARK(BM_TouchScriptTaps)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_Floor_InputTaps(benchmark::State& state) {
    const int taps = static_cast<int>(state.range(0));
    engine::StaticState::ResetAll();
    engine::Runtime runtime;
    engine::Input::Attach();
    int landed = 0;
    for (auto _ : state) {
        for (int i = 0; i < taps; ++i) engine::Input::InjectPointerDown(100 + i, TapPoint(i));
        for (int i = 0; i < taps; ++i) engine::Input::InjectPointerUp(100 + i);
        for (int frame = 0; frame < Frames; ++frame) {
            runtime.Step(Frame);
            if (frame == 0) landed += engine::Input::touchCount();
        }
    }
    CheckEveryTouchLanded(state, landed, taps);
    bench::PerItem(state, "ns_per_tap", taps);
}
BENCHMARK(BM_Floor_InputTaps)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return bench::RunWithRatios(argc, argv, [](const bench::RatioReporter& reporter) {
        for (const char* n : {"1000", "10000"})
            reporter.Ratio("taps", "BM_TouchScriptTaps/", "BM_Floor_InputTaps/", n, "ns_per_tap", "2x");
        reporter.Growth("script per tap:", "BM_TouchScriptTaps/1000 ns_per_tap", "1000", "BM_TouchScriptTaps/10000 ns_per_tap",
                        "10000");
    });
}
