#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <vector>

#include "app/activities/SVGCharacterCreator.h"
#include "app/data/SVGCharacterDataLoader.h"
#include "engine/core/GameObject.h"
#include "engine/testing/EngineTest.h"

namespace TB::QL::SVGCharacter {
namespace {

using ::testing::ElementsAre;

class SVGCharacterCreatorTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Three strokes whose outlines and centre lines say which stroke they are.
        WriteResource("CharacterSVGData/CharacterSVGData_川.json",
                      R"({"Character":"川","Strokes":["M 1 1 Z","M 2 2 Z","M 3 3 Z"],)"
                      R"("Medians":[{"Medians":[{"x":1,"y":0}]},{"Medians":[{"x":2,"y":0}]},{"Medians":[{"x":3,"y":0}]}],)"
                      R"("RadicalStrokes":"1,2,3"})");
        creator = engine::GameObject::Create("glyph")->AddComponent<SVGCharacterCreator>();
    }

    // Runs the set-up routine on the creator and answers what it called back with.
    std::shared_ptr<const SVGCharacterData> Setup(const std::string& visual, const std::string& strokes = "") {
        std::shared_ptr<const SVGCharacterData> shown;
        bool called = false;
        creator->StartCoroutine(creator->Setup(visual, strokes, true, [&](std::shared_ptr<const SVGCharacterData> data) {
            shown = std::move(data);
            called = true;
        }));
        EXPECT_TRUE(called) << visual;
        return shown;
    }

    SVGCharacterCreator* creator = nullptr;
};

TEST_F(SVGCharacterCreatorTest, ASetupShowsTheVisualOnceAndTheColourFormAlwaysShowsItAgain) {
    const auto shown = Setup("川");
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->Strokes.size(), 3u);
    EXPECT_FALSE(creator->AutoDisplay());
    engine::GameObject* root = creator->StrokeMaskRoot();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->name(), "StrokeMaskRoot");
    EXPECT_EQ(root->transform()->parent(), creator->transform());

    EXPECT_EQ(Setup("川"), shown) << "the same visual and selection: the data held, nothing rebuilt";
    EXPECT_EQ(creator->StrokeMaskRoot(), root);

    creator->StartCoroutine(creator->Setup("川", 0.0052f, engine::Color::red(), engine::Color::blue(), "", true, nullptr));
    EXPECT_NE(creator->StrokeMaskRoot(), root);
    EXPECT_FLOAT_EQ(creator->CustomScale(), 0.0052f);
    EXPECT_EQ(creator->CharacterColor(), engine::Color::red());
    EXPECT_EQ(creator->WritingColor(), engine::Color::blue());
    creator->ToggleVisual(false);
    EXPECT_FALSE(creator->StrokeMaskRoot()->activeSelf());
    Step();
    EXPECT_EQ(creator->transform()->childCount(), 1) << "the earlier root has gone";
}

TEST_F(SVGCharacterCreatorTest, ACustomStrokeListShowsItsStrokesInListOrder) {
    for (const char* list : {"3,1", "3，1", "3 1", "3,,1", " 3, 1 "}) {
        const auto shown = Setup("川", list);
        ASSERT_NE(shown, nullptr) << list;
        ASSERT_EQ(shown->Strokes.size(), 2u) << list;
        EXPECT_EQ(shown->Strokes[0], "M 3 3 Z") << list;
        EXPECT_EQ(shown->Strokes[1], "M 1 1 Z") << list;
        EXPECT_EQ(shown->Medians[0].Medians[0].x, 3.0f) << list;
        EXPECT_EQ(shown->RadicalStrokes, "1,2,3") << "the other fields are kept";
    }
    const auto shared = SVGCharacterDataLoader::Load("川");
    EXPECT_EQ(shared->Strokes.size(), 3u) << "the shared record is never changed";

    const auto shown = Setup("川", "0,x,2,4");
    EXPECT_THAT(shown->Strokes, ElementsAre("M 2 2 Z"));
    EXPECT_EQ(log().Count(engine::LogType::Error, "is no stroke of 川 (1 to 3)"), 3);
}

TEST_F(SVGCharacterCreatorTest, AVisualWithoutDataIsLoggedAndLeavesTheDisplayAsItWas) {
    Setup("川");
    engine::GameObject* root = creator->StrokeMaskRoot();
    EXPECT_EQ(Setup("亖"), nullptr);
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "character data is empty"));
    EXPECT_EQ(creator->StrokeMaskRoot(), root);
}

}  // namespace
}  // namespace TB::QL::SVGCharacter
