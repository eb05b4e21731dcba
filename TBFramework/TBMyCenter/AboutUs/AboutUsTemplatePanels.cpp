/*
 * Wires up three small template panels while they are shown and takes the wiring off again when
 * they hide. Show attaches the handlers through Listen and Bind and activates the game object;
 * Hide detaches them through Stop and Unbind and deactivates it. Each handler lives in a member of
 * its panel, because removal needs the same delegate that was added. A text or button the template
 * lacks is skipped.
 */
#include "TBFramework/TBMyCenter/AboutUs/AboutUsTemplatePanels.h"

#include "TBFramework/TBBase/Privacy/TBPrivacyPolicy.h"
#include "TBFramework/TBBase/UI/UIClickableText.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

namespace TB::MyCenter::AboutUs {
namespace {

// Listeners are made once per panel and removed by identity, so showing twice never adds two.
void Listen(Base::UIClickableText* text, engine::Delegate<void(std::string)>& handler) {
    if (!text) return;
    if (!handler) handler = [](std::string id) { ChinaPrivacyPolicyPanel::OpenLink(id); };
    text->OnLinkClicked.Remove(handler);
    text->OnLinkClicked.Add(handler);
}

void Stop(Base::UIClickableText* text, const engine::Delegate<void(std::string)>& handler) {
    if (text && handler) text->OnLinkClicked.Remove(handler);
}

// The action is used only on the first call, when the handler is still empty. Later calls attach
// the stored handler again and ignore whatever action they are given.
void Bind(engine::ui::Button* button, engine::Delegate<void()>& handler, std::function<void()> action) {
    if (!button) return;
    if (!handler) handler = std::move(action);
    button->onClick().RemoveListener(handler);
    button->onClick().AddListener(handler);
}

void Unbind(engine::ui::Button* button, const engine::Delegate<void()>& handler) {
    if (button && handler) button->onClick().RemoveListener(handler);
}

}  // namespace

void ChinaPrivacyPolicyPanel::OpenLink(const std::string& linkId) {
    if (linkId == PrivacyLinkId) engine::Application::OpenURL(Base::TBPrivacyPolicy::GetURL());
}

void ChinaPrivacyPolicyPanel::Show() {
    gameObject()->SetActive(true);
    Listen(_privacyClickableText, _onLink);
    if (_privacyClickableText) _privacyClickableText->ReEnable();
    Bind(_btnClose, _onClose, [this] { Hide(); });
}

void ChinaPrivacyPolicyPanel::Hide() {
    Stop(_privacyClickableText, _onLink);
    Unbind(_btnClose, _onClose);
    gameObject()->SetActive(false);
}

void ChinaPrivacyPolicyOptOutPanel::Show() {
    Listen(_privacyClickableText, _onLink);
    Bind(_btnOptOut, _onOptOut, [this] {
        // The callback is read at the tap, not when the panel opens, so one set while the panel is
        // up still counts. The tap itself does not close the panel.
        if (OnOptOutClicked) OnOptOutClicked();
    });
    Bind(_btnClose, _onClose, [this] { Hide(); });
    gameObject()->SetActive(true);
}

void ChinaPrivacyPolicyOptOutPanel::Hide() {
    Stop(_privacyClickableText, _onLink);
    Unbind(_btnOptOut, _onOptOut);
    Unbind(_btnClose, _onClose);
    gameObject()->SetActive(false);
}

void OverseaReportContentContactWaysPanel::Show() {
    gameObject()->SetActive(true);
    Bind(_btnOK, _onOK, [this] { Hide(); });
}

void OverseaReportContentContactWaysPanel::Hide() {
    Unbind(_btnOK, _onOK);
    gameObject()->SetActive(false);
}

}  // namespace TB::MyCenter::AboutUs
