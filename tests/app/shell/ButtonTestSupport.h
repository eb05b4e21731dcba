#pragma once

#include <string>
#include <vector>

#include "app/core/RunModes.h"
#include "TBFramework/common/Input/TBInput.h"
#include "TBFramework/common/Input/TBRaycastCamera.h"
#include "TBFramework/common/Input/TBRaycastReceiver.h"
#include "TBFramework/testmode/TBBaseTestMode.h"
#include "app/activities/TapChecker.h"
#include "app/core/QLLogger.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/Button.h"

namespace TB::QL::testing {

// Buttons under an orthographic camera that the touch kit casts through; fingers tap them at
// their world positions.
class ButtonTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        TB::Base::TBBaseTestMode::Instance()->SetEnabled(true);
        QLLogger::Initialize();
        // A scene started on its own sends no product events; these come as from the loader.
        RunModes::EditorDirectRunMode = false;
        TBCommon::TBInput::Instance();
        auto* eye = engine::GameObject::Create("camera");
        // Kept across loads: some tests move between scenes.
        engine::DontDestroyOnLoad(eye);
        eye->transform()->SetPosition({0, 0, -10});
        camera = eye->AddComponent<engine::Camera>();
        camera->SetOrthographic(true);
        eye->SetTag("MainCamera");
        eye->AddComponent<TBCommon::TBRaycastCamera>()->raycastMode = TBCommon::TBRaycastMode::Raycast2D;
    }

    // A root carrying the button component, with a child "visual" at `at` that carries a tap
    // checker (or, without one, an engine UI button).
    template <class T>
    T* MakeButton(const std::string& name, engine::Vector3 at, bool withTapChecker = true) {
        auto* root = engine::GameObject::Create(name);
        auto* visual = engine::GameObject::Create("visual");
        visual->transform()->SetParent(root->transform(), false);
        visual->transform()->SetPosition(at);
        if (withTapChecker) {
            visual->AddComponent<engine::BoxCollider2D>();
            visual->AddComponent<TBCommon::TBRaycastReceiver>();
            visual->AddComponent<Core::TapChecker>();
        } else {
            visual->AddComponent<engine::ui::Button>();
        }
        auto* button = root->AddComponent<T>();
        if constexpr (requires { button->visual; }) button->visual = visual->transform();
        return button;
    }

    // A quick touch and release of one finger at a world point.
    void Tap(engine::Vector3 world, int finger = 0) {
        const engine::Vector3 p = camera->WorldToScreenPoint(world);
        engine::Input::InjectPointerDown(finger, {p.x, p.y});
        Step();
        engine::Input::InjectPointerUp(finger);
        Step();
    }

    static void Click(engine::Component* button) {
        button->gameObject()->GetComponentInChildren<engine::ui::Button>()->Press();
    }

    engine::Camera* camera = nullptr;
    std::vector<std::string> ran;
};

}  // namespace TB::QL::testing
