#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "../KitFixture.h"
#include "DragKitTest.h"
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

namespace TB::QL::Lesson::Modularized {
namespace {

// A page as the content makes it: templates that never woke, a sentence text, blanks over it and
// the cards below.
class SentencePageTest : public testing::DragKitTest {
protected:
    void SetUp() override {
        DragKitTest::SetUp();
        page = engine::GameObject::Create("SentencePage")->AddComponent<SentenceActivity>();
        page->playReward = false;
        auto* text = engine::GameObject::Create("Sentence", page->transform());
        text->transform()->SetPosition({0, 1, 0});
        page->sentenceText = text->AddComponent<engine::TextMesh>();
        page->areasParent = engine::GameObject::Create("Blanks", page->transform())->transform();
        page->areasParent->SetPosition({0, 1, 0});
        page->itemsParent = engine::GameObject::Create("Cards", page->transform())->transform();
        page->itemsParent->SetPosition({0, -3, 0});

        auto* blank = engine::GameObject::Create("Blank", page->areasParent);
        blank->AddComponent<engine::BoxCollider2D>()->SetSize({1.2f, 1.2f});
        page->areaReference = blank->AddComponent<SentenceArea>();
        auto* cell = engine::GameObject::Create("Cell", blank->transform());
        engine::GameObject::Create("Text", cell->transform())->AddComponent<engine::TextMesh>();
        page->areaReference->visual = cell;

        auto* card = engine::GameObject::Create("Card", page->itemsParent);
        card->SetActive(false);
        card->AddComponent<engine::BoxCollider2D>()->SetSize({1.5f, 1.5f});
        card->AddComponent<TBCommon::TBRaycastReceiver>();
        card->AddComponent<TBCommon::TBDrag2D>()->dragOnPlane = true;
        page->itemReference = card->AddComponent<SentenceItem>();
        auto* glyph = engine::GameObject::Create("Character", card->transform());
        engine::GameObject::Create("Text", glyph->transform())->AddComponent<engine::TextMesh>();
        page->itemReference->character = glyph;
    }


    SentenceActivity* page = nullptr;
};

TEST_F(SentencePageTest, AJamCardOnTheBlankIsWrongAndTheRightOneFillsItAndEndsTheLastPage) {
    Character one;
    one.CharacterName = one.VisualAsset = "一";
    LessonModularizedSentenceExcelData row;
    row.sentenceText = "我有一本书。";
    row.sentenceItems = {"一"};
    row.sentenceJamItems = {"二"};
    page->SetAssets(one, false, {}, row);
    page->SetActive(true);
    page->SetCharacter(one);
    ASSERT_EQ(page->Items().size(), 2u);
    ASSERT_EQ(page->SentenceAreas().size(), 1u);
    EXPECT_EQ(page->sentenceText->text(), "我有 \u3000 本书。") << "the blank keeps its room";
    EXPECT_LT(page->Items()[0]->transform()->position().x, page->Items()[1]->transform()->position().x) << "cards in row order";

    page->InitializeActivity();
    page->StartActivity({});
    RunFor(1.0f);
    SentenceItem* right = page->Items()[0]->Text() == "一" ? page->Items()[0] : page->Items()[1];
    SentenceItem* jam = right == page->Items()[0] ? page->Items()[1] : page->Items()[0];
    SentenceArea* blank = page->SentenceAreas()[0];
    DragTo(jam->transform()->position(), blank->transform()->position());
    RunFor(1.0f);
    EXPECT_EQ(page->WrongCount(), 1);
    DragTo(right->transform()->position(), blank->transform()->position());
    RunFor(0.5f);
    auto* cellText = blank->visualList[0]->GetComponentInChildren<engine::TextMesh>(true);
    EXPECT_EQ(cellText->text(), "一");
    EXPECT_GT(cellText->color().a, 0.5f) << "a filled blank shows its character";
    EXPECT_TRUE(journal.empty());
    RunFor(4.0f);
    EXPECT_EQ(journal, std::vector<std::string>{"finish SentencePage"});
    EXPECT_NEAR(cellText->color().r, 0.86f, 1e-3f) << "red at the end";
}

}  // namespace
}  // namespace TB::QL::Lesson::Modularized
