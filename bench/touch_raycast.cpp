// A touch's way to its receiver: a screen ray through two cameras (highest depth first; the front
// one sees nothing under the finger) onto 2,000 colliders with receivers, in 2D (Box2D) and in 3D
// (the engine's own layer). Target: under 20 µs per touch per frame. Floors in the same run: the
// two camera rays alone, the engine's 2D point queries without the kit, and a plain slab test of
// two rays against 2,000 boxes in an array.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "RatioReporter.h"
#include "TBFramework/common/Input/TBInput.h"
#include "TBFramework/common/Input/TBRaycastCamera.h"
#include "TBFramework/common/Input/TBRaycastReceiver.h"
#include "TBFramework/common/Input/TBRaycaster.h"
#include "TBFramework/common/Input/TBTouch.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/StaticState.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/Physics2D.h"

namespace {

using engine::Vector2;
using engine::Vector3;
using TBCommon::TBRaycastMode;

// Cell centres lie 0.2 apart and each collider is 0.15 wide, so neighbours leave a gap of 0.05 and
// a ray meets at most one cell. The plain box scan builds its boxes from the same numbers; change
// both together or the ratio compares different grids.
constexpr int Columns = 50, Rows = 40;  // 2,000 colliders

// Holds the world for one benchmark. The receivers' callbacks capture this, so a Scene has to stay
// where it was constructed. The runtime is declared first, so it is built before the constructor
// body creates any object and destroyed after the other members.
struct Scene {
    engine::Runtime runtime;
    engine::Camera* front = nullptr;
    engine::Camera* back = nullptr;
    TBCommon::TBTouch touch;
    int heard = 0;

    explicit Scene(bool threeD) {
        engine::StaticState::ResetAll();
        TBCommon::TBInput::Instance();
        // The grid spans about -5 to 4.8 in x and -4 to 3.8 in y, so a ray from 500, 500 misses
        // it. The greater depth puts this camera first in the search, which makes each touch pay
        // for a miss before its hit.
        front = MakeCamera("front", 2, threeD, {500, 500, -10});  // over empty space
        back = MakeCamera("back", 1, threeD, {0, 0, -10});
        for (int r = 0; r < Rows; ++r) {
            for (int c = 0; c < Columns; ++c) {
                engine::GameObject* go = engine::GameObject::Create("cell");
                // The halves are integer divisions, so column 25 of row 20 lands exactly on the
                // origin, straight ahead of the back camera. Column 0 lies at x = -5.0 and column
                // 49 at 4.8.
                go->transform()->SetPosition({(c - Columns / 2) * 0.2f, (r - Rows / 2) * 0.2f, 0.0f});
                if (threeD) {
                    go->AddComponent<engine::BoxCollider>()->SetSize({0.15f, 0.15f, 0.15f});
                } else {
                    go->AddComponent<engine::BoxCollider2D>()->SetSize({0.15f, 0.15f});
                }
                auto* receiver = go->AddComponent<TBCommon::TBRaycastReceiver>();
                // Counts deliveries, so that Touch can prove that the timed call went all the way
                // to a receiver.
                receiver->OnTouching.Add([this](TBCommon::TBRaycastHit) { ++heard; });
            }
        }
        for (int i = 0; i < 3; ++i) runtime.Step(1.0f / 60.0f);
        // Projecting the world origin through the back camera gives the pixel whose ray leads back
        // to the cell at the origin. Only x and y go into the touch; the projected depth is
        // dropped.
        const Vector3 screen = back->WorldToScreenPoint({0.0f, 0.0f, 0.0f});
        touch.Init(0, engine::TouchPhase::Moved, {screen.x, screen.y}, Vector2::zero(), 1.0f / 60.0f, false, true);
    }

    engine::Camera* MakeCamera(const char* name, float depth, bool threeD, Vector3 at) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->transform()->SetPosition(at);
        auto* camera = go->AddComponent<engine::Camera>();
        camera->SetDepth(depth);
        // The 2D scene gets an orthographic camera and the 3D one a perspective camera. The
        // raycast mode below follows the same flag as the collider type chosen in the constructor;
        // if they disagreed, the rays would query a world without these colliders.
        camera->SetOrthographic(!threeD);
        go->AddComponent<TBCommon::TBRaycastCamera>()->raycastMode =
            threeD ? TBRaycastMode::Raycast3D : TBRaycastMode::Raycast2D;
        return camera;
    }
};

void Touch(benchmark::State& state, bool threeD) {
    Scene scene(threeD);
    for (auto _ : state) benchmark::DoNotOptimize(TBCommon::TBRaycaster::RaycastHitReceiver(&scene.touch));
    // The count must match exactly: a missed touch and a touch delivered twice both fail the run.
    // It can be compared with the iterations because heard starts at zero and the set-up casts
    // nothing itself.
    if (scene.heard != static_cast<int>(state.iterations())) state.SkipWithError("the receiver was not reached");
    bench::PerItem(state, "ns_per_touch", 1);
}

