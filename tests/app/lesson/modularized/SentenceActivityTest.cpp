/*
 * Checks sentence pages at three levels: the pure layout calculations, a single page played by
 * dragging cards, and the page turn that several pages share. The layout tests call static
 * functions with blanks built by hand. The page tests build templates, hand over the row of data,
 * activate the page, set its character and only then start it. For a page that turns, the finish
 * is reported while the shared turn is still running, so page and turn are checked separately. The
 * last test joins the levels by letting a book create its pages from one template.
 */
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "../KitFixture.h"
#include "DragKitTest.h"
#include "TBFramework/common/Input/TBDrag2D.h"
#include "app/lesson/modularized/SentenceActivity.h"
#include "app/lesson/activities/LessonActivityLog.h"
#include "app/lesson/modularized/ModularizedMiniReading.h"
#include "app/lesson/modularized/SentenceArea.h"
#include "app/lesson/modularized/SentenceChangePage.h"
#include "app/lesson/modularized/SentenceItem.h"
#include "engine/animation/Animation.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/SkinnedMeshRenderer.h"
#include "engine/graphics/TextureCache.h"
#include "engine/core/Transform.h"
#include "engine/graphics/TextMesh.h"
#include "engine/testing/LogCapture.h"

namespace TB::QL::Lesson::Modularized {
namespace {

class SentenceLayoutTest : public Lesson::testing::KitTest {
protected:
    // Makes one area for each text, in the given order. They have only their text and a transform,
    // which is enough for layout but not for display or dragging.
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

// A line normally ends at index 16, its seventeenth character. A blank that crosses this index is
// moved on whole: PQR covers 15 to 17, so the first line stops after O. OPQ covers 14 to 16 and
// stays. Two closing marks at 17 and 18 stretch the line to 19 characters, and four digits also
// give 19, two digits counting as one place. A blank of 19 characters at the very start has no
// text before it to break after, so it gets an overlong line.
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
    // The expected blank counts matter as much as the texts: with B and S in the twenty letters, B
    // belongs to the first line and S to the second, hence {1, 1}.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto lines = SentenceActivity::CalculateLineData(c.text, Blanks(c.blanks));
        std::vector<std::string> texts;
        std::vector<std::size_t> counts;
        for (const auto& line : lines) {
            texts.push_back(line.lineText);
            counts.push_back(line.areas.size());
            // The element's distance from the start of the vector is its position, so the stored
            // index must agree with the order of the lines.
            EXPECT_EQ(line.lineIndex, static_cast<int>(&line - lines.data()));
        }
        EXPECT_EQ(texts, c.lines);
        EXPECT_EQ(counts, c.blanksPerLine);
    }
}

TEST_F(SentenceLayoutTest, ABlankMissingFromTheSentenceIsLoggedAndTheOthersKeepTheirPlaces) {
    // Created before the call so that the message logged during the calculation is captured.
    engine::testing::LogCapture log;
    const auto lines = SentenceActivity::CalculateLineData("一二三四", Blanks({"五", "三"}));
    EXPECT_TRUE(log.Contains("SentenceActivity: can't find '五' on sentence '一二三四'."));
    ASSERT_EQ(lines.size(), 1u);
    // The unknown blank comes first in the list, so this also shows that the search goes on after
    // a failure. Only the found blank is attached to the line.
    ASSERT_EQ(lines[0].areas.size(), 1u);
    EXPECT_EQ(lines[0].areas[0]->GetText(), "三");
}

// Each character of a blank gets a space on both sides, so it takes gw = 1 + 2 × 0.25 = 1.5 units,
// while plain text takes cw = 1. Positions are measured from the left edge of the line to the
// middle of the blank.
TEST_F(SentenceLayoutTest, BlanksArePaddedAndCentredOnTheirSpanWithLinesCentredVertically) {
    const float cw = 1.0f, sw = 0.25f, gw = cw + 2 * sw, spacing = 1.2f;
    auto blanks = Blanks({"甲乙", "丙"});
    SentenceActivity::LineData top{"甲乙C丙D", blanks, 0, 0};
    EXPECT_EQ(SentenceActivity::ProcessLineData(top, cw, gw, sw, 2, spacing), " 甲  乙 C 丙 D");
    // Two padded characters cover 0 to 3, so their middle is at 1.5, which is gw.
    EXPECT_NEAR(blanks[0]->transform()->localPosition().x, gw, 1e-5f);
    // Three characters and four spaces stand before the second blank's own character and its
    // leading space is among those four in the text, yet its padded cell begins after 甲乙C, at 3 +
    // 4 × 0.25 = 4. Half a padded cell more gives 4.75.
    EXPECT_NEAR(blanks[1]->transform()->localPosition().x, 3 * cw + gw / 2 + 4 * sw, 1e-5f);
    EXPECT_NEAR(blanks[0]->transform()->localPosition().y, spacing / 2, 1e-5f);

    // The second of two lines lies as far below the middle as the first lies above it, 0.6 units
    // each, so the lines are 1.2 apart.
    auto below = Blanks({"丁"});
    SentenceActivity::LineData bottom{"丁E", below, 1, 0};
    EXPECT_EQ(SentenceActivity::ProcessLineData(bottom, cw, gw, sw, 2, spacing), " 丁 E");
    EXPECT_NEAR(below[0]->transform()->localPosition().y, -spacing / 2, 1e-5f);
}

// The jam cards count towards the length: in the first case the right words hold 5 + 4 = 9
// characters, and only the 3 of the jam word bring the total to 12 and the scale to 0.75. The same
// texts keep full size for the Character type, and a long Pinyin card does not shrink either.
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
    // The three-card results fit -3.5 + 7 × index / (count - 1): index 1 of 3 gives -3.5 + 3.5 =
    // 0. That form would divide by zero for a single card, so this case needs its own answer.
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
        // The parent of the blanks shares the position of the sentence text, so that offsets
        // calculated along a line of text land over the right characters.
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
        // Switched off before the components are added, so they are attached to an inactive object
        // and the template stays out of play.
        card->SetActive(false);
        card->AddComponent<engine::BoxCollider2D>()->SetSize({1.5f, 1.5f});
        card->AddComponent<TBCommon::TBRaycastReceiver>();
        card->AddComponent<TBCommon::TBDrag2D>()->dragOnPlane = true;
        page->itemReference = card->AddComponent<SentenceItem>();
        auto* glyph = engine::GameObject::Create("Character", card->transform());
        engine::GameObject::Create("Text", glyph->transform())->AddComponent<engine::TextMesh>();
        page->itemReference->character = glyph;
    }

    // The page turn as the content makes it: outside the page, so that hiding a finished page
    // does not hide its turn. A camera and a sheet of 4 × 2 under a holder, a 1.5 s turn.
    SentenceChangePage* MakeChangePage(float turnLength = 1.5f) {
        auto* root = engine::GameObject::Create("ChangePage");
        auto* turn = root->AddComponent<SentenceChangePage>();
        turn->visual = engine::GameObject::Create("Visual", root->transform());
        auto* camera = engine::GameObject::Create("SnapshotCamera", turn->visual->transform())->AddComponent<engine::Camera>();
        camera->SetOrthographic(true);
        // An orthographic size is half the height of the view, so this camera sees 10 units from
        // bottom to top. The sheet's expected scale is derived from that.
        camera->SetOrthographicSize(5.0f);
        auto* holder = engine::GameObject::Create("SheetHolder", turn->visual->transform());
        auto* sheet = engine::GameObject::Create("Sheet", holder->transform())->AddComponent<engine::SkinnedMeshRenderer>();
        sheet->SetLocalBounds(engine::Bounds({0, 0, 0}, {4, 2, 0}));
        auto* animation = turn->visual->AddComponent<engine::Animation>();
        // The sampler moves nothing; the clip only supplies a name and a length, which is all the
        // timing of the turn depends on here.
        animation->AddClip(std::make_shared<engine::AnimationClip>("PageTurning", turnLength, engine::AnimationClip::Sampler([](engine::GameObject&, float) {})));
        return turn;
    }

    // One card for the one blank of "我有一本书。".
    void SetOnePage(bool turnPage) {
        // Hands over the data first, then activates the page, then sets the character, the order
        // in which the page tests prepare it. There are no jam cards, so the page ends up with
        // exactly one card.
        one.CharacterName = one.VisualAsset = "一";
        LessonModularizedSentenceExcelData row;
        row.sentenceText = "我有一本书。";
        row.sentenceItems = {"一"};
        page->SetAssets(one, turnPage, {}, row);
        page->SetActive(true);
        page->SetCharacter(one);
    }

    // Needs a page with a single card and a single blank, since it takes the first of each without
    // looking at the text. The second of running time lets the start pass before the card is
    // dragged.
    void FillAndStart() {
        page->InitializeActivity();
        page->StartActivity({});
        RunFor(1.0f);
        DragTo(page->Items()[0]->transform()->position(), page->SentenceAreas()[0]->transform()->position());
    }

    Character one;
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
    // The blank's character is replaced by a full-width space, with the padding space on either
    // side kept, so the text after it does not move under the blank.
    EXPECT_EQ(page->sentenceText->text(), "我有 \u3000 本书。") << "the blank keeps its room";
    EXPECT_LT(page->Items()[0]->transform()->position().x, page->Items()[1]->transform()->position().x) << "cards in row order";

    page->InitializeActivity();
    page->StartActivity({});
    RunFor(1.0f);
    // The cards are laid out in row order, which need not be the order of the data, so the right
    // one is recognised by its text.
    SentenceItem* right = page->Items()[0]->Text() == "一" ? page->Items()[0] : page->Items()[1];
    SentenceItem* jam = right == page->Items()[0] ? page->Items()[1] : page->Items()[0];
    SentenceArea* blank = page->SentenceAreas()[0];
    DragTo(jam->transform()->position(), blank->transform()->position());
    RunFor(1.0f);
    EXPECT_EQ(page->WrongCount(), 1);
    // The position is read again at the moment of the drag, so it is the place where the card lies
    // after the earlier mistake.
    DragTo(right->transform()->position(), blank->transform()->position());
    RunFor(0.5f);
    auto* cellText = blank->visualList[0]->GetComponentInChildren<engine::TextMesh>(true);
    EXPECT_EQ(cellText->text(), "一");
    EXPECT_GT(cellText->color().a, 0.5f) << "a filled blank shows its character";
    // Half a second after the drop the blank already shows its character while the page is still
    // busy with its ending. The finish has the next four seconds to arrive.
    EXPECT_TRUE(journal.empty());
    RunFor(4.0f);
    EXPECT_EQ(journal, std::vector<std::string>{"finish SentencePage"});
    EXPECT_NEAR(cellText->color().r, 0.86f, 1e-3f) << "red at the end";
}

