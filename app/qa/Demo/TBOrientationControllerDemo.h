#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace TB::Base::OrientationController::Demo {

// The orientation controller's demo: buttons that turn the screen, and a flag that forces the turn
// even where the screen could keep its orientation. Finds its parts by name when it starts.
class TBOrientationControllerDemo : public engine::Behaviour {
public:
    static constexpr const char* TemplateName = "Demo/TBOrientationControllerDemo";
    static TBOrientationControllerDemo* Create();

    bool ForceDirectionChange() const { return _forceDirectionChange; }
    void Rotate(engine::ScreenOrientation target);
    void ToggleForceDirectionChange();

protected:
    void Start() override;

private:
    void UpdateButtonSet();

    engine::Ref<engine::ui::Button> _landscapeButton, _landscapeLeftButton, _landscapeRightButton, _portraitButton,
        _portraitUpsideDownButton, _changeTryKeepDirectionFlagButton;
    engine::Ref<engine::GameObject> _forceDirectionChangeCheckmark;
    engine::Ref<engine::ui::Text> _orientationChangeSupportedText;
    bool _forceDirectionChange = false;
};

}  // namespace TB::Base::OrientationController::Demo
