/*
 * Checks how a creator component turns stroke data for a character into mask objects, and into
 * median lines in the writing display. The fixture writes a small three-stroke resource and adds a
 * creator; the tests then start its set-up coroutine and step the engine until the callback or the
 * drawing is done. Creators share one generation queue in CharacterRenderUtility, so several tests
 * depend on the order in which set-ups are started and on how much engine time is run between
 * checks. Positions are compared in world units, as glyph-box offsets from x = 512 times the scale
 * in use.
 */
#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <vector>

#include "app/activities/CharacterRenderUtility.h"
#include "app/activities/CharacterWritingStroke.h"
#include "app/activities/SVGCharacterCreator.h"
#include "app/data/SVGCharacterDataLoader.h"
#include "engine/core/GameObject.h"
#include "engine/graphics/MeshFilter.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/testing/EngineTest.h"

namespace TB::QL::SVGCharacter {
namespace {

using ::testing::ElementsAre;

// A square outline in the glyph box, centred on (cx, cy), 2·half wide.
std::string Square(float cx, float cy, float half) {
    // std::to_string prints six fixed decimals, so Square(412, 388, 20) starts "M 392.000000
    // 368.000000 L 432.000000". Tests compare whole outline strings with loaded ones, so the
    // resource and the expected values must both be built here.
    const auto n = [](float v) { return std::to_string(v); };
    return "M " + n(cx - half) + " " + n(cy - half) + " L " + n(cx + half) + " " + n(cy - half) + " L " + n(cx + half) +
           " " + n(cy + half) + " L " + n(cx - half) + " " + n(cy + half) + " Z";
}

// Gives each test a fresh creator and a resource whose strokes differ only in x, so a mask's
// centre tells which stroke it shows: 412, 512 and 612 become -100·s, 0 and 100·s.
class SVGCharacterCreatorTest : public engine::testing::EngineTest {
protected:
    // The base set-up runs first because the templates, the resource and the game object made here
    // all rely on the engine environment it prepares.
    void SetUp() override {
        EngineTest::SetUp();
        CharacterRenderUtility::RegisterTemplates();
        // Three square strokes side by side, stroke k centred at x = 312 + 100·k (so its mask
        // lies at (100·k − 200)·s), each with a centre line across it.
        std::string strokes, medians;
        // k counts from 1 to match the stroke numbers used in custom lists, while mask names and
        // vector indices start at 0.
        for (int k = 1; k <= 3; ++k) {
            const float x = 312.0f + 100.0f * static_cast<float>(k);
            // The conditional yields a plain character pointer, so the right-hand side is
            // bracketed to become a std::string first; adding two character pointers would not
            // compile.
            strokes += (k > 1 ? "," : "") + ("\"" + Square(x, 388.0f, 20.0f) + "\"");
            medians += (k > 1 ? "," : "") + std::string(R"({"Medians":[{"x":)") + std::to_string(x) +
                       R"(,"y":378},{"x":)" + std::to_string(x) + R"(,"y":398}]})";
        }
        // Written before any set-up runs, since the creator looks the data up by character. The
        // three medians and three stroke names line up by index with the three strokes.
        WriteResource("CharacterSVGData/CharacterSVGData_川.json",
                      R"({"Character":"川","Strokes":[)" + strokes + R"(],"Medians":[)" + medians +
                          R"(],"StrokeNames":[17,18,7],"RadicalStrokes":"1,2,3"})");
        // The game object owns the component; the fixture keeps a plain pointer and must not
        // delete it.
        creator = engine::GameObject::Create("glyph")->AddComponent<SVGCharacterCreator>();
    }

