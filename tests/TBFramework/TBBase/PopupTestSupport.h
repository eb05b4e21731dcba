#pragma once

#include <optional>
#include <string>

#include "TBFramework/TBBase/GenericPopup/TBGenericPopupManager.h"
#include "TBFramework/TBBase/GenericPopup/TBGenericPopupUI.h"
#include "TBFramework/TBBase/TBFrameworkRegistry.h"
#include "engine/core/Camera.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UIBuilder.h"
#include "platform/engine/ui/UITest.h"

namespace TB::Base::testing {

// Fingers and keys on the framework's popups, one frame per press and per release.
namespace popups {

inline GenericPopup::TBGenericPopupUI* PopupUI() {
    auto* manager = GenericPopup::TBGenericPopupManager::Current();
    return manager ? manager->CurrentPopupUI() : nullptr;
}

// Where a point of a rect (its local space; its middle by default) is on the screen, as its
// canvas's camera sees it.
inline engine::Vector2 ScreenPoint(const engine::RectTransform* rect, std::optional<engine::Vector2> local = {}) {
    const engine::Vector2 point = local.value_or(rect->rect().center());
    const engine::Vector3 world = rect->TransformPoint(engine::Vector3(point.x, point.y, 0.0f));
    auto* canvas = rect->GetComponentInParent<engine::ui::Canvas>();
    return engine::ui::RectTransformUtility::WorldToScreenPoint(canvas ? canvas->eventCamera() : nullptr, world);
}

inline void TapAt(engine::Runtime& runtime, engine::Vector2 at) {
    engine::Input::InjectPointerDown(0, at);
    runtime.Step(1.0f / 60.0f);
    engine::Input::InjectPointerUp(0);
    runtime.Step(1.0f / 60.0f);
}
inline void TapRight(engine::Runtime& runtime) { TapAt(runtime, ScreenPoint(PopupUI()->rightButton->rectTransform())); }
inline void TapLeft(engine::Runtime& runtime) { TapAt(runtime, ScreenPoint(PopupUI()->leftButton->rectTransform())); }
inline void PressBack(engine::Runtime& runtime) {
    engine::Input::InjectKeyPress(engine::KeyCode::Escape);
    runtime.Step(1.0f / 60.0f);
    runtime.Step(1.0f / 60.0f);
}

}  // namespace popups

// A world with the framework's popup templates registered and fingers to tap them with.
class PopupTest : public engine::ui::test::UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        WriteResource("TBBaseRuntimeData.json",
                      R"({"buildInformationData":{"defaultLanguage":"English","supportedLanguages":["English"]}})");
        TBFrameworkRegistry::RegisterPrefabs();
    }

    static GenericPopup::TBGenericPopupUI* PopupUI() { return popups::PopupUI(); }
    static engine::Vector2 ScreenPoint(const engine::RectTransform* rect, std::optional<engine::Vector2> local = {}) {
        return popups::ScreenPoint(rect, local);
    }
    void TapRight() { popups::TapRight(runtime()); }
    void TapLeft() { popups::TapLeft(runtime()); }
    void PressBack() { popups::PressBack(runtime()); }
};

}  // namespace TB::Base::testing
