/*
 * Exercises the example components built on the painting system. BasicDemo is checked through its
 * angle formula and over simulated time, PaintingDemo through the paintings it adds to plain
 * quads, the menu through its toggles and info text, and the frame counter through its colours and
 * formatting. Components are wired by setting their public fields, then a frame is stepped so they
 * can start before their methods are called. Every object lives in the fixture's engine world, and
 * the tests hold plain pointers to them.
 */
#include "TBFramework/painting/Examples/PaintingExamples.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "TBFramework/painting/Painting.h"
#include "TBFramework/painting/PaintingDrawerManager.h"
#include "TBFramework/painting/PaintingDrawerOnCall.h"
#include "TBFramework/painting/TextureWriter.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Mesh.h"
#include "engine/graphics/MeshFilter.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/Texture2D.h"
#include "engine/physics/MeshCollider.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/Text.h"

namespace TB::Painting::Examples {
namespace {

class PaintingExamplesTest : public engine::testing::EngineTest {
protected:
    // A 1 × 1 quad around the origin whose UV corners match its corners, made of two triangles. It
    // has no collider and no Painting, so finding them later proves that the demo added them.
    static engine::GameObject* Quad(const char* name) {
        auto* object = engine::GameObject::Create(name);
        auto mesh = std::make_shared<engine::Mesh>();
        mesh->vertices = {{-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}};
        mesh->uv = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        mesh->triangles = {0, 1, 2, 0, 2, 3};
        object->AddComponent<engine::MeshFilter>()->SetSharedMesh(mesh);
        object->AddComponent<engine::MeshRenderer>();
        return object;
    }
};

TEST_F(PaintingExamplesTest, TheAutomaticPainterSwingsWithRealTimeAndTheModelTurnsOnlyWhileToggledOn) {
    // y follows 20·cos(t) and z follows 20·cos(2.5·t). acos(0) stands for a quarter turn, where y
    // is 0 and z is about -14.1; at half a turn y is -20 and z is about 0.
    const struct {
        float time;
        float y;
        float z;
    } cases[] = {{0.0f, 20.0f, 20.0f}, {std::acos(0.0f), 0.0f, 20.0f * std::cos(2.5f * std::acos(0.0f))}, {3.14159265f, -20.0f, 20.0f * std::cos(2.5f * 3.14159265f)}};
    for (const auto& c : cases) {
        const engine::Vector3 angles = BasicDemo::PainterAngles(c.time);
        EXPECT_NEAR(angles.y, c.y, 1e-3f) << c.time;
        EXPECT_NEAR(angles.z, c.z, 1e-3f) << c.time;
    }
    auto* painter = engine::GameObject::Create("painter");
    auto* model = engine::GameObject::Create("model");
    auto* demo = engine::GameObject::Create("demo")->AddComponent<BasicDemo>();
    demo->automaticPainter = painter->transform();
    demo->model = model->transform();
    RunFor(1.0f);
    EXPECT_NEAR(model->transform()->localEulerAngles().y, 10.0f, 0.5f) << "10 degrees a second";
    // Only the model depends on this switch. After a second second, a model that kept turning
    // would stand near 20 degrees, far outside the tolerance.
    demo->rotate = false;
    RunFor(1.0f);
    EXPECT_NEAR(model->transform()->localEulerAngles().y, 10.0f, 0.5f) << "still while off";
    // Each frame the painter is set anew, never turned further.
    const engine::Vector3 first = painter->transform()->localEulerAngles();
    // By the formula, y changes by at most 20 degrees a second and z by at most 50, so one short
    // frame moves the painter little. Adding the angles to the old rotation could jump by up to 20
    // degrees or so.
    Step();
    EXPECT_LT((painter->transform()->localEulerAngles() - first).magnitude(), 5.0f);
}

TEST_F(PaintingExamplesTest, ActivatingGivesEachObjectAPaintingOverItsOwnCopyOfTheEmptyTexture) {
    auto empty = std::make_shared<engine::Texture2D>(8, 8);
    // 64 colours for 8 × 8 texels, all fully transparent.
    empty->SetPixels32(std::vector<engine::Color32>(64, engine::Color32(0, 0, 0, 0)));
    empty->SetName("empty");
    std::vector<engine::GameObject*> objects = {Quad("a"), Quad("b")};
    auto* drawer = engine::GameObject::Create("drawer")->AddComponent<PaintingDrawerOnCall>();
    auto* demo = engine::GameObject::Create("demo")->AddComponent<PaintingDemo>();
    for (auto* object : objects) demo->objects.emplace_back(object);
    demo->emptyTexture = empty;
    demo->drawers = {drawer};
    // The copies are made while this frame runs, before Activate; the checks below read them
    // without having pressed anything.
    Step();
    ASSERT_EQ(demo->Copies().size(), 2u);
    // Separate copies keep a stroke on one object from showing on the other.
    EXPECT_NE(demo->Copies()[0], demo->Copies()[1]);
    EXPECT_EQ(demo->Copies()[0]->GetPixels32(), empty->GetPixels32());
    EXPECT_EQ(objects[0]->GetComponent<Painting>(), nullptr) << "nothing before the button";

    demo->Activate();
    // Pressed twice on purpose: the second press has to find the existing painting and leave it
    // alone.
    demo->Activate();
    for (auto* object : objects) {
        auto* painting = object->GetComponent<Painting>();
        ASSERT_NE(painting, nullptr) << object->name();
        EXPECT_TRUE(painting->IsInitialized());
        EXPECT_EQ(painting->ShaderTextureName(), PaintingDemo::PaintingTextureProperty);
        // DrawerIndex gives -1 for a drawer that isn't listed, so 0 or more means it is attached.
        EXPECT_GE(painting->DrawerIndex(drawer), 0);
        EXPECT_NE(object->GetComponent<engine::MeshCollider>(), nullptr);
    }
    EXPECT_EQ(objects[0]->GetComponents<Painting>().size(), 1u) << "a second press adds nothing";
}

TEST_F(PaintingExamplesTest, TheMenuSeesNewPixelsListsLocksAndPutsTheDrawerOnAndOffThePainting) {
    MenuStatistic statistic;
    statistic.StartDrawCall();
    // The old colour is recorded first and the new one follows in UpdatePixel; the statistic
    // compares the pair. Here no channel moves by more than 1, while in the second pair blue goes
    // from 10 to 12 and counts.
    statistic.RecordPixel({10, 10, 10, 10}, {}, 0, 0);
    statistic.UpdatePixel({11, 9, 10, 11});
    EXPECT_FALSE(statistic.drawingNewPixels) << "a change of 1 is no new pixel";
    statistic.RecordPixel({10, 10, 10, 10}, {}, 0, 0);
    statistic.UpdatePixel({10, 10, 12, 10});
    EXPECT_TRUE(statistic.drawingNewPixels);
    statistic.StartDrawCall();
    EXPECT_FALSE(statistic.drawingNewPixels) << "cleared at each draw call";

    auto* picture = Quad("picture");
    auto* painting = picture->AddComponent<Painting>();
    auto texture = std::make_shared<engine::Texture2D>(4, 4);
    painting->Initialize(TextureLoader::LoadNativeTexture(texture), false, "_MainTex");
    auto* drawerObject = engine::GameObject::Create("drawer");
    auto* brush = drawerObject->AddComponent<PaintProperties>();
    brush->Initialize(*texture);
    auto* drawer = drawerObject->AddComponent<PaintingDrawerOnCall>();
    painting->SetPaintingDrawers({drawer});
    auto* menu = engine::GameObject::Create("menu")->AddComponent<Menu>();
    menu->target = painting;
    menu->paintingDrawers = {drawer};
    menu->brushes = {brush};
    // One colour only, so index 0 is valid and index 1 is already beyond the list.
    menu->colours = {engine::Color(1, 0, 0, 1)};
    auto* label = engine::GameObject::Create("label")->AddComponent<engine::ui::Text>();
    menu->drawerLabel = label;
    Step();
    EXPECT_EQ(label->text(), "ON");
    // The label has to change within the call, as no frame is run before it is read.
    menu->ToggleDrawerOnPainting();
    EXPECT_EQ(label->text(), "OFF");
    EXPECT_EQ(painting->DrawerIndex(drawer), -1);
    menu->ToggleDrawerOnPainting();
    EXPECT_GE(painting->DrawerIndex(drawer), 0);

    menu->SelectColour(0);
    EXPECT_TRUE(brush->UseCustomColor());
    menu->SelectColour(1);
    EXPECT_FALSE(brush->UseCustomColor()) << "beyond the list: the custom colour is off";
    // The starting value is read rather than assumed, so the test holds whatever the brush's
    // default is.
    const bool line = brush->DrawLine();
    menu->ToggleDrawLine();
    EXPECT_NE(brush->DrawLine(), line);

    // The info text lists a lock as its id and the type of the drawer holding it. Locks are
    // reached through static functions, not through the menu, so the test gives this one back at
    // the end.
    ASSERT_TRUE(PaintingDrawerManager::TryLockId(7, drawer, painting));
    EXPECT_EQ(menu->InfoText(), "7 (PaintingDrawerOnCall)\nDrawing new pixels on texture : False");
    PaintingDrawerManager::TryUnlockId(7, drawer);
}

TEST_F(PaintingExamplesTest, TheFrameCounterIsGreenFrom30RedAbove10AndYellowBelow) {
    // The rows sit on both sides of the limits: 30 is still green and 29.9 red, 10.5 is red and 10
    // itself already yellow.
    const struct {
        float fps;
        engine::Color colour;
    } cases[] = {{60.0f, engine::Color::green()}, {30.0f, engine::Color::green()}, {29.9f, engine::Color::red()},
                 {10.5f, engine::Color::red()},   {10.0f, engine::Color::yellow()}, {0.0f, engine::Color::yellow()}};
    for (const auto& c : cases) EXPECT_EQ(FramesPerSecond::ColourOf(c.fps), c.colour) << c.fps;
    // Two decimals by default, rounded rather than cut: 59.996 becomes 60.00. The second call asks
    // for 30 decimals and gets ten.
    EXPECT_EQ(FramesPerSecond::Format(59.996f), "60.00FPS");
    EXPECT_EQ(FramesPerSecond::Format(12.5f, 30), "12.5000000000FPS") << "at most ten decimals";

    auto* counter = engine::GameObject::Create("fps")->AddComponent<FramesPerSecond>();
    auto* label = engine::GameObject::Create("label")->AddComponent<engine::ui::Text>();
    counter->label = label;
    // The second argument sets the simulated frame rate, which the counter has to find again from
    // the frames it sees.
    RunFor(1.0f, 40.0f);
    EXPECT_NEAR(counter->Fps(), 40.0f, 0.5f);
    EXPECT_EQ(label->text(), "40.00FPS");
}

}  // namespace
}  // namespace TB::Painting::Examples