    // Runs the set-up routine on the creator until it calls back, and answers with what it did.
    std::shared_ptr<const SVGCharacterData> Setup(const std::string& visual, const std::string& strokes = "",
                                                  SVGCharacterCreator* on = nullptr) {
        SVGCharacterCreator* target = on ? on : creator;
        std::shared_ptr<const SVGCharacterData> shown;
        // Kept apart from the data pointer because null is also a valid answer: a character
        // without data still calls back, and waiting for non-null data would time out.
        bool called = false;
        target->StartCoroutine(target->Setup(visual, strokes, true, [&](std::shared_ptr<const SVGCharacterData> data) {
            shown = std::move(data);
            called = true;
        }));
        // An EXPECT is used because an ASSERT returns without a value and so cannot stand in a
        // function that returns one.
        EXPECT_TRUE(RunUntil([&] { return called; }, 1.0f)) << visual;
        return shown;
    }

    // The world x of each mask's centre, in stroke-mask order.
    static std::vector<float> MaskCentres(const SVGCharacterCreator& glyph) {
        std::vector<float> xs;
        for (const auto& mask : glyph.StrokeMaskList()) xs.push_back(mask->bounds().center.x);
        return xs;
    }

    // Raw pointer to a component owned by its game object, replaced for each test in SetUp.
    SVGCharacterCreator* creator = nullptr;
};

// Contrasts the two set-up forms. The short one compares visual and stroke selection with what is
// shown and may skip the work; the one taking scale and colours rebuilds even when both are
// unchanged.
TEST_F(SVGCharacterCreatorTest, ASetupDrawsOneMaskPerStrokeOnceAndTheColourFormAlwaysDrawsAgain) {
    const auto shown = Setup("川");
    ASSERT_NE(shown, nullptr);
    EXPECT_FALSE(creator->AutoDisplay());
    engine::GameObject* root = creator->StrokeMaskRoot();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->name(), "StrokeMaskRoot");
    EXPECT_EQ(root->transform()->parent(), creator->transform());
    EXPECT_TRUE(root->activeSelf());
    ASSERT_EQ(root->transform()->childCount(), 3);
    // Child order, name suffix and list index must agree, because the other tests find a stroke's
    // mask by its index.
    for (int i = 0; i < 3; ++i) {
        engine::GameObject* mask = root->transform()->GetChild(i)->gameObject();
        EXPECT_EQ(mask->name(), "StrokeMask0" + std::to_string(i));
        EXPECT_FALSE(mask->GetComponent<engine::MeshFilter>()->sharedMesh()->triangles.empty());
        EXPECT_EQ(creator->StrokeMaskList()[static_cast<std::size_t>(i)]->material()->color(), engine::Color::black());
    }
    const float s = CharacterRenderUtility::DefaultScale;
    EXPECT_THAT(MaskCentres(*creator), ElementsAre(::testing::FloatNear(-100 * s, 1e-5f), ::testing::FloatNear(0, 1e-5f),
                                                   ::testing::FloatNear(100 * s, 1e-5f)));

    // Both sides are shared pointers, so equality means the very same record came back, not merely
    // equal content. The unchanged root on the next check shows that the masks were kept too.
    EXPECT_EQ(Setup("川"), shown) << "the same visual and selection: the data held, nothing rebuilt";
    EXPECT_EQ(creator->StrokeMaskRoot(), root);

