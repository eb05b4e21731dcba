#include <gtest/gtest.h>

#include "RenderTest.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/effects/ParticleSystemRenderer.h"
#include "engine/core/Instantiate.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/MeshFilter.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/graphics/TextMesh.h"
#include "engine/render/FontLibrary.h"
#include "engine/vector/PathFiller.h"
#include "engine/vector/SvgDocument.h"
#include "engine/vector/VectorImage.h"
#include "engine/vector/VectorRenderer.h"

namespace engine::render::test {
namespace {

using vector::SvgDocument;
using vector::VectorRenderer;

const Color32 Black{0, 0, 0, 255};

// A 20 × 10 picture: its left half red, its right half half-transparent blue; one world unit
// (one pixel under PixelCamera) a picture unit.
std::shared_ptr<vector::VectorGraphic> Halves() {
    vector::SvgImportSettings settings;
    settings.pixelsPerUnit = 1.0f;
    return SvgDocument::Load(R"svg(<svg viewBox="0 0 20 10"><rect width="10" height="10" fill="#f00"/>
        <rect x="10" width="10" height="10" fill="#0000ff" fill-opacity="0.5"/></svg>)svg",
                             "Halves", nullptr, settings);
}

VectorRenderer* PictureAt(const std::string& name, Vector3 at, std::shared_ptr<vector::VectorGraphic> graphic) {
    auto* go = GameObject::Create(name);
    go->transform()->SetPosition(at);
    auto* renderer = go->AddComponent<VectorRenderer>();
    renderer->SetVectorGraphics(std::move(graphic));
    return renderer;
}

TEST_F(RenderTest, VectorPicturesDrawAtTheirObjectInTheirColoursAndOrder) {
    PixelCamera("Camera", 0, CameraClearFlags::SolidColor)->SetBackgroundColor(Color::black());
    VectorRenderer* back = PictureAt("Back", {20.0f, 20.0f, 0.0f}, Halves());
    // Centred on its object: it spans x 10..30, y 15..25.
    EXPECT_NEAR(back->bounds().min().x, 10.0f, 1e-4f);
    EXPECT_NEAR(back->bounds().max().y, 25.0f, 1e-4f);
    RenderTexture& frame = Frame();
    EXPECT_EQ(Hex(frame.GetPixel(12, 20)), Hex({255, 0, 0, 255}));
    EXPECT_EQ(Hex(frame.GetPixel(25, 20)), Hex({0, 0, 128, 255}));
    EXPECT_EQ(Hex(frame.GetPixel(9, 20)), Hex(Black));
    EXPECT_EQ(Hex(frame.GetPixel(30, 20)), Hex(Black));
    // A second picture in a higher order covers the first where they meet; tinted, disabled.
    VectorRenderer* front = PictureAt("Front", {25.0f, 20.0f, 0.0f}, Halves());
    front->SetSortingOrder(1);
    front->SetColor(Color(0.0f, 1.0f, 0.0f, 1.0f));  // red × green is black
    EXPECT_EQ(Hex(Frame().GetPixel(17, 20)), Hex(Black));
    front->SetEnabled(false);
    EXPECT_EQ(Hex(Frame().GetPixel(17, 20)), Hex({255, 0, 0, 255}));
    back->SetSortingOrder(2);
    front->SetEnabled(true);
    EXPECT_EQ(Hex(Frame().GetPixel(17, 20)), Hex({255, 0, 0, 255}));  // back is in front now
}

// A picture that stands still is drawn from the pixels it last drew, until anything about it
// changes: each frame shows it where and as it is now, never as it was.
TEST_F(RenderTest, AStillVectorPictureIsDrawnAsItIsNowFrameAfterFrame) {
    PixelCamera("Camera", 0, CameraClearFlags::SolidColor)->SetBackgroundColor(Color::black());
    VectorRenderer* picture = PictureAt("Still", {20.0f, 20.0f, 0.0f}, Halves());
    for (int frame = 0; frame < 4; ++frame) {
        RenderTexture& shown = Frame();
        EXPECT_EQ(Hex(shown.GetPixel(12, 20)), Hex({255, 0, 0, 255})) << "frame " << frame;
        EXPECT_EQ(Hex(shown.GetPixel(25, 20)), Hex({0, 0, 128, 255})) << "frame " << frame;
    }
    picture->transform()->SetPosition({40.0f, 20.0f, 0.0f});
    EXPECT_EQ(Hex(Frame().GetPixel(12, 20)), Hex(Black)) << "moved away";
    EXPECT_EQ(Hex(Frame().GetPixel(32, 20)), Hex({255, 0, 0, 255}));
    Frame();
    picture->SetColor(Color(0.0f, 1.0f, 0.0f, 1.0f));
    EXPECT_EQ(Hex(Frame().GetPixel(32, 20)), Hex(Black)) << "red times green";
    picture->SetColor(Color::white());
    Frame();
    Frame();
    picture->SetVectorGraphics(SvgDocument::Load(R"svg(<svg viewBox="0 0 20 10"><rect width="20" height="10" fill="#0f0"/></svg>)svg", "Green",
                                                 nullptr, [] {
                                                     vector::SvgImportSettings settings;
                                                     settings.pixelsPerUnit = 1.0f;
                                                     return settings;
                                                 }()));
    EXPECT_EQ(Hex(Frame().GetPixel(45, 20)), Hex({0, 255, 0, 255})) << "another picture in its place";
    // Under a camera of its own too, and with another picture crossing it in front.
    VectorRenderer* front = PictureAt("Front", {48.0f, 20.0f, 0.0f}, Halves());
    front->SetSortingOrder(1);
    Frame();
    Frame();
    EXPECT_EQ(Hex(Frame().GetPixel(40, 20)), Hex({255, 0, 0, 255})) << "the front picture's red half over the green";
    front->SetEnabled(false);
    EXPECT_EQ(Hex(Frame().GetPixel(40, 20)), Hex({0, 255, 0, 255}));
}

TEST_F(RenderTest, SlantedEdgesOfFilledShapesAreAntiAliased) {
    PixelCamera("Camera", 0, CameraClearFlags::SolidColor)->SetBackgroundColor(Color::black());
    vector::SvgImportSettings settings;
    settings.pixelsPerUnit = 1.0f;
    settings.pivot = {0.0f, 0.0f};
    // A triangle with its long edge on the diagonal of the picture.
    PictureAt("Wedge", {0, 0, 0}, SvgDocument::Load(R"svg(<svg viewBox="0 0 40 40"><path d="M0 40L40 40L40 0Z" fill="#fff"/></svg>)svg",
                                                  "Wedge", nullptr, settings));
    RenderTexture& frame = Frame();
    // Below the diagonal y = x the pixels are lit, above dark, and the pixels it runs through
    // half lit.
    EXPECT_EQ(frame.GetPixel(20, 5).r, 255);
    EXPECT_EQ(frame.GetPixel(5, 20).r, 0);
    const int diagonal = frame.GetPixel(10, 10).r;
    EXPECT_GT(diagonal, 100);
    EXPECT_LT(diagonal, 155);
}

TEST_F(RenderTest, VectorImagesFitTheirRectOnACanvas) {
    auto canvas = Canvas();
    auto* image = Place(canvas, "Picture", 0, 0, 40, 40).gameObject()->AddComponent<vector::VectorImage>();
    image->SetVectorGraphics(Halves());
    RenderTexture& frame = Frame();
    EXPECT_EQ(Hex(frame.GetPixel(5, 35)), Hex({255, 0, 0, 255}));  // stretched over the rect
    EXPECT_EQ(Hex(frame.GetPixel(35, 5)), Hex({0, 0, 128, 255}));
    image->SetPreserveAspect(true);  // 40 × 20, centred: y 10..30
    RenderTexture& kept = Frame();
    EXPECT_EQ(Hex(kept.GetPixel(5, 35)), Hex(Black));
    EXPECT_EQ(Hex(kept.GetPixel(5, 20)), Hex({255, 0, 0, 255}));
    image->SetColor(Color(1.0f, 1.0f, 1.0f, 0.5f));
    EXPECT_EQ(Hex(Frame().GetPixel(5, 20)), Hex({128, 0, 0, 255}));
}

// A filled square mesh (a tessellated path) in white under a material.
MeshRenderer* Square(const std::string& name, float x, float y) {
    auto* go = GameObject::Create(name);
    go->transform()->SetPosition(Vector3(x, y, 0.0f));
    vector::VectorPath path;
    vector::SvgPath::Parse("M0 0H10V10H0Z", path);  // y down: the square hangs below its object
    auto mesh = std::make_shared<Mesh>();
    vector::PathFiller().Fill(path, {}, *mesh);
    go->AddComponent<MeshFilter>()->SetSharedMesh(mesh);
    return go->AddComponent<MeshRenderer>();
}

TEST_F(RenderTest, MaterialPropertiesChangeThePixelsAsTheirShadersWould) {
    PixelCamera("Camera", 0, CameraClearFlags::SolidColor)->SetBackgroundColor(Color::black());
    struct Case {
        const char* what;
        void (*set)(Material&);
        Color32 expected;
    };
    const Case cases[] = {
        {"no material", [](Material&) {}, {200, 100, 50, 255}},
        {"colour", [](Material& m) { m.SetColor(Color(0.5f, 1.0f, 0.0f, 1.0f)); }, {100, 100, 0, 255}},
        {"exposure", [](Material& m) { m.SetFloat("_Exposure", 1.5f); }, {255, 150, 75, 255}},
        {"grey", [](Material& m) { m.SetFloat("_Lerp", 0.0f); }, {124, 124, 124, 255}},
        {"half grey", [](Material& m) { m.SetFloat("_Lerp", 0.5f); }, {162, 112, 87, 255}},
        {"contrast", [](Material& m) { m.SetFloat("_Contrast", 2.0f); }, {255, 73, 0, 255}},
        {"no strength", [](Material& m) { m.SetFloat("_Exposure", 2.0f), m.SetFloat("_Strength", 0.0f); }, {200, 100, 50, 255}},
        {"half strength", [](Material& m) { m.SetFloat("_Exposure", 2.0f), m.SetFloat("_Strength", 0.5f); }, {255, 150, 75, 255}},
    };
    MeshRenderer* square = Square("Square", 10, 30);
    auto* filter = square->gameObject()->GetComponent<MeshFilter>();
    auto mesh = std::make_shared<Mesh>(*filter->sharedMesh());
    for (Color32& c : mesh->colors) c = Color32(200, 100, 50, 255);
    filter->SetSharedMesh(mesh);
    for (const Case& c : cases) {
        Material material("Look");
        c.set(material);
        square->SetMaterial(material);
        EXPECT_EQ(Hex(Frame().GetPixel(15, 25)), Hex(c.expected)) << c.what;
    }
}

TEST_F(RenderTest, RendererMaterialsAreSharedUntilOneAsksForItsOwn) {
    PixelCamera("Camera", 0, CameraClearFlags::SolidColor)->SetBackgroundColor(Color::black());
    auto shared = std::make_shared<Material>("Glyph");
    shared->SetColor(Color::red());
    MeshRenderer* a = Square("A", 5, 30);
    MeshRenderer* b = Square("B", 30, 30);
    a->SetSharedMaterial(shared);
    b->SetSharedMaterial(shared);
    b->material()->SetColor(Color::green());
    EXPECT_EQ(b->sharedMaterial()->name(), "Glyph (Instance)");
    EXPECT_EQ(shared->color(), Color::red());
    RenderTexture& frame = Frame();
    EXPECT_EQ(Hex(frame.GetPixel(10, 25)), Hex({255, 0, 0, 255}));
    EXPECT_EQ(Hex(frame.GetPixel(35, 25)), Hex({0, 255, 0, 255}));
    // A copied object takes its own copy of an instance.
    GameObject* copy = Instantiate(b->gameObject());
    copy->GetComponent<MeshRenderer>()->material()->SetColor(Color::blue());
    EXPECT_EQ(b->sharedMaterial()->color(), Color::green());
}

TEST_F(RenderTest, ParticleSystemsDrawTheirLiveParticlesWhereTheClockPutsThem) {
    PixelCamera("Camera", 0, CameraClearFlags::SolidColor)->SetBackgroundColor(Color::black());
    auto* go = GameObject::Create("Sparks");
    go->transform()->SetPosition(Vector3(32, 10, 0));
    auto* system = go->AddComponent<ParticleSystem>();
    go->AddComponent<ParticleSystemRenderer>();
    system->SetStartSpeed(20.0f);
    system->SetSpreadAngle(0.0f);  // straight up
    system->SetStartSize(4.0f);
    system->SetEmissionRate(2.0f);
    system->SetStartLifetime(2.0f);
    system->SetStartColor(Color::white());
    // One particle each half second: after 1.1 s the older is 0.6 s old, 12 units up, three
    // tenths through its life; the newer 0.1 s old.
    RunFor(1.1f, 60);
    std::vector<Particle> particles;
    system->GetParticles(particles);
    ASSERT_EQ(particles.size(), 2u);
    EXPECT_NEAR(particles[0].position.y, 22.0f, 0.5f);
    EXPECT_NEAR(particles[1].position.y, 12.0f, 0.5f);
    EXPECT_NEAR(particles[0].age, 0.3f, 0.02f);
    RenderTexture& frame = RenderSystem::RenderFrame();
    const Color32 dot = frame.GetPixel(32, static_cast<int>(particles[0].position.y));
    EXPECT_GT(dot.r, 160);  // faded by its age
    EXPECT_LT(dot.r, 195);
    EXPECT_EQ(Hex(frame.GetPixel(10, 30)), Hex(Black));
    system->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_EQ(Hex(Frame().GetPixel(32, static_cast<int>(particles[0].position.y))), Hex(Black));
}

// A white scene text in the middle of the camera's black frame, lines 20 pixels high.
TextMesh* SceneLabel(Camera* camera, const std::string& value) {
    camera->SetBackgroundColor(Color::black());
    auto* go = GameObject::Create("Label");
    go->transform()->SetPosition(Vector3(32, 24, 0));
    auto* text = go->AddComponent<TextMesh>();
    text->SetText(value);
    text->SetFontSize(20);  // two world units a line at character size 1: 20 × 1 / 10
    text->SetCharacterSize(10.0f);
    text->SetColor(Color::white());
    return text;
}

TEST_F(RenderTest, SceneTextsDrawCentredOnTheirObject) {
    FontLibrary::UseForLayout();
    if (!FontLibrary::Default()) GTEST_SKIP() << "no default font (fonts-noto-cjk)";
    GameObject* go = SceneLabel(PixelCamera("Camera", 0, CameraClearFlags::SolidColor), "口")->gameObject();
    RenderTexture& frame = Frame();
    // The glyph's ink lies about the object, none of it far away.
    int lit = 0, far = 0;
    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < Width; ++x) {
            if (frame.GetPixel(x, y).r < 128) continue;
            ++lit;
            if (std::abs(x - 32) > 12 || std::abs(y - 24) > 12) ++far;
        }
    EXPECT_GT(lit, 30);
    EXPECT_EQ(far, 0);
    go->AddComponent<MeshRenderer>()->SetEnabled(false);
    int after = 0;
    RenderTexture& hidden = Frame();
    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < Width; ++x) after += hidden.GetPixel(x, y).r >= 128;
    EXPECT_EQ(after, 0);
}

