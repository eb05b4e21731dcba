#include "app/lesson/activities/MiniReadActivity.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "KitFixture.h"
#include "app/activities/ActiveBehaviour.h"
#include "app/activities/DelayBehaviour.h"
#include "app/activities/MoveBehaviour.h"
#include "app/activities/SVGCharacterCreator.h"
#include "app/lesson/LessonUtilsHolder.h"
#include "app/lesson/activities/LightUpSentenceBehaviour.h"
#include "app/lesson/activities/MiniPage.h"
#include "app/qa/LessonActivityAutoHandler.h"
#include "engine/graphics/TextMesh.h"

namespace TB::QL::Lesson {
namespace {

using Core::ActiveBehaviour;

// A book of the lesson character 我 as a page template holds it: the moving page with its text
// and reading, a vector character, and the first card, whose red face "Grid_Red" appears by its
// delay and whose "RotateFly" delay and move carry it to the light card once the sentence has
// been read; besides the move, the flight toggles the page's "Spark" and the landing its "Glow".
class MiniReadActivityTest : public testing::KitTest {
protected:
    void SetUp() override {
        KitTest::SetUp();
        WriteResource("CharacterSVGData/CharacterSVGData_wo.json",
                      R"({"Character":"我","Strokes":["M 200 300 L 820 300 L 820 480 L 200 480 Z"],)"
                      R"("Medians":[{"Medians":[{"x":212,"y":388},{"x":812,"y":388}]}],"StrokeNames":[17]})");
        Core::ActivitySoundManager::AddSoundPlayer(TBCommon::testing::MakePlayer(
            {{TBCommon::testing::Info("Page1_VO", {2.65f}), TBCommon::testing::Info("Page2_VO", {1.0f})}}, "Voices"));

        auto* root = engine::GameObject::Create("MiniRead");
        book = root->AddComponent<MiniReadActivity>();
        book->character.ID = 7;
        book->character.CharacterName = "我";
        book->character.VisualAsset = "wo";
        book->pageMsgs = {{1, {}, "我爱我", "Page1_VO"}, {2, {}, "家@我", "Page2_VO"}};
        auto* pages = engine::GameObject::Create("Pages", root->transform());
        book->characterPages = pages->transform();
        tapper = Tappable("Tapper", {0, -4, 0});
        tapper->transform()->SetParent(root->transform(), true);
        book->tapper = tapper;
        utils->soundPlayer = TBCommon::testing::MakePlayer({{TBCommon::testing::Info("Good", {0.5f})}}, "General");
        auto* holder = root->AddComponent<LessonUtilsHolder>();
        holder->SetUtils(utils);
        book->SetUtils(holder);

        auto* pageObject = engine::GameObject::Create("Page", pages->transform());
        auto* page = pageObject->AddComponent<MiniPage>();
        auto* visual = engine::GameObject::Create("Visual", pageObject->transform());
        page->pageVisual = visual->transform();
        page->text = engine::GameObject::Create("Text", visual->transform())->AddComponent<engine::TextMesh>();
        page->text->SetCharacterSize(0.20835f);
        page->playVO = pageObject->AddComponent<LightUpSentenceBehaviour>();
        page->playVO->sentenceTexeMesh = page->text;
        auto* glyph = engine::GameObject::Create("Glyph", visual->transform())->AddComponent<SVGCharacter::SVGCharacterCreator>();
        glyph->_autoDisplay = false;
        page->CharacterCreaters = {glyph};
        auto* light = engine::GameObject::Create("LightCard", visual->transform());
        page->pageLightCard = light->transform();
        page->visualLightCard = engine::GameObject::Create("VisualLightCard", pageObject->transform())->transform();
        page->lightCardInitPos = {{-3, 3, 0}, {0, 3, 0}, {3, 3, 0}};
        auto* spark = engine::GameObject::Create("Spark", pageObject->transform());
        auto* glow = engine::GameObject::Create("Glow", pageObject->transform());
        auto* sentence = engine::GameObject::Create("Sentence", visual->transform());
        page->sentence = sentence->transform();

        auto* card = engine::GameObject::Create("Card", sentence->transform());
        auto* red = engine::GameObject::Create("Grid_Red", card->transform());
        auto* face = engine::GameObject::Create("Face", red->transform());
        face->SetActive(false);
        auto* appear = red->AddComponent<Core::DelayBehaviour>();
        auto* show = red->AddComponent<ActiveBehaviour>();
        show->activeType = ActiveBehaviour::ActiveType::Active;
        show->visuals = {engine::Ref<engine::GameObject>(face)};
        appear->finishListeners = {engine::Ref<Core::FinishListener>(show)};
        auto* fly = engine::GameObject::Create("RotateFly", red->transform());
        auto* flyDelay = fly->AddComponent<Core::DelayBehaviour>();
        flyDelay->delay = 0.1f;
        auto* move = fly->AddComponent<Core::MoveBehaviour>();
        move->controlledTransform = engine::Ref<engine::Transform>(red->transform());
        move->targetPosition = engine::Ref<engine::Transform>(light->transform());
        move->duration = 0.2f;
        auto* toggleSpark = fly->AddComponent<ActiveBehaviour>();
        toggleSpark->visuals = {engine::Ref<engine::GameObject>(spark)};
        auto* toggleGlow = fly->AddComponent<ActiveBehaviour>();
        toggleGlow->visuals = {engine::Ref<engine::GameObject>(glow)};
        auto* idle = fly->AddComponent<Core::DelayBehaviour>();
        flyDelay->finishListeners = {engine::Ref<Core::FinishListener>(move), engine::Ref<Core::FinishListener>(idle),
                                     engine::Ref<Core::FinishListener>(toggleSpark)};
        move->finishListeners = {engine::Ref<Core::FinishListener>(idle), engine::Ref<Core::FinishListener>(toggleGlow)};
        page->redCardPref = card;
        book->pagePref = page;
    }

