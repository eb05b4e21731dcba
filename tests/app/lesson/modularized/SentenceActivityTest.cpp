#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "../KitFixture.h"
#include "TBFramework/common/Input/TBDrag2D.h"
#include "app/lesson/modularized/SentenceActivity.h"
#include "app/lesson/modularized/SentenceArea.h"
#include "app/lesson/modularized/SentenceItem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/graphics/TextMesh.h"
#include "engine/testing/LogCapture.h"

namespace TB::QL::Lesson::Modularized {
namespace {

class SentenceLayoutTest : public Lesson::testing::KitTest {
protected:
    std::vector<SentenceArea*> Blanks(const std::vector<std::string>& texts) {
        std::vector<SentenceArea*> blanks;
        for (const auto& text : texts) {
            auto* area = engine::GameObject::Create("Blank(" + text + ")")->AddComponent<SentenceArea>();
            area->myText = text;
            blanks.push_back(area);
        }
        return blanks;
    }
};

TEST_F(SentenceLayoutTest, LinesHoldSeventeenCharactersKeepBlanksWholeAndPullClosingMarksOntoTheFirstLine) {
    struct Case {
        const char* what;
        std::string text;
        std::vector<std::string> blanks;
        std::vector<std::string> lines;
        std::vector<std::size_t> blanksPerLine;
    };
    const std::string twenty = "ABCDEFGHIJKLMNOPQRST";
    const std::vector<Case> cases = {
        {"short", "ABCDE", {"C"}, {"ABCDE"}, {1}},
        {"seventeen fit", "ABCDEFGHIJKLMNOPQ", {}, {"ABCDEFGHIJKLMNOPQ"}, {0}},
        {"twenty break after 16", twenty, {"B", "S"}, {"ABCDEFGHIJKLMNOPQ", "RST"}, {1, 1}},
        {"a blank over index 16 opens the next line", twenty, {"PQR"}, {"ABCDEFGHIJKLMNO", "PQRST"}, {0, 1}},
        {"a blank ending at 16 stays", twenty, {"OPQ"}, {"ABCDEFGHIJKLMNOPQ", "RST"}, {1, 0}},
        {"closing marks at 17 and 18", "ABCDEFGHIJKLMNOPQ，。TU", {}, {"ABCDEFGHIJKLMNOPQ，。", "TU"}, {0, 0}},
        {"four digits: two more", "AB1234CDEFGHIJKLMNOPQRS", {}, {"AB1234CDEFGHIJKLMNO", "PQRS"}, {0, 0}},
        {"one character: no lines", "A", {}, {}, {}},
        {"a blank longer than a line still moves on", "ABCDEFGHIJKLMNOPQRSTUV", {"ABCDEFGHIJKLMNOPQRS"},
         {"ABCDEFGHIJKLMNOPQRS", "TUV"}, {1, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto lines = SentenceActivity::CalculateLineData(c.text, Blanks(c.blanks));
        std::vector<std::string> texts;
        std::vector<std::size_t> counts;
        for (const auto& line : lines) {
            texts.push_back(line.lineText);
            counts.push_back(line.areas.size());
            EXPECT_EQ(line.lineIndex, static_cast<int>(&line - lines.data()));
        }
        EXPECT_EQ(texts, c.lines);
        EXPECT_EQ(counts, c.blanksPerLine);
    }
}

TEST_F(SentenceLayoutTest, ABlankMissingFromTheSentenceIsLoggedAndTheOthersKeepTheirPlaces) {
    engine::testing::LogCapture log;
    const auto lines = SentenceActivity::CalculateLineData("一二三四", Blanks({"五", "三"}));
    EXPECT_TRUE(log.Contains("SentenceActivity: can't find '五' on sentence '一二三四'."));
    ASSERT_EQ(lines.size(), 1u);
    ASSERT_EQ(lines[0].areas.size(), 1u);
    EXPECT_EQ(lines[0].areas[0]->GetText(), "三");
}

TEST_F(SentenceLayoutTest, BlanksArePaddedAndCentredOnTheirSpanWithLinesCentredVertically) {
    const float cw = 1.0f, sw = 0.25f, gw = cw + 2 * sw, spacing = 1.2f;
    auto blanks = Blanks({"甲乙", "丙"});
    SentenceActivity::LineData top{"甲乙C丙D", blanks, 0, 0};
    EXPECT_EQ(SentenceActivity::ProcessLineData(top, cw, gw, sw, 2, spacing), " 甲  乙 C 丙 D");
    EXPECT_NEAR(blanks[0]->transform()->localPosition().x, gw, 1e-5f);
    EXPECT_NEAR(blanks[1]->transform()->localPosition().x, 3 * cw + gw / 2 + 4 * sw, 1e-5f);
    EXPECT_NEAR(blanks[0]->transform()->localPosition().y, spacing / 2, 1e-5f);

    auto below = Blanks({"丁"});
    SentenceActivity::LineData bottom{"丁E", below, 1, 0};
    EXPECT_EQ(SentenceActivity::ProcessLineData(bottom, cw, gw, sw, 2, spacing), " 丁 E");
    EXPECT_NEAR(below[0]->transform()->localPosition().y, -spacing / 2, 1e-5f);
}

TEST_F(SentenceLayoutTest, WordCardsShrinkPastNineCharactersAndSlotsSpreadOverSevenUnits) {
    struct Case {
        SentencePracticeType type;
        std::vector<std::string> items, jams;
        float scale;
    };
    const std::vector<Case> cases = {
        {SentencePracticeType::Word, {"一二三四五", "六七八九"}, {"十百千"}, 0.75f},
        {SentencePracticeType::Word, {"一二", "三"}, {"四"}, 1.0f},
        {SentencePracticeType::Character, {"一二三四五", "六七八九"}, {"十百千"}, 1.0f},
        {SentencePracticeType::Pinyin, {"yi", "er"}, {"sanshisiwuliu"}, 1.0f},
    };
    for (const auto& c : cases) {
        LessonModularizedSentenceExcelData row;
        row.sentencePracticeType = c.type;
        row.sentenceItems = c.items;
        row.sentenceJamItems = c.jams;
        EXPECT_FLOAT_EQ(SentenceActivity::CardScale(row), c.scale) << static_cast<int>(c.type);
    }
    EXPECT_FLOAT_EQ(SentenceActivity::SlotX(0, 1), 0.0f) << "a single card stands in the middle";
    EXPECT_FLOAT_EQ(SentenceActivity::SlotX(0, 3), -3.5f);
    EXPECT_FLOAT_EQ(SentenceActivity::SlotX(1, 3), 0.0f);
    EXPECT_FLOAT_EQ(SentenceActivity::SlotX(2, 3), 3.5f);
}

}  // namespace
}  // namespace TB::QL::Lesson::Modularized
