/*
 * Checks that a rectangle stored as a minimum corner plus width and height gives consistent edges,
 * keeps them when one is moved, and treats its maximum edges as outside.
 */
#include "engine/math/Rect.h"

#include <ostream>

#include <gtest/gtest.h>

namespace engine {

inline void PrintTo(const Vector2& v, std::ostream* os) { *os << "(" << v.x << ", " << v.y << ")"; }

namespace {

TEST(RectTest, EdgesCentreAndSize) {
    // The arguments are x, y, width and height, so xMax is 10 + 30 = 40 and yMax is 20 + 40 = 60.
    Rect r(10.0f, 20.0f, 30.0f, 40.0f);
    EXPECT_EQ(r.xMin(), 10.0f);
    EXPECT_EQ(r.yMin(), 20.0f);
    EXPECT_EQ(r.xMax(), 40.0f);
    EXPECT_EQ(r.yMax(), 60.0f);
    EXPECT_EQ(r.center(), Vector2(25.0f, 40.0f));
    EXPECT_EQ(r.size(), Vector2(30.0f, 40.0f));
    EXPECT_EQ(r.position(), Vector2(10.0f, 20.0f));
    EXPECT_EQ(Rect::MinMaxRect(10.0f, 20.0f, 40.0f, 60.0f), r);
    EXPECT_EQ(Rect(Vector2(10.0f, 20.0f), Vector2(30.0f, 40.0f)), r);
}

TEST(RectTest, SettingAnEdgeKeepsTheOppositeOne) {
    Rect r(10.0f, 20.0f, 30.0f, 40.0f);
    // Moving the left edge from 10 to 0 leaves xMax at 40, so the width has to grow from 30 to 40.
    r.SetXMin(0.0f);
    EXPECT_EQ(r.xMax(), 40.0f);
    EXPECT_EQ(r.width, 40.0f);
    r.SetYMax(100.0f);
    EXPECT_EQ(r.yMin(), 20.0f);
    EXPECT_EQ(r.height, 80.0f);
    // Centring moves the corner and keeps the size: half of 40 by 80 puts the minimum at (-20,
    // -40).
    r.SetCenter(Vector2(0.0f, 0.0f));
    EXPECT_EQ(r, Rect(-20.0f, -40.0f, 40.0f, 80.0f));
}

TEST(RectTest, ContainsIncludesMinEdgesAndExcludesMaxEdges) {
    Rect r(0.0f, 0.0f, 10.0f, 5.0f);
    struct Case {
        Vector2 point;
        bool inside;
    };
    // With maximum edges left out, a point on the border of two adjoining rectangles belongs to
    // one of them, not both.
    const Case cases[] = {
        {{0.0f, 0.0f}, true},   {{5.0f, 2.5f}, true},   {{9.999f, 4.999f}, true}, {{10.0f, 2.0f}, false},
        {{5.0f, 5.0f}, false},  {{-0.001f, 1.0f}, false}, {{0.0f, 4.0f}, true},   {{10.0f, 5.0f}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.point));
        EXPECT_EQ(r.Contains(c.point), c.inside);
    }
}

TEST(RectTest, OverlapsNeedsSharedInterior) {
    Rect r(0.0f, 0.0f, 10.0f, 10.0f);
    EXPECT_TRUE(r.Overlaps(Rect(5.0f, 5.0f, 10.0f, 10.0f)));
    EXPECT_TRUE(r.Overlaps(Rect(2.0f, 2.0f, 1.0f, 1.0f)));  // inside
    EXPECT_TRUE(Rect(2.0f, 2.0f, 1.0f, 1.0f).Overlaps(r));
    EXPECT_FALSE(r.Overlaps(Rect(10.0f, 0.0f, 5.0f, 5.0f)));  // touching edges
    EXPECT_FALSE(r.Overlaps(Rect(-5.0f, 0.0f, 5.0f, 5.0f)));
    EXPECT_FALSE(r.Overlaps(Rect(0.0f, -5.0f, 10.0f, 5.0f)));
    EXPECT_FALSE(r.Overlaps(Rect(20.0f, 20.0f, 1.0f, 1.0f)));
}

}  // namespace
}  // namespace engine
