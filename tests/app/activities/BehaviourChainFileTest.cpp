#include <gmock/gmock.h>

#include "app/activities/ActivitiesRegistry.h"
#include "app/activities/ChangeAlphaBehaviour.h"
#include "app/activities/ConditionalBehaviour.h"
#include "engine/core/GameObject.h"
#include "engine/serialization/ContentFiles.h"
#include "engine/serialization/PrefabFile.h"
#include "engine/testing/EngineTest.h"
#include "engine/vector/VectorRenderer.h"

namespace TB::QL::Core {
namespace {

// A chain as a content file holds it (the action targets are the objects' placeholder
// components): a conditional behaviour that on its first run plays a
// custom action list (switch the door off, scale the star) and then, chained, waits half a
// second, moves the star onto its goal with a named ease and fades it out along a curve; from
// the second run on it plays a queue that circles through two switches.
constexpr const char* Chain = R"({"root": {"name": "Chain", "components": [
    {"type": "ConditionalBehaviour", "id": 1, "fields": {"conditionalTriggers": [
      {"minTrigger": 1, "maxTrigger": 1, "behaviour": 2},
      {"minTrigger": 2, "maxTrigger": 99, "behaviour": 8}]}}],
  "children": [
    {"name": "Door", "id": 30, "components": [{"type": "Condition", "id": 10}]},
    {"name": "Star", "id": 13, "components": [{"type": "Condition", "id": 11}]},
    {"name": "Goal", "id": 12, "transform": {"position": [2, 0, 0]}},
    {"name": "Actions", "components": [{"type": "CustomBehavior", "id": 2, "fields": {
      "finishListeners": [3],
      "ActionList": [{"ActionType": "SetActive", "Target": 10, "Param": "false"},
                     {"ActionType": "ScaleXY", "Target": 11, "Param": "2 0.25"}]}}]},
    {"name": "Wait", "components": [{"type": "DelayBehaviour", "id": 3, "fields": {"delay": 0.5, "finishListeners": [4]}}]},
    {"name": "Move", "components": [{"type": "MoveBehaviour", "id": 4, "fields": {
      "controlledTransform": 13, "targetPosition": 12, "duration": 0.5, "ease": "OutQuad",
      "applyRotation": false, "applyScale": false, "finishListeners": [5]}}]},
    {"name": "Fade", "components": [{"type": "ChangeAlphaBehaviour", "id": 5, "fields": {
      "autoDetectRoot": 13, "resetWhenInit": false,
      "curve": {"keys": [{"time": 0, "value": 1}, {"time": 0.3, "value": 0}], "postWrapMode": "ClampForever"}}}]},
    {"name": "Queue", "components": [{"type": "QueueBehaviour", "id": 8, "fields": {
      "taskQueueType": "Circle", "TaskList": [20, 21]}}]},
    {"name": "ShowDoor", "components": [{"type": "ActiveBehaviour", "id": 20, "fields": {"visuals": [30], "activeType": "Active"}}]},
    {"name": "HideDoor", "components": [{"type": "ActiveBehaviour", "id": 21, "fields": {"visuals": [30], "activeType": "InActive"}}]}
  ]}})";

class BehaviourChainFileTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ActivitiesRegistry::RegisterTypes();
    }
};

TEST_F(BehaviourChainFileTest, AChainFileLoadsAndRuns) {
    std::string text = Chain;
    WriteResource("Test/Chain.prefab.json", text);
    engine::ContentErrors errors;
    const auto file = engine::ContentFiles::LoadPrefab("Test/Chain", &errors);
    ASSERT_TRUE(file) << errors.ToString();
    auto* root = file->Build();
    auto* head = root->GetComponent<ConditionalBehaviour>();
    ASSERT_NE(head, nullptr);
    auto* door = root->transform()->Find("Door")->gameObject();
    auto* star = root->transform()->Find("Star");
    auto* fade = root->GetComponentInChildren<ChangeAlphaBehaviour>(true);
    ASSERT_EQ(fade->curve.length(), 2);
    // Renderers are not content yet: the star gets its picture here, and the fade finds it.
    star->gameObject()->AddComponent<engine::vector::VectorRenderer>();

    head->DoInitialize();
    int reports = 0;
    head->StartInteract([&](FinishListener*) { ++reports; });
    EXPECT_FALSE(door->activeSelf()) << "the action list ran";
    RunFor(0.4f);
    EXPECT_NEAR(star->localScale().x, 2.0f, 1e-3f);
    EXPECT_EQ(reports, 0);
    // The scale ends at 0.25 s, the wait at 0.75 s, the move at 1.25 s and the fade at 1.55 s.
    RunFor(0.9f);
    EXPECT_NEAR(star->position().x, 2.0f, 1e-3f) << "moved after the wait";
    EXPECT_EQ(reports, 0) << "the fade still runs";
    RunFor(0.4f);
    EXPECT_NEAR(star->GetComponent<engine::vector::VectorRenderer>()->color().a, 0.0f, 1e-3f);
    EXPECT_EQ(reports, 1) << "the whole chain reported once";

    // Later runs circle through the queue's two switches.
    head->StartInteract([&](FinishListener*) { ++reports; });
    EXPECT_TRUE(door->activeSelf());
    head->StartInteract([&](FinishListener*) { ++reports; });
    EXPECT_FALSE(door->activeSelf());
    EXPECT_EQ(reports, 3);
}

TEST_F(BehaviourChainFileTest, AFileWithAnUnknownActionOrEaseDoesNotLoad) {
    for (const char* field : {R"("ActionList": [{"ActionType": "Teleport"}])", R"("ease": "Wobbly")"}) {
        const std::string type = std::string(field).find("ease") != std::string::npos ? "MoveBehaviour" : "CustomBehavior";
        WriteResource("Test/Bad.prefab.json",
                      R"({"root": {"name": "Bad", "components": [{"type": ")" + type + R"(", "fields": {)" + field + "}}]}}");
        engine::ContentErrors errors;
        EXPECT_FALSE(engine::ContentFiles::LoadPrefab("Test/Bad", &errors)) << field;
        EXPECT_THAT(errors.ToString(), ::testing::HasSubstr("Bad")) << field;
    }
}

}  // namespace
}  // namespace TB::QL::Core
