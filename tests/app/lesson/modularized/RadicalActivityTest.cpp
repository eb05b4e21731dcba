/*
 * Drives a radical puzzle from stroke data to its finish report, with scripted drags in place of a
 * player. The fixture first writes the stroke data for two characters, then builds an activity
 * around one template piece and one template area. Prepare waits for the assets of a character and
 * then sets that character, which replaces the earlier pieces and areas. After that a test calls
 * InitializeActivity, then StartActivity, and lets time run. The journal inherited from the
 * fixture receives the finish entry, so an empty journal means the activity is still going.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../KitFixture.h"
#include "DragKitTest.h"
#include "TBFramework/common/Input/TBDrag2D.h"
#include "app/activities/SVGCharacterCreator.h"
#include "app/data/Character.h"
#include "app/lesson/activities/LessonDragItem.h"
#include "app/lesson/modularized/RadicalActivity.h"
#include "app/lesson/modularized/RadicalArea.h"
#include "app/lesson/modularized/RadicalItem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/graphics/SpriteRenderer.h"

namespace TB::QL::Lesson::Modularized {
namespace {

using engine::Vector3;

// A character of two elements, one stroke each: a bar high up and a bar low down.
class RadicalActivityTest : public testing::DragKitTest {
protected:
    void SetUp() override {
        DragKitTest::SetUp();
        // The quotation marks belong to the raw string's content, so the path can be spliced
        // straight into the JSON arrays below as a complete string value.
        const std::string top = R"("M 200 700 L 820 700 L 820 820 L 200 820 Z")";
        const std::string low = R"("M 200 150 L 820 150 L 820 270 L 200 270 Z")";
        const std::string medians = R"([{"Medians":[{"x":212,"y":760},{"x":812,"y":760}]},{"Medians":[{"x":212,"y":210},{"x":812,"y":210}]}])";
        WriteResource("CharacterSVGData/CharacterSVGData_二.json", R"({"Character":"二","Strokes":[)" + top + "," + low +
                                                                        R"(],"Medians":)" + medians + R"(,"StrokeNames":[17,17],"ElementStrokes":["1","2"]})");
        WriteResource("CharacterSVGData/CharacterSVGData_一.json",
                      R"({"Character":"一","Strokes":[)" + top + R"(],"Medians":[{"Medians":[{"x":212,"y":760},{"x":812,"y":760}]}],"StrokeNames":[17]})");
        Step();

        activity = engine::GameObject::Create("Radical")->AddComponent<RadicalActivity>();
        activity->playReward = false;
        activity->areaPosition = engine::GameObject::Create("AreaPosition", activity->transform())->transform();
        activity->areaPosition->SetPosition({0, 1, 0});
        activity->itemPosition = engine::GameObject::Create("ItemPosition", activity->transform())->transform();
        activity->itemPosition->SetPosition({0, -3, 0});

        auto* piece = engine::GameObject::Create("Piece", activity->transform());
        activity->itemReference = piece->AddComponent<RadicalItem>();
        auto* grid = engine::GameObject::Create("Grid", piece->transform());
        // The two-unit width of these bounds sets the spacing of the row: two pieces stand 2 + 0.2
        // = 2.2 apart, which gives the positions -1.1 and 1.1 expected below.
        grid->AddComponent<engine::SpriteRenderer>()->SetLocalBounds(engine::Bounds({0, 0, 0}, {2, 2, 0}));
        activity->itemReference->grid = grid;
        activity->itemReference->_svgCharacter = Creator(piece);
        auto* drag = engine::GameObject::Create("Drag", piece->transform());
        // Smaller than the cell on purpose: around -1.1 and 1.1 the boxes end at -0.35 and 0.35,
        // so a drag that begins on one piece cannot pick up its neighbour.
        drag->AddComponent<engine::BoxCollider2D>()->SetSize({1.5f, 1.5f});
        drag->AddComponent<TBCommon::TBRaycastReceiver>();
        drag->AddComponent<TBCommon::TBDrag2D>()->dragOnPlane = true;
        drag->AddComponent<LessonDragItem>();

        auto* place = engine::GameObject::Create("Place", activity->transform());
        activity->areaReference = place->AddComponent<RadicalArea>();
        activity->areaReference->_svgCharacter = Creator(place);
        engine::GameObject::Create("Collider", place->transform())->AddComponent<engine::BoxCollider2D>();
    }

    // The glyph is inactive while the creator is added and is switched on last, so both settings
    // are in place before the object first becomes active with its component. The scale maps 1024
    // units of stroke data to 4 world units.
    SVGCharacter::SVGCharacterCreator* Creator(engine::GameObject* parent) {
        auto* glyph = engine::GameObject::Create("Glyph", parent->transform());
        glyph->SetActive(false);
        auto* creator = glyph->AddComponent<SVGCharacter::SVGCharacterCreator>();
        creator->_autoDisplay = false;
        creator->_customScale = 4.0f / 1024.0f;
        glyph->SetActive(true);
        return creator;
    }

    Character Named(const std::string& name) {
        Character c;
        c.CharacterName = c.VisualAsset = name;
        return c;
    }

    // Loading is asynchronous, so frames run until the task completes, and SetCharacter follows
    // only when it did not fault. The fatal assertions need a function that returns void, so a
    // result would have to leave through a parameter.
    void Prepare(const std::string& name) {
        auto preparing = activity->SetAssets(Named(name));
        ASSERT_TRUE(RunUntil([&] { return preparing.IsCompleted(); }));
        ASSERT_FALSE(preparing.IsFaulted());
        activity->SetCharacter(Named(name));
    }

    // Adds the box's offset to the area's position without applying scale or rotation, so the
    // result is the true centre only for areas that have neither. The box sits on a child object,
    // and inactive children are searched too.
    Vector3 AreaCentre(RadicalArea* area) {
        auto* box = area->GetComponentInChildren<engine::BoxCollider2D>(true);
        const auto offset = box->offset();
        return area->transform()->position() + Vector3{offset.x, offset.y, 0};
    }


    RadicalActivity* activity = nullptr;
};

TEST_F(RadicalActivityTest, EachElementGetsAnAreaAtItsPlaceAndAPieceInAShuffledRowThatFitsOnlyThere) {
    Prepare("二");
    ASSERT_EQ(activity->radicalAreas.size(), 2u);
    ASSERT_EQ(activity->Items().size(), 2u);
    EXPECT_FALSE(activity->ItemReference()->gameObject()->activeSelf());
    EXPECT_FALSE(activity->AreaReference()->gameObject()->activeSelf());
    std::vector<float> row;
    for (std::size_t i = 0; i < 2; ++i) {
        RadicalArea* area = activity->radicalAreas[i];
        EXPECT_EQ(area->transform()->parent(), activity->areaPosition);
        EXPECT_NEAR(area->transform()->localPosition().x, 0.0f, 1e-5f);
        EXPECT_EQ(area->GetRadicalItem(), activity->Items()[i]) << "element order";
        EXPECT_EQ(area->AllowItems(), std::vector<LessonDragItem*>{activity->Items()[i]->GetItem()});
        EXPECT_EQ(activity->Items()[i]->transform()->parent(), activity->itemPosition);
        row.push_back(activity->Items()[i]->transform()->localPosition().x);
    }
    // The row is shuffled, so a piece's index says nothing about its place. Sorting the positions
    // makes the check independent of the order drawn.
    std::sort(row.begin(), row.end());
    EXPECT_NEAR(row[0], -1.1f, 1e-4f) << "centred, a tenth of a cell apart";
    EXPECT_NEAR(row[1], 1.1f, 1e-4f);
    // The middles of the bars are at 760 and 210 in the stroke data; 550 × 4 / 1024 is about 2.15
    // units, well over the limit of 1.
    EXPECT_GT(std::abs(AreaCentre(activity->radicalAreas[0]).y - AreaCentre(activity->radicalAreas[1]).y), 1.0f)
        << "each area lies over its own element";

    activity->InitializeActivity();
    activity->StartActivity({});
    RunFor(1.0f);
    RadicalItem* first = activity->Items()[0];
    RadicalItem* second = activity->Items()[1];
    // Read before the first drag, because it serves both as the place the rejected piece must
    // return to and as the starting point of the second drag.
    const Vector3 home = first->GetItem()->transform()->position();
    DragTo(home, AreaCentre(activity->radicalAreas[1]));
    RunFor(1.0f);
    EXPECT_EQ(activity->WrongCount(), 1) << "another element's place is wrong";
    EXPECT_NEAR(first->GetItem()->transform()->position().x, home.x, 1e-3f) << "and the piece flies home";

    DragTo(home, AreaCentre(activity->radicalAreas[0]));
    // The last open area is filled here, so the waiting time before the finish is counted from
    // this drop.
    DragTo(second->GetItem()->transform()->position(), AreaCentre(activity->radicalAreas[1]));
    RunFor(1.0f);
    EXPECT_TRUE(journal.empty()) << "the pronunciation plays for 1.2 s first";
    RunFor(1.0f);
    EXPECT_EQ(journal, std::vector<std::string>{"finish Radical"});
    EXPECT_FALSE(first->GetItem()->gameObject()->activeSelf()) << "a placed piece shows through its area";
}

TEST_F(RadicalActivityTest, ACharacterWithoutElementsReplacesThePreviousPiecesAndFinishesAtItsStart) {
    Prepare("二");
    // These references turn false once their object is destroyed, so they can outlive the areas
    // and be tested afterwards. Raw pointers could not show that.
    std::vector<engine::Ref<RadicalArea>> before(activity->radicalAreas.begin(), activity->radicalAreas.end());
    Prepare("一");
    Step();
    EXPECT_TRUE(activity->radicalAreas.empty());
    EXPECT_FALSE(activity->AllowActivity());
    for (const auto& area : before) EXPECT_FALSE(area) << "the first character's areas are gone";

    activity->InitializeActivity();
    activity->StartActivity({});
    // Nothing is dragged in this test. The finish has to fall between 1.0 and 1.4 seconds after
    // the start, so it is neither immediate nor waiting for a piece.
    RunFor(1.0f);
    EXPECT_TRUE(journal.empty());
    RunFor(0.4f);
    EXPECT_EQ(journal, std::vector<std::string>{"finish Radical"});
}

}  // namespace
}  // namespace TB::QL::Lesson::Modularized
