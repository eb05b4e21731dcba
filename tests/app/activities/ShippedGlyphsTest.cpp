// Every shipped character drawn by the vector-character builder, and one shown on screen by its
// creator.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "../data/ShippedContentFixture.h"
#include "app/activities/CharacterRenderUtility.h"
#include "app/activities/CharacterWritingStroke.h"
#include "app/activities/SVGCharacterCreator.h"
#include "app/data/SVGCharacterDataLoader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Resources.h"
#include "engine/graphics/MeshFilter.h"
#include "engine/render/RenderSystem.h"
#include "engine/testing/Screenshot.h"

namespace TB::QL::SVGCharacter {
namespace {

// The base SetUp runs first, then the templates are registered, so a test body can already load
// them by the paths CharacterRenderUtility names.
class ShippedGlyphsTest : public TB::QL::testing::ShippedContentFixture {
protected:
    void SetUp() override {
        ShippedContentFixture::SetUp();
        CharacterRenderUtility::RegisterTemplates();
    }
    // The copy is parented to root, so destroying root takes the template with it. The path must
    // name a registered template, as the loaded prefab is used at once.
    static engine::GameObject* Template(const char* path, engine::GameObject* root) {
        return engine::Resources::LoadPrefab(path)->Instantiate(root->transform());
    }
};

TEST_F(ShippedGlyphsTest, EveryShippedCharacterBuildsItsMasksAndMedians) {
    const float s = CharacterRenderUtility::DefaultScale;
    int glyphs = 0;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::string(QUILLORA_SOURCE_DIR) + "/content/Resources/CharacterSVGData")) {
        if (entry.path().extension() != ".json") continue;
        // Dropping the 17 characters of the prefix leaves the visual name: "CharacterSVGData_我"
        // becomes "我".
        const std::string visual = entry.path().stem().string().substr(std::string("CharacterSVGData_").size());
        SCOPED_TRACE(visual);
        const auto data = SVGCharacterDataLoader::Load(visual);
        ASSERT_NE(data, nullptr);
        // Medians and strokes are matched by index further down, so unequal lengths must end the
        // test here.
        ASSERT_EQ(data->Medians.size(), data->Strokes.size());
        ++glyphs;
        auto* masksRoot = engine::GameObject::Create("StrokeMaskRoot");
        auto* mediansRoot = engine::GameObject::Create("StrokeMedianRoot");
        const auto masks = CharacterRenderUtility::GenerateCharacterMasks(
            *data, *Template(CharacterRenderUtility::StrokeMaskTemplatePath, masksRoot), -1.0f, engine::Color::black());
        const auto medians = CharacterRenderUtility::GenerateCharacterMedians(
            *data, *Template(CharacterRenderUtility::StrokeMedianTemplatePath, mediansRoot), -1.0f, engine::Color::red());
        // These counts are asserted, not just expected, because the loop reads both lists with one
        // index.
        ASSERT_EQ(masks.size(), data->Strokes.size());
        ASSERT_EQ(medians.size(), data->Strokes.size());
        for (std::size_t i = 0; i < masks.size(); ++i) {
            SCOPED_TRACE("stroke " + std::to_string(i + 1));
            EXPECT_FALSE(masks[i]->GetComponent<engine::MeshFilter>()->sharedMesh()->triangles.empty());
            ASSERT_GE(medians[i]->spline->pointCount(), 4);
            // The centre line runs within its own outline's box.
            const engine::Bounds mask = masks[i]->bounds();
            // The second argument is a full size, so 8 units more leave 4 glyph units of slack on
            // each side. The added depth of 1 gives the flat box room for points at z = 0.
            const engine::Bounds box(mask.center, mask.size() + engine::Vector3(8 * s, 8 * s, 1.0f));
            for (const auto& p : data->Medians[i].Medians) {
                // Glyph point (512, 388) is the origin of the built character. With it, (612, 288)
                // lands at (100 s, -100 s).
                const engine::Vector3 at((p.x - 512.0f) * s, (p.y - 388.0f) * s, 0.0f);
                EXPECT_TRUE(box.Contains(at)) << p.x << ", " << p.y;
            }
        }
        engine::Destroy(masksRoot);
        engine::Destroy(mediansRoot);
        // A frame passes after both roots are given to Destroy, before the next character is
        // built.
        runtime->Step(1.0f / 60.0f);
    }
    // Without a minimum, an empty directory would pass with no character looked at.
    EXPECT_GE(glyphs, 100);
}

// "我" shown by a creator in its scene at a quarter of a pixel per glyph unit, on a 256 × 256
// screen: its masks cover every point of its centre lines, and the paper shows around them.
TEST_F(ShippedGlyphsTest, ACreatorShowsItsCharacterOnScreen) {
    constexpr int Size = 256;
    const engine::Color paper(1.0f, 0.98f, 0.92f, 1.0f);
    SetUpPaperScreen(Size, paper);

    auto* glyph = engine::GameObject::Create("Glyph");
    // The object stays inactive while its fields are filled in, so the creator first becomes
    // active with its name, scale and colour in place.
    glyph->SetActive(false);
    auto* creator = glyph->AddComponent<SVGCharacterCreator>();
    creator->_visualName = "我";
    creator->_customScale = 0.25f;
    creator->_characterColor = engine::Color(0.1f, 0.1f, 0.1f, 1.0f);
    glyph->SetActive(true);
    // Masks may take some frames to appear: the loop gives them at most ten and leaves at the
    // first frame that has them.
    for (int frame = 0; frame < 10 && creator->StrokeMaskList().empty(); ++frame) runtime->Step(1.0f / 60.0f);
    ASSERT_FALSE(creator->StrokeMaskList().empty());
    runtime->Step(1.0f / 60.0f);

    engine::RenderTexture& frame = engine::render::RenderSystem::RenderFrame();
    engine::testing::SaveScreenshotWhenAsked(frame, "vector-character.png");
    EXPECT_EQ(frame.GetPixel(2, 2), engine::Color32(paper));
    int ink = 0;
    // Red tells ink from paper: the ink's 0.1 is about 26 of 255 and the paper's 1.0 is 255, so
    // below 60 only pixels that are nearly pure ink count.
    for (int y = 0; y < Size; ++y)
        for (int x = 0; x < Size; ++x) ink += frame.GetPixel(x, y).r < 60;
    // Of 65536 pixels, more than 6553 and fewer than 32768 must be ink, which rules out both a
    // blank and a flooded screen.
    EXPECT_GT(ink, Size * Size / 10);
    EXPECT_LT(ink, Size * Size / 2);
    const auto& data = *creator->Data();
    for (std::size_t stroke = 0; stroke < data.Medians.size(); ++stroke) {
        const auto& median = data.Medians[stroke].Medians;
        // The two end points are left out. Writing i + 1 < size keeps the unsigned count from
        // wrapping when a median is empty.
        for (std::size_t i = 1; i + 1 < median.size(); ++i) {
            // The same origin shift as for the masks, then a quarter pixel per unit from the
            // screen's middle: x = 612 gives 25 + 128 = 153.
            const int x = static_cast<int>(std::floor((median[i].x - 512.0f) * 0.25f + Size * 0.5f));
            const int y = static_cast<int>(std::floor((median[i].y - 388.0f) * 0.25f + Size * 0.5f));
            // The limit is looser than the 60 used for counting, so a pixel blended at a stroke's
            // edge still passes.
            EXPECT_LT(frame.GetPixel(x, y).r, 128) << "stroke " << stroke + 1 << " point " << i;
        }
    }
}

}  // namespace
}  // namespace TB::QL::SVGCharacter