// Colour tags colour what they enclose and draw nothing themselves; other characters keep the
// text's colour.
TEST_F(RenderTest, SceneTextsReadTheirColourTags) {
    FontLibrary::UseForLayout();
    if (!FontLibrary::Default()) GTEST_SKIP() << "no default font (fonts-noto-cjk)";
    SceneLabel(PixelCamera("Camera", 0, CameraClearFlags::SolidColor), "<color=#FF0000>口</color><b>口</b>");
    RenderTexture& frame = Frame();
    int red = 0, white = 0, other = 0, far = 0;
    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < Width; ++x) {
            const Color32 p = frame.GetPixel(x, y);
            if (p.r < 128 && p.g < 128) continue;
            if (std::abs(x - 32) > 24) ++far;  // two glyphs, no tag text beside them
            if (p.g < 60 && p.b < 60) red += x < 32 ? 1 : 1000;
            else if (p.g > 200 && p.b > 200) white += x >= 32 ? 1 : 1000;
            else ++other;
        }
    EXPECT_GT(red, 20);
    EXPECT_LT(red, 1000) << "the red glyph is the first";
    EXPECT_GT(white, 20);
    EXPECT_LT(white, 1000) << "the second keeps the text's white";
    EXPECT_EQ(far, 0);
}

}  // namespace
}  // namespace engine::render::test
