/*
 * Measures how far the letter spacing effect moves each glyph, by comparing the vertices of one
 * label before and after the effect is added. Shifts builds a label for a case, takes both meshes
 * and removes the label again, and the table gives the expected shift per glyph. A spacing of 10
 * at font size 40 comes to 4 units per letter, that is, spacing times font size divided by 100.
 */
#include "TBFramework/TBAccount/UI/TBAccountTextLetterSpacing.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/testing/EngineTest.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuilder.h"

namespace TB::Account::UI {
namespace {

class TBAccountTextLetterSpacingTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        canvas = engine::ui::UIBuilder::CreateCanvas("Panel");
    }
    // Each glyph's left edge, without and with the effect.
    std::vector<float> Shifts(const std::string& content, engine::ui::TextAnchor alignment, bool richTags) {
        engine::ui::UINode node = canvas.Child("Label").Size({1200.0f, 200.0f});
        auto* text = node.AddText(content, 40, alignment);
        // This has to be a copy: the text's own vertices change once the effect is added.
        const std::vector<engine::ui::UIVertex> plain = text->vertices();
        auto* spacing = node.Add<TBAccountTextLetterSpacing>();
        spacing->useRichText = richTags;
        spacing->SetSpacing(10.0f);
        const std::vector<engine::ui::UIVertex>& spaced = text->vertices();
        std::vector<float> shifts;
        // A glyph has four vertices, so every fourth one is compared, the same corner each time.
        for (size_t i = 0; i + 3 < spaced.size() && i < plain.size(); i += 4) shifts.push_back(spaced[i].position.x - plain[i].position.x);
        // The label goes only after the shifts are worked out, because spaced refers to vertices
        // held by the text.
        engine::DestroyImmediate(node.gameObject());
        return shifts;
    }
    engine::ui::UINode canvas;
};

TEST_F(TBAccountTextLetterSpacingTest, LettersMoveByTheSpacingAndLinesKeepTheirAlignment) {
    using A = engine::ui::TextAnchor;
    struct Case {
        const char* name;
        std::string text;
        A alignment;
        bool richTags;
        std::vector<float> shifts;
    };
    // Centred, four gaps of 4 widen the line by 16, and half of that goes to each side. When tags
    // count, "<b>" puts a at index 3 and so 12 units along, and c at index 9 and so 36, although
    // only three glyphs are drawn.
    for (const Case& c : std::vector<Case>{
             {"left: 4 units more per letter", "abcde", A::MiddleLeft, true, {0, 4, 8, 12, 16}},
             {"centred: the ends move 8 either way", "abcde", A::MiddleCenter, true, {-8, -4, 0, 4, 8}},
             {"right: the last letter stays", "abc", A::UpperRight, true, {-8, -4, 0}},
             {"a space counts as a letter", "a b", A::MiddleLeft, true, {0, 8}},
             {"tags take no space", "<b>ab</b><color=red>c</color>", A::MiddleLeft, true, {0, 4, 8}},
             {"without rich text the tags count", "<b>ab</b>c", A::MiddleLeft, false, {12, 16, 36}},
             {"each line starts again", "ab\ncd", A::MiddleLeft, true, {0, 4, 0, 4}},
         }) {
        const auto shifts = Shifts(c.text, c.alignment, c.richTags);
        ASSERT_EQ(shifts.size(), c.shifts.size()) << c.name;
        for (size_t i = 0; i < shifts.size(); ++i) EXPECT_NEAR(shifts[i], c.shifts[i], 1e-3) << c.name << ", glyph " << i;
    }
}

TEST_F(TBAccountTextLetterSpacingTest, WithoutATextItWarnsAndADisabledEffectLeavesTheMeshAlone) {
    engine::ui::UINode node = canvas.Child("Label").Size({600.0f, 100.0f});
    auto* text = node.AddText("abc", 40, engine::ui::TextAnchor::MiddleLeft);
    // Vertex 4 belongs to the second glyph; the first does not move in a left-aligned line.
    const float plain = text->vertices()[4].position.x;
    auto* spacing = node.Add<TBAccountTextLetterSpacing>();
    spacing->SetSpacing(50.0f);
    EXPECT_NEAR(text->vertices()[4].position.x, plain + 20.0f, 1e-3);
    spacing->SetEnabled(false);
    EXPECT_NEAR(text->vertices()[4].position.x, plain, 1e-3);

    engine::ui::VertexHelper vh;
    auto* lonely = canvas.Child("Lonely").Add<TBAccountTextLetterSpacing>();
    // There is no text here to ask for a mesh, so the test calls the effect itself.
    lonely->ModifyMesh(vh);
    EXPECT_TRUE(log().Contains(engine::LogType::Warning, "LetterSpacing: Missing Text component"));
}

}  // namespace
}  // namespace TB::Account::UI
