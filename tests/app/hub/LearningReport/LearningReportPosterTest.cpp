/*
 * Checks the learning report poster from its texts to the finished PNG. The text and pixel-turn
 * tests call the helpers directly; the generator tests place objects before a camera, take the PNG
 * from the GeneratePoster callback and decode it again to look at single pixels. The poster tests
 * build a small poster by hand with a registered card prefab and inspect the cards that Initialize
 * creates. The poster is drawn lying on its side on the wide screen and turned upright afterwards,
 * so widths and heights change places between the screen and the picture. Texture rows count from
 * the bottom, which matters wherever a y value is compared.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "app/hub/LearningReport/LearningReportCharacterCard.h"
#include "app/hub/LearningReport/LearningReportPosterGenerator.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/graphics/TextureCache.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuilder.h"

namespace TB::QL::LearningReport {
namespace {

using engine::Color32;

TEST(LearningReportTextsTest, PeerShareAndDateReadAsThePosterPrintsThem) {
    struct Case {
        int learned, total;
        const char* share;
    };
    // The share runs from 50 to 100 as 50 + 50 * learned / total, with two decimals: 1 of 3 gives
    // 50 + 16.67 = 66.67. With a total of zero or less the learned count takes its place, so 3 of
    // 0 is read as 3 of 3 and gives 100.00, while 0 of 0 stays at 50.00.
    for (const auto& c : std::vector<Case>{{0, 100, "50.00"}, {100, 100, "100.00"}, {1, 3, "66.67"}, {2, 3, "83.33"},
                                                  // No total: the learnt ones stand for it, never "inf" or "nan".
                                                  {3, 0, "100.00"}, {0, 0, "50.00"}, {2, -1, "100.00"}}) {
        EXPECT_EQ(LearningReportPoster::PeerShare(c.learned, c.total), c.share) << c.learned << "/" << c.total;
    }
    using namespace std::chrono;
    // Late in the evening on purpose: the 23 hours must not push the date on to the 6th. Month and
    // day are printed without leading zeros.
    const LocalDateTime date = local_days{year(2024) / 1 / 5} + hours(23);
    EXPECT_EQ(LearningReportPoster::DateText(date), "2024.1.5\n学习记录");
    // The arguments are the day, the learned characters and the total, so 1 of 3 gives the same
    // 66.67 as in the table above.
    EXPECT_EQ(LearningReportPoster::Description(3, 1, 3),
              "这是在Tobrik坚持识字的第<color=#F9772E>3</color>天，学习了<color=#F9772E>1</color>个汉字，\n超过"
              "<color=#F9772E>66.67%</color>的同龄人！");
}

TEST(LearningReportTextsTest, AQuarterTurnSendsEachPixelToItsPlace) {
    // 3 wide, 2 high; every pixel its own colour.
    engine::Texture2D picture(3, 2);
    // The colour carries the position: red is 10 * i and green is 10 * j, so a pixel that lands in
    // the wrong place can be told from its values.
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 2; ++j) picture.SetPixel(i, j, Color32(static_cast<uint8_t>(10 * i), static_cast<uint8_t>(10 * j), 7, 255));
    const auto turned = LearningReportPosterGenerator::TurnQuarter(picture);
    // The sides differ, so a turn that forgot to swap width and height would fail here before any
    // pixel is read.
    ASSERT_EQ(turned.width(), 2);
    ASSERT_EQ(turned.height(), 3);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 2; ++j) {
            // Pixel (i, j) moves to (j, 2 - i): (0, 0) goes to (0, 2) and (2, 1) goes to (1, 0). A
            // turn the other way or a mirrored one would give different places.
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
    // The orthographic size is half the visible height, so 200 pixels cover 2 units.
    camera->SetOrthographicSize(1.0f);  // 100 pixels a unit
    camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
    // Red fills whatever the block leaves free, so the picture holds two colours that are easy to
    // tell apart.
    camera->SetBackgroundColor(engine::Color(1.0f, 0.0f, 0.0f, 1.0f));
    // A blue block over the top-left quarter of the poster's part (screen x 150..250).
    auto block = std::make_shared<engine::Texture2D>(50, 100);
    block->SetPixels32(std::vector<Color32>(50 * 100, Color32(0, 0, 255, 255)));
    // The sprite finds its texture by name, so the block has to be registered before SetSprite is
    // called.
    engine::TextureCache::Register("Test/PosterBlock", block);
    auto* sprite = engine::GameObject::Create("Block");
    // The screen's centre is (200, 100). At 100 pixels a unit the block's centre lies at (175,
    // 150), and its 50 by 100 pixels cover x 150 to 200 and y 100 to 200.
    sprite->transform()->SetPosition({-0.25f, 0.5f, 0.0f});
    sprite->AddComponent<engine::SpriteRenderer>()->SetSprite("Test/PosterBlock");

    auto* generator = engine::GameObject::Create("Generator")->AddComponent<LearningReportPosterGenerator>();
    generator->_camera = camera;
    // The part keeps the full height of 200 and is 200 * 0.5 = 100 wide. Centred on the screen it
    // starts at (400 - 100) / 2 = 150.
    generator->_posterRatio = 0.5f;
    const auto rect = generator->PosterRect();
    EXPECT_FLOAT_EQ(rect.x, 150.0f);
    EXPECT_FLOAT_EQ(rect.width, 100.0f);
    EXPECT_FLOAT_EQ(rect.height, 200.0f);

    std::vector<uint8_t> png;
    // The callback has run by the time GeneratePoster returns, so the bytes captured by reference
    // can be decoded right away.
    generator->GeneratePoster([&](std::vector<uint8_t> bytes) { png = std::move(bytes); });
    engine::Texture2D poster;
    ASSERT_TRUE(poster.LoadImage(png));
    ASSERT_EQ(poster.width(), 200);
    ASSERT_EQ(poster.height(), 100) << "as tall as the poster's part is wide";
    // The read pixel (i, j) sits at (j, 99 - i): the block (i < 50, j >= 100) lands at x >= 100, y >= 50.
    for (const auto& [x, y, blue] : std::vector<std::tuple<int, int, bool>>{{150, 75, true}, {110, 95, true}, {190, 55, true},
                                                                              {50, 75, false}, {150, 25, false}, {50, 25, false}}) {
        // Going backwards, poster pixel (x, y) was read at (99 - y, x). So (150, 75) comes from
        // (24, 150), inside the block, while (150, 25) comes from (74, 150), to the right of it.
        // The false points cover the other three quarters, so a wrong turn or a flip is noticed.
        const Color32 pixel = poster.GetPixel(x, y);
        EXPECT_EQ(pixel.b > 200 && pixel.r < 50, blue) << x << "," << y << " r" << int(pixel.r) << " b" << int(pixel.b);
    }
}

TEST_F(LearningReportPosterGeneratorTest, TheVisualIsTurnedAndScaledByThePosterRatioOnAWideScreen) {
    engine::Screen::SetResolution(400, 200);
    auto* generator = engine::GameObject::Create("Generator")->AddComponent<LearningReportPosterGenerator>();
    auto* visual = engine::GameObject::CreateUI("Visual");
    // The cast holds because CreateUI gives its objects a RectTransform.
    generator->_visualTransform = static_cast<engine::RectTransform*>(visual->transform());
    generator->Initialize({}, LocalDateTime{}, {}, 1, 1, 2, nullptr);
    // The visual is laid on its side here, and TurnQuarter later sets the rendered picture
    // upright. The two turns have to stay opposite to each other.
    EXPECT_NEAR(generator->_visualTransform->localEulerAngles().z, 90.0f, 1e-3f);
    // The screen is 2.0 wide to high, wider than the generator's own ratio, and the scale then
    // equals that ratio.
    EXPECT_FLOAT_EQ(generator->_visualTransform->localScale().x, 1.7786666f);
}

// Textures are shared so that the tests can compare pointers and see that the very same object
// reached the cache, not one that merely looks alike.
std::shared_ptr<engine::Texture2D> Solid(Color32 colour, int side = 16) {
    auto texture = std::make_shared<engine::Texture2D>(side, side);
    texture->SetPixels32(std::vector<Color32>(static_cast<std::size_t>(side * side), colour));
    return texture;
}

// A card template placed off scale and off the plane, as a template from the editor may be.
engine::GameObject* BuildSkewedCard(engine::Transform* parent) {
    engine::ui::UINode card(engine::GameObject::CreateUI("Card", parent));
    // The scale of 2 and the depth of 5 are there to be corrected: Initialize must bring the card
    // to scale 1 and z 0 while keeping x and y at 3 and 4. With neutral values the test could not
    // tell whether it did.
    card.gameObject()->transform()->SetLocalScale({2.0f, 2.0f, 2.0f});
    card.gameObject()->transform()->SetLocalPosition({3.0f, 4.0f, 5.0f});
    auto* component = card.Add<LearningReportCharacterCard>();
    component->_characterWritingImage = card.Child("Writing").Add<engine::ui::RawImage>();
    component->_characterText = card.Child("Character").AddText("");
    return card.gameObject();
}

class LearningReportPosterTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The prefab has to be registered before Initialize creates cards by this name. Both rows
        // use the same one, so a difference between them comes from the poster and not from the
        // template.
        engine::Resources::RegisterPrefab("Test/PosterCard", &BuildSkewedCard);
        poster = engine::GameObject::CreateUI("Poster")->AddComponent<LearningReportPoster>();
        poster->_normalCharacterPrefab = "Test/PosterCard";
        poster->_writeCharacterPrefab = "Test/PosterCard";
        poster->_normalCardParent = engine::GameObject::CreateUI("NormalCards", poster->transform())->transform();
        poster->_writeCharacterCardParent = engine::GameObject::CreateUI("WriteCards", poster->transform())->transform();
        poster->_qrCode = engine::GameObject::CreateUI("QRCode", poster->transform())->AddComponent<engine::ui::RawImage>();
        // A recognisable name that lets a test see whether Initialize touched the image.
        poster->_qrCode->SetTexture("Before");
    }

    // A child without the card component gives a null entry, so the size still counts all children
    // and callers check the entries before using them.
    static std::vector<LearningReportCharacterCard*> Cards(engine::Transform* parent) {
        std::vector<LearningReportCharacterCard*> cards;
        for (int i = 0; i < parent->childCount(); ++i)
            cards.push_back(parent->GetChild(i)->gameObject()->GetComponent<LearningReportCharacterCard>());
        return cards;
    }

    LearningReportPoster* poster = nullptr;
};

TEST_F(LearningReportPosterTest, BothRowsHoldTheCharactersInOrderAndOnlyTheGivenHandwritingShows) {
    const auto first = Solid(Color32(0, 200, 0, 255));
    const auto third = Solid(Color32(0, 0, 200, 255));
    // The list is shorter than the characters: the last card has none either.
    poster->Initialize({"人", "大", "口", "日"}, LocalDateTime{}, {first, nullptr, third}, 3, 4, 10, nullptr);
    // Only handwriting in the writing row counts. The null entry and the missing fourth one add
    // nothing, and neither do the cards of the normal row.
    EXPECT_EQ(poster->ShownWritingImages(), 2);

    // The given list filled up with a null to four entries, so it can be indexed alongside the
    // cards.
    const std::vector<std::shared_ptr<engine::Texture2D>> expected{first, nullptr, third, nullptr};
    for (auto* parent : {poster->_normalCardParent.get(), poster->_writeCharacterCardParent.get()}) {
        const bool writing = parent == poster->_writeCharacterCardParent.get();
        const auto cards = Cards(parent);
        ASSERT_EQ(cards.size(), 4u) << parent->gameObject()->name();
        for (std::size_t i = 0; i < cards.size(); ++i) {
            SCOPED_TRACE(parent->gameObject()->name() + " card " + std::to_string(i));
            ASSERT_NE(cards[i], nullptr);
            EXPECT_EQ(cards[i]->_characterText->text(), (std::vector<std::string>{"人", "大", "口", "日"}[i]));
            const auto* t = cards[i]->transform();
            EXPECT_EQ(t->localScale(), engine::Vector3(1.0f, 1.0f, 1.0f));
            EXPECT_EQ(t->localPosition(), engine::Vector3(3.0f, 4.0f, 0.0f));
            // Cards of the normal row must hide the picture even where a handwriting was given.
            const bool shown = writing && expected[i];
            EXPECT_EQ(cards[i]->_characterWritingImage->gameObject()->activeSelf(), shown);
            if (shown) {
                // The image holds a texture name, and looking it up must lead back to the same
                // texture object.
                EXPECT_EQ(engine::TextureCache::Find(cards[i]->_characterWritingImage->texture()), expected[i]);
            }
        }
    }
    EXPECT_EQ(poster->_qrCode->texture(), "Before") << "no QR code leaves the image as it was";
}

TEST_F(LearningReportPosterTest, AGivenQRCodeIsShownAndGoesWithThePoster) {
    const auto code = Solid(Color32(0, 0, 0, 255));
    poster->Initialize({"人"}, LocalDateTime{}, {}, 1, 1, 2, code);
    EXPECT_EQ(engine::TextureCache::Find(poster->_qrCode->texture()), code);
    const auto writing = Cards(poster->_writeCharacterCardParent.get());
    ASSERT_EQ(writing.size(), 1u);
    EXPECT_FALSE(writing[0]->_characterWritingImage->gameObject()->activeSelf()) << "no list hides every picture";

    // The name is copied now because the image that holds it goes with the poster.
    const std::string name = poster->_qrCode->texture();
    engine::Destroy(poster->gameObject());
    // Destroy takes effect only when the engine runs on, so a step is needed before the cache is
    // looked at. The test still holds the texture in `code`, so the failed lookup means that the
    // entry was removed and not just that the texture had died.
    Step();
    EXPECT_EQ(engine::TextureCache::Find(name), nullptr);
}

// The real poster at 1280x800: the handwriting shows in its card's picture square, the cards in
// reading order in the upper row, upright.
TEST_F(LearningReportPosterGeneratorTest, TheRenderedPosterShowsEachHandwritingInItsCard) {
    engine::Screen::SetResolution(1280, 800);
    auto* generator = LearningReportPosterGenerator::Create();
    const std::vector<std::string> characters{"一", "二", "三", "十", "人", "大", "口", "日"};
    generator->Initialize(characters, LocalDateTime{}, {Solid(Color32(0, 220, 0, 255)), nullptr, Solid(Color32(0, 0, 220, 255))},
                          3, 8, 591, Solid(Color32(0, 0, 0, 255), 64));
    Step();
    std::vector<uint8_t> png;
    generator->GeneratePoster([&](std::vector<uint8_t> bytes) { png = std::move(bytes); });
    engine::Texture2D poster;
    ASSERT_TRUE(poster.LoadImage(png));
    // The screen is narrower than the poster's ratio, so the part takes the full width of 1280,
    // and its height of 719.64 is cut to 719. The turn makes that height the picture's width.
    ASSERT_EQ(poster.width(), 719) << "1280 / 1.7786666, the part's height";
    ASSERT_EQ(poster.height(), 1280);

    // Collects the bounds of a colour's pixels. It starts inside out, so the first Add sets all
    // four sides, and x1 stays at -1 if the colour is never found. Both ends are included, hence
    // the + 1 in the sizes.
    struct Box {
        int x0 = 1 << 20, y0 = 1 << 20, x1 = -1, y1 = -1;
        void Add(int x, int y) { x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y); }
        int Width() const { return x1 - x0 + 1; }
        int Height() const { return y1 - y0 + 1; }
    };
    Box green, blue;
    for (int x = 0; x < poster.width(); ++x)
        for (int y = 0; y < poster.height(); ++y) {
            const Color32 p = poster.GetPixel(x, y);
            // The limits on the other two channels keep white and other bright areas out, since
            // those are high in green and blue too. The black QR code fails both tests.
            if (p.g > 200 && p.r < 40 && p.b < 40) green.Add(x, y);
            if (p.b > 200 && p.r < 40 && p.g < 40) blue.Add(x, y);
        }
    ASSERT_GE(green.x1, 0) << "the first card's handwriting is not on the poster";
    ASSERT_GE(blue.x1, 0) << "the third card's handwriting is not on the poster";
    // A square picture 108 page units wide, 1280 / 1080 pixels a unit.
    for (const Box* box : {&green, &blue}) {
        // 108 * 1280 / 1080 = 128 pixels; the tolerance of 3 leaves room for blended edges.
        EXPECT_NEAR(box->Width(), 128, 3);
        EXPECT_NEAR(box->Height(), 128, 3);
    }
    // Same row, two cards (132 units each) apart, left to right; the row in the upper half.
    EXPECT_NEAR(green.y0, blue.y0, 1);
    // The integer arithmetic gives 337920 / 1080 = 312, and the tolerance takes up the lost
    // fraction. The distance is two cards because the second has no handwriting but still keeps
    // its place.
    EXPECT_NEAR(blue.x0 - green.x0, 2 * 132 * 1280 / 1080, 3);
    // y0 is the lower edge of the picture, so the whole handwriting has to lie above the middle at
    // 640.
    EXPECT_GT(green.y0, poster.height() / 2) << "rows start at the bottom of the picture: the poster is upside down";
    generator->Close();
}

}  // namespace
}  // namespace TB::QL::LearningReport
