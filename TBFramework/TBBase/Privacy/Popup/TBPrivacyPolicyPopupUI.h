#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"

namespace engine {
class Camera;
class Prefab;
class RectTransform;
}  // namespace engine

namespace engine::ui {
class CanvasScaler;
}

namespace TB::Base {

class TBPrivacyPolicyPopupUIAnimation;
class TBPrivacyPolicyPopupUIPanel;

// The popup through which the user agrees to the privacy policy at start-up: up to four panels
// in turn (the agreement, a second chance after a refusal, an age confirmation and a second
// chance after refusing that), or first an update panel when the policy changed since the user
// last agreed. Its results: agreed, disagreed, or a link reference tapped in a panel's text.
// The template is the prefab "TBPrivacyPolicyPopupUI" (BuildTemplate). Main thread only.
class TBPrivacyPolicyPopupUI : public engine::Behaviour {
public:
    static constexpr const char* ClassName = "TBPrivacyPolicyPopupUI";

    engine::Event<> OnAgreePrivacyPolicy;
    engine::Event<> OnDisagreePrivacyPolicy;
    engine::Event<std::string> OnHrefTextTapped;

    engine::Camera* UiCamera = nullptr;
    engine::RectTransform* _customBackgroundRectTransform = nullptr;
    TBPrivacyPolicyPopupUIAnimation* _uiAnimation = nullptr;
    TBPrivacyPolicyPopupUIPanel* _firstStepPanel = nullptr;
    TBPrivacyPolicyPopupUIPanel* _secondStepPanel = nullptr;
    TBPrivacyPolicyPopupUIPanel* _updatePrivacyStepPanel = nullptr;
    TBPrivacyPolicyPopupUIPanel* _ageGuardPanel = nullptr;
    TBPrivacyPolicyPopupUIPanel* _ageGuardCancelPanel = nullptr;
    engine::ui::CanvasScaler* _canvasScaler = nullptr;
    float _delayToShowPopupTime = 0.3f;

    // The template: the popup with its five panels, hidden, English texts.
    static engine::GameObject* BuildTemplate(engine::Transform* parent);

    void LoadUI(const engine::Prefab* backgroundTemplate);
    void StartFlowFromUpdatePrivacyPopup();
    void Dispose();

private:
    void Wire(TBPrivacyPolicyPopupUIPanel* panel, void (TBPrivacyPolicyPopupUI::*agree)(),
              void (TBPrivacyPolicyPopupUI::*quit)(), void (TBPrivacyPolicyPopupUI::*hidden)());
    void ShowLater(TBPrivacyPolicyPopupUIPanel* panel);
    engine::Routine ShowAfterDelay(TBPrivacyPolicyPopupUIPanel* panel);
    void HandleHref(std::string reference) { OnHrefTextTapped.Invoke(reference); }

    void FirstAgree();
    void FirstCancel();
    void FirstHidden();
    void SecondAgree();
    void SecondCancel();
    void SecondHidden();
    void UpdateAgree();
    void UpdateCancel();
    void UpdateHidden();
    void AgeAgree();
    void AgeCancel();
    void AgeHidden();
    void AgeCancelAgree();
    void AgeCancelCancel();
    void AgeCancelHidden();

    engine::Coroutine _delayedPanel;
};

}  // namespace TB::Base
