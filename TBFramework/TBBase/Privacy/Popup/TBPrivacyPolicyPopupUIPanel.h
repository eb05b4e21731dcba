#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

namespace TB::Base {

class TBPrivacyPolicyPopupUIPanelAnimation;
class UIClickableText;

// One step of the privacy popup: a header, a text with links and two buttons. The buttons and
// links answer only once the panel is ready (shown at once, or at the end of its scale-in).
class TBPrivacyPolicyPopupUIPanel : public engine::Behaviour {
public:
    engine::Event<> OnAgreeButtonTapped;
    engine::Event<> OnQuitButtonTapped;
    engine::Event<std::string> OnHrefTextTapped;
    engine::Event<> OnPopupHidden;

    engine::ui::Text* HeaderText = nullptr;
    UIClickableText* ClickableText = nullptr;
    engine::ui::Text* CancelButtonText = nullptr;
    engine::ui::Text* AgreeButtonText = nullptr;
    engine::ui::Button* _cancelButton = nullptr;
    engine::ui::Button* _agreeButton = nullptr;
    TBPrivacyPolicyPopupUIPanelAnimation* _uiPanelAnimation = nullptr;

    void Show(bool instantly);
    void Hide();
    void Dispose();
    bool IsReady() const { return _ready; }

private:
    void Ready();
    void Disconnect();
    void HandleAgree() { OnAgreeButtonTapped.Invoke(); }
    void HandleQuit() { OnQuitButtonTapped.Invoke(); }
    void HandleLink(std::string reference) { OnHrefTextTapped.Invoke(reference); }

    bool _ready = false;
};

}  // namespace TB::Base
