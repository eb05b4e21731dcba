#include "engine/ui/TextGenerator.h"

#include <gmock/gmock.h>

#include "engine/testing/EngineTest.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuilder.h"

namespace engine::ui {
namespace {

// The fixed metrics at size 20: Latin and spaces advance 10, CJK 20; ascent 16, descent 4,
// so a line is 20 high and a glyph's quad spans baseline - 4 to baseline + 16.
TextGenerationSettings Settings(Vector2 extents, TextAnchor anchor = TextAnchor::UpperLeft) {
    TextGenerationSettings settings;
    settings.fontSize = 20;
    settings.generationExtents = extents;
    settings.pivot = Vector2(0.5f, 0.5f);
    settings.textAnchor = anchor;
    return settings;
}

struct Quad {
    float x0, y0, x1, y1;
};

Quad QuadAt(const TextGenerator& generator, int glyph) {
    const auto& v = generator.verts();
    const size_t i = static_cast<size_t>(glyph) * 4;
    // Top-left, top-right, bottom-right, bottom-left.
    EXPECT_EQ(v[i].position.x, v[i + 3].position.x);
    EXPECT_EQ(v[i + 1].position.x, v[i + 2].position.x);
    EXPECT_EQ(v[i].position.y, v[i + 1].position.y);
    EXPECT_EQ(v[i + 2].position.y, v[i + 3].position.y);
    return {v[i].position.x, v[i + 3].position.y, v[i + 1].position.x, v[i].position.y};
}

void ExpectQuad(const TextGenerator& generator, int glyph, Quad expected) {
    const Quad q = QuadAt(generator, glyph);
    EXPECT_FLOAT_EQ(q.x0, expected.x0) << "glyph " << glyph;
    EXPECT_FLOAT_EQ(q.y0, expected.y0) << "glyph " << glyph;
    EXPECT_FLOAT_EQ(q.x1, expected.x1) << "glyph " << glyph;
    EXPECT_FLOAT_EQ(q.y1, expected.y1) << "glyph " << glyph;
}

TEST(TextLayoutTest, OneQuadPerVisibleGlyphAtFixedAdvances) {
    TextGenerator generator;
    // A 200 x 100 rect around its pivot: x from -100, top at 50; the baseline is 16 below.
    ASSERT_TRUE(generator.Populate("Hi you", Settings({200, 100})));
    ASSERT_EQ(generator.verts().size(), 5u * 4u) << "the space draws nothing";
    ExpectQuad(generator, 0, {-100, 30, -90, 50});  // H
    ExpectQuad(generator, 1, {-90, 30, -80, 50});   // i
    ExpectQuad(generator, 2, {-70, 30, -60, 50});   // y, after the space's advance
    ExpectQuad(generator, 4, {-50, 30, -40, 50});   // u
    EXPECT_EQ(generator.lineCount(), 1);
    EXPECT_EQ(generator.glyphs()[2].charIndex, 3);
}

TEST(TextLayoutTest, AlignmentPlacesEachLineInTheRect) {
    TextGenerator generator;
    // Two lines of 20 in a rect 100 high, centred: the block's top is at 20.
    ASSERT_TRUE(generator.Populate("ab\nc", Settings({200, 100}, TextAnchor::MiddleCenter)));
    ASSERT_EQ(generator.lineCount(), 2);
    ExpectQuad(generator, 0, {-10, 0, 0, 20});  // "ab" is 20 wide, centred
    ExpectQuad(generator, 2, {-5, -20, 5, 0});  // "c" alone, one line lower

    ASSERT_TRUE(generator.Populate("ab", Settings({200, 100}, TextAnchor::LowerRight)));
    ExpectQuad(generator, 1, {90, -50, 100, -30});
}

TEST(TextLayoutTest, WrapsAtSpacesThenInsideWordsTooLongForALine) {
    TextGenerator generator;
    ASSERT_TRUE(generator.Populate("Hi you", Settings({45, 100}, TextAnchor::UpperCenter)));
    ASSERT_EQ(generator.lineCount(), 2);
    EXPECT_EQ(generator.lines()[1].startCharIdx, 3);
    ExpectQuad(generator, 0, {-10, 30, 0, 50});   // "Hi" centred: the hanging space takes no room
    ExpectQuad(generator, 2, {-15, 10, -5, 30});  // "you", a line down

    ASSERT_TRUE(generator.Populate("abcdefgh", Settings({35, 100})));
    ASSERT_EQ(generator.lineCount(), 3);
    EXPECT_EQ(generator.lines()[1].startCharIdx, 3);
    EXPECT_EQ(generator.lines()[2].startCharIdx, 6);
    ExpectQuad(generator, 6, {-17.5f, -10, -7.5f, 10});
}

TEST(TextLayoutTest, ChineseCountsOneGlyphPerCharacterAndWrapsBetweenCharacters) {
    TextGenerator generator;
    ASSERT_TRUE(generator.Populate("学习汉字", Settings({50, 100})));
    ASSERT_EQ(generator.verts().size(), 4u * 4u);
    ASSERT_EQ(generator.lineCount(), 2);
    ExpectQuad(generator, 1, {-5, 30, 15, 50});   // 习: 20 wide, after 学
    ExpectQuad(generator, 2, {-25, 10, -5, 30});  // 汉 begins the second line
    EXPECT_EQ(generator.glyphs()[3].charIndex, 3) << "indexes count UTF-16 units";

    // No line begins with closing punctuation: "好，" move down together.
    ASSERT_TRUE(generator.Populate("你好，世界", Settings({40, 100})));
    ASSERT_EQ(generator.lineCount(), 3);
    EXPECT_EQ(generator.lines()[1].startCharIdx, 1);
    EXPECT_EQ(generator.lines()[2].startCharIdx, 3);
}

TEST(TextLayoutTest, RichTextTagsDrawNoGlyphsAndStyleTheOnesBetween) {
    TextGenerator generator;
    ASSERT_TRUE(generator.Populate("<b>A</b><color=#FF0000>B</color> <size=40>C</size>", Settings({200, 100})));
    ASSERT_EQ(generator.verts().size(), 3u * 4u);
    // The 40 px C makes the line 40 high: its baseline is 32 below the top.
    ExpectQuad(generator, 0, {-100, 14, -90, 34});
    ExpectQuad(generator, 2, {-70, 10, -50, 50});
    EXPECT_EQ(generator.verts()[4].color.r, 255);
    EXPECT_EQ(generator.verts()[4].color.g, 0);
    EXPECT_EQ(generator.verts()[0].color.g, 255);
    EXPECT_EQ(generator.glyphs()[1].charIndex, 23);

    // Unpaired, unknown and unreadable tags: the known ones still draw nothing, the rest is text.
    ASSERT_TRUE(generator.Populate("</b>x<size=big>y<a href=z>", Settings({400, 100})));
    EXPECT_EQ(generator.characterCountVisible(), 2 + 9) << "x, y and '<a href=z>' but for its space";

    // Off, every character is text.
    auto plain = Settings({400, 100});
    plain.richText = false;
    ASSERT_TRUE(generator.Populate("<b>A</b>", plain));
    EXPECT_EQ(generator.characterCountVisible(), 8);
}

TEST(TextLayoutTest, QuadPlaceholderIsOneGlyph) {
    TextGenerator generator;
    ASSERT_TRUE(generator.Populate("a<quad name=star size=20 width=2 />b", Settings({200, 100})));
    ASSERT_EQ(generator.characterCountVisible(), 3);
    ExpectQuad(generator, 1, {-90, 30, -50, 50});
    ExpectQuad(generator, 2, {-50, 30, -40, 50});
}

TEST(TextLayoutTest, TruncationKeepsTheLinesThatFitAndOverflowKeepsThemAll) {
    TextGenerator generator;
    ASSERT_TRUE(generator.Populate("a\nb\nc", Settings({100, 45})));
    EXPECT_EQ(generator.lineCount(), 2);
    EXPECT_EQ(generator.characterCountVisible(), 2);

    auto overflow = Settings({100, 45});
    overflow.verticalOverflow = VerticalWrapMode::Overflow;
    ASSERT_TRUE(generator.Populate("a\nb\nc", overflow));
    EXPECT_EQ(generator.characterCountVisible(), 3);

    auto fit = Settings({100, 45});
    fit.resizeTextForBestFit = true;
    fit.resizeTextMinSize = 5;
    fit.resizeTextMaxSize = 30;
    ASSERT_TRUE(generator.Populate("a\nb\nc", fit));
    EXPECT_EQ(generator.fontSizeUsedForBestFit(), 15);
    EXPECT_EQ(generator.characterCountVisible(), 3);
}

TEST(TextLayoutTest, PreferredSizeIsTheWidestLineAndTheWrappedHeight) {
    TextGenerator generator;
    EXPECT_FLOAT_EQ(generator.GetPreferredWidth("ab cd\nefghij", Settings({0, 0})), 60);
    EXPECT_FLOAT_EQ(generator.GetPreferredHeight("ab cd", Settings({30, 0})), 40);
    EXPECT_FLOAT_EQ(generator.GetPreferredWidth("汉字 ", Settings({0, 0})), 40) << "a trailing space takes no room";
}

class TextComponentTest : public engine::testing::EngineTest {};

TEST_F(TextComponentTest, LabelLaysItsTextOutInItsRectAroundThePivot) {
    UINode canvas = UIBuilder::CreateCanvas("Canvas");
    UINode label = canvas.Child("Label").Size({200, 100}).Pivot({0, 1});
    Text* text = label.AddText("学a", 20, TextAnchor::UpperLeft);
    const auto& v = text->vertices();
    ASSERT_EQ(v.size(), 8u);
    // The pivot at the top-left corner puts the rect at x 0..200, y -100..0.
    EXPECT_FLOAT_EQ(v[0].position.x, 0);
    EXPECT_FLOAT_EQ(v[0].position.y, 0);
    EXPECT_FLOAT_EQ(v[5].position.x, 30);
    EXPECT_FLOAT_EQ(v[6].position.y, -20);

    text->SetText("ab");
    EXPECT_TRUE(text->verticesDirty());
    EXPECT_EQ(text->vertices().size(), 8u);
    EXPECT_FLOAT_EQ(text->preferredWidth(), 20);
}

}  // namespace
}  // namespace engine::ui
