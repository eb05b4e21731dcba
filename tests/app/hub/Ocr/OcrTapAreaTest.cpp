/*
 * Checks how recognised characters become tappable areas, from the rule that picks an entry,
 * through the placing of its area in the camera's view, to the count that is logged. The first
 * test needs only the static rule; the others run in an engine with a 1000 x 500 screen and an
 * orthographic camera. The last test covers the permission questions, whose answers arrive through
 * events shared by all permission types.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TBFramework/TBPermissions/TBPermissionHandler.h"
#include "android/PermissionHelperStandIn.h"
#include "app/activities/TapChecker.h"
#include "app/core/QLLogger.h"
#include "app/hub/Ocr/OcrPermissionHelper.h"
#include "app/hub/Ocr/OcrTapArea.h"
#include "app/hub/OcrUiController.h"
#include "engine/core/Application.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/testing/EngineTest.h"

namespace TB::QL::MainHub::Ocr {
namespace {

using ::Utils::OCR::CharacterData;
using ::Utils::OCR::OCRResultData;

// The box is filled as top, left, width, height, while the parameters start with the size; left
// and top default to 0 for tests where only the size matters.
CharacterData Entry(const std::string& text, int width, int height, int left = 0, int top = 0) {
    CharacterData entry;
    entry.character = text;
    entry.location = {top, left, width, height};
    return entry;
}

TEST(OcrTapAreaRulesTest, OnlySquareEnoughChineseEntriesOfTwentyPixelsGetAnArea) {
    struct Case {
        const char* text;
        int width, height;
        bool area;
    };
    // Both sides need at least 20 pixels, and the width may not exceed the height: 30 x 29 fails,
    // 29 x 30 passes, and so does 20 x 400. The text must be Chinese, with U+9FA5 accepted and
    // U+9FA6 refused; an entry of two characters is accepted.
    const std::vector<Case> cases = {
        {"人", 19, 40, false}, {"人", 40, 19, false}, {"人", 20, 20, true},  {"人", 30, 29, false},
        {"人", 29, 30, true},  {"人", 20, 400, true}, {"￥", 30, 30, false}, {"A", 30, 30, false},
        {"7", 30, 30, false},  {"", 30, 30, false},   {"一二", 30, 30, true}, {"\xe9\xbe\xa5", 30, 30, true},  // U+9FA5
        {"\xe9\xbe\xa6", 30, 30, false},                                                                     // U+9FA6
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " " + std::to_string(c.width) + "x" + std::to_string(c.height));
        EXPECT_EQ(OcrUiController::ShouldShowTapArea(Entry(c.text, c.width, c.height)), c.area);
    }
}

class OcrTapAreaTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        QLLogger::Initialize();
        // This dictionary knows one character, 人. Any other character used below counts as
        // unknown.
        WriteResource("CharacterAssets/CharacterDictionary.json",
                      R"({"characters":[{"pinyin":"re-2n","ID":5,"CharacterName":"人","VisualAsset":"人"}]})");
        engine::Screen::SetResolution(1000, 500);
        auto* eye = engine::GameObject::Create("camera");
        eye->transform()->SetPosition({0, 0, -10});
        camera = eye->AddComponent<engine::Camera>();
        camera->SetOrthographic(true);
        eye->SetTag("MainCamera");
    }
    OcrTapArea* Area() {
        auto* root = engine::GameObject::Create("OcrTapArea");
        auto* area = root->AddComponent<OcrTapArea>();
        // The parts are wired by hand and must be in place before Setup, which sizes the collider
        // and background and switches the two quads.
        area->collider = root->AddComponent<engine::BoxCollider2D>();
        area->background = engine::GameObject::Create("Background", root->transform())->transform();
        area->greenQuad = engine::GameObject::Create("Green", root->transform());
        area->yellowQuad = engine::GameObject::Create("Yellow", root->transform());
        return area;
    }
    engine::Camera* camera = nullptr;
};

TEST_F(OcrTapAreaTest, TheAreaCoversTheCharactersBoxOnTheScreen) {
    // The camera sees x -10..10 and y -5..5 over the 1000 x 500 screen: 50 pixels a unit.
    auto* area = Area();
    // The box starts at pixel (100, 50) and measures 200 x 100, so its centre is pixel (200, 100).
    // At 50 pixels a unit that is x = -10 + 4 = -6 and y = 5 - 2 = 3, with a size of 4 x 2 units.
    area->Setup(Entry("人", 200, 100, 100, 50), {}, camera);
    const auto position = area->transform()->position();
    EXPECT_NEAR(position.x, -10.0f + (100 + 100) / 50.0f, 1e-4f);
    EXPECT_NEAR(position.y, 5.0f - (50 + 50) / 50.0f, 1e-4f) << "picture rows count from the top";
    EXPECT_NEAR(area->collider->size().x, 4.0f, 1e-4f);
    EXPECT_NEAR(area->collider->size().y, 2.0f, 1e-4f);
    EXPECT_NEAR(area->background->localScale().x, 4.0f, 1e-4f);
    EXPECT_NEAR(area->background->localScale().y, 2.0f, 1e-4f);
    EXPECT_EQ(area->CharacterName, "人");
    EXPECT_TRUE(area->greenQuad->activeSelf()) << "a character of the dictionary";
    EXPECT_FALSE(area->yellowQuad->activeSelf());

    auto* unknown = Area();
    // A character outside the dictionary still gets an area, marked by the yellow quad instead of
    // the green one.
    unknown->Setup(Entry("龟", 40, 40), {}, camera);
    EXPECT_FALSE(unknown->greenQuad->activeSelf());
    EXPECT_TRUE(unknown->yellowQuad->activeSelf());
}

TEST_F(OcrTapAreaTest, AreasAreMadeLineByLineForTheEntriesThatQualifyAndCounted) {
    OCRResultData answer;
    answer.words_result.resize(2);
    // Two of the four entries fall out: "A" is not Chinese, and 大 is only 10 pixels high. The log
    // line counts all four as found and two as showed.
    answer.words_result[0].chars = {Entry("人", 30, 30), Entry("A", 30, 30)};
    answer.words_result[1].chars = {Entry("大", 30, 10), Entry("口", 30, 40)};
    std::vector<std::string> made;
    EXPECT_TRUE(OcrUiController::TryGenerateTapAreas(answer, [&](const CharacterData& entry) {
        made.push_back(entry.character);
        return true;
    }));
    EXPECT_EQ(made, (std::vector<std::string>{"人", "口"}));
    EXPECT_TRUE(log().Contains("QL_OCR_ResultPage CharacterFound=4 CharacterShowed=2"));

    // No area made means false, even though the callback would accept anything; the counts are
    // logged all the same.
    EXPECT_FALSE(OcrUiController::TryGenerateTapAreas(OCRResultData{}, [](const CharacterData&) { return true; }));
    EXPECT_TRUE(log().Contains("QL_OCR_ResultPage CharacterFound=0 CharacterShowed=0"));
}

TEST_F(OcrTapAreaTest, APermissionAnswerCountsOnlyForThePermissionAsked) {
    engine::Application::SetPlatform(engine::RuntimePlatform::Android);
    android::PermissionHelperStandIn::Current()->SetGrantOnRequest(true);
    using Permissions::TBPermissionHandler;
    // Another screen's question is answered while the camera question is out.
    bool foreign = false;
    // Runs inside the event that grants the camera and sends a denial for the photo library. It
    // acts once only, and is added before the camera question is asked.
    TBPermissionHandler::OnPermissionRequestAuthorized().Add(engine::Event<std::string>::Handler([&](std::string type) {
        if (type != OcrPermissionHelper::CameraPermission || foreign) return;
        foreign = true;
        TBPermissionHandler::OnPermissionRequestDenied().Invoke(OcrPermissionHelper::PhotoLibraryPermission);
    }));
    std::vector<bool> answers;
    OcrPermissionHelper::AskForCameraPermission([&](bool granted) { answers.push_back(granted); });
    Step();  // an Android answer arrives a frame later
    EXPECT_TRUE(foreign);
    // Exactly one answer, and a positive one: the denial for the other permission was neither
    // passed on nor taken as the camera's.
    EXPECT_EQ(answers, std::vector<bool>{true});

    android::PermissionHelperStandIn::Current()->SetGrantOnRequest(false);
    answers.clear();
    OcrPermissionHelper::AskForPhotoLibraryPermission([&](bool granted) { answers.push_back(granted); });
    Step();
    EXPECT_EQ(answers, std::vector<bool>{false});
    // On Android the photo library question is asked as this storage permission.
    EXPECT_EQ(android::PermissionHelperStandIn::Current()->Requests().back(), "WRITE_EXTERNAL_STORAGE");
}

}  // namespace
}  // namespace TB::QL::MainHub::Ocr
