/*
 * Builds the painting examples wholly in code: each scene function makes a camera, a canvas and,
 * for the two drawings, a quad to paint on. Place ties a scene name to its function, and the scene
 * manager calls that function when the scene is wanted. In the flat drawing a touch drawer, a
 * painting and a menu component are joined by plain pointers, and the buttons only call the menu.
 * In the model drawing the example components receive the model, the painter and the button and do
 * the rest. Brushes are made first, then the drawer that holds them, then the link to the
 * painting.
 */
#include "app/qa/Demo/PaintingExampleScenes.h"

#include <memory>
#include <string>
#include <vector>

#include "TBFramework/painting/Examples/PaintingExamples.h"
#include "TBFramework/painting/Painting.h"
#include "TBFramework/painting/PaintingDrawerOnCall.h"
#include "TBFramework/painting/PaintingDrawerOnTouch.h"
#include "TBFramework/painting/TextureWriter.h"
#include "app/core/SceneName.h"
#include "app/shell/Buttons/UIBackButton.h"
#include "app/shell/LoaderHelper.h"
#include "app/shell/SceneSounds.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/diagnostics/Debug.h"
#include "engine/graphics/Mesh.h"
#include "engine/graphics/MeshFilter.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/Texture2D.h"
#include "engine/graphics/TextureCache.h"
#include "engine/physics/MeshCollider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuilder.h"

