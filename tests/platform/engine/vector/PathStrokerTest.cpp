#include "engine/vector/PathStroker.h"

#include <cmath>
#include <string>

#include <gtest/gtest.h>

namespace engine::vector {
namespace {

// The area the stroke's triangles cover; triangles never overlap, so a part covered twice would
// show as too much area.
float StrokedArea(const VectorPath& path, const StrokeSettings& settings) {
    PathStroker stroker;
    Mesh mesh;
    EXPECT_TRUE(stroker.Append(path, settings, mesh));
    float area = 0;
    for (size_t i = 0; i + 2 < mesh.triangles.size(); i += 3) {
        const Vector3& a = mesh.vertices[static_cast<size_t>(mesh.triangles[i])];
        const Vector3& b = mesh.vertices[static_cast<size_t>(mesh.triangles[i + 1])];
        const Vector3& c = mesh.vertices[static_cast<size_t>(mesh.triangles[i + 2])];
        const float twice = (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
        EXPECT_GE(twice, -1e-6f) << "a triangle facing away";
        area += 0.5f * twice;
    }
    return area;
}

VectorPath Polyline(std::initializer_list<Vector2> points, bool close = false) {
    VectorPath path;
    bool first = true;
    for (const Vector2& p : points) {
        if (first) path.MoveTo(p);
        else path.LineTo(p);
        first = false;
    }
    if (close) path.Close();
    return path;
}

TEST(PathStrokerTest, CapsJoinsAndDashesCoverWhatTheyShould) {
    const float pi = 3.14159265f;
    const VectorPath straight = Polyline({{0, 0}, {10, 0}});
    const VectorPath corner = Polyline({{0, 0}, {10, 0}, {10, 10}});  // a right angle
    const VectorPath square = Polyline({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, true);
    const VectorPath spike = Polyline({{0, 0}, {10, 0}, {0, 1}});  // a turn of almost 180°
    struct Case {
        const char* name;
        const VectorPath* path;
        LineCap cap;
        LineJoin join;
        float miterLimit;
        std::vector<float> dashes;
        float dashOffset;
        float area;
        float tolerance;
    };
    const Case cases[] = {
        {"butt ends", &straight, LineCap::Butt, LineJoin::Miter, 4, {}, 0, 20, 1e-3f},
        {"square ends", &straight, LineCap::Square, LineJoin::Miter, 4, {}, 0, 24, 1e-3f},
        {"round ends", &straight, LineCap::Round, LineJoin::Miter, 4, {}, 0, 20 + pi, 0.02f},
        // Two 10 × 2 arms overlap in a unit square; the outer corner adds a square, a triangle or a
        // quarter disc.
        {"miter corner", &corner, LineCap::Butt, LineJoin::Miter, 4, {}, 0, 40, 1e-3f},
        {"bevel corner", &corner, LineCap::Butt, LineJoin::Bevel, 4, {}, 0, 39.5f, 1e-3f},
        {"round corner", &corner, LineCap::Butt, LineJoin::Round, 4, {}, 0, 39 + pi / 4, 0.02f},
        {"miter past its limit bevels", &corner, LineCap::Butt, LineJoin::Miter, 1.2f, {}, 0, 39.5f, 1e-3f},
        // Closed: every corner joined, no ends: 12² − 8².
        {"closed square", &square, LineCap::Round, LineJoin::Miter, 4, {}, 0, 80, 1e-3f},
        {"dashes", &straight, LineCap::Butt, LineJoin::Miter, 4, {2, 3}, 0, 8, 1e-3f},
        {"dashes from an offset", &straight, LineCap::Butt, LineJoin::Miter, 4, {2, 3}, 1, 8, 1e-3f},
        {"an odd pattern repeats", &straight, LineCap::Butt, LineJoin::Miter, 4, {2}, 0, 12, 1e-3f},
        {"a pattern of nothing draws whole", &straight, LineCap::Butt, LineJoin::Miter, 4, {0, 0}, 0, 20, 1e-3f},
        {"a negative dash draws whole", &straight, LineCap::Butt, LineJoin::Miter, 4, {2, -1}, 0, 20, 1e-3f},
    };
    for (const Case& c : cases) {
        StrokeSettings settings;
        settings.width = 2;
        settings.cap = c.cap;
        settings.join = c.join;
        settings.miterLimit = c.miterLimit;
        settings.dashes = c.dashes;
        settings.dashOffset = c.dashOffset;
        settings.tolerance = 0.001f;
        EXPECT_NEAR(StrokedArea(*c.path, settings), c.area, c.tolerance) << c.name;
    }
    // A sharp spike's miter would reach far past the point: the limit keeps it within a bevel.
    StrokeSettings sharp;
    sharp.width = 2;
    PathStroker stroker;
    Mesh mesh;
    ASSERT_TRUE(stroker.Append(spike, sharp, mesh));
    for (const Vector3& v : mesh.vertices) EXPECT_LT(v.x, 11.5f);
}

TEST(PathStrokerTest, CurvesLonePointsAndEmptyWidths) {
    StrokeSettings settings;
    settings.width = 2;
    settings.tolerance = 0.001f;
    // A circle of radius 10 as a closed curve: a ring from 9 to 11.
    VectorPath circle;
    circle.MoveTo({10, 0});
    circle.ArcTo({10, 10}, 0, false, true, {-10, 0});
    circle.ArcTo({10, 10}, 0, false, true, {10, 0});
    circle.Close();
    EXPECT_NEAR(StrokedArea(circle, settings), 3.14159265f * (121 - 81), 0.1f);

    VectorPath dot;
    dot.MoveTo({5, 5});
    dot.LineTo({5, 5});
    EXPECT_NEAR(StrokedArea(dot, settings), 0.0f, 1e-6f);  // butt ends: nothing
    settings.cap = LineCap::Round;
    EXPECT_NEAR(StrokedArea(dot, settings), 3.14159265f, 0.01f);  // round ends: a dot

    settings.width = 0;
    EXPECT_NEAR(StrokedArea(circle, settings), 0.0f, 1e-6f);
}

}  // namespace
}  // namespace engine::vector
