/*
 * Renders a spline through its mesh generators and a vector dot, and checks the colours at points
 * along the curve. The spline component is the shared source: the band, the tube and the follower
 * all read it, and the test asks it for the same positions to know which pixels to look at.
 * Sorting orders 0, 1 and 2 stack band, tube and dot.
 */
#include <gtest/gtest.h>

#include "RenderTest.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/splines/MeshGenerator.h"
#include "engine/splines/SplineFollower.h"
#include "engine/testing/Screenshot.h"
#include "engine/vector/SvgDocument.h"
#include "engine/vector/VectorRenderer.h"

namespace engine::render::test {
namespace {

using namespace engine::splines;

// A stroke being traced: the whole spline as a pale band, the traced part as a tube over it and
// a dot at the tip, on a 256 × 160 screen of one world unit a pixel.
TEST_F(RenderTest, ASplineTubeDrawsTheTracedPartOverItsPath) {
    constexpr int W = 256, H = 160;
    Screen::SetResolution(W, H);
    GameObject* eye = GameObject::Create("Camera");
    eye->transform()->SetPosition(Vector3(W * 0.5f, H * 0.5f, -10.0f));
    auto* camera = eye->AddComponent<Camera>();
    camera->SetOrthographic(true);
    // The orthographic size is half the view's height, so 80 shows 160 units on 160 pixels. With
    // the camera at (128, 80), world (0, 0) is the screen's bottom-left corner, and world
    // positions can be used as pixels.
    camera->SetOrthographicSize(H * 0.5f);
    camera->SetClearFlags(CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(Color(0.98f, 0.96f, 0.9f, 1.0f));

    auto* spline = GameObject::Create("Stroke")->AddComponent<SplineComputer>();
    spline->SetType(Spline::Type::Hermite);
    std::vector<SplinePoint> points;
    const Vector3 at[] = {{30, 40, 0}, {90, 120, 0}, {160, 50, 0}, {226, 110, 0}};
    const float widths[] = {10, 16, 22, 14};
    for (int i = 0; i < 4; ++i) points.emplace_back(at[i], widths[i]);
    spline->SetPoints(points);
    // Rebuilt once type and points are both set, before anything reads the curve.
    spline->Rebuild();

    auto* band = GameObject::Create("Path")->AddComponent<PathGenerator>();
    band->SetSpline(spline);
    band->SetColor(Color(0.8f, 0.8f, 0.8f, 1.0f));
    auto* tube = GameObject::Create("Traced")->AddComponent<TubeGenerator>();
    tube->SetSpline(spline);
    tube->SetColor(Color(0.85f, 0.2f, 0.2f, 1.0f));
    // Clipping is in fractions of the spline, the same measure as the follower's percent, so the
    // tube ends where the dot sits.
    tube->SetClipRange(0.0, 0.6);
    tube->GetComponent<MeshRenderer>()->SetSortingOrder(1);
    vector::SvgImportSettings settings;
    // At one picture unit a world unit, the 24-unit drawing is 24 pixels wide, with an inner
    // circle 6 pixels in radius around the tip.
    settings.pixelsPerUnit = 1.0f;
    auto* tip = GameObject::Create("Tip");
    auto* dot = tip->AddComponent<vector::VectorRenderer>();
    dot->SetVectorGraphics(vector::SvgDocument::Load(
        R"svg(<svg viewBox="0 0 24 24"><circle cx="12" cy="12" r="12" fill="#ffcc4d"/><circle cx="12" cy="12" r="6" fill="#f4900c"/></svg>)svg",
        "Tip", nullptr, settings));
    dot->SetSortingOrder(2);
    auto* follower = tip->AddComponent<SplineFollower>();
    follower->SetSpline(spline);
    // With following and the automatic start position both off, the dot stays at the 0.6 set below
    // and does not move between frames.
    follower->SetFollow(false);
    follower->SetAutoStartPosition(false);
    follower->SetPercent(0.6);

    RenderTexture& frame = Frame();
    engine::testing::SaveScreenshotWhenAsked(frame, "spline-tube.png");
    auto pixel = [&](double percent) {
        const Vector3 p = spline->EvaluatePosition(percent);
        return frame.GetPixel(static_cast<int>(p.x), static_cast<int>(p.y));
    };
    // The exact colour is expected, so the tube has to be drawn flat, without shading. Converting
    // the same Color gives the same rounding.
    EXPECT_EQ(Hex(pixel(0.3)), Hex(Color32(Color(0.85f, 0.2f, 0.2f, 1.0f))));  // traced
    EXPECT_EQ(Hex(pixel(0.85)), Hex(Color32(Color(0.8f, 0.8f, 0.8f, 1.0f))));  // still to trace
    // The inner circle's #f4900c: f4 is 244, 90 is 144 and 0c is 12.
    EXPECT_EQ(Hex(pixel(0.6)), Hex({244, 144, 12, 255}));                       // the tip's dot
    EXPECT_EQ(Hex(frame.GetPixel(2, 2)), Hex(Color32(Color(0.98f, 0.96f, 0.9f, 1.0f))));
    // Tracing on: more of it red.
    tube->SetClipRange(0.0, 0.9);
    // 0.85 lay past the old end at 0.6 and showed the band. With the end at 0.9 the tube covers
    // it.
    EXPECT_EQ(Hex(Frame().GetPixel(static_cast<int>(spline->EvaluatePosition(0.85).x), static_cast<int>(spline->EvaluatePosition(0.85).y))),
              Hex(Color32(Color(0.85f, 0.2f, 0.2f, 1.0f))));
}

}  // namespace
}  // namespace engine::render::test
