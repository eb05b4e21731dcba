#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "app/hub/LearningReport/LearningReportPosterGenerator.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/graphics/TextureCache.h"
#include "engine/testing/EngineTest.h"

namespace TB::QL::LearningReport {
namespace {

using engine::Color32;

TEST(LearningReportTextsTest, PeerShareAndDateReadAsThePosterPrintsThem) {
    struct Case {
        int learned, total;
        const char* share;
    };
    for (const auto& c : std::vector<Case>{{0, 100, "50.00"}, {100, 100, "100.00"}, {1, 3, "66.67"}, {2, 3, "83.33"}}) {
        EXPECT_EQ(LearningReportPoster::PeerShare(c.learned, c.total), c.share) << c.learned << "/" << c.total;
    }
    using namespace std::chrono;
    const LocalDateTime date = local_days{year(2024) / 1 / 5} + hours(23);
    EXPECT_EQ(LearningReportPoster::DateText(date), "2024.1.5\n学习记录");
    EXPECT_EQ(LearningReportPoster::Description(3, 1, 3),
              "这是在Tobrik坚持识字的第<color=#F9772E>3</color>天，学习了<color=#F9772E>1</color>个汉字，\n超过"
              "<color=#F9772E>66.67%</color>的同龄人！");
}

TEST(LearningReportTextsTest, AQuarterTurnSendsEachPixelToItsPlace) {
    // 3 wide, 2 high; every pixel its own colour.
    engine::Texture2D picture(3, 2);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 2; ++j) picture.SetPixel(i, j, Color32(static_cast<uint8_t>(10 * i), static_cast<uint8_t>(10 * j), 7, 255));
    const auto turned = LearningReportPosterGenerator::TurnQuarter(picture);
    ASSERT_EQ(turned.width(), 2);
    ASSERT_EQ(turned.height(), 3);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 2; ++j) {
            const Color32 moved = turned.GetPixel(j, 3 - 1 - i);
            EXPECT_EQ(moved.r, 10 * i) << i << "," << j;
            EXPECT_EQ(moved.g, 10 * j) << i << "," << j;
        }
}

class LearningReportPosterGeneratorTest : public engine::testing::EngineTest {};

TEST_F(LearningReportPosterGeneratorTest, ThePosterIsRenderedThroughItsCameraAndTurnedUpright) {
    engine::Screen::SetResolution(400, 200);
    auto* eye = engine::GameObject::Create("PosterCamera");
    eye->transform()->SetPosition({0, 0, -10});
    auto* camera = eye->AddComponent<engine::Camera>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(1.0f);  // 100 pixels a unit
    camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(engine::Color(1.0f, 0.0f, 0.0f, 1.0f));
    // A blue block over the top-left quarter of the poster's part (screen x 150..250).
    auto block = std::make_shared<engine::Texture2D>(50, 100);
    block->SetPixels32(std::vector<Color32>(50 * 100, Color32(0, 0, 255, 255)));
    engine::TextureCache::Register("Test/PosterBlock", block);
    auto* sprite = engine::GameObject::Create("Block");
    sprite->transform()->SetPosition({-0.25f, 0.5f, 0.0f});
    sprite->AddComponent<engine::SpriteRenderer>()->SetSprite("Test/PosterBlock");

    auto* generator = engine::GameObject::Create("Generator")->AddComponent<LearningReportPosterGenerator>();
    generator->_camera = camera;
    generator->_posterRatio = 0.5f;
    const auto rect = generator->PosterRect();
    EXPECT_FLOAT_EQ(rect.x, 150.0f);
    EXPECT_FLOAT_EQ(rect.width, 100.0f);
    EXPECT_FLOAT_EQ(rect.height, 200.0f);

    std::vector<uint8_t> png;
    generator->GeneratePoster([&](std::vector<uint8_t> bytes) { png = std::move(bytes); });
    engine::Texture2D poster;
    ASSERT_TRUE(poster.LoadImage(png));
    ASSERT_EQ(poster.width(), 200);
    ASSERT_EQ(poster.height(), 100) << "as tall as the poster's part is wide";
    // The read pixel (i, j) sits at (j, 99 - i): the block (i < 50, j >= 100) lands at x >= 100, y >= 50.
    for (const auto& [x, y, blue] : std::vector<std::tuple<int, int, bool>>{{150, 75, true}, {110, 95, true}, {190, 55, true},
                                                                              {50, 75, false}, {150, 25, false}, {50, 25, false}}) {
        const Color32 pixel = poster.GetPixel(x, y);
        EXPECT_EQ(pixel.b > 200 && pixel.r < 50, blue) << x << "," << y << " r" << int(pixel.r) << " b" << int(pixel.b);
    }
}

TEST_F(LearningReportPosterGeneratorTest, TheVisualIsTurnedAndScaledByThePosterRatioOnAWideScreen) {
    engine::Screen::SetResolution(400, 200);
    auto* generator = engine::GameObject::Create("Generator")->AddComponent<LearningReportPosterGenerator>();
    auto* visual = engine::GameObject::CreateUI("Visual");
    generator->_visualTransform = static_cast<engine::RectTransform*>(visual->transform());
    generator->Initialize({}, LocalDateTime{}, 1, 1, 2);
    EXPECT_NEAR(generator->_visualTransform->localEulerAngles().z, 90.0f, 1e-3f);
    EXPECT_FLOAT_EQ(generator->_visualTransform->localScale().x, 1.7786666f);
}

}  // namespace
}  // namespace TB::QL::LearningReport