TEST_F(SentencePageTest, APageThatTurnsPlaysTheTurnAndItsSoundAndFinishesWithoutTheReward) {
    // The page-turn sound must be known to the hub for it to be heard.
    Core::ActivitySoundManager::AddSoundPlayer(TBCommon::testing::MakePlayer({{TBCommon::testing::Info("Books_PageTurn", {0.5f})}}));
    SentenceChangePage* turn = MakeChangePage();
    // The page must know its turn before it receives its assets, because the check after
    // SetOnePage expects the turn to be prepared and hidden by then.
    page->changePage = turn;
    SetOnePage(true);
    EXPECT_FALSE(turn->visual->activeSelf()) << "prepared and hidden until the page ends";
    std::vector<std::string> lines;
    LessonActivityLog::OnLogLine().Add(engine::Delegate<void(std::string)>([&](std::string line) { lines.push_back(std::move(line)); }));
    FillAndStart();
    // RunUntil stops as soon as the finish is reported. That leaves the turn of 1.5 seconds still
    // under way for the checks that follow; a fixed long wait could run past its end.
    EXPECT_TRUE(RunUntil([&] { return !journal.empty(); }, 4.0f));
    EXPECT_EQ(journal, std::vector<std::string>{"finish SentencePage"}) << "the next page does not wait for the turn";
    EXPECT_EQ(Count("Books_PageTurn"), 1);
    EXPECT_TRUE(turn->IsTurning());
    EXPECT_TRUE(turn->visual->activeInHierarchy());
    EXPECT_FALSE(page->gameObject()->activeSelf());
    EXPECT_THAT(lines, ::testing::Contains(::testing::HasSubstr("SentencePage turns the page")));
    EXPECT_THAT(lines, ::testing::Not(::testing::Contains(::testing::HasSubstr("big reward")))) << "only the last page has the big reward";
    // Slightly longer than the clip, so the turn must have ended and hidden its visual by itself.
    RunFor(1.6f);
    EXPECT_FALSE(turn->IsTurning());
    EXPECT_FALSE(turn->visual->activeSelf());
}

