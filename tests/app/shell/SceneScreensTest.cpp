#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "TBFramework/TBBase/RuntimeData/TBBaseRuntimeCoreData.h"
#include "TBFramework/TBBase/TBBase.h"
#include "app/data/SVGCharacterDataLoader.h"
#include "app/hub/MainHubScene.h"
#include "app/shell/SceneStandIn.h"
#include "app/shell/StartScene/StartScene.h"
#include "app/shell/UIOverlay.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Screen.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/io/AtomicFile.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/RenderSystem.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/Screenshot.h"
#include "engine/core/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Image.h"
#include "engine/ui/UISystem.h"

namespace TB::QL {
namespace {

using engine::Color32;
using engine::Vector2;

// The screens the app draws before the hub's own scene exists, on a 480 x 270 screen with the
// real font: what a screenshot of the start scene and of the hub shows.
class SceneScreensTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        if (!engine::render::FontLibrary::Default()) GTEST_SKIP() << "no default font (fonts-noto-cjk) on this machine";
        engine::Screen::SetResolution(480, 270);
        engine::render::RenderSystem::Install(true);
    }

    // The start scene's screen without its controller, whose start-up is not under test here.
    static void BuildStartScreen() {
        StartScene::StartScene::BuildScene();
        engine::DestroyImmediate(engine::GameObject::Find(StartScene::StartScene::SceneName));
    }

    // Pixels of the screen rect of a UI object that differ from a colour.
    static int PixelsUnlike(const engine::RenderTexture& frame, const engine::GameObject* object, Color32 unlike) {
        const engine::Rect area = ScreenRect(object);
        int count = 0;
        for (int y = static_cast<int>(area.yMin()) + 1; y < static_cast<int>(area.yMax()) - 1; ++y)
            for (int x = static_cast<int>(area.xMin()) + 1; x < static_cast<int>(area.xMax()) - 1; ++x) {
                const Color32 p = frame.GetPixel(x, y);
                if (p.r != unlike.r || p.g != unlike.g || p.b != unlike.b) ++count;
            }
        return count;
    }
    // The colour the face of a UI object is drawn in: a pixel just inside its corner.
    static Color32 FaceOf(const engine::RenderTexture& frame, const engine::GameObject* object) {
        const engine::Rect area = ScreenRect(object);
        return frame.GetPixel(static_cast<int>(area.xMin()) + 2, static_cast<int>(area.yMin()) + 2);
    }
    static void DestroyRoots(std::initializer_list<const char*> names) {
        for (const char* name : names)
            if (auto* go = engine::GameObject::Find(name)) engine::DestroyImmediate(go);
    }
    static engine::Rect ScreenRect(const engine::GameObject* object) {
        auto* rect = engine::RectTransform::Cast(object->transform());
        auto* canvas = object->GetComponentInParent<engine::ui::Canvas>();
        const engine::Camera* camera = canvas ? canvas->eventCamera() : nullptr;
        auto screen = [&](float x, float y) {
            return engine::ui::RectTransformUtility::WorldToScreenPoint(camera, rect->TransformPoint(engine::Vector3(x, y, 0)));
        };
        const Vector2 a = screen(rect->rect().xMin(), rect->rect().yMin());
        const Vector2 b = screen(rect->rect().xMax(), rect->rect().yMax());
        return engine::Rect::MinMaxRect(a.x, a.y, b.x, b.y);
    }
};

TEST_F(SceneScreensTest, TheStartScreensButtonLabelsShowOnTheirButtons) {
    BuildStartScreen();
    for (const char* name : {"StartButton", "MyCenterButton"}) {
        SCOPED_TRACE(name);
        auto* button = engine::GameObject::Find("StartSceneCanvas")->transform()->Find(name)->gameObject();
        // As once it has shown: full size and tappable (a button that is not is drawn greyed).
        button->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
        button->GetComponent<engine::ui::Button>()->SetInteractable(true);
    }
    RunFor(0.5f);
    const auto& frame = engine::render::RenderSystem::RenderFrame();
    for (const char* name : {"StartButton", "MyCenterButton"}) {
        SCOPED_TRACE(name);
        auto* button = engine::GameObject::Find("StartSceneCanvas")->transform()->Find(name)->gameObject();
        EXPECT_GT(PixelsUnlike(frame, button, FaceOf(frame, button)), 40) << "the label's ink on the button's face";
    }
}

// The framework's popups and the loader's cover draw through cameras above the scenes; a scene's
// screen must not lie over them, or their buttons never get a tap.
TEST_F(SceneScreensTest, PopupsOverTheSceneScreensGetTheTaps) {
    for (const std::string scene : {"StartScene", "MainHub"}) {
        SCOPED_TRACE(scene);
        if (scene == "StartScene") BuildStartScreen();
        else MainHub::MainHubScene::Build();
        const Core::UIOverlay popup = Core::UIOverlay::Create(nullptr, 98.0f);
        auto* card = popup.canvas.Child("Card").Size({400.0f, 300.0f}).AddImage();
        Step();
        EXPECT_EQ(engine::ui::UISystem::RaycastTop(Vector2(240.0f, 135.0f)), card);
        EXPECT_NE(engine::ui::UISystem::RaycastTop(Vector2(10.0f, 10.0f)), nullptr) << "the scene's screen is under it";
        engine::DestroyImmediate(popup.camera->gameObject());
        engine::DestroyImmediate(popup.canvas.gameObject());
        DestroyRoots({"StartSceneCanvas", "StartSceneCamera", "MainHubCanvas", "MainHubCamera", "MainHub"});
    }
}

TEST_F(SceneScreensTest, TheHubShowsItsTitleAndItsEntries) {
    MainHub::MainHubScene::Build();
    ASSERT_NE(engine::GameObject::Find("MainHub"), nullptr) << "the scene's controller";
    Step();
    const auto& frame = engine::render::RenderSystem::RenderFrame();
    auto* canvas = engine::GameObject::Find("MainHubCanvas")->transform();
    for (const char* entry : {"TitleBar/Title", "Entries/LessonButton", "Entries/PinyinButton", "Entries/PoemButton",
                              "BottomButtons/CharacterLibraryButton", "BottomButtons/GradeReadButton"}) {
        SCOPED_TRACE(entry);
        auto* box = canvas->Find(entry);
        ASSERT_NE(box, nullptr);
        EXPECT_GT(PixelsUnlike(frame, box->gameObject(), FaceOf(frame, box->gameObject())), 40) << "its label is drawn";
    }
}

// The graded-reading module's page over the hub: its title, its message and its button's label
// are drawn, readable on what lies under them.
TEST_F(SceneScreensTest, TheGradeReadingPageIsReadableOverTheHub) {
    MainHub::MainHubScene::Build();
    auto* page = engine::GameObject::Find("MainHubCanvas")->transform()->Find("GradeReadPage");
    ASSERT_NE(page, nullptr);
    page->gameObject()->SetActive(true);
    Step();
    const auto& frame = engine::render::RenderSystem::RenderFrame();
    for (const char* part : {"Card/Title", "Card/Message", "Card/BackButton"}) {
        SCOPED_TRACE(part);
        auto* box = page->Find(part);
        ASSERT_NE(box, nullptr);
        EXPECT_GT(PixelsUnlike(frame, box->gameObject(), FaceOf(frame, box->gameObject())), 40) << "its text is drawn";
    }
    EXPECT_EQ(engine::ui::UISystem::RaycastTop(Vector2(200.0f, 30.0f)), page->GetComponent<engine::ui::Image>())
        << "the page takes the taps meant for the hub's buttons beneath it";
}

}  // namespace
}  // namespace TB::QL
