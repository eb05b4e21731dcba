#pragma once

#include <string>

#include "TBFramework/TBBase/GenericPopup/TBGenericPopupManager.h"
#include "TBFramework/TBBase/GenericPopup/TBGenericPopupUI.h"
#include "TBFramework/TBBase/TBFrameworkRegistry.h"
#include "engine/core/Camera.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransformUtility.h"
#include "platform/engine/ui/UITest.h"

namespace TB::Base::testing {

// A world with the framework's popup templates registered and fingers to tap them with.
class PopupTest : public engine::ui::test::UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        // Popups reach the framework root (the channel, the texts); it finds a plain build.
        WriteResource("TBBaseRuntimeData.json",
                      R"({"buildInformationData":{"defaultLanguage":"English","supportedLanguages":["English"]}})");
        TBFrameworkRegistry::RegisterPrefabs();
    }

    static GenericPopup::TBGenericPopupUI* PopupUI() {
        auto* manager = GenericPopup::TBGenericPopupManager::Current();
        return manager ? manager->CurrentPopupUI() : nullptr;
    }

    // Where a point of a rect (its local space; its middle by default) is on the screen, as its
    // canvas's camera sees it.
    static engine::Vector2 ScreenPoint(const engine::RectTransform* rect, std::optional<engine::Vector2> local = {}) {
        const engine::Vector2 point = local.value_or(rect->rect().center());
        const engine::Vector3 world = rect->TransformPoint(engine::Vector3(point.x, point.y, 0.0f));
        auto* canvas = rect->GetComponentInParent<engine::ui::Canvas>();
        return engine::ui::RectTransformUtility::WorldToScreenPoint(canvas ? canvas->eventCamera() : nullptr, world);
    }
    void TapButton(const engine::ui::Button* button) { Tap(ScreenPoint(button->rectTransform())); }
    void TapRight() { TapButton(PopupUI()->rightButton.get()); }
    void TapLeft() { TapButton(PopupUI()->leftButton.get()); }
    void PressBack() {
        engine::Input::InjectKeyPress(engine::KeyCode::Escape);
        Step();
        Step();
    }
};

}  // namespace TB::Base::testing