    bool done = false;
    // Same character and same empty selection as before, so a new root can only come from this
    // form's unconditional redraw.
    creator->StartCoroutine(creator->Setup("川", 0.0052f, engine::Color::red(), engine::Color::blue(), "", true,
                                           [&](std::shared_ptr<const SVGCharacterData>) { done = true; }));
    ASSERT_TRUE(RunUntil([&] { return done; }, 1.0f));
    EXPECT_NE(creator->StrokeMaskRoot(), root);
    EXPECT_FLOAT_EQ(creator->CustomScale(), 0.0052f);
    EXPECT_EQ(creator->CharacterColor(), engine::Color::red());
    EXPECT_EQ(creator->WritingColor(), engine::Color::blue());
    EXPECT_EQ(creator->StrokeMaskList()[0]->material()->color(), engine::Color::red());
    // Index 2 is stroke 3, whose offset is 612 - 512 = 100, giving 100 · 0.0052 = 0.52.
    EXPECT_NEAR(MaskCentres(*creator)[2], 100 * 0.0052f, 1e-5f) << "twice the default scale";
    // Hiding switches the root off and leaves it in place, so the root can still be queried
    // afterwards.
    creator->ToggleVisual(false);
    EXPECT_FALSE(creator->StrokeMaskRoot()->activeSelf());
    // A frame is stepped before counting, so that a replaced root whose removal is put off until
    // the frame ends is not counted.
    Step();
    EXPECT_EQ(creator->transform()->childCount(), 1) << "the earlier root has gone";
}

// A list both selects and reorders: "3,1" puts stroke 3 in slot 0 and stroke 1 in slot 1. ASCII
// and full-width commas, spaces, repeated separators and outer blanks must all read the same.
TEST_F(SVGCharacterCreatorTest, ACustomStrokeListShowsItsStrokesInListOrder) {
    const float s = CharacterRenderUtility::DefaultScale;
    for (const char* list : {"3,1", "3，1", "3 1", "3,,1", " 3, 1 "}) {
        const auto shown = Setup("川", list);
        ASSERT_NE(shown, nullptr) << list;
        ASSERT_EQ(shown->Strokes.size(), 2u) << list;
        EXPECT_EQ(shown->Strokes[0], Square(612.0f, 388.0f, 20.0f)) << list;
        // Medians are picked in the same order as the outlines; otherwise a writing line would be
        // paired with another stroke's mask.
        EXPECT_EQ(shown->Medians[0].Medians[0].x, 612.0f) << list;
        EXPECT_EQ(shown->RadicalStrokes, "1,2,3") << "the other fields are kept";
        // StrokeNames is not narrowed with the strokes. It keeps the whole character's numbering,
        // so index 2 still names stroke 3 although only two strokes are shown.
        ASSERT_EQ(shown->StrokeNames.size(), 3u) << "the stroke kinds too, all of them";
        EXPECT_STREQ(ToString(shown->StrokeNames[2]), "横折钩");
        // StrokeMask00 is stroke 3, StrokeMask01 stroke 1.
        EXPECT_THAT(MaskCentres(*creator),
                    ElementsAre(::testing::FloatNear(100 * s, 1e-5f), ::testing::FloatNear(-100 * s, 1e-5f)))
            << list;
    }
    // The loader's record is shared between users, so a selection has to be built on a copy.
    // Loading again after five reordered shows must still give three strokes.
    const auto shared = SVGCharacterDataLoader::Load("川");
    EXPECT_EQ(shared->Strokes.size(), 3u) << "the shared record is never changed";

    // Of the four entries only 2 is usable: 0 and 4 lie outside 1 to 3 and x is no number. Each
    // bad entry logs one error and is dropped, leaving the stroke centred at 512.
    const auto shown = Setup("川", "0,x,2,4");
    EXPECT_THAT(shown->Strokes, ElementsAre(Square(512.0f, 388.0f, 20.0f)));
    EXPECT_EQ(log().Count(engine::LogType::Error, "is no stroke of 川 (1 to 3)"), 3);
}

// The failed lookup has to be noticed before the old display is torn down. The callback still
// runs, with null, and the earlier root and its three masks stay.
TEST_F(SVGCharacterCreatorTest, AVisualWithoutDataIsLoggedAndLeavesTheDisplayAsItWas) {
    Setup("川");
    engine::GameObject* root = creator->StrokeMaskRoot();
    EXPECT_EQ(Setup("亖"), nullptr);
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "character data is empty"));
    EXPECT_EQ(creator->StrokeMaskRoot(), root);
    EXPECT_EQ(creator->StrokeMaskList().size(), 3u);
}