    void Start() {
        book->InitializeActivity();
        ASSERT_TRUE(RunUntil([this] { return book->Pages().size() == 2 && Prepared(); }, 2.0f));
        book->StartActivity([this](Core::IActivity*) { ++finished; });
    }
    bool Prepared() const {
        for (auto* page : book->Pages())
            if (page->playVO && !page->playVO->Initialized()) return false;
        return true;
    }
    static engine::GameObject* Face(engine::GameObject* card) { return card->transform()->Find("Grid_Red/Face")->gameObject(); }
    void Tap() { tapper->GetComponent<Core::TapChecker>()->OnTouch(); }
    // Runs in 10 ms frames up to `seconds` after the start.
    void RunTo(float seconds) {
        while (now + 0.005f < seconds) {
            Step(0.01f);
            now += 0.01f;
        }
    }

    MiniReadActivity* book = nullptr;
    engine::GameObject* tapper = nullptr;
    int finished = 0;
    float now = 0.0f;
};

// Each page is laid out with the lesson character: its glyphs drawn, a card over every unmarked
// occurrence with its red face timed to the reading (index × character interval + index × 0.02 +
// 1.3 s from the page's start), the reading's end sending every card flying, whose flight and
// landing set off the page's shared effects once.
TEST_F(MiniReadActivityTest, PagesAreLaidOutWithTheCharacterAndItsRedCardsAreTimedToTheReading) {
    Start();
    ASSERT_EQ(book->Pages().size(), 2u);
    MiniPage* first = book->Pages()[0];
    MiniPage* second = book->Pages()[1];
    EXPECT_NE(second, book->pagePref) << "later pages are copies of the template";
    for (auto* page : book->Pages()) EXPECT_TRUE(page->CharacterCreaters[0]->IsSameVisual("wo", "")) << page->pageNum;
    ASSERT_EQ(first->cards.size(), 2u);
    ASSERT_EQ(first->redCards.size(), 2u);
    EXPECT_EQ(first->redCardsAppearTime, (std::vector<float>{0, 2}));
    EXPECT_TRUE(second->cards.empty()) << "the marked 我 stays text";
    EXPECT_EQ(second->text->text(), "家我");
    // Two gaps and 爱: three characters share the 2 s of the voice after its lead-in.
    EXPECT_NEAR(first->playVO->CharacterInterval(), 2.0f / 3.0f, 1e-4f);
    ASSERT_EQ(first->playVO->finishListeners.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i)
        EXPECT_EQ(first->playVO->finishListeners[i].get(), first->redCards[i]->transform()->Find("RotateFly")->gameObject()->GetComponent<Core::DelayBehaviour>());
    EXPECT_EQ(first->pageLightCard->localPosition(), (engine::Vector3{-3, 3, 0}));
    EXPECT_EQ(second->pageLightCard->localPosition(), (engine::Vector3{0, 3, 0}));

    // The page starts 1 s after the activity (t0), its reading 1 s later and lasts 2.65 s, and
    // the cards' flight takes 0.3 s more.
    RunTo(1.02f);
    ASSERT_EQ(book->CurrentPage(), 0) << "the first page after the fade-in";
    const float secondAt = 1.0f + MiniPage::RedCardDelay(2, 2.0f / 3.0f);
    RunTo(1.0f + 1.27f);
    EXPECT_FALSE(Face(first->cards[0])->activeSelf());
    RunTo(1.0f + 1.35f);
    EXPECT_TRUE(Face(first->cards[0])->activeSelf()) << "index 0 shows after 1.3 s";
    EXPECT_FALSE(Face(first->cards[1])->activeSelf());
    RunTo(secondAt - 0.04f);
    EXPECT_FALSE(Face(first->cards[1])->activeSelf());
    RunTo(secondAt + 0.04f);
    EXPECT_TRUE(Face(first->cards[1])->activeSelf());

    auto* spark = first->transform()->Find("Spark")->gameObject();
    auto* glow = first->transform()->Find("Glow")->gameObject();
    RunTo(1.0f + 1.0f + 2.65f - 0.05f);
    EXPECT_FALSE(book->AllowTap()) << "still reading";
    RunTo(1.0f + 1.0f + 2.65f + 0.35f);
    EXPECT_TRUE(book->AllowTap()) << "after the reading and the cards' flight";
    EXPECT_FALSE(spark->activeSelf()) << "the flight's effect went once, not once per card";
    EXPECT_FALSE(glow->activeSelf()) << "the landing's effect likewise";
    EXPECT_EQ(first->redCards[1]->transform()->position(), first->pageLightCard->position()) << "every card flies to the light card";
}

// A tap turns the page only once the page has been read, and once; after the last page the book
// flies off and the activity finishes a second later.
TEST_F(MiniReadActivityTest, TapsTurnThePagesOnlyAfterEachReadingAndTheLastOneEndsTheBook) {
    Start();
    RunTo(1.0f + 1.5f);
    ASSERT_EQ(book->CurrentPage(), 0);
    Tap();
    RunTo(2.52f);
    EXPECT_EQ(book->CurrentPage(), 0) << "a tap during the reading does nothing";
    EXPECT_FALSE(book->AllowTap());
    RunTo(5.1f);
    ASSERT_TRUE(book->AllowTap());
    Tap();
    Tap();
    RunTo(5.12f);
    EXPECT_EQ(book->CurrentPage(), 1) << "one page per tap, and one tap per page";
    EXPECT_FALSE(book->AllowTap());
    EXPECT_TRUE(utils->GeneralSoundPlayer()->IsSoundPlaying("Good")) << "the turn is praised";
    // The second page: 1 s before its reading, 1 s of voice, no cards to fly.
    RunTo(5.1f + 2.0f - 0.05f);
    EXPECT_FALSE(book->AllowTap());
    RunTo(5.1f + 2.0f + 0.1f);
    ASSERT_TRUE(book->AllowTap());
    Tap();
    RunTo(7.25f);
    EXPECT_EQ(book->CurrentPage(), 2);
    RunTo(7.2f + 0.95f);
    EXPECT_EQ(finished, 0);
    RunTo(7.2f + 1.1f);
    EXPECT_EQ(finished, 1) << "a second after the last page flew off";
    Tap();
    RunTo(8.4f);
    EXPECT_EQ(book->CurrentPage(), 2) << "no page after the last";
}

// The auto-tester's finger taps the book once per page, each time after its reading (a tap
// during one would be lost and the book never end).
TEST_F(MiniReadActivityTest, TheAutoHandlerTurnsEachPageAfterItsReadingToTheBooksEnd) {
    Start();
    ContentTester::HandlerFlags flags;
    auto routine = ContentTester::LessonActivityAutoHandler::Dispatch(book, flags);
    ASSERT_TRUE(routine);
    book->StartCoroutine(std::move(routine));
    std::vector<int> turnedAt;
    for (int page = book->CurrentPage(); now < 15.0f && finished == 0;) {
        RunTo(now + 0.01f);
        if (book->CurrentPage() != page) turnedAt.push_back(page = book->CurrentPage());
    }
    EXPECT_EQ(turnedAt, (std::vector<int>{0, 1, 2})) << "the first page flies in by itself";
    EXPECT_EQ(finished, 1);
}

}  // namespace
}  // namespace TB::QL::Lesson