// The page has no changePage here, so this covers the null case: the page still hides itself and
// reports its finish.
TEST_F(SentencePageTest, APageThatTurnsWithoutAPageTurnOnlyGoesAndIsSilent) {
    SetOnePage(true);
    FillAndStart();
    EXPECT_TRUE(RunUntil([&] { return !journal.empty(); }, 4.0f));
    EXPECT_FALSE(page->gameObject()->activeSelf());
    EXPECT_EQ(Count("Books_PageTurn"), 0);
}

// Adds nothing to the page fixture; it gives the tests of the turn a suite of their own while they
// reuse its helpers.
class ChangePageTest : public SentencePageTest {};

TEST_F(ChangePageTest, InitializeSizesTheSnapshotToTheScreenAndTheSheetToTheCameraView) {
    // An odd width exposes the rounding: 1001 × 1.1 = 1101.1, which must become 1101.
    engine::Screen::SetResolution(1001, 600);
    SentenceChangePage* turn = MakeChangePage();
    turn->Initialize();
    // Bound as a reference so that the test holds no share of the texture. A copied shared pointer
    // would keep the first texture alive and make the expired check after the second Initialize
    // fail.
    const auto& target = turn->RenderTarget();
    ASSERT_TRUE(target);
    EXPECT_EQ(target->width(), 1101) << "1.1 × the screen, fractions cut";
    EXPECT_EQ(target->height(), 660);
    // The visual is hidden after Initialize, so this search and the next must include inactive
    // children.
    auto* camera = turn->GetComponentInChildren<engine::Camera>(true);
    auto* sheet = turn->GetComponentInChildren<engine::SkinnedMeshRenderer>(true);
    EXPECT_EQ(camera->targetTexture(), target);
    EXPECT_EQ(sheet->material()->mainTexture(), turn->SnapshotName());
    EXPECT_TRUE(engine::TextureCache::Find(turn->SnapshotName()));
    EXPECT_EQ(sheet->sortingLayerName(), "Default");
    EXPECT_EQ(sheet->sortingOrder(), 10);
    // The scale is applied to the holder, not to the sheet itself. The view is 10 units high and
    // 10 × aspect wide; divided by the sheet's size of 4 by 2 this gives the two factors, the
    // vertical one being 5.
    const engine::Vector3 scale = sheet->transform()->parent()->localScale();
    EXPECT_NEAR(scale.x, 2.0f * 5.0f * camera->aspect() / 4.0f, 1e-4f);
    EXPECT_NEAR(scale.y, 2.0f * 5.0f / 2.0f, 1e-4f);
    EXPECT_FALSE(turn->visual->activeSelf());

    // Each page that turns prepares the shared turn again: the former texture is given back.
    std::weak_ptr<engine::RenderTexture> first = target;
    turn->Initialize();
    // This holds only if the camera has let go of the old texture as well, since a single
    // remaining owner would keep it alive.
    EXPECT_TRUE(first.expired());
    std::weak_ptr<engine::RenderTexture> second = turn->RenderTarget();
    // Copied now because the turn no longer exists when the cache is asked for this name.
    const std::string name = turn->SnapshotName();
    engine::DestroyImmediate(turn->gameObject());
    EXPECT_TRUE(second.expired()) << "released with the object";
    EXPECT_FALSE(engine::TextureCache::Find(name));
}

