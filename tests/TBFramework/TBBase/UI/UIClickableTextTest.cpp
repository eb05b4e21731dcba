#include "TBFramework/TBBase/UI/UIClickableText.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "platform/engine/ui/UITest.h"

namespace TB::Base {
namespace {

using engine::Rect;
using engine::Vector2;
using ::testing::ElementsAre;

// Texts at size 20 with the fixed metrics: Latin and blanks advance 10, Chinese 20, a line is 20
// high. The text's rect is centred on the screen's centre (960, 540) of an overlay canvas, so a
// local point (x, y) is the screen point (960 + x, 540 + y).
class UIClickableTextTest : public engine::ui::test::UITest {
protected:
    UIClickableText* Make(const std::string& markup, Vector2 size) {
        auto node = Place(Canvas().Child("Message"), Vector2(960, 540), size);
        auto* text = node.Add<UIClickableText>();
        text->SetFontSize(20);
        text->SetText(markup);
        text->OnLinkClicked.Add([this](std::string target) { clicked.push_back(target); });
        Step();  // laid out in the frame's UI pass
        return text;
    }
    void TapLocal(Vector2 local) { Tap(Vector2(960, 540) + local); }

    static void ExpectBoxes(const UIClickableText::HrefInfo& info, const std::vector<Rect>& expected) {
        ASSERT_EQ(info.boxes.size(), expected.size()) << info.name;
        for (size_t i = 0; i < expected.size(); ++i) {
            EXPECT_FLOAT_EQ(info.boxes[i].x, expected[i].x) << info.name << " box " << i;
            EXPECT_FLOAT_EQ(info.boxes[i].y, expected[i].y) << info.name << " box " << i;
            EXPECT_FLOAT_EQ(info.boxes[i].width, expected[i].width) << info.name << " box " << i;
            EXPECT_FLOAT_EQ(info.boxes[i].height, expected[i].height) << info.name << " box " << i;
        }
    }

    std::vector<std::string> clicked;
};

TEST_F(UIClickableTextTest, LinksReportTheirTargetsAsWrittenAndOnlyFromTheirOwnBoxes) {
    // "Read Terms and Settings" on one line from x = -200.
    auto* text = Make(R"(Read <a href="tos">Terms</a> and <a href=opensettings>Settings</a>)", Vector2(400, 100));
    ASSERT_EQ(text->hrefInfos().size(), 2u);
    EXPECT_EQ(text->hrefInfos()[0].name, "\"tos\"");
    ExpectBoxes(text->hrefInfos()[0], {Rect(-150, 30, 50, 20)});
    ExpectBoxes(text->hrefInfos()[1], {Rect(-50, 30, 80, 20)});

    TapLocal({-125, 40});
    TapLocal({-10, 40});
    TapLocal({-151, 40});  // just left of "Terms"
    TapLocal({60, 40});    // after the last link
    TapLocal({-125, 20});  // below the line
    EXPECT_THAT(clicked, ElementsAre("\"tos\"", "opensettings"));

    text->OnLinkClicked.Clear();
    TapLocal({-125, 40});  // nobody listens: nothing happens
    EXPECT_EQ(clicked.size(), 2u);
}

TEST_F(UIClickableTextTest, AWrappedLabelGetsABoxPerLine) {
    // "Open the Settings " fills 18 of the 20 places of the first line; "app" wraps.
    auto* text = Make("Open the <a href=settings>Settings app</a>", Vector2(200, 100));
    ASSERT_EQ(text->hrefInfos().size(), 1u);
    ExpectBoxes(text->hrefInfos()[0], {Rect(-10, 30, 80, 20), Rect(-100, 10, 30, 20)});
    TapLocal({60, 40});
    TapLocal({-90, 20});
    TapLocal({-60, 20});  // right of "app" on the second line
    EXPECT_THAT(clicked, ElementsAre("settings", "settings"));
}

TEST_F(UIClickableTextTest, ChineseTextCountsOneGlyphPerCharacterAndWraps) {
    // Ten characters of 20 to a line: "设置应" ends the first, "用" begins the second.
    auto* text = Make("请您打开手机里<a href=opensettings>设置应用</a>", Vector2(200, 100));
    ASSERT_EQ(text->hrefInfos().size(), 1u);
    ExpectBoxes(text->hrefInfos()[0], {Rect(40, 30, 60, 20), Rect(-100, 10, 20, 20)});
    TapLocal({-90, 20});
    EXPECT_THAT(clicked, ElementsAre("opensettings"));
}

TEST_F(UIClickableTextTest, BlanksAndMarkupDoNotShiftTheBoxes) {
    // Drawn: "A  b C d" - blanks and tags draw nothing but the blanks still advance.
    auto* text = Make("<b>A</b>  <size=20>b</size> <a href=t><i>C</i> d</a>", Vector2(200, 100));
    ASSERT_EQ(text->hrefInfos().size(), 1u);
    ExpectBoxes(text->hrefInfos()[0], {Rect(-50, 30, 30, 20)});

    text->boldHyperlinks = true;
    text->hyperlinkColor = engine::Color32(0x12, 0xAB, 0xEF, 255);
    text->SetVerticesDirty();
    Step();
    EXPECT_NE(text->outputText().find("<b><color=#12ABEF><i>C</i> d</color></b>"), std::string::npos)
        << text->outputText();
    ExpectBoxes(text->hrefInfos()[0], {Rect(-50, 30, 30, 20)});
}

TEST_F(UIClickableTextTest, APicturePlaceholderDrawsAsOneCollapsedGlyph) {
    auto* text = Make("a<quad name=star size=20 width=1 />b <a href=t>c</a>", Vector2(200, 100));
    ASSERT_THAT(text->imagesVertexIndex(), ElementsAre(7));
    const auto& verts = text->vertices();
    ASSERT_GE(verts.size(), 12u);
    for (int v = 4; v < 8; ++v) EXPECT_EQ(verts[v].position, verts[4].position) << v;
    // "a" (10), the picture (20 wide), "b" and the blank (10 each): "c" starts 50 in.
    ExpectBoxes(text->hrefInfos()[0], {Rect(-50, 30, 10, 20)});
}

TEST_F(UIClickableTextTest, ANewTextIsMeasuredAfreshAndCarriageReturnsGo) {
    auto* text = Make("<a href=one>1</a> <a href=two>2</a>", Vector2(200, 100));
    ASSERT_EQ(text->hrefInfos().size(), 2u);
    text->SetText("x\r\n<a href=three>333</a>");
    EXPECT_EQ(text->text(), "x\n<a href=three>333</a>");
    Step();
    ASSERT_EQ(text->hrefInfos().size(), 1u);
    EXPECT_EQ(text->hrefInfos()[0].name, "three");
    ExpectBoxes(text->hrefInfos()[0], {Rect(-100, 10, 30, 20)});
    TapLocal({-85, 20});
    EXPECT_THAT(clicked, ElementsAre("three"));

    text->SetText("");
    EXPECT_EQ(text->text(), "");
    Step();
    EXPECT_TRUE(text->hrefInfos().empty());
}

}  // namespace
}  // namespace TB::Base
