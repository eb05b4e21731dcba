#include "engine/splines/Spline.h"

#include <cmath>

#include <gtest/gtest.h>

namespace engine::splines {
namespace {

Spline Make(Spline::Type type, std::initializer_list<Vector3> at) {
    Spline spline;
    spline.type = type;
    for (const Vector3& p : at) spline.points.emplace_back(p);
    spline.Rebuild();
    return spline;
}

TEST(SplineTest, EveryKindStartsAndEndsOnItsEndPoints) {
    for (const auto type : {Spline::Type::Hermite, Spline::Type::BSpline, Spline::Type::Bezier, Spline::Type::Linear}) {
        const Spline spline = Make(type, {{0, 0, 0}, {4, 3, 0}, {8, 0, 0}});
        EXPECT_EQ(spline.EvaluatePosition(0), Vector3(0, 0, 0)) << static_cast<int>(type);
        EXPECT_EQ(spline.EvaluatePosition(1), Vector3(8, 0, 0)) << static_cast<int>(type);
        EXPECT_EQ(spline.Evaluate(1.5).percent, 1.0);  // clamped
    }
    // Those through their points pass the middle one at half way.
    EXPECT_EQ(Make(Spline::Type::Hermite, {{0, 0, 0}, {4, 3, 0}, {8, 0, 0}}).EvaluatePosition(0.5), Vector3(4, 3, 0));
    EXPECT_EQ(Make(Spline::Type::Linear, {{0, 0, 0}, {4, 3, 0}, {8, 0, 0}}).EvaluatePosition(0.25), Vector3(2, 1.5f, 0));
    // A B-spline only comes near it.
    EXPECT_LT(Make(Spline::Type::BSpline, {{0, 0, 0}, {4, 3, 0}, {8, 0, 0}}).EvaluatePosition(0.5).y, 3.0f);
}

TEST(SplineTest, BezierStretchesFollowTheirHandles) {
    Spline spline;
    spline.type = Spline::Type::Bezier;
    SplinePoint a(Vector3(0, 0, 0)), b(Vector3(10, 0, 0));
    a.tangent2 = Vector3(0, 10, 0);
    b.tangent = Vector3(10, 10, 0);
    spline.points = {a, b};
    spline.Rebuild();
    EXPECT_EQ(spline.EvaluatePosition(0.5), Vector3(5, 7.5f, 0));
    // Forward at the start points along the first handle.
    EXPECT_NEAR(spline.Evaluate(0.0).forward.y, 1.0f, 1e-3f);
}

TEST(SplineTest, LengthsAddUpAndTravelWalksThem) {
    const Spline line = Make(Spline::Type::Linear, {{0, 0, 0}, {3, 4, 0}, {3, 10, 0}});
    EXPECT_NEAR(line.CalculateLength(), 11.0f, 1e-4f);
    EXPECT_NEAR(line.CalculateLength(0, 0.5), 5.0f, 1e-4f);
    EXPECT_NEAR(line.CalculateLength(0.75, 0.5), 3.0f, 1e-4f);  // either order
    EXPECT_NEAR(line.Travel(0, 5.0f), 0.5, 1e-5);
    EXPECT_NEAR(line.Travel(0.5, 3.0f), 0.75, 1e-5);
    EXPECT_NEAR(line.Travel(0.75, 3.0f, true), 0.5, 1e-5);
    EXPECT_EQ(line.Travel(0.5, 100.0f), 1.0);
    // A half circle as a Hermite curve through 9 points: its length is close to π r.
    Spline arc;
    for (int i = 0; i <= 8; ++i) {
        const float angle = 3.14159265f * static_cast<float>(i) / 8.0f;
        arc.points.emplace_back(Vector3(10 * std::cos(angle), 10 * std::sin(angle), 0));
    }
    arc.Rebuild();
    EXPECT_NEAR(arc.CalculateLength(), 31.4159f, 0.05f);
    // Sizes, colours and normals run between the points.
    Spline widths = Make(Spline::Type::Linear, {{0, 0, 0}, {10, 0, 0}});
    widths.points[0].size = 1.0f;
    widths.points[1].size = 3.0f;
    widths.points[1].color = Color::black();
    EXPECT_FLOAT_EQ(widths.Evaluate(0.25).size, 1.5f);
    EXPECT_FLOAT_EQ(widths.Evaluate(0.5).color.r, 0.5f);
}

TEST(SplineTest, ProjectionFindsTheNearestPointWithinTheWindow) {
    // A hairpin: out along y = 0 and back along y = 2.
    const Spline hairpin = Make(Spline::Type::Linear, {{0, 0, 0}, {10, 0, 0}, {10, 2, 0}, {0, 2, 0}});
    SplineSample result;
    hairpin.Project({4, 0.5f, 0}, result);
    EXPECT_EQ(result.position, Vector3(4, 0, 0));
    EXPECT_NEAR(result.percent, 0.4 / 3.0, 1e-4);  // 4 of 10 along the first of three stretches
    // Near the return leg but searched only on the way out: it stays on the way out.
    hairpin.Project({4, 1.9f, 0}, result, 0.0, 0.3);
    EXPECT_EQ(result.position, Vector3(4, 0, 0));
    hairpin.Project({4, 1.9f, 0}, result);
    EXPECT_EQ(result.position, Vector3(4, 2, 0));
    // Outside the window's reach: its nearer end.
    hairpin.Project({-5, 0, 0}, result, 0.1, 0.2);
    EXPECT_NEAR(result.percent, 0.1, 1e-6);
    // On a curve the refined projection lies on the curve.
    Spline curve = Make(Spline::Type::Hermite, {{0, 0, 0}, {5, 5, 0}, {10, 0, 0}});
    curve.Project({5, 10, 0}, result);
    EXPECT_NEAR(result.position.x, 5.0f, 0.05f);
    EXPECT_NEAR(result.percent, 0.5, 0.01);
}

}  // namespace
}  // namespace engine::splines
