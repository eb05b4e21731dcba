#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/shell/Popup/QLPopupBase.h"

namespace engine {
class GameObject;
}

namespace TB::QL::Core::UserGuide {

// Reminds the user to bind WeChat and follow the official account. Its layout follows the
// binding state: the "Button" page (page 0) before binding or on a long screen, else the "QR"
// page (page 1). The page's first button binds, follows or closes, whichever is still to do.
// Answers true once the user is subscribed (or the official account was opened), false for
// cancel. A binding or message that ends after the popup has closed changes nothing.
// Main thread only.
class BindWeChatReminderPopup : public Common::Popup::QLPopupBase {
public:
    static constexpr const char* EventName = "BindingReminder_Report";
    static constexpr const char* ButtonLayout = "Button";
    static constexpr const char* QRLayout = "QR";
    static constexpr float MessageSeconds = 3.0f;
    static constexpr const char* BindFailedMessage = "绑定失败，请稍后再试…";
    static constexpr const char* SubscribedMessage = "订阅成功！";
    static constexpr const char* BoundMessage = "绑定成功，关注公众号即可完成订阅…";

    // Set on the template: one page per layout.
    std::vector<engine::Ref<engine::GameObject>> pages;

    Common::Popup::QLPopupType PopupType() const override { return Common::Popup::QLPopupType::Scale; }
    void Initialize(const std::any& param) override;
    void DoLogic(std::function<void(bool confirm)> answer) override;

    const std::string& LayoutType() const { return _layoutType; }
    engine::ui::Button* ActiveButton() const;
    bool IsShowing() const { return _isShowing; }

protected:
    // Each page's own button acts; the base's confirm does nothing.
    void OnConfirmButtonTap() override {}
    void OnCancelButtonTap() override { Close(false); }

private:
    void LayOut();
    void Bind();
    void Follow();
    void Close(bool result);
    // "LayOutType" and "WechatBindStatus", after the given parameters.
    void Report(const std::string& eventName, std::vector<std::pair<std::string, std::string>> parameters) const;

    std::function<void(bool)> _closeCallback;
    engine::Ref<engine::ui::Button> _activeButton;
    std::string _eventType;
    std::string _layoutType;
    bool _isShowing = false;
};

}  // namespace TB::QL::Core::UserGuide
