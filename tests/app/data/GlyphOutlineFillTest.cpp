// The shipped glyph data filled by the engine's path filler: every stroke of every character,
// and one character drawn from its strokes.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>

#include "app/data/SVGCharacterDataLoader.h"
#include "app/data/ShippedContentFixture.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Screen.h"
#include "engine/core/StaticState.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/MeshFilter.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/testing/Screenshot.h"
#include "engine/vector/PathFiller.h"

using namespace TB::QL::SVGCharacter;

namespace {

// Starts with a slash because it is appended straight to QUILLORA_SOURCE_DIR.
constexpr const char* GlyphFolder = "/content/Resources/CharacterSVGData";

class GlyphOutlineFillTest : public TB::QL::testing::ShippedContentFixture {};

// Adds the signed area of each polygon, closing it by wrapping the last index to 0, and drops the
// sign only at the end. The total therefore does not depend on which way the outlines run, but
// polygons wound in opposite directions subtract from each other. The square (0,0), (1,0), (1,1),
// (0,1) gives 0 + 0.5 + 0.5 + 0 = 1. An empty polygon adds nothing.
double ShoelaceArea(const std::vector<engine::vector::Polygon>& polygons) {
    double area = 0;
    for (const auto& p : polygons)
        for (size_t i = 0; i < p.size(); ++i) {
            const auto& a = p[i];
            const auto& b = p[(i + 1) % p.size()];
            // The casts widen before multiplying: coordinates near 1000 give products near a
            // million, whose difference would lose digits in float.
            area += 0.5 * (static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y);
        }
    return std::fabs(area);
}

TEST_F(GlyphOutlineFillTest, EveryStrokeOfEveryShippedGlyphFillsItsOutline) {
    int glyphs = 0;
    for (const auto& entry : std::filesystem::directory_iterator(std::string(QUILLORA_SOURCE_DIR) + GlyphFolder)) {
        const std::string file = entry.path().filename().string();
        if (entry.path().extension() != ".json") continue;
        // The character is what follows the prefix in the file name. substr throws when the stem
        // is shorter than the prefix, so other .json files do not belong in this folder.
        const std::string visual = entry.path().stem().string().substr(std::string("CharacterSVGData_").size());
        const auto data = SVGCharacterDataLoader::Load(visual);
        ASSERT_NE(data, nullptr) << file;
        ++glyphs;
        // One filler serves all strokes of a glyph, so anything it carried over from one Fill to
        // the next would show in the later strokes' areas.
        engine::vector::PathFiller filler;
        for (size_t stroke = 0; stroke < data->Strokes.size(); ++stroke) {
            SCOPED_TRACE(visual + " stroke " + std::to_string(stroke + 1));
            engine::vector::VectorPath path;
            std::string error;
            ASSERT_TRUE(engine::vector::SvgPath::Parse(data->Strokes[stroke], path, &error)) << error;
            engine::Mesh mesh;
            filler.Fill(path, {}, mesh);
            ASSERT_FALSE(mesh.triangles.empty());
            double filled = 0;
            for (size_t i = 0; i + 2 < mesh.triangles.size(); i += 3) {
                const auto& a = mesh.vertices[static_cast<size_t>(mesh.triangles[i])];
                const auto& b = mesh.vertices[static_cast<size_t>(mesh.triangles[i + 1])];
                const auto& c = mesh.vertices[static_cast<size_t>(mesh.triangles[i + 2])];
                // Signed area, positive for a counter-clockwise triangle with y up: (0,0), (2,0),
                // (0,2) gives 2. The small negative allowance below lets slivers through whose
                // sign is only rounding.
                const double t = 0.5 * ((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y));
                ASSERT_GT(t, -1e-3) << "a triangle faces away";
                filled += t;
            }
            // The outlines are simple closed curves: the fill covers exactly what they enclose.
            std::vector<engine::vector::Polygon> polygons;
            engine::vector::PathFlattener::Flatten(path, engine::vector::PathFlattener::DefaultTolerance, polygons);
            // Triangles that overlap or miss a part move the sum away from the outline's area. The
            // margin is a thousandth of the fill plus one square unit, so 21 for a stroke of
            // 20000. The y flip between path and mesh does not matter, as ShoelaceArea drops the
            // sign.
            EXPECT_NEAR(filled, ShoelaceArea(polygons), 1e-3 * filled + 1.0);
            const engine::Bounds box = mesh.bounds();
            EXPECT_GE(box.min().x, -50.0f);
            EXPECT_LE(box.max().x, 1074.0f);
            EXPECT_GE(box.min().y, -1024.0f);  // y negated: the glyph box runs down from 0
            EXPECT_LE(box.max().y, 124.0f);
        }
    }
    // Without this floor an empty folder would pass, since the loop would check nothing.
    EXPECT_GE(glyphs, 100);
}

// A glyph drawn from its stroke outlines at 256 pixels: the glyph box (centre 512, 388) scaled
// by a quarter onto a 256 × 256 screen, each stroke a mesh of its own in its own colour. Every
// stroke's centre line runs inside what was drawn for it.
TEST_F(GlyphOutlineFillTest, ACharacterDrawnFromItsStrokesCoversItsCentreLines) {
    constexpr int Size = 256;
    constexpr float Scale = 0.25f;
    SetUpPaperScreen(Size, engine::Color(1.0f, 0.98f, 0.92f, 1.0f));

    const auto data = SVGCharacterDataLoader::Load("我");
    ASSERT_NE(data, nullptr);
    engine::vector::PathFiller filler;
    const engine::Color colours[] = {{0.85f, 0.2f, 0.2f}, {0.15f, 0.45f, 0.8f}, {0.2f, 0.6f, 0.3f}, {0.9f, 0.55f, 0.1f}};
    for (size_t stroke = 0; stroke < data->Strokes.size(); ++stroke) {
        engine::vector::VectorPath path;
        ASSERT_TRUE(engine::vector::SvgPath::Parse(data->Strokes[stroke], path));
        auto mesh = std::make_shared<engine::Mesh>();
        // The mask mapping: (x, −y) as filled goes to ((x − 512)·s, (−388 − (−y))·s).
        filler.Fill(path, {}, *mesh, [&](std::vector<engine::Vector3>& vertices) {
            // The glyph centre, filled as (512, −388), lands on (0, 0), and (1024, −900) lands on
            // (128, 128), the corner of a 256-pixel screen centred on the origin.
            for (auto& v : vertices) v = engine::Vector3((v.x - 512.0f) * Scale, (-388.0f - v.y) * Scale, 0.0f);
        });
        auto* go = engine::GameObject::Create("StrokeMask" + std::to_string(stroke));
        go->AddComponent<engine::MeshFilter>()->SetSharedMesh(mesh);
        auto* renderer = go->AddComponent<engine::MeshRenderer>();
        renderer->material()->SetColor(colours[stroke % 4]);
        // Later strokes sort above earlier ones where they cross.
        renderer->SetSortingOrder(static_cast<int>(stroke));
    }
    runtime->Step(1.0f / 60.0f);
    engine::RenderTexture& frame = engine::render::RenderSystem::RenderFrame();
    engine::testing::SaveScreenshotWhenAsked(frame, "glyph-strokes.png");
    // The reference for bare paper in the centre-line check below, so this corner pixel has to
    // stay free of strokes.
    const engine::Color32 paper = frame.GetPixel(2, 2);
    int drawn = 0;
    for (int y = 0; y < Size; ++y)
        for (int x = 0; x < Size; ++x) drawn += frame.GetPixel(x, y).b < 200;
    // Of 65536 pixels, more than 6553 and fewer than 32768 must count as drawn, which rules out
    // both a nearly blank frame and a flooded one.
    EXPECT_GT(drawn, Size * Size / 10);
    EXPECT_LT(drawn, Size * Size / 2);
    for (size_t stroke = 0; stroke < data->Medians.size(); ++stroke) {
        const auto& median = data->Medians[stroke].Medians;
        // The first and last points are left out, so a centre line of fewer than three points
        // checks nothing.
        for (size_t i = 1; i + 1 < median.size(); ++i) {
            // The same mapping as for the vertices, moved by half the screen to pixel indices: x =
            // 612 gives 100 · 0.25 + 128 = 153. The y line has no flip, because pixel rows here
            // count upwards as the glyph's y does.
            const int x = static_cast<int>(std::floor((median[i].x - 512.0f) * Scale + Size * 0.5f));
            const int y = static_cast<int>(std::floor((median[i].y - 388.0f) * Scale + Size * 0.5f));
            const engine::Color32 at = frame.GetPixel(x, y);
            EXPECT_FALSE(at.r == paper.r && at.g == paper.g && at.b == paper.b) << "stroke " << stroke + 1 << " point " << i;
        }
    }
}

}  // namespace