TEST_F(ChangePageTest, ATurnPlaysFromItsStartAndCallsBackOnceWhenItsClipHasPlayed) {
    SentenceChangePage* turn = MakeChangePage(1.5f);
    turn->Initialize();
    auto* animation = turn->GetComponentInChildren<engine::Animation>(true);
    // Puts the clip near its end on purpose. Without a rewind only 0.3 seconds would remain, and
    // the callback would come long before the 1.3 seconds checked below.
    animation->GetState("PageTurning")->SetTime(1.2f);
    int called = 0;
    turn->PlayChangePage([&] { ++called; });
    EXPECT_TRUE(turn->visual->activeSelf());
    EXPECT_TRUE(animation->IsPlaying("PageTurning"));
    EXPECT_LT(animation->GetState("PageTurning")->time(), 0.1f) << "rewound";
    EXPECT_TRUE(turn->GetComponentInChildren<engine::SkinnedMeshRenderer>(true)->enabled()) << "the sheet shows the snapshot";
    // The two waits enclose the clip's end: 1.3 seconds is before 1.5, and 1.7 is after it.
    RunFor(1.3f);
    EXPECT_EQ(called, 0);
    RunFor(0.4f);
    EXPECT_EQ(called, 1);
    EXPECT_FALSE(turn->visual->activeSelf());
    RunFor(2.0f);
    EXPECT_EQ(called, 1) << "the callback is forgotten once called";

    // A turn over an unfinished one is not cut short by the earlier one's end.
    turn->PlayChangePage(nullptr);
    RunFor(1.0f);
    // The second turn starts 1.0 second into the first. One second later the first would have
    // ended, at 1.5, but the second has half a second left, so the visual must still show. After
    // 2.7 seconds the second has ended too, at 2.5.
    turn->PlayChangePage([&] { ++called; });
    RunFor(1.0f);
    EXPECT_TRUE(turn->visual->activeSelf());
    RunFor(0.7f);
    EXPECT_EQ(called, 2);
}

