#include "engine/vector/VectorPath.h"

#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "engine/vector/PathFlattener.h"

namespace engine::vector {
namespace {

VectorPath Parsed(const std::string& data) {
    VectorPath path;
    std::string error;
    EXPECT_TRUE(SvgPath::Parse(data, path, &error)) << data << ": " << error;
    return path;
}

// The end points of a path, "x,y" with a leading "M" for moves.
std::string Ends(const VectorPath& path) {
    std::string out;
    for (const PathPoint& p : path.points) {
        char text[48];
        std::snprintf(text, sizeof text, "%s%g,%g ", p.move ? "M" : "", p.position.x, p.position.y);
        out += text;
    }
    return out;
}

TEST(VectorPathTest, EveryCommandAbsoluteAndRelativeReachesItsEndPoint) {
    struct Case {
        const char* data;
        const char* ends;
    };
    const Case cases[] = {
        {"M10 20L30 40", "M10,20 30,40 "},
        {"m10 20l5 5h5v-5z", "M10,20 15,25 20,25 20,20 10,20 "},
        {"M0 0H10V10H0Z", "M0,0 10,0 10,10 0,10 0,0 "},
        {"M1 1 2 2 3 3", "M1,1 2,2 3,3 "},  // pairs after a move are lines
        {"m1 1 2 2", "M1,1 3,3 "},
        {"M10-5.5.5 1", "M10,-5.5 0.5,1 "},  // signs and points end numbers
        {"M1e1,2E-1l1e+1,0", "M10,0.2 20,0.2 "},
        {"M0 0C1 2 3 4 5 6S7 8 9 10", "M0,0 5,6 9,10 "},
        {"M0 0Q1 1 2 0T4 0t2 0", "M0,0 2,0 4,0 6,0 "},
        {"M0 0L10 0L10 10ZL5 5", "M0,0 10,0 10,10 0,0 M0,0 5,5 "},  // after Z from the contour's start
        {"M0 0 M5 5 L6 6", "M5,5 6,6 "},  // a move after a move replaces it
        {"  ", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(Ends(Parsed(c.data)), c.ends) << c.data;
}

TEST(VectorPathTest, SmoothPiecesMirrorThePreviousControl) {
    const VectorPath cubic = Parsed("M0 0C0 10 10 10 10 0S20 -10 20 0");
    ASSERT_EQ(cubic.points.size(), 3u);
    EXPECT_EQ(cubic.points[1].outControl, Vector2(10, -10));  // mirrored (10, 10) about (10, 0)
    const VectorPath quad = Parsed("M0 0Q5 10 10 0T20 0");
    // The mirrored quadratic control (15, -10) as cubic controls: two thirds of the way.
    EXPECT_NEAR(quad.points[1].outControl.y, -20.0f / 3.0f, 1e-4f);
    EXPECT_NEAR(quad.points[2].inControl.y, -20.0f / 3.0f, 1e-4f);
}

TEST(VectorPathTest, ArcsFollowTheirEllipse) {
    struct Case {
        const char* data;
        Vector2 centre;
        float radius;
        float farY;  // the y of the point farthest from the chord
    };
    const Case cases[] = {
        {"M0 0A10 10 0 0 1 20 0", {10, 0}, 10, -10},
        {"M0 0A10 10 0 0 0 20 0", {10, 0}, 10, 10},
        {"M0 0a1 1 0 011 1", {0, 1}, 1, 0},       // flags written together; quarter turn
        {"M0 0A5 5 0 0 1 20 0", {10, 0}, 10, -10},  // radii too small grow to fit
    };
    for (const Case& c : cases) {
        std::vector<Polygon> polygons;
        PathFlattener::Flatten(Parsed(c.data), 0.01f, polygons);
        ASSERT_EQ(polygons.size(), 1u) << c.data;
        float far = 0;
        for (const Vector2& p : polygons[0]) {
            EXPECT_NEAR(Vector2::Distance(p, c.centre), c.radius, 0.02f) << c.data;
            if (std::fabs(p.y) > std::fabs(far)) far = p.y;
        }
        if (c.farY != 0) {
            EXPECT_NEAR(far, c.farY, 0.02f) << c.data;
        }
    }
    // A large arc the long way round: three quarters of the circle.
    std::vector<Polygon> polygons;
    PathFlattener::Flatten(Parsed("M10 0A10 10 0 1 1 0 -10"), 0.01f, polygons);
    float minY = 0, maxY = 0;
    for (const Vector2& p : polygons[0]) minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
    EXPECT_NEAR(maxY, 10, 0.02f);
    EXPECT_NEAR(minY, -10, 0.02f);
}

TEST(VectorPathTest, MalformedDataIsRefusedWithItsPlace) {
    const char* bad[] = {"10 10", "M10", "M1 2 X3 4", "M1 2Z3", "M0 0A1 1 0 2 1 3 3", "M0 0C1 2 3", "M1e400 0", "M0 0L."};
    for (const char* data : bad) {
        VectorPath path;
        std::string error;
        EXPECT_FALSE(SvgPath::Parse(data, path, &error)) << data;
        EXPECT_NE(error.find("at offset"), std::string::npos) << data << ": " << error;
    }
}

TEST(VectorPathTest, FlatteningFollowsTheCurveWithinTheTolerance) {
    // A quarter circle as one cubic; finer tolerances cut it into more pieces, each chord close.
    const VectorPath path = Parsed("M100 0C100 55.2285 55.2285 100 0 100L0 0Z");
    size_t previous = 0;
    for (const float tolerance : {1.0f, 0.25f, 0.05f}) {
        std::vector<Polygon> polygons;
        PathFlattener::Flatten(path, tolerance, polygons);
        ASSERT_EQ(polygons.size(), 1u);
        const Polygon& p = polygons[0];
        EXPECT_GT(p.size(), previous);
        previous = p.size();
        for (size_t i = 0; i + 2 < p.size(); ++i) {
            // The chord's midpoint lies within the tolerance of the circle (radius 100).
            const Vector2 mid = (p[i] + p[i + 1]) * 0.5f;
            EXPECT_LT(100.0f - mid.magnitude(), tolerance + 0.03f);
        }
    }
    // Contours that enclose nothing are dropped.
    std::vector<Polygon> none;
    PathFlattener::Flatten(Parsed("M0 0L5 5M1 1L1 1Z"), 0.25f, none);
    EXPECT_TRUE(none.empty());
}

}  // namespace
}  // namespace engine::vector
