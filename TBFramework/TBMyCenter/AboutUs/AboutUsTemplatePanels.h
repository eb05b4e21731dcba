#pragma once

#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"

namespace engine::ui {
class Button;
}
namespace TB::Base {
class UIClickableText;
}

namespace TB::MyCenter::AboutUs {

// Small panels a page template may hold (which control opens them is the template's): the China
// privacy text with its close button, the same with an opt-out button, and the overseas
// contact ways with OK. Each starts as its template left it. Main thread only.
class ChinaPrivacyPolicyPanel : public engine::Behaviour {
public:
    // The link that opens the framework's privacy policy; the quote marks belong to it.
    static constexpr const char* PrivacyLinkId = "\"privacy\"";

    Base::UIClickableText* _privacyClickableText = nullptr;
    engine::ui::Button* _btnClose = nullptr;

    void Show();
    void Hide();

    // "privacy" opens the privacy policy in the browser; other links do nothing.
    static void OpenLink(const std::string& linkId);

private:
    engine::Delegate<void(std::string)> _onLink;
    engine::Delegate<void()> _onClose;
};

class ChinaPrivacyPolicyOptOutPanel : public engine::Behaviour {
public:
    // Whoever shows the panel decides what opting out does; unset, the button does nothing.
    std::function<void()> OnOptOutClicked;

    Base::UIClickableText* _privacyClickableText = nullptr;
    engine::ui::Button* _btnClose = nullptr;
    engine::ui::Button* _btnOptOut = nullptr;

    void Show();
    void Hide();

private:
    engine::Delegate<void(std::string)> _onLink;
    engine::Delegate<void()> _onClose;
    engine::Delegate<void()> _onOptOut;
};

class OverseaReportContentContactWaysPanel : public engine::Behaviour {
public:
    engine::ui::Button* _btnOK = nullptr;

    void Show();
    void Hide();

private:
    engine::Delegate<void()> _onOK;
};

}  // namespace TB::MyCenter::AboutUs