void BM_TouchToReceiver2D(benchmark::State& state) { Touch(state, false); }
void BM_TouchToReceiver3D(benchmark::State& state) { Touch(state, true); }
BENCHMARK(BM_TouchToReceiver2D)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TouchToReceiver3D)->Unit(benchmark::kMicrosecond);

// Floor: the two rays through the cameras, nothing cast.
void BM_Floor_TwoCameraRays(benchmark::State& state) {
    Scene scene(false);
    // Both cameras convert the same pixel, as they must for a real touch, since neither knows
    // beforehand whether it will hit.
    const Vector3 at(scene.touch.touchPosition.x, scene.touch.touchPosition.y, 0.0f);
    for (auto _ : state) {
        benchmark::DoNotOptimize(scene.front->ScreenPointToRay(at));
        benchmark::DoNotOptimize(scene.back->ScreenPointToRay(at));
    }
    bench::PerItem(state, "ns_per_touch", 1);
}
BENCHMARK(BM_Floor_TwoCameraRays)->Unit(benchmark::kMicrosecond);

// Floor of the 2D path: the engine's two point queries (one empty, one hit), without the kit.
void BM_Floor_Physics2DPointQueries(benchmark::State& state) {
    // The loop never names the scene, but it has to stay alive: it holds the runtime and fills the
    // world that the queries search.
    Scene scene(false);
    for (auto _ : state) {
        benchmark::DoNotOptimize(engine::Physics2D::OverlapPoint({500, 500}));
        // The origin is inside the cell of column 25, row 20, whose box reaches from -0.075 to
        // 0.075 on both axes.
        benchmark::DoNotOptimize(engine::Physics2D::OverlapPoint({0, 0}));
    }
    bench::PerItem(state, "ns_per_touch", 1);
}
BENCHMARK(BM_Floor_Physics2DPointQueries)->Unit(benchmark::kMicrosecond);

// Floor of the 3D path: two rays slab-tested against 2,000 world boxes in a plain array.
void BM_Floor_PlainBoxScan(benchmark::State& state) {
    struct Box {
        Vector3 lo, hi;
    };
    std::vector<Box> boxes;
    for (int r = 0; r < Rows; ++r)
        for (int c = 0; c < Columns; ++c) {
            const Vector3 center((c - Columns / 2) * 0.2f, (r - Rows / 2) * 0.2f, 0.0f);
            // Half of the collider's 0.15 side, taken to either side of the centre on all three
            // axes.
            boxes.push_back({center - Vector3::one() * 0.075f, center + Vector3::one() * 0.075f});
        }
    // The first ray passes far from the grid and the second hits the cell at the origin. The small
    // x and y slopes keep all three direction components away from zero, so the reciprocals below
    // stay finite.
    const engine::Ray rays[2] = {engine::Ray({500.01f, 500.01f, -10}, {0.001f, 0.001f, 1}),
                                 engine::Ray({0.01f, 0.01f, -10}, {0.001f, 0.001f, 1})};
    for (auto _ : state) {
        for (const engine::Ray& ray : rays) {
            const Vector3 inv(1.0f / ray.direction.x, 1.0f / ray.direction.y, 1.0f / ray.direction.z);
            float best = 1000.0f;
            for (const Box& box : boxes) {
                // Starting tNear at 0 rejects boxes behind the origin, and starting tFar at best
                // rejects those beyond the nearest hit so far. For the second ray and the origin's
                // cell, x gives -85 to 65 and z gives 9.925 to 10.075, so the overlap begins at
                // 9.925. The next cell in x is entered only at 115, after z has been left, and is
                // missed.
                float tNear = 0.0f, tFar = best;
                for (int i = 0; i < 3; ++i) {
                    float t1 = (box.lo[i] - ray.origin[i]) * inv[i], t2 = (box.hi[i] - ray.origin[i]) * inv[i];
                    // With a negative direction component the high face is reached first, so the
                    // pair is put in order before narrowing the interval.
                    if (t1 > t2) std::swap(t1, t2);
                    tNear = std::max(tNear, t1);
                    tFar = std::min(tFar, t2);
                }
                if (tNear <= tFar) best = tNear;
            }
            benchmark::DoNotOptimize(best);
        }
    }
    bench::PerItem(state, "ns_per_touch", 1);
}
BENCHMARK(BM_Floor_PlainBoxScan)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return bench::RunWithRatios(argc, argv, [](const bench::RatioReporter& reporter) {
        // The names repeat the registered benchmark functions and the counter key given to
        // PerItem, so a rename has to be made in both places.
        reporter.Against("2D touch over the point queries", "BM_TouchToReceiver2D", "BM_Floor_Physics2DPointQueries", "ns_per_touch", "under 20 us a touch");
        reporter.Against("2D touch over the rays alone", "BM_TouchToReceiver2D", "BM_Floor_TwoCameraRays", "ns_per_touch", "under 20 us a touch");
        reporter.Against("3D touch over a plain box scan", "BM_TouchToReceiver3D", "BM_Floor_PlainBoxScan", "ns_per_touch", "under 20 us a touch");
    });
}