// With no clip to wait for, the callback has to come inside PlayChangePage itself; no time is run
// before the check. Otherwise a caller waiting for the turn would never continue.
TEST_F(ChangePageTest, ATurnWithoutItsAnimationCallsBackAtOnce) {
    auto* bare = engine::GameObject::Create("BareTurn")->AddComponent<SentenceChangePage>();
    bare->visual = engine::GameObject::Create("Visual", bare->transform());
    engine::testing::LogCapture log;
    bare->Initialize();
    int called = 0;
    bare->PlayChangePage([&] { ++called; });
    EXPECT_EQ(called, 1);
    EXPECT_FALSE(bare->visual->activeSelf());
}

// The book: one page per sentence, each but the last turning, all sharing the module's turn.
TEST_F(ChangePageTest, TheBookTurnsEveryPageButTheLastThroughOneSharedTurn) {
    // The page built by the fixture becomes the module's template, while the turn stays outside it
    // as an object of its own.
    auto* module = engine::GameObject::Create("MiniReading")->AddComponent<ModularizedMiniReading>();
    page->transform()->SetParent(module->transform());
    page->changePage = MakeChangePage();
    module->activityReference = page;
    one.CharacterName = one.VisualAsset = "一";
    LessonModularizedSentenceExcelData row;
    row.sentenceText = "我有一本书。";
    row.sentenceItems = {"一"};
    module->Setup(one, {{}, {}, {}}, {row, row, row}, 0, {});
    ASSERT_EQ(module->currentActivities.size(), 3u);
    std::vector<bool> turns;
    for (auto* made : module->currentActivities) {
        turns.push_back(made->TurnsPage());
        EXPECT_EQ(made->changePage, page->changePage) << "the copies share the turn outside the template";
        // IsActive and the object's own active state are separate: a page can be in use for the
        // book while its object is still hidden.
        EXPECT_TRUE(made->IsActive());
        EXPECT_FALSE(made->gameObject()->activeSelf());
    }
    EXPECT_EQ(turns, (std::vector<bool>{true, true, false}));
    // Setting up the book is enough to prepare the shared turn, before any page has been started.
    EXPECT_TRUE(page->changePage->RenderTarget());
}

}  // namespace
}  // namespace TB::QL::Lesson::Modularized
