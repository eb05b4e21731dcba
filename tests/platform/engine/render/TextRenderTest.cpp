/*
 * Checks text from measuring to drawn pixels: glyphs stay in their boxes, are rasterised once,
 * take the text's colour, and are measured by the font that draws them. The fixture makes the
 * layout use the font library before a test runs and skips the tests where no default font is
 * installed. Count() turns a frame into numbers of inked pixels, so tests can judge text without
 * comparing exact glyph shapes. The last tests cover the bold face opened on demand and the
 * renderer's record of drawn texts.
 */
#include <gtest/gtest.h>

#include "RenderTest.h"
#include "engine/render/Font.h"
#include "engine/render/FontLibrary.h"
#include "engine/graphics/TextMesh.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"

namespace engine::render::test {
namespace {

class TextRenderTest : public RenderTest {
protected:
    // The base set-up runs first. GTEST_SKIP returns at once, so UseForLayout is reached only with
    // a font at hand, and the test's body does not run after a skip.
    void SetUp() override {
        RenderTest::SetUp();
        if (!FontLibrary::Default()) GTEST_SKIP() << "no default font (fonts-noto-cjk) on this machine";
        FontLibrary::UseForLayout();
    }

    // Both counts come from one pass, so a test can ask for enough ink inside a box and none
    // outside it.
    struct Ink {
        int inside = 0;
        int outside = 0;
    };
    // Pixels that are not black, inside and outside a rect of the screen.
    static Ink Count(const RenderTexture& frame, int x0, int y0, int x1, int y1) {
        Ink ink;
        for (int y = 0; y < frame.height(); ++y)
            for (int x = 0; x < frame.width(); ++x) {
                const Color32 c = frame.GetPixel(x, y);
                // A single non-zero channel counts as ink, so even the faintest smoothed edge of a
                // glyph outside the box is noticed. x1 and y1 are exclusive: 8 to 56 means columns
                // 8 to 55.
                if (c.r == 0 && c.g == 0 && c.b == 0) continue;
                (x >= x0 && x < x1 && y >= y0 && y < y1 ? ink.inside : ink.outside)++;
            }
        return ink;
    }
};

TEST_F(TextRenderTest, ChineseAndLatinTextInkStaysInsideItsBox) {
    struct Case {
        const char* text;
        int minInk;
    };
    for (const Case& c : {Case{"汉字", 60}, Case{"Hello", 30}}) {
        SCOPED_TRACE(c.text);
        auto canvas = Canvas(std::string("Canvas ") + c.text);
        ui::Text* label = Place(canvas, "Label", 8, 12, 48, 24).AddText(c.text, 18, ui::TextAnchor::MiddleCenter);
        label->SetColor(Color::white());
        const Ink ink = Count(Frame(), 8, 12, 56, 36);
        EXPECT_GE(ink.inside, c.minInk);
        EXPECT_EQ(ink.outside, 0);
        // Removed at once, or the first case's ink would still be on screen when the second is
        // counted.
        DestroyImmediate(canvas.gameObject());
    }
}

TEST_F(TextRenderTest, GlyphsAreRasterisedOnceAndColouredByTheText) {
    auto canvas = Canvas();
    ui::Text* label = Place(canvas, "Label", 0, 0, 64, 48).AddText("字字", 20, ui::TextAnchor::MiddleCenter);
    label->SetColor(Color::red());
    Font* font = FontLibrary::ForName("");
    RenderTexture& frame = Frame();
    // Read after the first frame, since drawing is what rasterises glyphs. The same frame drawn
    // again must add none.
    const int glyphs = font->glyphCount();
    bool red = false;
    for (int y = 0; y < Height && !red; ++y)
        for (int x = 0; x < Width && !red; ++x) {
            const Color32 p = frame.GetPixel(x, y);
            // Smoothed edges are darker, so anything above 200 will do, but green and blue must be
            // exactly zero: the glyph takes its colour from the text alone.
            red = p.r > 200 && p.g == 0 && p.b == 0;
        }
    EXPECT_TRUE(red);
    Frame();
    EXPECT_EQ(font->glyphCount(), glyphs);
}

TEST_F(TextRenderTest, RealMetricsLayChineseOneEmAndLatinNarrower) {
    const auto& metrics = ui::FontMetrics::ForFont("");
    // A Chinese character is one em wide, so its advance equals the font size, 20 here.
    EXPECT_FLOAT_EQ(metrics.Advance(U'汉', 20.0f, ui::FontStyle::Normal), 20.0f);
    EXPECT_LT(metrics.Advance(U'i', 20.0f, ui::FontStyle::Normal), metrics.Advance(U'W', 20.0f, ui::FontStyle::Normal));
    EXPECT_NEAR(metrics.LineHeight(20.0f), 20.0f, 0.01f);
}

// A text mesh measures in the font it is drawn with, at its own font size (0 standing for 13).
TEST_F(TextRenderTest, ATextMeshMeasuresWithTheRealFontsAdvancesAtItsFontSize) {
    auto* mesh = GameObject::Create("Label")->AddComponent<TextMesh>();
    Font* font = FontLibrary::ForName("");
    for (const int size : {0, 89}) {
        mesh->SetFontSize(size);
        const float px = static_cast<float>(size > 0 ? size : TextMesh::DefaultFontSize);
        // The expected width is the plain sum of the three advances, so TextWidth must add nothing
        // between the letters.
        const float expected = font->Advance(U'i', px, ui::FontStyle::Normal) + font->Advance(U'W', px, ui::FontStyle::Normal) +
                               font->Advance(U'字', px, ui::FontStyle::Normal);
        EXPECT_FLOAT_EQ(mesh->TextWidth("iW字"), expected) << size;
        EXPECT_LT(mesh->Advance(U'i'), mesh->Advance(U'W')) << "proportional, not fixed";
    }
    EXPECT_EQ(mesh->TextWidth(""), 0.0f);
}

// The bold face is opened when bold text is first measured or drawn, once, and then serves bold
// text as a face set at once would; the default font is the collection's Simplified face.
TEST_F(TextRenderTest, ABoldFaceIsOpenedWhenBoldTextFirstNeedsIt) {
    const std::filesystem::path collection = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";
    auto font = Font::LoadFamily(collection, "Noto Sans CJK SC");
    ASSERT_TRUE(font);
    EXPECT_TRUE(font->HasGlyph(U'汉'));
    int opened = 0;
    // A mono face plays the bold one because its widths give it away: a result of exactly half an
    // em can only have come from this face.
    std::shared_ptr<Font> bold = Font::LoadFamily(collection, "Noto Sans Mono CJK SC");
    ASSERT_TRUE(bold);
    // The loader only counts its calls and hands over the face loaded above, which shows when the
    // font asks for it and how often.
    font->SetBoldFaceLoader([&] {
        ++opened;
        return bold;
    });
    const float normal = font->Advance(U'W', 20.0f, ui::FontStyle::Normal);
    EXPECT_GT(font->Glyph(U'W', 20, ui::FontStyle::Italic).width, 0);
    EXPECT_EQ(opened, 0) << "normal and italic text need no bold face";
    // The mono face's Latin letters are half an em: what the proportional face's W is not.
    EXPECT_FLOAT_EQ(font->Advance(U'W', 20.0f, ui::FontStyle::Bold), 10.0f);
    EXPECT_NE(normal, 10.0f);
    EXPECT_GT(font->Glyph(U'W', 20, ui::FontStyle::BoldAndItalic).width, 0);
    // The bold advance and the bold italic glyph both needed the face, yet the loader ran once:
    // the font keeps what it was given.
    EXPECT_EQ(opened, 1);
    // One glyph, not two: measuring the bold W rasterised nothing, only the bold italic W was
    // drawn, and the plain italic one belongs to the regular face.
    EXPECT_EQ(bold->glyphCount(), 1) << "bold glyphs are drawn by the bold face";
}

// What a render records of its texts: the pixels the glyphs cover (inside the masks above them)
// and the colour they are drawn in; without drawing texts the screen shows what lies under them.
TEST_F(TextRenderTest, ARenderRecordsEachTextsInkedBoxAndColourAndCanLeaveTheTextsOut) {
    auto canvas = Canvas();
    auto group = Place(canvas, "Group", 0, 0, 64, 48);
    group.Add<ui::CanvasGroup>()->SetAlpha(0.5f);
    ui::Text* label = Place(group, "Label", 8, 12, 48, 24).AddText("汉字", 18, ui::TextAnchor::MiddleCenter);
    label->SetColor(Color::red());
    auto viewport = Place(canvas, "Viewport", 0, 40, 64, 8);
    viewport.Add<ui::RectMask2D>();
    // Relative to the viewport at y = 40 this box spans y 30 to 49, with its text centred on 40,
    // so the mask cuts off the lower half of the glyphs.
    Place(viewport, "Clipped", 0, -10, 64, 20).AddText("汉字", 18, ui::TextAnchor::MiddleCenter);
    RenderTexture& frame = Frame();
    const auto& drawn = RenderSystem::renderer().drawnTexts();
    // Both texts are recorded in drawing order. The size is asserted first because the entries are
    // then read by index.
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn[0].text, label);
    EXPECT_FALSE(drawn[0].box.empty());
    EXPECT_GE(drawn[0].box.x0, 8);
    EXPECT_LE(drawn[0].box.x1, 56);
    EXPECT_GE(drawn[0].box.y0, 12);
    EXPECT_LE(drawn[0].box.y1, 36);
    EXPECT_FLOAT_EQ(drawn[0].color.r, 1.0f);
    // The label's own alpha of 1 times the group's 0.5, so the record holds the colour as drawn,
    // not as set.
    EXPECT_FLOAT_EQ(drawn[0].color.a, 0.5f) << "the group's alpha is part of it";
    EXPECT_GE(drawn[1].box.y0, 40) << "the mask cuts the box";
    EXPECT_GT(Count(frame, 8, 12, 56, 36).inside, 0);

    RenderSystem::renderer().SetDrawTexts(false);
    const Ink without = Count(RenderSystem::RenderFrame(), 0, 0, Width, Height);
    // The renderer is shared, so drawing texts is switched back on before the checks. The record
    // read below still comes from the render without texts.
    RenderSystem::renderer().SetDrawTexts(true);
    EXPECT_EQ(without.inside, 0);
    EXPECT_EQ(RenderSystem::renderer().drawnTexts().size(), 2u) << "left out, still recorded";
}

}  // namespace
}  // namespace engine::render::test
