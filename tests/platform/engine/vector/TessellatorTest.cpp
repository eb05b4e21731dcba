#include "engine/vector/Tessellator.h"

#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "engine/graphics/Mesh.h"
#include "engine/vector/PathFiller.h"

namespace engine::vector {
namespace {

float SignedArea(Vector2 a, Vector2 b, Vector2 c) { return 0.5f * ((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)); }

// How many times the polygons wind round a point (crossings of a ray to the right).
int Winding(const std::vector<Polygon>& polygons, Vector2 p) {
    int winding = 0;
    for (const Polygon& polygon : polygons) {
        for (size_t i = 0; i < polygon.size(); ++i) {
            const Vector2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
            if ((a.y <= p.y) == (b.y <= p.y)) continue;
            const float x = a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y);
            if (x > p.x) winding += b.y > a.y ? 1 : -1;
        }
    }
    return winding;
}

bool Filled(const std::vector<Polygon>& polygons, FillRule rule, Vector2 p) {
    const int w = Winding(polygons, p);
    return rule == FillRule::EvenOdd ? (w & 1) != 0 : w != 0;
}

Polygon Square(float x, float y, float size, bool clockwise = false) {
    Polygon p = {{x, y}, {x + size, y}, {x + size, y + size}, {x, y + size}};
    if (clockwise) std::reverse(p.begin(), p.end());
    return p;
}

struct Shape {
    std::string name;
    std::vector<Polygon> polygons;
    FillRule rule;
    float area;
};

// Filled area, and for every triangle: positive winding, and its centre and the points just
// inside its corners filled by the rule (so no sliver lies outside the outline).
void Check(const Shape& shape) {
    Tessellator tessellator;
    Tessellator::Result result;
    tessellator.Tessellate(shape.polygons, shape.rule, result);
    float area = 0;
    for (size_t i = 0; i + 2 < result.triangles.size(); i += 3) {
        const Vector2 a = result.vertices[static_cast<size_t>(result.triangles[i])];
        const Vector2 b = result.vertices[static_cast<size_t>(result.triangles[i + 1])];
        const Vector2 c = result.vertices[static_cast<size_t>(result.triangles[i + 2])];
        const float t = SignedArea(a, b, c);
        EXPECT_GT(t, 0.0f) << shape.name << ": triangle " << i / 3 << " winds clockwise";
        area += t;
        const Vector2 centre = (a + b + c) / 3.0f;
        EXPECT_TRUE(Filled(shape.polygons, shape.rule, centre)) << shape.name << ": triangle " << i / 3 << " outside";
        for (const Vector2 corner : {a, b, c}) {
            const Vector2 inside = Vector2::LerpUnclamped(corner, centre, 0.01f);
            if (t > 1e-3f) {
                EXPECT_TRUE(Filled(shape.polygons, shape.rule, inside)) << shape.name << ": a corner is outside";
            }
        }
    }
    EXPECT_NEAR(area, shape.area, 1e-3f * std::max(1.0f, shape.area)) << shape.name;
}

TEST(TessellatorTest, HolesAndFillRulesFillTheRightArea) {
    const Polygon outer = Square(0, 0, 10);
    const Shape shapes[] = {
        {"square", {outer}, FillRule::NonZero, 100},
        {"clockwise square", {Square(0, 0, 10, true)}, FillRule::NonZero, 100},
        {"hole against the outline", {outer, Square(2, 2, 6, true)}, FillRule::NonZero, 64},
        {"hole with the outline, non-zero", {outer, Square(2, 2, 6)}, FillRule::NonZero, 100},
        {"hole with the outline, even-odd", {outer, Square(2, 2, 6)}, FillRule::EvenOdd, 64},
        {"island in a hole", {outer, Square(2, 2, 6, true), Square(4, 4, 2)}, FillRule::NonZero, 68},
        {"two holes side by side", {outer, Square(1, 1, 3, true), Square(6, 6, 3, true)}, FillRule::EvenOdd, 82},
        {"overlapping squares, non-zero", {Square(0, 0, 10), Square(5, 5, 10)}, FillRule::NonZero, 175},
        {"overlapping squares, even-odd", {Square(0, 0, 10), Square(5, 5, 10)}, FillRule::EvenOdd, 150},
        {"triangle", {{{0, 0}, {8, 0}, {3, 6}}}, FillRule::NonZero, 24},
    };
    for (const Shape& shape : shapes) Check(shape);
}

TEST(TessellatorTest, SelfCrossingAndSelfTouchingOutlinesFillAsDrawn) {
    const Shape shapes[] = {
        // A bow tie: two triangles of 25 meeting where the outline crosses itself.
        {"bow tie", {{{0, 0}, {10, 10}, {10, 0}, {0, 10}}}, FillRule::NonZero, 50},
        // Two squares touching at one corner, drawn as one outline through the shared point.
        {"touching corners", {{{0, 0}, {5, 0}, {5, 5}, {10, 5}, {10, 10}, {5, 10}, {5, 5}, {0, 5}}}, FillRule::NonZero, 50},
        // An outline that comes back to touch its own edge from inside (a slit to a hole).
        {"keyhole", {{{0, 0}, {10, 0}, {10, 10}, {5, 10}, {5, 7}, {7, 7}, {7, 3}, {3, 3}, {3, 7}, {5, 7}, {5, 10}, {0, 10}}},
         FillRule::NonZero, 84},
        // A five-pointed star: its centre wound twice (filled by non-zero, a hole by even-odd).
        {"star, non-zero",
         {{{0, 3.09f}, {10, 3.09f}, {1.91f, -2.78f}, {5, 6.73f}, {8.09f, -2.78f}}},
         FillRule::NonZero, 0},
        {"star, even-odd",
         {{{0, 3.09f}, {10, 3.09f}, {1.91f, -2.78f}, {5, 6.73f}, {8.09f, -2.78f}}},
         FillRule::EvenOdd, 0},
    };
    for (Shape shape : shapes) {
        if (shape.name.starts_with("star")) {
            // The star's areas by sampling, a fine grid of cell centres.
            double sampled = 0;
            for (float y = -3; y < 7; y += 0.02f)
                for (float x = 0; x < 10; x += 0.02f) sampled += Filled(shape.polygons, shape.rule, {x + 0.01f, y + 0.01f}) ? 4e-4 : 0;
            shape.area = static_cast<float>(sampled);
            Tessellator tessellator;
            Tessellator::Result result;
            tessellator.Tessellate(shape.polygons, shape.rule, result);
            float area = 0;
            for (size_t i = 0; i + 2 < result.triangles.size(); i += 3)
                area += SignedArea(result.vertices[static_cast<size_t>(result.triangles[i])],
                                   result.vertices[static_cast<size_t>(result.triangles[i + 1])],
                                   result.vertices[static_cast<size_t>(result.triangles[i + 2])]);
            EXPECT_NEAR(area, shape.area, 0.1f) << shape.name;
            continue;
        }
        Check(shape);
    }
}

TEST(TessellatorTest, DegenerateInputFillsNothing) {
    Tessellator tessellator;
    Tessellator::Result result;
    tessellator.Tessellate({}, FillRule::NonZero, result);
    tessellator.Tessellate({{{0, 0}, {5, 5}, {10, 10}}}, FillRule::NonZero, result);  // a line
    tessellator.Tessellate({{{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}, {10, 0}}}, FillRule::EvenOdd, result);
    // The last outline runs round once and then back along one edge: the square, no more.
    float area = 0;
    for (size_t i = 0; i + 2 < result.triangles.size(); i += 3)
        area += SignedArea(result.vertices[static_cast<size_t>(result.triangles[i])], result.vertices[static_cast<size_t>(result.triangles[i + 1])],
                           result.vertices[static_cast<size_t>(result.triangles[i + 2])]);
    EXPECT_NEAR(area, 100.0f, 1e-3f);
}

TEST(TessellatorTest, TheFillerTurnsSvgPathsIntoUprightMeshesThroughTheRewrite) {
    VectorPath path;
    ASSERT_TRUE(SvgPath::Parse("M0 0H10V10H0Z M2 2V8H8V2Z", path));
    PathFiller filler;
    Mesh mesh;
    int rewrites = 0;
    filler.Fill(path, {0.25f, FillRule::NonZero, Color32(10, 20, 30, 255)}, mesh, [&](std::vector<Vector3>& vertices) {
        ++rewrites;
        for (Vector3& v : vertices) v.x += 100.0f;  // placed before the mesh is built
    });
    EXPECT_EQ(rewrites, 1);
    ASSERT_FALSE(mesh.triangles.empty());
    ASSERT_EQ(mesh.colors.size(), mesh.vertices.size());
    EXPECT_EQ(mesh.colors[0].g, 20);
    float area = 0;
    for (size_t i = 0; i + 2 < mesh.triangles.size(); i += 3) {
        const Vector3& a = mesh.vertices[static_cast<size_t>(mesh.triangles[i])];
        const Vector3& b = mesh.vertices[static_cast<size_t>(mesh.triangles[i + 1])];
        const Vector3& c = mesh.vertices[static_cast<size_t>(mesh.triangles[i + 2])];
        const float t = SignedArea({a.x, a.y}, {b.x, b.y}, {c.x, c.y});
        EXPECT_GT(t, 0.0f);  // still counter-clockwise with y up
        area += t;
        EXPECT_LE(a.y, 0.0f);  // y down in the path, up in the mesh
        EXPECT_GE(a.x, 100.0f);
    }
    EXPECT_NEAR(area, 64.0f, 1e-3f);
    // Appending keeps what the mesh held.
    const size_t before = mesh.triangles.size();
    filler.Append(path, {}, mesh);
    EXPECT_EQ(mesh.triangles.size(), before * 2);
    EXPECT_EQ(mesh.colors.back().g, 255);
}

}  // namespace
}  // namespace engine::vector
