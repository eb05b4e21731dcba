#pragma once

#include <string>
#include <vector>

#include "TBFramework/common/Input/TBInput.h"
#include "TBFramework/common/Input/TBRaycastCamera.h"
#include "TBFramework/common/Input/TBRaycastReceiver.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/testing/EngineTest.h"

namespace TBCommon::testing {

// A world for touch tests: cameras looking along +z at the origin, receivers that write down
// what they hear, and fingers put down at world points.
class TouchKitTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        TBInput::Instance();
    }

    TBRaycastCamera* MakeCamera(const std::string& name, float depth, TBRaycastMode mode, bool orthographic = true) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->transform()->SetPosition({0, 0, -10});
        auto* camera = go->AddComponent<engine::Camera>();
        camera->SetOrthographic(orthographic);
        camera->SetDepth(depth);
        if (cameras.empty()) go->SetTag("MainCamera");
        auto* raycast = go->AddComponent<TBRaycastCamera>();
        raycast->raycastMode = mode;
        cameras.push_back(camera);
        return raycast;
    }

    // A receiver on the object that writes "<name> <event>" lines into `heard`.
    TBRaycastReceiver* Listen(engine::GameObject* go) {
        auto* receiver = go->AddComponent<TBRaycastReceiver>();
        const std::string name = go->name();
        receiver->OnTouch.Add([this, name](TBRaycastHit) { heard.push_back(name + " touch"); });
        receiver->OnTouching.Add([this, name](TBRaycastHit) { Note(name + " touching"); });
        receiver->OnRelease.Add([this, name](TBRaycastHit) { heard.push_back(name + " release"); });
        receiver->OnTouchAndRelease.Add([this, name](TBRaycastHit) { heard.push_back(name + " touch and release"); });
        return receiver;
    }

    engine::Vector2 Screen(engine::Vector3 world) const {
        const engine::Vector3 p = cameras.front()->WorldToScreenPoint(world);
        return {p.x, p.y};
    }

    void Down(int finger, engine::Vector3 world) { engine::Input::InjectPointerDown(finger, Screen(world)); }
    void Move(int finger, engine::Vector3 world) { engine::Input::InjectPointerMove(finger, Screen(world)); }
    void Up(int finger) { engine::Input::InjectPointerUp(finger); }

    // Runs of the same line are written once.
    void Note(const std::string& line) {
        if (heard.empty() || heard.back() != line) heard.push_back(line);
    }

    std::vector<engine::Camera*> cameras;
    std::vector<std::string> heard;
};

}  // namespace TBCommon::testing