TEST_F(SVGCharacterCreatorTest, TheWritingDisplayAddsAHiddenMedianPerStrokePairedWithItsMask) {
    // Display type and writing colour are set before the set-up, which reads them while it builds
    // the strokes.
    creator->_displayType = SVGCharacterCreator::DisplayType::Writing;
    creator->_writingColor = engine::Color::red();
    // With "2,3", index 0 stands for stroke 2 and index 1 for stroke 3, so the pairing is checked
    // on a selection whose indices differ from the stroke numbers.
    Setup("川", "2,3");
    engine::GameObject* root = creator->StrokeMedianRoot();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->name(), "StrokeMedianRoot");
    EXPECT_TRUE(root->activeSelf());
    const auto& medians = creator->WritingStrokeList();
    ASSERT_EQ(medians.size(), 2u);
    for (std::size_t i = 0; i < medians.size(); ++i) {
        EXPECT_EQ(medians[i]->gameObject()->name(), "StrokeMedian0" + std::to_string(i));
        EXPECT_FALSE(medians[i]->gameObject()->activeSelf()) << "hidden until its stroke is started";
        // Compares addresses: the median must refer to the very mask at the same index.
        EXPECT_EQ(medians[i]->StrokeMask(), creator->StrokeMaskList()[i].get());
        EXPECT_EQ(medians[i]->meshGenerator->color(), engine::Color::red());
        // The resource gives each median two points, yet the spline built from them has four.
        ASSERT_EQ(medians[i]->spline->pointCount(), 4);
    }
    // The median of stroke 3 runs through the middle of its mask.
    const engine::Vector3 middle = medians[1]->spline->EvaluatePosition(0.5);
    // The median runs from y = 378 to 398 at x = 612, so its midpoint (612, 388) is the centre of
    // the square outline.
    EXPECT_NEAR(middle.x, creator->StrokeMaskList()[1]->bounds().center.x, 1e-4f);
    EXPECT_NEAR(middle.y, creator->StrokeMaskList()[1]->bounds().center.y, 1e-4f);
}

// Covers the shared queue: the head entry fills while those behind it wait. Cancelling drops the
// waiting work but lets the head finish.
TEST_F(SVGCharacterCreatorTest, CharactersFillTheirMasksOneAtATimeAndACancelledQueueDrawsNoMore) {
    std::vector<SVGCharacterCreator*> glyphs{creator};
    for (int i = 1; i < 3; ++i) glyphs.push_back(engine::GameObject::Create("glyph")->AddComponent<SVGCharacterCreator>());
    // All three are started without a step in between, and the checks that follow also run before
    // any step, so each coroutine must have queued itself on its first run.
    for (auto* glyph : glyphs) glyph->StartCoroutine(glyph->Setup("川", "", true, nullptr));
    EXPECT_EQ(CharacterRenderUtility::GenerationQueue().size(), 3u);
    // The first fills at once; the others wait their turn behind it.
    EXPECT_EQ(glyphs[0]->StrokeMaskRoot()->transform()->GetChild(0)->gameObject()->name(), "StrokeMask00");
    EXPECT_EQ(glyphs[1]->StrokeMaskRoot()->transform()->childCount(), 1) << "only the template copy";
    EXPECT_TRUE(CharacterRenderUtility::GenerationTaskShouldWait(CharacterRenderUtility::GenerationQueue()[1]));

    // Called while the first character is part-way and two are waiting, so both outcomes of a
    // cancel can be seen at once.
    CharacterRenderUtility::CancelQueue();
    RunFor(0.3f);
    EXPECT_EQ(glyphs[0]->StrokeMaskList().size(), 3u) << "the one being filled keeps its masks";
    EXPECT_TRUE(glyphs[0]->StrokeMaskRoot()->activeSelf());
    for (int i = 1; i < 3; ++i) {
        EXPECT_TRUE(glyphs[static_cast<std::size_t>(i)]->StrokeMaskList().empty());
        EXPECT_FALSE(glyphs[static_cast<std::size_t>(i)]->StrokeMaskRoot()->activeSelf()) << "cancelled: left hidden";
    }

    // Without a cancel every one of them is drawn in turn, 30 ms apart.
    for (auto* glyph : glyphs)
        glyph->StartCoroutine(glyph->Setup("川", 0.0f, engine::Color::black(), engine::Color::black(), "", true, nullptr));
    // 20 ms is shorter than the 30 ms gap, so the second character must still be without masks.
    Step(0.02f);
    EXPECT_EQ(glyphs[1]->StrokeMaskList().size(), 0u);
    // Two further gaps need about 60 ms; 200 ms leaves ample room for all three to finish.
    RunFor(0.2f);
    for (auto* glyph : glyphs) EXPECT_EQ(glyph->StrokeMaskList().size(), 3u);
    EXPECT_TRUE(CharacterRenderUtility::GenerationQueue().empty());
}

