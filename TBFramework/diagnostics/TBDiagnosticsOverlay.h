#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

namespace TB::Diagnostics {

// The header bar of diagnostics mode, over every screen: what to do, Submit and Cancel. Submit
// while a popup or the parental gate is up only says so for 2 seconds. Kept across scene loads.
// Main thread only.
class TBDiagnosticsOverlay : public engine::Behaviour {
public:
    static constexpr const char* TemplateName = "TBDiagnosticsOverlay";
    static constexpr float BlockedSeconds = 2.0f;
    static constexpr float CameraDepth = 95.0f;  // above the app's and the framework's screens

    engine::Ref<engine::ui::Text> headerText;
    engine::Ref<engine::ui::Text> cancelText;
    engine::Ref<engine::ui::Text> submitText;
    engine::Ref<engine::ui::Button> submitButton;
    engine::Ref<engine::ui::Button> cancelButton;

    static void RegisterTemplate();
    // A new bar from its template, its texts set; null (logged) without the template.
    static TBDiagnosticsOverlay* Create();

    void FinishDiagnose();
    void CancelDiagnose();
    static bool CanFinishDiagnose();

protected:
    void Update() override;

private:
    void Setup();
    float _blockedFor = 0.0f;  // seconds left of the "blocked" header
};

}  // namespace TB::Diagnostics
