// The glyph geometry: where masks and medians land, how medians are split, extended and given
// widths, and the scale.
#include <gmock/gmock.h>

#include <cmath>
#include <vector>

#include "app/activities/CharacterMeshHandler.h"
#include "app/activities/CharacterRenderUtility.h"
#include "engine/core/GameObject.h"
#include "engine/testing/EngineTest.h"

namespace TB::QL::SVGCharacter {
namespace {

using engine::splines::SplinePoint;
// World units per glyph unit at the default scale. Expected values below are written in glyph
// units and multiplied by S.
constexpr float S = CharacterRenderUtility::DefaultScale;

// Leaves OverridePoints empty, so the spline points are computed from the given centre line.
StrokeMedians Line(std::vector<CharacterPoint> points) {
    StrokeMedians median;
    median.Medians = std::move(points);
    return median;
}

TEST(CharacterGeometryTest, MasksAndMediansShareTheBoxCentreAsTheirOrigin) {
    const CharacterMeshHandler handler(S);
    // The filler emits (x, −y): the box centre (512, 388) comes out as (512, −388).
    std::vector<engine::Vector3> vertices{{512.0f, -388.0f, 0.0f}, {612.0f, -488.0f, 2.0f}};
    // Works in place. The second vertex lies 100 right of the centre and, with y negated, at -488:
    // it comes out at 488 - 388 = 100, so y is flipped back while z is merely scaled.
    handler.Handle(vertices);
    EXPECT_EQ(vertices[0], engine::Vector3::zero());
    EXPECT_NEAR(vertices[1].x, 100 * S, 1e-7f);
    EXPECT_NEAR(vertices[1].y, 100 * S, 1e-7f) << "y up, as the median's";
    EXPECT_NEAR(vertices[1].z, 2 * S, 1e-7f);
    EXPECT_EQ(handler.Handle(engine::Vector2(512.0f, 388.0f)), engine::Vector3::zero());
    // The two-dimensional overload takes a median's own y, which is not negated: 488 - 388 = 100
    // gives the same place as the mask vertex above. If the two overloads drifted apart, the
    // traced line would no longer lie on its stroke.
    const engine::Vector3 median = handler.Handle(engine::Vector2(612.0f, 488.0f));
    EXPECT_NEAR(median.x, vertices[1].x, 1e-7f);
    EXPECT_NEAR(median.y, vertices[1].y, 1e-7f);
    EXPECT_EQ(median.z, 0.0f);
}

// The width runs in straight pieces between 0.3 at 180 degrees, 0.4 at 150, 0.5 at 90 and 0.8 at
// 60, and stays 0.8 below that. Halfway values check the slopes: 165 gives 0.35 and 75 gives 0.65.
TEST(CharacterGeometryTest, AMedianWidthFollowsTheAngleItTurnsThrough) {
    const struct {
        float angle;
        float width;
    } cases[] = {{180, 0.3f}, {165, 0.35f}, {150, 0.4f}, {120, 0.45f}, {90, 0.5f},
                 {75, 0.65f}, {60, 0.8f},  {30, 0.8f},   {0, 0.8f}};
    for (const auto& c : cases) EXPECT_NEAR(CharacterRenderUtility::MedianWidth(c.angle), c.width, 1e-5f) << c.angle;
}

TEST(CharacterGeometryTest, AShortMedianBecomesFourPointsReachingFortyUnitsBeyondItsEnds) {
    // A negative scale asks for the default one, which is why the expected factor falls back to S.
    for (const float scale : {-1.0f, 0.0052f}) {
        SCOPED_TRACE(scale);
        const float s = scale > 0 ? scale : S;
        const auto points = CharacterRenderUtility::MedianSplinePoints(Line({{512, 388}, {512, 488}}), scale);
        ASSERT_EQ(points.size(), 4u);
        // In glyph units from the box centre: the given heights 388 and 488 become 0 and 100, and
        // each end is carried on by 40, to -40 and 140.
        const float ys[] = {-40, 0, 100, 140};
        for (std::size_t i = 0; i < 4; ++i) {
            EXPECT_NEAR(points[i].position.x, 0.0f, 1e-6f);
            EXPECT_NEAR(points[i].position.y, ys[i] * s, 1e-6f);
            EXPECT_NEAR(points[i].size, 0.3f * s / S, 1e-5f) << "straight on; the ends copy their neighbours";
            EXPECT_EQ(points[i].type, SplinePoint::Type::SmoothMirrored);
            EXPECT_EQ(points[i].normal, engine::Vector3(0.0f, 0.0f, -1.0f));
            EXPECT_EQ(points[i].tangent, engine::Vector3::zero());
            EXPECT_EQ(points[i].color, engine::Color::white());
        }
    }
}

TEST(CharacterGeometryTest, ALongGapIsSplitOnceAndACornerWidensTheLine) {
    // 250 apart: one midpoint, the 125-unit halves not split again.
    auto points = CharacterRenderUtility::MedianSplinePoints(Line({{0, 0}, {250, 0}}), S);
    // Two given points, one midpoint and an extension at each end; the midpoint sits at index 2.
    ASSERT_EQ(points.size(), 5u);
    EXPECT_NEAR(points[2].position.x, (125.0f - 512.0f) * S, 1e-6f);
    // A right-angle corner is 0.5 wide, the straight-on points beside the extensions 0.3.
    points = CharacterRenderUtility::MedianSplinePoints(Line({{500, 300}, {550, 300}, {550, 350}}), S);
    // The legs are 50 long and not split, so the three given points and two extensions make five.
    // Index 0 is an extension and the corner is index 2.
    ASSERT_EQ(points.size(), 5u);
    EXPECT_NEAR(points[1].size, 0.3f, 1e-5f);
    EXPECT_NEAR(points[2].size, 0.5f, 1e-5f);
    EXPECT_NEAR(points[3].size, 0.3f, 1e-5f);
    // A hairpin is 0.8 wide.
    points = CharacterRenderUtility::MedianSplinePoints(Line({{500, 300}, {550, 300}, {500, 301}}), S);
    // The line turns back almost on itself, an angle near 0, where the width has reached its upper
    // limit.
    EXPECT_NEAR(points[2].size, 0.8f, 1e-5f);
    EXPECT_TRUE(CharacterRenderUtility::MedianSplinePoints(Line({{1, 1}}), S).empty()) << "not a line";
}

// 8 units apart at a sharp turn, the curve would overshoot and run back over itself, and no finger
// could trace past it: the nearer point goes, the ends stay, and a short line keeps both its points.
TEST(CharacterGeometryTest, APointAlmostOnItsNeighbourIsMergedButTheEndsStay) {
    // The centre line's own points by their heights, without the extensions at both ends.
    auto points = CharacterRenderUtility::MedianSplinePoints(Line({{451, 367}, {472, 346}, {472, 338}, {465, 266}, {447, 250}}), S);
    // Five points go in and 338, 8 below 346, is dropped: four remain, plus two extensions.
    ASSERT_EQ(points.size(), 6u);
    const float heights[] = {367, 346, 266, 250};
    // Undoes scaling and centring to get the glyph height back; i + 1 skips the leading extension.
    for (std::size_t i = 0; i < 4; ++i) EXPECT_NEAR(points[i + 1].position.y / S + 388.0f, heights[i], 1e-3f) << i;
    // 550 and 555 are 5 apart, but 555 is the end of the line, so the inner point gives way and
    // 500 and 555 remain between the extensions.
    points = CharacterRenderUtility::MedianSplinePoints(Line({{500, 300}, {550, 300}, {555, 300}}), S);
    ASSERT_EQ(points.size(), 4u) << "the last point stays, the one before it goes";
    EXPECT_NEAR(points[2].position.x / S + 512.0f, 555.0f, 1e-3f);
    // Just 4 apart, yet both points are ends and neither may be merged.
    EXPECT_EQ(CharacterRenderUtility::MedianSplinePoints(Line({{500, 300}, {504, 300}}), S).size(), 4u);
}

TEST(CharacterGeometryTest, HandMadePointsReplaceTheCentreLineAndScaleWithTheCharacter) {
    StrokeMedians median = Line({{0, 0}, {10, 0}});
    StrokeSplinePoint point;
    point.type = SplinePoint::Type::Broken;
    point.position = {1, 2, 0};
    point.tangent = {3, 4, 0};
    point.tangent2 = {5, 6, 0};
    point.size = 0.5f;
    point.color = {1, 0, 0, 1};
    median.OverridePoints = {point, point};
    // This scale is twice the default, so positions, both tangents and the size all double. The
    // position is not moved by the box centre: (1, 2) becomes (2, 4). Two points in the result
    // show that the centre line was ignored, as it would have given four.
    const auto points = CharacterRenderUtility::MedianSplinePoints(median, 0.0052f);
    ASSERT_EQ(points.size(), 2u);
    EXPECT_EQ(points[0].type, SplinePoint::Type::Broken);
    EXPECT_EQ(points[0].position, engine::Vector3(2, 4, 0));
    EXPECT_EQ(points[0].tangent, engine::Vector3(6, 8, 0));
    EXPECT_EQ(points[0].tangent2, engine::Vector3(10, 12, 0));
    EXPECT_FLOAT_EQ(points[0].size, 1.0f);
    EXPECT_EQ(points[0].color, engine::Color::red());
    EXPECT_EQ(points[0].normal, engine::Vector3(0, 0, -1));
    // The default scale leaves hand-made points as they were entered.
    EXPECT_EQ(CharacterRenderUtility::MedianSplinePoints(median, -1.0f)[0].position, engine::Vector3(1, 2, 0));
}

TEST(CharacterGeometryTest, AnEdgePointIsExtendedAwayFromItsNeighbour) {
    // The neighbour lies below at y = 0, so the point moves up: 10 + 40 = 50.
    const engine::Vector2 extended = CharacterRenderUtility::ExtendEdgePoint({10, 10}, {10, 0}, 40);
    EXPECT_EQ(extended, engine::Vector2(10, 50));
}

// Gives the queue test an engine to create objects in, which the geometry tests do without.
class GenerationQueueTest : public engine::testing::EngineTest {};

TEST_F(GenerationQueueTest, OnlyTheFirstEntryGeneratesAndAGoneTemplateNeverWaits) {
    auto* a = engine::GameObject::Create("a");
    auto* b = engine::GameObject::Create("b");
    EXPECT_FALSE(CharacterRenderUtility::GenerationTaskShouldWait(a)) << "an empty queue";
    // A reference to the shared queue: assigning to it changes what the next
    // GenerationTaskShouldWait call sees.
    auto& queue = CharacterRenderUtility::GenerationQueue();
    queue = {a, b};
    EXPECT_FALSE(CharacterRenderUtility::GenerationTaskShouldWait(a));
    EXPECT_TRUE(CharacterRenderUtility::GenerationTaskShouldWait(b));
    EXPECT_TRUE(CharacterRenderUtility::GenerationTaskShouldWait(engine::GameObject::Create("c")))
        << "an entry cancelled while a later scene's entries fill the queue waits them out";
    // Null does not wait even though the queue is filled; a task whose template is gone would
    // otherwise wait for a turn it can never get.
    EXPECT_FALSE(CharacterRenderUtility::GenerationTaskShouldWait(nullptr));
    // Clears the shared queue, which would otherwise keep a and b beyond this test.
    CharacterRenderUtility::CancelQueue();
    EXPECT_TRUE(queue.empty());
}

}  // namespace
}  // namespace TB::QL::SVGCharacter