// A waiting show can become stale in two ways: a newer show on the same creator, or the
// destruction of its object. Neither may draw, and neither may block the queue for others.
TEST_F(SVGCharacterCreatorTest, AShowOvertakenOrWhoseCreatorIsGoneChangesNothing) {
    auto* first = engine::GameObject::Create("first")->AddComponent<SVGCharacterCreator>();
    // Takes the head of the queue, which forces the later set-ups to wait and so gives them time
    // to go stale.
    first->StartCoroutine(first->Setup("川", "", true, nullptr));
    // Waits behind `first`, then is overtaken by a show of stroke 2 alone.
    creator->StartCoroutine(creator->Setup("川", "", true, nullptr));
    creator->StartCoroutine(creator->Setup("川", "2", true, nullptr));
    auto* gone = engine::GameObject::Create("gone")->AddComponent<SVGCharacterCreator>();
    gone->StartCoroutine(gone->Setup("川", "", true, nullptr));
    // Destroyed while its set-up is still queued, so the queue must cope with an entry whose
    // creator no longer exists.
    engine::Destroy(gone->gameObject());
    RunFor(0.3f);
    ASSERT_EQ(creator->StrokeMaskList().size(), 1u);
    // Stroke 2 is centred at 512, so its mask sits at 0. A result from the overtaken show would
    // have three masks and start at -100·s.
    EXPECT_NEAR(MaskCentres(*creator)[0], 0.0f, 1e-5f);
    EXPECT_EQ(creator->transform()->childCount(), 1);
    EXPECT_TRUE(CharacterRenderUtility::GenerationQueue().empty());
}

// The creation step can be reached by a dispatch on inactive content or by activation, yet must
// run once. With automatic display off it takes over masks already present.
TEST_F(SVGCharacterCreatorTest, ADispatchDrawsInactiveContentOnceAndAdoptsSavedMasksWithoutAutoDisplay) {
    auto* content = engine::GameObject::Create("content");
    content->SetActive(false);
    auto* card = engine::GameObject::Create("card", content->transform())->AddComponent<SVGCharacterCreator>();
    card->_visualName = "川";
    SVGCharacterCreator::DispatchAwake(content);
    RunFor(0.1f);
    EXPECT_EQ(card->StrokeMaskList().size(), 3u);
    engine::GameObject* root = card->StrokeMaskRoot();
    // Changing the selection makes a second run visible: it would replace the three masks under a
    // new root. Both the repeated dispatch and the activation get a chance to do so.
    card->_customStrokes = "1";
    SVGCharacterCreator::DispatchAwake(content);
    content->SetActive(true);
    RunFor(0.1f);
    EXPECT_EQ(card->StrokeMaskRoot(), root) << "the creation step runs once";

    // Masks saved with the content: the active ones are taken, in the creator's colour.
    auto* saved = engine::GameObject::Create("saved");
    // Kept inactive until the children and the creator's fields are in place, so that activation
    // sees the finished arrangement.
    saved->SetActive(false);
    auto* savedRoot = engine::GameObject::Create("StrokeMaskRoot", saved->transform());
    for (const char* name : {"StrokeMask00", "StrokeMask01"})
        engine::GameObject::Create(name, savedRoot->transform())->AddComponent<engine::MeshRenderer>();
    // One of the two masks is switched off, so the expected count of one proves that inactive
    // masks are passed over.
    savedRoot->transform()->GetChild(1)->gameObject()->SetActive(false);
    auto* adopting = saved->AddComponent<SVGCharacterCreator>();
    adopting->_autoDisplay = false;
    adopting->_characterColor = engine::Color::red();
    saved->SetActive(true);
    // Checked right after activation with no frame run, so the adoption must be complete by then.
    ASSERT_EQ(adopting->StrokeMaskList().size(), 1u);
    EXPECT_EQ(adopting->StrokeMaskList()[0]->material()->color(), engine::Color::red());
}

