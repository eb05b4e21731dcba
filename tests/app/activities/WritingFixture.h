#pragma once

#include <string>
#include <vector>

#include "TBFramework/common/Input/TBInput.h"
#include "app/activities/CharacterRenderUtility.h"
#include "app/activities/CharacterWritingStroke.h"
#include "app/activities/SVGCharacterWriting.h"
#include "app/activities/WritingEffectLoader.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/testing/EngineTest.h"

namespace TB::QL::SVGCharacter::testing {

using engine::Vector3;

// A one-stroke glyph "一" (横) and a two-stroke "二", seen through a main orthographic camera of
// size 5 whose touches come through the touch kit. At scale 0.01 the strokes of "一" run from
// x = -3 to 3 on y = 0 (their spline reaches 0.4 further at each end).
class WritingFixture : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        WritingEffectLoader::Clear();
        CharacterRenderUtility::RegisterTemplates();
        TBCommon::TBInput::Instance();
        auto* eye = engine::GameObject::Create("camera");
        eye->transform()->SetPosition({0, 0, -10});
        camera = eye->AddComponent<engine::Camera>();
        camera->SetOrthographic(true);
        camera->SetOrthographicSize(5.0f);
        eye->SetTag("MainCamera");
        const std::string square = R"("M 200 300 L 820 300 L 820 480 L 200 480 Z")";
        WriteResource("CharacterSVGData/CharacterSVGData_一.json",
                      R"({"Character":"一","Strokes":[)" + square +
                          R"(],"Medians":[{"Medians":[{"x":212,"y":388},{"x":312,"y":388},{"x":412,"y":388},{"x":512,"y":388},{"x":612,"y":388},{"x":712,"y":388},{"x":812,"y":388}]}],"StrokeNames":[17]})");
        WriteResource("CharacterSVGData/CharacterSVGData_二.json",
                      R"({"Character":"二","Strokes":[)" + square + "," + square +
                          R"(],"Medians":[{"Medians":[{"x":212,"y":300},{"x":812,"y":300}]},{"Medians":[{"x":212,"y":476},{"x":812,"y":476}]}],"StrokeNames":[17,17]})");
        Step();
    }

    SVGCharacterWriting::CharacterWritingConfig Config(const std::string& visual = "一") const {
        SVGCharacterWriting::CharacterWritingConfig config;
        config.VisualName = visual;
        config.OverrideScale = 0.01f;
        config.DecoEffect = CharacterEffectType::None;
        config.PlayStrokeVO = true;
        config.EnableTouch = true;
        return config;
    }

    // A writing set up from the config, or null when it did not finish setting up.
    SVGCharacterWriting* MakeWriting(SVGCharacterWriting::CharacterWritingConfig config, engine::Transform* parent = nullptr) {
        SVGCharacterWriting* writing = SVGCharacterWriting::CreateWritingInstance(parent);
        if (!writing) return nullptr;
        writing->StartCoroutine(writing->Setup(std::move(config)));
        if (!RunUntil([&] { return writing->IsSetUp(); }, 2.0f)) return nullptr;
        return writing;
    }

    // Starts the writing, recording the callbacks, and waits until its first stroke has its data.
    void Start(SVGCharacterWriting& writing) {
        writing.DoStart([this](int i) { finishing.push_back({i, engine::Time::time()}); },
                        [this](int i) { finished.push_back({i, engine::Time::time()}); },
                        [this] { characterDone = true; });
        RunUntil([&] { return writing.CurrentStroke() && writing.CurrentStroke()->IsDataReady(); }, 1.0f);
        Step();  // it listens to touches a frame after its data
    }

    engine::Vector2 Screen(Vector3 world) const {
        const Vector3 p = camera->WorldToScreenPoint(world);
        return {p.x, p.y};
    }
    void Down(Vector3 world) {
        engine::Input::InjectPointerDown(finger, Screen(world));
        Step();
    }
    void Move(Vector3 world) {
        engine::Input::InjectPointerMove(finger, Screen(world));
        Step();
    }
    void Up() {
        engine::Input::InjectPointerUp(finger);
        Step();
    }
    // Drags along y = `y` from x `from` to `to` in steps of `step`.
    void Drag(float from, float to, float y = 0.0f, float step = 0.2f) {
        const float dir = to >= from ? 1.0f : -1.0f;
        for (float x = from; dir * (to - x) > 0.0f; x += dir * step) Move({x, y, 0});
        Move({to, y, 0});
    }

    struct Call {
        int stroke;
        float time;
    };
    engine::Camera* camera = nullptr;
    int finger = 0;
    std::vector<Call> finishing, finished;
    bool characterDone = false;
};

}  // namespace TB::QL::SVGCharacter::testing
