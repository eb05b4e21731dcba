/*
 * Drives splines, followers and mesh generators through engine objects, mostly on a straight line
 * whose positions and lengths can be worked out by hand. A SplineComputer holds the points, and
 * its users take it through SetSpline. Changed points count only after Rebuild(), which also
 * updates generated meshes. Followers advance with the frames run by Step() and RunFor(), while
 * the mesh tests read their results without running a frame.
 */
#include "engine/splines/SplineFollower.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/graphics/MeshFilter.h"
#include "engine/splines/MeshGenerator.h"
#include "engine/testing/EngineTest.h"

namespace engine::splines {
namespace {

class SplineFollowerTest : public engine::testing::EngineTest {
protected:
    // A straight spline 10 units long along x.
    SplineComputer* Line(const std::string& name = "Spline") {
        auto* computer = GameObject::Create(name)->AddComponent<SplineComputer>();
        computer->SetType(Spline::Type::Linear);
        // The sizes 1 and 3 become the widths of the generated mesh, so the width at fraction t is
        // 1 + 2t.
        computer->SetPoints({SplinePoint({0, 0, 0}, 1.0f), SplinePoint({10, 0, 0}, 3.0f)});
        computer->Rebuild();
        return computer;
    }
};

TEST_F(SplineFollowerTest, LocalSplinesMoveWithTheirObject) {
    SplineComputer* spline = Line();
    spline->SetSpace(SplineComputer::Space::Local);
    // Moving the object is enough, with no rebuild: the line's midpoint (5, 0, 0) plus the offset
    // (0, 5, 0) gives (5, 5, 0).
    spline->transform()->SetPosition(Vector3(0, 5, 0));
    EXPECT_EQ(spline->EvaluatePosition(0.5), Vector3(5, 5, 0));
    EXPECT_EQ(spline->GetPoint(1, SplineComputer::Space::World).position, Vector3(10, 5, 0));
    EXPECT_EQ(spline->GetPoint(1, SplineComputer::Space::Local).position, Vector3(10, 0, 0));
    // New points take effect at the next rebuild.
    spline->SetPoints({SplinePoint({0, 0, 0}), SplinePoint({0, 4, 0})}, SplineComputer::Space::Local);
    // The length is still that of the old 10-unit line, although the new points are already set.
    EXPECT_NEAR(spline->CalculateLength(), 10.0f, 1e-4f);
    spline->Rebuild();
    EXPECT_NEAR(spline->CalculateLength(), 4.0f, 1e-4f);
}

TEST_F(SplineFollowerTest, FollowersReachTheEndOnTheFrameClockAtAnyFrameRate) {
    for (const float fps : {30.0f, 60.0f}) {
        SplineComputer* spline = Line("Spline" + std::to_string(static_cast<int>(fps)));
        auto* follower = GameObject::Create("Follower")->AddComponent<SplineFollower>();
        follower->SetSpline(spline);
        follower->SetFollowSpeed(4.0f);
        int ends = 0;
        // The handler captures a local of this loop pass by reference, so the follower is
        // destroyed before the pass ends.
        follower->onEndReached().Add([&] { ++ends; });
        RunFor(1.0f, fps);  // 4 of 10 units
        // The tolerance is one frame's travel plus rounding: 4 / 30 is about 0.133 units at 30 fps
        // and 4 / 60 about 0.067 at 60 fps.
        EXPECT_NEAR(follower->transform()->position().x, 4.0f, 4.0f / fps + 1e-3f) << fps;
        EXPECT_EQ(ends, 0);
        RunFor(1.6f, fps);  // 10.4 units by now: reached at 2.5 s, once
        EXPECT_EQ(ends, 1) << fps;
        EXPECT_EQ(follower->transform()->position(), Vector3(10, 0, 0));
        RunFor(1.0f, fps);
        EXPECT_EQ(ends, 1) << "it stays at the end";
        Destroy(follower->gameObject());
        Step();
    }
}

TEST_F(SplineFollowerTest, ClipRangesBoundTheRunAndWrapModesGoOn) {
    SplineComputer* spline = Line();
    auto* follower = GameObject::Create("Follower")->AddComponent<SplineFollower>();
    follower->SetSpline(spline);
    follower->SetClipRange(0.2, 0.6);  // 2 .. 6
    follower->SetFollowSpeed(2.0f);
    follower->SetWrapMode(SplineFollower::Wrap::PingPong);
    int ends = 0, beginnings = 0;
    follower->onEndReached().Add([&] { ++ends; });
    follower->onBeginningReached().Add([&] { ++beginnings; });
    Step();
    // One frame has already moved it: 2 units a second over 1/60 s is about 0.033 past the clip's
    // start at 2.
    EXPECT_NEAR(follower->transform()->position().x, 2.0f + 2.0f / 60.0f, 1e-3f);  // started at the clip's start
    // Together with the earlier step this makes about 4.033 units, just over the clip's length of
    // 4, so the end is passed and the follower is already on its way back.
    RunFor(2.0f);  // 4 units: at 6 it turns round
    EXPECT_EQ(ends, 1);
    RunFor(2.0f);  // and back to 2
    EXPECT_EQ(beginnings, 1);
    EXPECT_NEAR(follower->transform()->position().x, 2.0f, 0.1f);
    // Placed by distance and restarted by percent, raising nothing.
    follower->SetFollow(false);
    // Distance counts from the clip's start, not the spline's: 2 + 3 = 5 of 10 units, which is
    // 0.5.
    follower->SetDistance(3.0f);
    EXPECT_NEAR(follower->percent(), 0.5, 1e-5);
    follower->Restart(0.9);  // clamped to the clip
    EXPECT_NEAR(follower->percent(), 0.6, 1e-9);
    // The restart put the follower on the clip's end, yet the count is still the one from the run.
    EXPECT_EQ(ends, 1);
}

TEST_F(SplineFollowerTest, MeshGeneratorsBuildTheClippedPartWithThePointWidths) {
    SplineComputer* spline = Line();
    auto* go = GameObject::Create("Stroke");
    auto* path = go->AddComponent<PathGenerator>();
    path->SetSpline(spline);
    path->SetColor(Color::red());
    // SetSpline and SetColor are enough to have a mesh here; no frame is run first.
    const Mesh& mesh = *go->GetComponent<MeshFilter>()->sharedMesh();
    ASSERT_FALSE(mesh.triangles.empty());
    // Width 1 at the start and 3 at the end, across the spline (y), facing the viewer.
    Bounds box = mesh.bounds();
    EXPECT_NEAR(box.min().x, 0.0f, 1e-4f);
    EXPECT_NEAR(box.max().x, 10.0f, 1e-4f);
    // The strip is centred on the spline, so the width of 3 at the end reaches 1.5 to each side.
    EXPECT_NEAR(box.max().y, 1.5f, 1e-4f);
    EXPECT_EQ(mesh.colors.front(), Color32(255, 0, 0, 255));
    path->SetClipRange(0.0, 0.5);
    // The shared mesh is fetched again after each change rather than relying on the earlier
    // reference.
    box = go->GetComponent<MeshFilter>()->sharedMesh()->bounds();
    EXPECT_NEAR(box.max().x, 5.0f, 1e-4f);
    // The width is 1 + (3 - 1) * 0.5 = 2, and half of it lies above the spline.
    EXPECT_NEAR(box.max().y, 1.0f, 1e-4f);  // width 2 at the half
    // The spline rebuilt: the mesh follows.
    spline->SetPoints({SplinePoint({0, 0, 0}), SplinePoint({0, 20, 0})});
    spline->Rebuild();
    box = go->GetComponent<MeshFilter>()->sharedMesh()->bounds();
    // The clip of 0 to 0.5 still applies, so only 10 of the new 20 units are built.
    EXPECT_NEAR(box.max().y, 10.0f, 1e-4f);
    // A tube of 6 sides: 6 vertices a section.
    auto* tube = GameObject::Create("Tube")->AddComponent<TubeGenerator>();
    tube->SetSides(6);
    tube->SetSpline(spline);
    const Mesh& tubeMesh = *tube->GetComponent<MeshFilter>()->sharedMesh();
    EXPECT_EQ(tubeMesh.vertices.size() % 6, 0u);
    // Each gap between neighbouring sections has 6 sides of two triangles, so 6 * 6 = 36 indices.
    // Two sections, for example, have 12 vertices and (12 / 6 - 1) * 36 = 36 indices.
    EXPECT_EQ(tubeMesh.triangles.size(), (tubeMesh.vertices.size() / 6 - 1) * 6 * 6);
    // A clip range of no length leaves a mesh without triangles, not a missing mesh.
    path->SetClipRange(0.5, 0.5);
    EXPECT_TRUE(go->GetComponent<MeshFilter>()->sharedMesh()->triangles.empty());
}

}  // namespace
}  // namespace engine::splines
