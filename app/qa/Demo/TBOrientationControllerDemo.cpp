/*
 * Turns the screen from a set of buttons, with one flag deciding how strictly the chosen direction
 * is followed. Start finds the parts, binds each direction button to Rotate and brings the display
 * in line with the flag. ToggleForceDirectionChange flips the flag and swaps the visible buttons;
 * Rotate reads it at the moment of the tap, so a flip affects the next turn and doesn't turn the
 * screen itself.
 */
#include "app/qa/Demo/TBOrientationControllerDemo.h"

#include <string>

#include "TBFramework/common/Orientation/TBBaseOrientationController.h"
#include "app/qa/AutoTest/FindNamed.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Resources.h"
#include "engine/diagnostics/Debug.h"

namespace TB::Base::OrientationController::Demo {

using engine::ScreenOrientation;
using TB::QL::QA::FindNamed;
using TB::QL::QA::FindNamedComponent;

TBOrientationControllerDemo* TBOrientationControllerDemo::Create() {
    auto* object = TB::QL::QA::InstantiateTemplate(TemplateName, "TBOrientationControllerDemo");
    return object ? object->AddComponent<TBOrientationControllerDemo>() : nullptr;
}

void TBOrientationControllerDemo::Start() {
    auto* root = transform();
    const auto button = [&](const char* name) { return FindNamedComponent<engine::ui::Button>(root, name); };
    _landscapeButton = button("LandscapeButton");
    _landscapeLeftButton = button("LandscapeLeftButton");
    _landscapeRightButton = button("LandscapeRightButton");
    _portraitButton = button("PortraitButton");
    _portraitUpsideDownButton = button("PortraitUpsideDownButton");
    _changeTryKeepDirectionFlagButton = button("ChangeTryKeepDirectionFlagButton");
    auto* checkmark = FindNamed(root, "ForceDirectionChangeCheckmark");
    // The checkmark is kept as a game object because it is shown and hidden as a whole with
    // SetActive.
    _forceDirectionChangeCheckmark = checkmark ? checkmark->gameObject() : nullptr;
    _orientationChangeSupportedText = FindNamedComponent<engine::ui::Text>(root, "OrientationChangeSupportedText");
    const auto bind = [this](engine::ui::Button* target, ScreenOrientation orientation) {
        // The orientation is captured by value, as bind's parameter is gone by the time a tap
        // comes.
        if (target) target->onClick().AddListener([this, orientation] { Rotate(orientation); });
    };
    // This button and the left one ask for the same orientation. They differ through the flag:
    // this one shows while it is off, so Rotate lets the current direction be kept, and the left
    // one shows while it is on.
    bind(_landscapeButton.get(), ScreenOrientation::LandscapeLeft);
    // Left unbound it would be a dead button while the flag is on.
    bind(_landscapeLeftButton.get(), ScreenOrientation::LandscapeLeft);
    bind(_landscapeRightButton.get(), ScreenOrientation::LandscapeRight);
    bind(_portraitButton.get(), ScreenOrientation::Portrait);
    bind(_portraitUpsideDownButton.get(), ScreenOrientation::PortraitUpsideDown);
    if (_changeTryKeepDirectionFlagButton) _changeTryKeepDirectionFlagButton->onClick().AddListener([this] { ToggleForceDirectionChange(); });
    // Sets the starting state from the flag, which is false by default: the plain landscape button
    // is shown, and left, right and upside-down are hidden.
    UpdateButtonSet();
    if (_forceDirectionChangeCheckmark) _forceDirectionChangeCheckmark->SetActive(_forceDirectionChange);
    if (_orientationChangeSupportedText)
        _orientationChangeSupportedText->SetText(std::string("Is Orientation Change Supported On Device: ") +
                                                 (TBBaseOrientationController::IsRuntimeOrientationChangeSupported() ? "True" : "False"));
}

// The plain portrait button isn't switched here, so it stays available in both modes.
void TBOrientationControllerDemo::UpdateButtonSet() {
    const auto show = [](const engine::Ref<engine::ui::Button>& button, bool shown) {
        if (button) button->gameObject()->SetActive(shown);
    };
    show(_landscapeButton, !_forceDirectionChange);
    show(_landscapeLeftButton, _forceDirectionChange);
    show(_landscapeRightButton, _forceDirectionChange);
    show(_portraitUpsideDownButton, _forceDirectionChange);
}

void TBOrientationControllerDemo::Rotate(ScreenOrientation target) {
    RotationChangeExtraConfig config;
    // The controller's option is the opposite of the flag: with forcing off,
    // TryKeepCurrentDirection is true.
    config.TryKeepCurrentDirection = !_forceDirectionChange;
    // The config is a local passed by address and ends with this method, so the completion
    // callback captures only the target, by value.
    TBBaseOrientationController::Instance().ChangeOrientation(
        target, [target] { engine::Debug::Log(std::string("Orientation change to ") + engine::ToString(target) + " complete"); }, &config);
}

void TBOrientationControllerDemo::ToggleForceDirectionChange() {
    // Flipped before anything else, since the checkmark, the button set and the log line all read
    // the new value.
    _forceDirectionChange = !_forceDirectionChange;
    if (_forceDirectionChangeCheckmark) _forceDirectionChangeCheckmark->SetActive(_forceDirectionChange);
    UpdateButtonSet();
    engine::Debug::Log(std::string("Changing force direction change flag to ") + (_forceDirectionChange ? "True" : "False"));
}

}  // namespace TB::Base::OrientationController::Demo