// Colour, sorting order and material are settings of the creator: they can be given before masks
// exist, reach the current masks at once, and carry over to later shows.
TEST_F(SVGCharacterCreatorTest, ColoursSortingMaterialsAndBoundsReachTheDrawnMasks) {
    EXPECT_EQ(creator->GetRendererBounds().size(), engine::Vector3::zero()) << "no masks: zero bounds";
    EXPECT_EQ(creator->GetRendererBounds().center, engine::Vector3::zero());
    creator->UpdateCharacterColor(engine::Color::blue());
    creator->SetSortingOrder(7);
    Setup("川");
    EXPECT_EQ(creator->StrokeMaskList()[2]->material()->color(), engine::Color::blue());
    EXPECT_EQ(creator->StrokeMaskList()[2]->sortingOrder(), 7);
    creator->UpdateCharacterColor(engine::Color::green());
    creator->SetSortingOrder(3);
    for (const auto& mask : creator->StrokeMaskList()) {
        EXPECT_EQ(mask->material()->color(), engine::Color::green());
        EXPECT_EQ(mask->sortingOrder(), 3);
    }
    const float s = CharacterRenderUtility::DefaultScale;
    const engine::Bounds box = creator->GetRendererBounds();
    // The outer strokes are centred at ±100 and reach 20 further, so the joined box spans -120·s
    // to 120·s. All share one height, 2 · 20 = 40 before scaling.
    EXPECT_NEAR(box.min().x, -120 * s, 1e-5f);
    EXPECT_NEAR(box.max().x, 120 * s, 1e-5f);
    EXPECT_NEAR(box.size().y, 40 * s, 1e-5f);

    auto glow = std::make_shared<engine::Material>("Glow");
    creator->ChangeCharacterMaterial(glow, engine::Color::red());
    EXPECT_EQ(creator->CharacterColor(), engine::Color::red());
    for (const auto& mask : creator->StrokeMaskList()) EXPECT_EQ(mask->material()->color(), engine::Color::red());
    // The material passed in stays white, so colouring one glyph cannot tint others that were
    // given the same material.
    EXPECT_EQ(glow->color(), engine::Color::white()) << "each mask colours a material of its own";
    // The next show carries the material on.
    bool done = false;
    creator->StartCoroutine(creator->Setup("川", 0.0f, engine::Color::red(), engine::Color::red(), "1", true,
                                           [&](std::shared_ptr<const SVGCharacterData>) { done = true; }));
    ASSERT_TRUE(RunUntil([&] { return done; }, 1.0f));
    // Only the start of the name is compared, because a mask holds its own material and not the
    // one passed in.
    EXPECT_THAT(creator->StrokeMaskList()[0]->material()->name(), ::testing::StartsWith("Glow"));

    creator->StartColorTweener(engine::Color::black(), engine::Color::white(), 1.0f);
    // The start colour is applied by the call itself, before any frame runs.
    EXPECT_EQ(creator->StrokeMaskList()[0]->material()->color(), engine::Color::black());
    RunFor(0.5f);
    const float grey = creator->StrokeMaskList()[0]->material()->color().r;
    // Halfway through a black-to-white tween; the wide range leaves room for easing and frame
    // steps.
    EXPECT_GT(grey, 0.2f);
    EXPECT_LT(grey, 0.8f);
    // Starts with about half a second of the first tween left. If that one kept running, it would
    // go on writing greys after this shorter tween had reached blue.
    creator->StartColorTweener(engine::Color::red(), engine::Color::blue(), 0.2f);
    RunFor(0.5f);
    EXPECT_EQ(creator->CharacterColor(), engine::Color::blue()) << "the earlier tween was killed";
}

}  // namespace
}  // namespace TB::QL::SVGCharacter
