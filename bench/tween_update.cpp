// The tween library's frame: 10,000 running tweens, half moves of transforms and half colour
// tweens through a setter, each with an ease and endless yoyo loops. The floor does the same
// arithmetic and writes in a plain packed loop.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "RatioReporter.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/math/Color.h"
#include "tween/Ease.h"
#include "tween/Shortcuts.h"
#include "tween/Tweens.h"

#include "AllocationCounter.h"

namespace {

constexpr int kTweens = 10000;
constexpr float kFrame = 1.0f / 60.0f;

// The colour tweens and the plain loop keep raw pointers to elements of colours, so the vector
// must not be resized once Populate has run, and the scene must outlive whatever writes through
// them.
struct Scene {
    std::vector<engine::Transform*> transforms;
    std::vector<engine::Color> colours;
};

void Populate(Scene& scene) {
    scene.colours.resize(kTweens / 2, engine::Color::white());
    for (int i = 0; i < kTweens / 2; ++i) {
        auto* t = engine::GameObject::Create("Mover")->transform();
        scene.transforms.push_back(t);
    }
}

void BM_TweenFrame(benchmark::State& state) {
    engine::Runtime runtime;
    tween::Reserve(kTweens);
    Scene scene;
    Populate(scene);
    const float duration = 0.75f;
    for (int i = 0; i < kTweens / 2; ++i) {
        // End points repeat every 100 movers: number 250 heads for x = 50, y = 5. The plain loop
        // uses the same targets and duration.
        tween::Move(scene.transforms[i], engine::Vector3(static_cast<float>(i % 100), 5.0f, 0.0f), duration)
            .SetEase(tween::Ease::InOutSine)
            .SetLoops(-1, tween::LoopType::Yoyo);
        engine::Color* colour = &scene.colours[i];
        // The pointer is captured by value, so the setter writes straight into the scene's vector.
        tween::To([colour] { return *colour; }, [colour](engine::Color c) { *colour = c; }, engine::Color(0, 0, 1, 0),
                  duration)
            .SetEase(tween::Ease::OutQuad)
            .SetLoops(-1, tween::LoopType::Yoyo);
    }
    runtime.Step(kFrame);  // the tweens start
    runtime.Step(kFrame);
    // Read after the two warm-up frames, so that allocations made while creating and starting the
    // tweens stay out of the per-frame figure.
    const long before = bench::AllocationCount();
    for (auto _ : state) runtime.Step(kFrame);
    state.counters["allocations_per_frame"] =
        static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(state.iterations());
    // An inverted rate is elapsed time divided by the amount: 1,000 frames in 0.5 s cover 10
    // million tween updates, giving 5e-8 s, or 50 ns each.
    state.counters["ns_per_tween"] = benchmark::Counter(static_cast<double>(state.iterations()) * kTweens,
                                                        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    // Endless loops never complete, so this should still equal kTweens. It has to be read before
    // KillAll.
    state.counters["tweens_alive"] = tween::ActiveCount();
    // The setters point into scene.colours, so the tweens are ended while the scene still exists.
    tween::KillAll();
}
BENCHMARK(BM_TweenFrame)->Unit(benchmark::kMicrosecond);

// The floor: the same eases, lerps and writes with nothing around them.
struct PlainMove {
    engine::Transform* transform;
    engine::Vector3 start, end;
    float elapsed;
};
struct PlainColour {
    engine::Color* target;
    engine::Color start, end;
    float elapsed;
};

// Folds growing time into a fraction that runs forward on even loops and backward on odd ones.
// With a duration of 0.75, an elapsed 0.3 gives 0.4; an elapsed 1.0 is 1.333 loops, an odd one, so
// 0.333 becomes 0.667. The duration must not be zero.
float YoyoFraction(float elapsed, float duration) {
    const float loops = elapsed / duration;
    const float whole = std::floor(loops);
    const float t = loops - whole;
    return (static_cast<int>(whole) & 1) ? 1.0f - t : t;
}

void BM_PlainLoopFloor(benchmark::State& state) {
    engine::Runtime runtime;
    Scene scene;
    Populate(scene);
    const float duration = 0.75f;
    std::vector<PlainMove> moves;
    std::vector<PlainColour> colours;
    for (int i = 0; i < kTweens / 2; ++i) {
        moves.push_back({scene.transforms[i], {}, {static_cast<float>(i % 100), 5.0f, 0.0f}, 0.0f});
        colours.push_back({&scene.colours[i], engine::Color::white(), {0, 0, 1, 0}, 0.0f});
    }
    for (auto _ : state) {
        for (auto& m : moves) {
            m.elapsed += kFrame;
            // The ease is applied after the fold, so the way back retraces the same curve in
            // reverse.
            const float e = tween::Evaluate(tween::Ease::InOutSine, YoyoFraction(m.elapsed, duration));
            m.transform->SetPosition(engine::Vector3::LerpUnclamped(m.start, m.end, e));
        }
        for (auto& c : colours) {
            c.elapsed += kFrame;
            const float e = tween::Evaluate(tween::Ease::OutQuad, YoyoFraction(c.elapsed, duration));
            *c.target = engine::Color::LerpUnclamped(c.start, c.end, e);
        }
        // Makes the compiler treat the colours and positions as observed, so the writes cannot be
        // dropped as unused.
        benchmark::ClobberMemory();
    }
    // Must stay the same formula as in BM_TweenFrame, because the ratio divides one counter by the
    // other.
    state.counters["ns_per_tween"] = benchmark::Counter(static_cast<double>(state.iterations()) * kTweens,
                                                        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PlainLoopFloor)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return bench::RunWithRatios(argc, argv, [](const bench::RatioReporter& reporter) {
        reporter.Against("tweens", "BM_TweenFrame", "BM_PlainLoopFloor", "ns_per_tween", "none set");
    });
}
