/*
 * Checks that a screenshot holds the pixels the camera draws, in memory and as a saved file. The
 * fixture builds a small scene whose colours can be worked out by hand, and Rendered draws it
 * again through a separate render texture for comparison. PNG bytes from Screenshot are decoded
 * with LoadImage before the pixels are compared. The last test covers a refused file name, a
 * missing camera and bytes that are no picture.
 */
#include "TBFramework/common/Utilities/Screenshot.h"

#include <gtest/gtest.h>

#include <iterator>

#include "engine/core/Application.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/graphics/TextureCache.h"
#include "engine/render/RenderSystem.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/FileText.h"

namespace {

// A 32 x 24 screen seen by a main camera: a blue background with a yellow-and-red picture.
class ScreenshotTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Screen::SetResolution(32, 24);
        auto picture = std::make_shared<engine::Texture2D>(2, 1);
        picture->SetPixel(0, 0, {255, 255, 0, 255});
        // The right pixel is half transparent, so the capture also has to show blending with the
        // background.
        picture->SetPixel(1, 0, {255, 0, 0, 128});
        engine::TextureCache::Register("Card", picture);
        engine::GameObject* eye = engine::GameObject::Create("Main Camera");
        eye->SetTag("MainCamera");
        eye->transform()->SetPosition(engine::Vector3(0, 0, -10));
        camera = eye->AddComponent<engine::Camera>();
        camera->SetOrthographic(true);
        // Half the height is 12 units, so the view is 24 units high on 24 pixels and one unit
        // covers one pixel.
        camera->SetOrthographicSize(12.0f);
        camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
        camera->SetBackgroundColor(engine::Color::blue());
        engine::GameObject* card = engine::GameObject::Create("Card");
        // The picture is 2 x 1 pixels at 100 pixels to the unit, so 0.02 * 800 = 16 and 0.01 *
        // 1000 = 10. Centred on a 32 x 24 screen, the card covers x from 8 to 24 and y from 7 to
        // 17.
        card->transform()->SetLocalScale(engine::Vector3(800.0f, 1000.0f, 1.0f));  // 16 x 10 units
        card->AddComponent<engine::SpriteRenderer>()->SetSprite("Card");
        Step();
    }

    // What the camera draws, read straight from a render texture.
    engine::Texture2D Rendered(int width, int height) {
        auto target = std::make_shared<engine::RenderTexture>(width, height);
        camera->SetTargetTexture(target);
        camera->Render();
        camera->SetTargetTexture(nullptr);
        engine::Texture2D expected(width, height);
        // ReadPixels reads from the active render texture, so the target must be active during the
        // call. It is reset afterwards, like the camera's target above, so that later drawing
        // doesn't end up in it.
        engine::RenderTexture::SetActive(target.get());
        expected.ReadPixels(engine::Rect(0, 0, static_cast<float>(width), static_cast<float>(height)), 0, 0);
        engine::RenderTexture::SetActive(nullptr);
        return expected;
    }

    engine::Camera* camera = nullptr;
};

TEST_F(ScreenshotTest, PngDecodesBackToTheRenderedPixels) {
    const std::vector<std::uint8_t> png = Screenshot::Capture(32, 24, camera, engine::TextureFormat::RGBA32);
    engine::Texture2D decoded;
    ASSERT_TRUE(decoded.LoadImage(png));
    const engine::Texture2D expected = Rendered(32, 24);
    EXPECT_EQ(decoded.GetPixels32(), expected.GetPixels32());
    // Blue around the card, yellow on its left half, red blended over blue on its right.
    EXPECT_EQ(decoded.GetPixel(0, 0), (engine::Color32{0, 0, 255, 255}));
    EXPECT_EQ(decoded.GetPixel(10, 12), (engine::Color32{255, 255, 0, 255}));
    // Red with alpha 128 over opaque blue gives 255 * 128 / 255 = 128 red and leaves 255 * 127 /
    // 255 = 127 blue.
    EXPECT_EQ(decoded.GetPixel(20, 12), (engine::Color32{128, 0, 127, 255}));
    // Capture has to take its own target off the camera again, or the camera would no longer draw
    // to the screen.
    EXPECT_FALSE(camera->targetTexture());
}

TEST_F(ScreenshotTest, SavedFileIsTheMainCameraAtScreenSizeWithoutAlpha) {
    const std::string path = Screenshot::CaptureAndSaveToDisk("shot");
    ASSERT_EQ(path, engine::Application::persistentDataPath() + "/shot.png");
    const std::string file = engine::testing::FileText(path);
    const std::vector<std::uint8_t> bytes(file.begin(), file.end());
    engine::Texture2D decoded;
    ASSERT_TRUE(decoded.LoadImage(bytes));
    EXPECT_EQ(decoded.width(), 32);
    EXPECT_EQ(decoded.height(), 24);
    EXPECT_EQ(decoded.format(), engine::TextureFormat::RGB24);
    EXPECT_EQ(decoded.GetPixels32(), Rendered(32, 24).GetPixels32());
    const engine::ui::Sprite sprite = Screenshot::ConvertBytesToSprite(bytes);
    EXPECT_EQ(sprite.size, engine::Vector2(32, 24));
    // The sprite refers to its texture by name, so the decoded picture must be in the cache under
    // that name.
    EXPECT_TRUE(engine::TextureCache::Find(sprite.name));
}

TEST_F(ScreenshotTest, NoCameraOrABadNameCapturesNothing) {
    // This runs while the camera still exists, so the empty path can only come from the name,
    // which leads out of the folder.
    EXPECT_TRUE(Screenshot::CaptureAndSaveToDisk("../outside").empty());
    // The object is destroyed at once, so the next call finds no main camera. The fixture's
    // `camera` pointer must not be used after this.
    engine::DestroyImmediate(camera->gameObject());
    EXPECT_TRUE(Screenshot::Capture().empty());
    EXPECT_TRUE(log().Contains("Screenshot: no camera to capture"));
    EXPECT_FALSE(Screenshot::ByteArrayToTexture({1, 2, 3}, engine::TextureFormat::RGBA32, false));
}

}  // namespace