namespace TB::QL::QA {
namespace {

using namespace TB::Painting;
using engine::ui::UINode;

// Looks along z from -10 at objects placed around z 0. The orthographic size is half the visible
// height, so 10 units fit from bottom to top.
engine::Camera* MakeCamera() {
    auto* camera = engine::GameObject::Create("PaintingExampleCamera")->AddComponent<engine::Camera>();
    camera->gameObject()->SetTag("MainCamera");
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(5.0f);
    camera->transform()->SetPosition({0, 0, -10});
    camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(engine::Color(0.93f, 0.9f, 0.82f, 1.0f));
    return camera;
}

// Each call makes another canvas. 800 stays below the 900 of the demos' back button in DemoScenes.
UINode MakeCanvas() {
    UINode canvas = engine::ui::UIBuilder::CreateCanvas("PaintingExampleCanvas", nullptr, nullptr, {1920, 1080}, 0.5f);
    if (auto* sorting = canvas.Get<engine::ui::Canvas>()) sorting->SetSortingOrder(800);
    return canvas;
}

// The way out: to the chooser, or (from the chooser) to the hub.
void AddBack(const UINode& canvas, const char* to) {
    auto* back = Core::UIBackButton::Place(canvas);
    back->ToggleDoubleTap(false);
    // A null target becomes the empty string, which stands for the hub. The listener keeps this
    // copy, so it doesn't depend on the caller's pointer.
    const std::string scene = to ? to : "";
    back->Setup([scene] {
        if (scene.empty()) {
            Common::LoaderHelper::LoadScene(Common::SceneName::MainHub);
        } else {
            Examples::SceneLoader::LoadScene(scene);
        }
    });
}

// `at` is the button's top left corner measured from the parent's top left, with y negative
// downwards: {170, -260} is 170 to the right and 260 down. The button is returned so that the
// caller can add its listener.
engine::ui::Button* AddButton(const UINode& parent, const std::string& name, const std::string& label, engine::Vector2 at,
                              engine::Vector2 size = {150, 70}) {
    UINode node = parent.Child(name).Anchors({0, 1}, {0, 1}).Pivot({0, 1}).Position(at).Size(size);
    node.AddImage(engine::Color(0.36f, 0.55f, 0.78f, 1.0f));
    return node.AddButton(label, 30);
}

// Placed from the top left as in AddButton, so a label and the buttons of its row can share one y.
void AddLabel(const UINode& parent, const std::string& name, const std::string& text, engine::Vector2 at, engine::Vector2 size,
              int fontSize = 30) {
    UINode node = parent.Child(name).Anchors({0, 1}, {0, 1}).Pivot({0, 1}).Position(at).Size(size);
    auto* label = node.AddText(text, fontSize, engine::ui::TextAnchor::MiddleLeft);
    label->SetColor(engine::Color(0.3f, 0.2f, 0.1f, 1.0f));
}

// A quad of `size` units facing the camera.
engine::GameObject* Quad(const std::string& name, engine::Vector3 at, float size) {
    auto* object = engine::GameObject::Create(name);
    object->transform()->SetPosition(at);
    object->transform()->SetLocalScale({size, size, 1});
    auto mesh = std::make_shared<engine::Mesh>();
    // A unit square around the origin, brought to its size by the object's scale. The uv list
    // follows the same corner order, so each corner gets the matching corner of the texture, and
    // the two triangles share the diagonal from corner 0 to corner 2. Reordering one list means
    // reordering the others.
    mesh->vertices = {{-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}};
    mesh->uv = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    mesh->triangles = {0, 1, 2, 0, 2, 3};
    object->AddComponent<engine::MeshFilter>()->SetSharedMesh(mesh);
    object->AddComponent<engine::MeshRenderer>();
    return object;
}

std::shared_ptr<engine::Texture2D> Filled(int size, engine::Color32 colour, const std::string& name) {
    auto texture = std::make_shared<engine::Texture2D>(size, size);
    // Both factors are widened before multiplying, so the count is not computed in int. A size of
    // 512 gives 262144 texels.
    texture->SetPixels32(std::vector<engine::Color32>(static_cast<std::size_t>(size) * static_cast<std::size_t>(size), colour));
    texture->SetName(name);
    return texture;
}

// A round brush of `diameter` texels.
PaintProperties* Brush(engine::GameObject* owner, int diameter, engine::Color colour) {
    auto stamp = std::make_shared<engine::Texture2D>(diameter, diameter);
    std::vector<engine::Color32> pixels(static_cast<std::size_t>(diameter) * static_cast<std::size_t>(diameter));
    const float r = static_cast<float>(diameter) / 2.0f;
    for (int y = 0; y < diameter; ++y)
        for (int x = 0; x < diameter; ++x) {
            // Distances are taken from the texel's centre, hence the half. With diameter 24, r is
            // 12: texel (0, 0) lies at (-11.5, -11.5), 264.5 against 144, and stays clear; texel
            // (12, 0) lies at (0.5, -11.5), 132.5, and is filled. Only alpha carries the shape;
            // the colour is set on the brush.
            const float dx = static_cast<float>(x) + 0.5f - r, dy = static_cast<float>(y) + 0.5f - r;
            pixels[static_cast<std::size_t>(y * diameter + x)] = dx * dx + dy * dy <= r * r ? engine::Color32(0, 0, 0, 255) : engine::Color32(0, 0, 0, 0);
        }
    stamp->SetPixels32(pixels);
    // Found again by name when a drawer initialises the brush.
    const std::string name = "PaintingExampleBrush" + std::to_string(diameter);
    // The texture's name and the cache key must be the same text. Colour is not part of it, since
    // the pixels depend on the diameter alone: two brushes of 24 in different colours share
    // "PaintingExampleBrush24".
    stamp->SetName(name);
    engine::TextureCache::Register(name, stamp);
    // One object may own several brushes, as BuildDrawing's drawer does, so callers keep the
    // returned pointer instead of looking the component up by type.
    auto* brush = owner->AddComponent<PaintProperties>();
    brush->Initialize(*stamp);
    brush->SetCustomColor(true, colour);
    return brush;
}

// The registered function keeps `scene` as a bare pointer, so the text must live as long as the
// registration; the header's constants do. `build` is a plain function pointer, so a lambda passed
// here can't capture anything.
void Place(const char* scene, void (*build)()) {
    engine::SceneManager::Register(scene, [scene, build](engine::Scene) {
        engine::ui::UIBuilder::EnsureEventSystem();
        Core::SceneSounds::Place(scene);
        build();
        engine::Debug::Log(std::string("PaintingExamples: ") + scene + " is shown");
    });
}

}  // namespace

void PaintingExampleScenes::Register() {
    // The chooser's way out goes to the hub; the demo list's own entry gives it the demos' one.
    Place(Chooser, [] {
        BuildChooser();
        // BuildChooser doesn't hand out its canvas, so the back button gets a second one. It is
        // added here and not in BuildChooser because the demo list calls that function too and
        // adds its own button.
        AddBack(MakeCanvas(), nullptr);
    });
    Place(Drawing, &BuildDrawing);
    Place(Drawing3D, &BuildDrawing3D);
}

void PaintingExampleScenes::BuildChooser() {
    MakeCamera();
    UINode canvas = MakeCanvas();
    AddLabel(canvas, "Title", "绘画示例", {820, -200}, {400, 90}, 56);
    AddButton(canvas, "DrawingExampleButton", "平面绘画", {760, -420}, {400, 110})->onClick().AddListener([] {
        Examples::SceneLoader::LoadScene(Drawing);
    });
    AddButton(canvas, "Drawing3DExampleButton", "模型绘画", {760, -580}, {400, 110})->onClick().AddListener([] {
        Examples::SceneLoader::LoadScene(Drawing3D);
    });
}

void PaintingExampleScenes::BuildDrawing() {
    // Kept for the touch drawer, which needs the camera the picture is seen through. The picture
    // covers x from -1 to 7; on a 1920 by 1080 screen a unit is 108 pixels, so its left edge is at
    // 852, to the right of the menu, which ends at 720.
    engine::Camera* camera = MakeCamera();
    // The picture on the right; the menu on the left.
    engine::GameObject* picture = Quad("Picture", {3.0f, -0.3f, 0}, 8.0f);
    picture->AddComponent<engine::MeshCollider>();
    auto* painting = picture->AddComponent<TB::Painting::Painting>();
    // Initialisation on waking is turned off because the next line does it by hand with a white
    // picture of 512 by 512.
    painting->SetInitializeOnAwake(false);
    painting->Initialize(TextureLoader::LoadNativeTexture(Filled(512, {255, 255, 255, 255}, "DrawingExamplePicture")), false, "_MainTex");

    auto* drawerObject = engine::GameObject::Create("TouchDrawer");
    // The two brushes start with the first and third of the menu's colours.
    auto* round = Brush(drawerObject, 24, engine::Color(0.85f, 0.2f, 0.2f, 1));
    auto* wide = Brush(drawerObject, 48, engine::Color(0.2f, 0.45f, 0.85f, 1));
    auto* touch = drawerObject->AddComponent<PaintingDrawerOnTouch>();
    touch->SetCameraToUse(camera);
    // The brush has to be set before Initialize, since the drawer initialises the brush it holds.
    // This also makes the narrow one the starting brush.
    touch->SetPaintProperties(round);
    touch->Initialize();
    painting->SetPaintingDrawers({touch});

    UINode canvas = MakeCanvas();
    // The menu sits on the canvas whose buttons capture it as a plain pointer, so buttons and menu
    // belong to the same object tree.
    auto* menu = canvas.Add<Examples::Menu>();
    menu->target = painting;
    menu->paintingDrawers = {touch};
    // Buttons pass only an index, so this order must match brushNames: 0 is 细笔, 1 is 粗笔.
    menu->brushes = {round, wide};
    // Same order as the first four of colourNames. The fifth button, 原色, passes 4, which stands
    // for no entry in this list.
    menu->colours = {engine::Color(0.85f, 0.2f, 0.2f, 1), engine::Color(0.25f, 0.65f, 0.3f, 1), engine::Color(0.2f, 0.45f, 0.85f, 1),
                     engine::Color(0.1f, 0.1f, 0.1f, 1)};
    // The top of the current row. Each row is 70 high and the step is 90, leaving a gap of 20: the
    // rows start at -170, -260, -350, -440 and -530, and the info text at -620.
    float y = -170;
    AddLabel(canvas, "BrushRow", "笔刷", {40, y}, {120, 70});
    const char* brushNames[] = {"细笔", "粗笔"};
    for (int i = 0; i < 2; ++i)
        AddButton(canvas, std::string("Brush") + std::to_string(i), brushNames[i], {170 + i * 165.0f, y})->onClick().AddListener([menu, i] {
            menu->SelectBrush(i);
        });
    y -= 90;
    AddLabel(canvas, "ColourRow", "颜色", {40, y}, {120, 70});
    const char* colourNames[] = {"红", "绿", "蓝", "黑", "原色"};
    // Buttons 100 wide set 110 apart: the five start at 170, 280, 390, 500 and 610, and the last
    // ends at 710.
    for (int i = 0; i < 5; ++i)
        AddButton(canvas, std::string("Colour") + std::to_string(i), colourNames[i], {170 + i * 110.0f, y}, {100, 70})->onClick().AddListener(
            [menu, i] { menu->SelectColour(i); });
    y -= 90;
    AddLabel(canvas, "TypeRow", "方式", {40, y}, {120, 70});
    const std::pair<const char*, DrawingType> types[] = {{"画", DrawingType::DrawOver}, {"擦", DrawingType::CutOut}, {"复原", DrawingType::Restore},
                                                         {"印章", DrawingType::Stamp},  {"填充", DrawingType::Fill}};
    for (int i = 0; i < 5; ++i) {
        // Copied out for the listener, because the `types` array is gone by the time a button is
        // pressed.
        const DrawingType type = types[i].second;
        AddButton(canvas, std::string("Type") + std::to_string(i), types[i].first, {170 + i * 110.0f, y}, {100, 70})->onClick().AddListener(
            [menu, type] { menu->SelectDrawingType(type); });
    }
    y -= 90;
    AddLabel(canvas, "OptionRow", "选项", {40, y}, {120, 70});
    AddButton(canvas, "DrawLine", "连线", {170, y})->onClick().AddListener([menu] { menu->ToggleDrawLine(); });
    AddButton(canvas, "AlphaBlend", "混合", {335, y})->onClick().AddListener([menu] { menu->ToggleAlphaBlend(); });
    AddButton(canvas, "DrawOnEmpty", "空白处", {500, y})->onClick().AddListener([menu] { menu->ToggleDrawOnEmpty(); });
    y -= 90;
    AddLabel(canvas, "DrawerRow", "画在画上", {40, y}, {160, 70});
    // "ON" matches the starting state, as SetPaintingDrawers above has already given the painting
    // its drawer.
    auto* onOff = AddButton(canvas, "DrawerOnPainting", "ON", {210, y});
    onOff->onClick().AddListener([menu] { menu->ToggleDrawerOnPainting(); });
    // The menu gets the button's own text component, so the button must exist before this line.
    menu->drawerLabel = onOff->GetComponentInChildren<engine::ui::Text>();
    y -= 90;
    UINode info = canvas.Child("Info").Anchors({0, 1}, {0, 1}).Pivot({0, 1}).Position({40, y}).Size({680, 200});
    auto* infoText = info.AddText("", 26, engine::ui::TextAnchor::UpperLeft);
    infoText->SetColor(engine::Color(0.3f, 0.2f, 0.1f, 1.0f));
    menu->info = infoText;

    // The frame counter at the top right, clear of the back button.
    UINode fps = canvas.Child("FramesPerSecond").Anchors({1, 1}, {1, 1}).Pivot({1, 1}).Position({-10, -10}).Size({150, 50});
    fps.AddImage(engine::Color(0, 0, 0, 0.5f));
    auto* counter = fps.Add<Examples::FramesPerSecond>();
    counter->label = fps.Child("Label").Stretch().AddText("", 28);
    AddBack(canvas, Chooser);
}

void PaintingExampleScenes::BuildDrawing3D() {
    MakeCamera();
    engine::GameObject* model = Quad("Model", {0, -0.3f, 0}, 6.0f);
    auto* painterObject = engine::GameObject::Create("AutomaticPainter");
    // Between the camera at z -10 and the model at z 0, level with the model's centre.
    painterObject->transform()->SetPosition({0, -0.3f, -6});
    auto* brush = Brush(painterObject, 20, engine::Color(0.85f, 0.35f, 0.15f, 1));
    auto* painter = painterObject->AddComponent<PaintingDrawerOnCall>();
    // Set before Initialize and before the model has a painting, so it is in place when that
    // painting is initialised.
    painter->_drawOnInitialized = true;
    painter->SetPaintProperties(brush);
    painter->Initialize();

    auto* demo = model->AddComponent<Examples::BasicDemo>();
    demo->automaticPainter = painterObject->transform();
    demo->model = model->transform();

    UINode canvas = MakeCanvas();
    auto* paintings = canvas.Add<Examples::PaintingDemo>();
    // Unlike the picture in BuildDrawing, the model gets no Painting here. This component receives
    // what it takes to make one: the model, a blank texture, the painter and the button that
    // starts it.
    paintings->objects = {model};
    paintings->emptyTexture = Filled(256, {255, 255, 255, 255}, "Drawing3DExampleEmpty");
    paintings->drawers = {painter};
    paintings->activateButton = AddButton(canvas, "Activate", "开始绘画", {40, -170}, {260, 80});
    // Each press flips the flag, so the same button starts and stops the turning.
    AddButton(canvas, "Rotate", "旋转", {40, -270}, {260, 80})->onClick().AddListener([demo] { demo->rotate = !demo->rotate; });
    AddBack(canvas, Chooser);
}

}  // namespace TB::QL::QA
