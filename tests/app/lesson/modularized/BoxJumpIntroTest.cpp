/*
 * Tests the intro in which one box per character jumps in and fades out. The fixture builds a
 * single template box, and SetCharacters makes the row of boxes from it, so that call comes before
 * the activity is initialized and started. One test looks at the row as laid out; the other lets
 * the time run to the end and checks that the intro removes its own objects.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../KitFixture.h"
#include "app/lesson/modularized/BoxJumpIntro.h"
#include "engine/core/GameObject.h"
#include "engine/graphics/TextMesh.h"
#include "engine/vector/SvgPicture.h"

namespace TB::QL::Lesson::Modularized {
namespace {

using engine::GameObject;

// The intro as the content builds it: a box template with a picture, a text and three looks
// under its first child's first child.
class BoxJumpIntroTest : public Lesson::testing::KitTest {
protected:
    void SetUp() override {
        KitTest::SetUp();
        // The data of characters 1 and 2 has to be there before SetCharacters looks up their
        // texts.
        WriteFirstCharacters(2);
        intro = GameObject::Create("Intro_Default")->AddComponent<BoxJumpIntro>();
        auto* boxes = GameObject::Create("Boxes", intro->transform());
        auto* box = GameObject::Create("Box", boxes->transform());
        // The x of 5 is there to be replaced by the layout, while y -1 and z 2 must carry over to
        // every box.
        box->transform()->SetLocalPosition({5, -1, 2});
        // Body is created before Picture and Text because the looks are reached as the first child
        // of the box's first child; another order would break that path.
        auto* looks = GameObject::Create("Looks", GameObject::Create("Body", box->transform())->transform());
        for (int k = 0; k < 3; ++k) GameObject::Create("Look" + std::to_string(k), looks->transform());
        auto* picture = GameObject::Create("Picture", box->transform());
        // The picture stays inactive until its drawing and scale are set, so it is complete when
        // it first becomes active.
        picture->SetActive(false);
        auto* svg = picture->AddComponent<engine::vector::SvgPicture>();
        svg->svg = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100"><rect x="0" y="0" width="100" height="100" fill="#3f7fbf"/></svg>)";
        svg->pixelsPerUnit = 50.0f;
        picture->SetActive(true);
        GameObject::Create("Text", box->transform())->AddComponent<engine::TextMesh>();
        intro->box = box->transform();
        intro->visual = boxes;
    }

    BoxJumpIntro* intro = nullptr;
};

TEST_F(BoxJumpIntroTest, TwoBoxesStandAPartOfTheirWidthEitherSideEachWithItsCharacterAndLook) {
    const float width = 2.0f;  // its picture, 100 units at 50 to a world unit
    intro->SetCharacters({1, 2});
    ASSERT_EQ(intro->boxList.size(), 2u);
    EXPECT_EQ(intro->boxList[1], intro->box) << "the template is the last box";
    const std::vector<std::string> texts = {"一", "二"};
    for (std::size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        engine::Transform* box = intro->boxList[i];
        // With a width of 2 the centres lie at -1.2 and 1.2, which leaves a gap of 0.4 between the
        // boxes.
        EXPECT_NEAR(box->localPosition().x, (i == 0 ? -0.6f : 0.6f) * width, 1e-4f);
        EXPECT_EQ(box->localPosition().y, -1.0f);
        EXPECT_EQ(box->localPosition().z, 2.0f);
        EXPECT_EQ(box->gameObject()->GetComponentInChildren<engine::TextMesh>(true)->text(), texts[i]);
        engine::Transform* looks = box->GetChild(0)->GetChild(0);
        // Exactly one look is on in each box, picked by the box's place in the row: the first
        // shows Look0, the second Look1.
        for (int k = 0; k < 3; ++k) EXPECT_EQ(looks->GetChild(k)->gameObject()->activeSelf(), k == static_cast<int>(i)) << k;
    }
}

TEST_F(BoxJumpIntroTest, AfterTheJumpsAndTheFadeTheIntroClearsItselfAwayAndEnds) {
    intro->SetCharacters({1, 2});
    intro->InitializeActivity();
    bool ended = false;
    intro->StartActivity([&](Core::IActivity*) { ended = true; });
    intro->ToggleEnable(false);
    EXPECT_FALSE(intro->visual->activeSelf()) << "the visual follows the activity";
    intro->ToggleEnable(true);
    RunFor(3.6f);
    EXPECT_FALSE(ended) << "two jumps 0.1 s apart, 3 s, then the fade's 0.5 s";
    EXPECT_EQ(intro->transform()->childCount(), 1);
    // The steps add up to 0.1 + 3 + 0.5 = 3.6 s, so the check above sits right at the limit and
    // this short run carries the intro past it.
    RunFor(0.2f);
    EXPECT_TRUE(ended);
    EXPECT_EQ(intro->transform()->childCount(), 0) << "its boxes are gone";
}

}  // namespace
}  // namespace TB::QL::Lesson::Modularized
