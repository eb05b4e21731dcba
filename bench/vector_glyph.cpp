// A character of 20 strokes made of vector outlines (the strokes of 家, 我 and 三 in one glyph
// box): flattened and tessellated, then filled at 256 pixels with anti-aliased edges; pixman
// rasterises the same triangles (OVER through an a8 mask) in the same run for the ratio.
#include <benchmark/benchmark.h>
#include <pixman.h>

#include <vector>

#include "GlyphStrokes.h"
#include "RatioReporter.h"
#include "engine/graphics/Mesh.h"
#include "engine/render/Rasterizer.h"
#include "engine/vector/PathFiller.h"

namespace {

constexpr int Size = 256;
constexpr float Scale = Size / 1024.0f;

std::vector<engine::vector::VectorPath> Strokes() { return bench::GlyphStrokes({"家", "我", "三"}); }

// The strokes filled into meshes placed on the 256-pixel target (y up, the glyph box's centre at
// its centre).
std::vector<engine::Mesh> Fill(const std::vector<engine::vector::VectorPath>& paths, engine::vector::PathFiller& filler) {
    std::vector<engine::Mesh> meshes(paths.size());
    for (size_t i = 0; i < paths.size(); ++i)
        filler.Fill(paths[i], {}, meshes[i], [](std::vector<engine::Vector3>& vertices) {
            for (auto& v : vertices) v = engine::Vector3(v.x * Scale, Size + v.y * Scale, 0.0f);
        });
    return meshes;
}

void BM_FlattenAndTriangulate(benchmark::State& state) {
    const auto paths = Strokes();
    if (paths.size() != 20) state.SkipWithError("the shipped strokes of 家, 我 and 三 are missing");
    engine::vector::PathFiller filler;
    for (auto _ : state) benchmark::DoNotOptimize(Fill(paths, filler).data());
    state.counters["strokes"] = static_cast<double>(paths.size());
}
BENCHMARK(BM_FlattenAndTriangulate)->Unit(benchmark::kMicrosecond);

struct Glyph {
    std::vector<engine::Mesh> meshes;
    std::vector<std::vector<engine::render::RasterVertex>> vertices;
    std::vector<std::uint32_t> pixels = std::vector<std::uint32_t>(static_cast<size_t>(Size) * Size, 0xFFFFFFFFu);
    long triangles = 0;
    Glyph() {
        engine::vector::PathFiller filler;
        meshes = Fill(Strokes(), filler);
        for (const auto& mesh : meshes) {
            auto& list = vertices.emplace_back();
            for (const auto& v : mesh.vertices) list.push_back({v.x, v.y, 0, 0, 0xFF000000u});
            triangles += static_cast<long>(mesh.triangles.size() / 3);
        }
    }
};

void BM_FillOurs(benchmark::State& state) {
    Glyph glyph;
    engine::render::Rasterizer raster;
    raster.SetTarget(glyph.pixels.data(), Size, Size);
    for (auto _ : state) {
        for (size_t i = 0; i < glyph.meshes.size(); ++i) raster.FillTriangles(glyph.vertices[i], glyph.meshes[i].triangles, 0xFF202020u);
        benchmark::DoNotOptimize(glyph.pixels.data());
    }
    bench::PerItem(state, "ns_per_glyph", 1);
    state.counters["triangles"] = static_cast<double>(glyph.triangles);
}
BENCHMARK(BM_FillOurs)->Unit(benchmark::kMicrosecond);

void BM_FillPixman(benchmark::State& state) {
    Glyph glyph;
    // pixman's y runs down: the same triangles mirrored into its rows, as they lie in memory.
    std::vector<std::vector<pixman_triangle_t>> triangles;
    for (size_t i = 0; i < glyph.meshes.size(); ++i) {
        auto& list = triangles.emplace_back();
        const auto& mesh = glyph.meshes[i];
        auto point = [&](int index) {
            const auto& v = mesh.vertices[static_cast<size_t>(index)];
            return pixman_point_fixed_t{pixman_double_to_fixed(v.x), pixman_double_to_fixed(Size - v.y)};
        };
        for (size_t t = 0; t + 2 < mesh.triangles.size(); t += 3)
            list.push_back({point(mesh.triangles[t]), point(mesh.triangles[t + 1]), point(mesh.triangles[t + 2])});
    }
    pixman_image_t* target = pixman_image_create_bits(PIXMAN_a8b8g8r8, Size, Size, glyph.pixels.data(), Size * 4);
    const pixman_color_t ink{0x2020, 0x2020, 0x2020, 0xFFFF};
    pixman_image_t* solid = pixman_image_create_solid_fill(&ink);
    for (auto _ : state) {
        for (const auto& list : triangles)
            pixman_composite_triangles(PIXMAN_OP_OVER, solid, target, PIXMAN_a8, 0, 0, 0, 0, static_cast<int>(list.size()), list.data());
        benchmark::DoNotOptimize(glyph.pixels.data());
    }
    pixman_image_unref(solid);
    pixman_image_unref(target);
    bench::PerItem(state, "ns_per_glyph", 1);
}
BENCHMARK(BM_FillPixman)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return bench::RunWithRatios(argc, argv, [](const bench::RatioReporter& r) {
        r.Ratio("fill", "BM_FillOurs", "BM_FillPixman", "", "ns_per_glyph", "<= 1.5x pixman");
    });
}
