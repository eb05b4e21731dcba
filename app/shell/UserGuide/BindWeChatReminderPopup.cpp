/*
 * Initialize runs LayOut, which reads the binding state, picks a page and wires its button to
 * Bind, Follow or Close. DoLogic then stores the answer callback and sets _isShowing, which the
 * later steps check before acting. A successful bind leads to Close, or to Follow if the account
 * is not followed yet.
 */
#include "app/shell/UserGuide/BindWeChatReminderPopup.h"

#include <utility>

#include "app/analytics/QLAnalytics.h"
#include "app/shell/GameManager.h"
#include "app/shell/QLDeviceHelper.h"
#include "app/shell/ScreenCover.h"
#include "app/shell/WechatHelper.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

namespace TB::QL::Core::UserGuide {
namespace {

using GameManagement::WechatHelper;

struct BindingState {
    bool bound = false;
    bool following = false;
};

// Asked anew each time, since the answer can change while the popup is open.
BindingState ReadState() {
    BindingState state;
    GameManager::WechatUtility().CheckOfficialAccountState(state.bound, state.following);
    return state;
}

}  // namespace

void BindWeChatReminderPopup::Initialize(const std::any& param) {
    QLPopupBase::Initialize(param);
    LayOut();
}

void BindWeChatReminderPopup::LayOut() {
    const BindingState state = ReadState();
    const bool longScreen = GameManager::Device().IsLongScreen();
    _eventType = EventName;
    _layoutType = !state.bound || longScreen ? ButtonLayout : QRLayout;
    // Must agree with the condition for _layoutType above. Bound on an ordinary screen gives "QR"
    // and page 1; bound on a long screen gives "Button" and page 0.
    const size_t pageIndex = state.bound && !longScreen ? 1 : 0;
    // Cleared before the early returns, so a missing page leaves no button from an earlier layout.
    _activeButton.reset();
    if (pageIndex >= pages.size() || !pages[pageIndex]) return;
    pages[pageIndex]->SetActive(true);
    _activeButton = pages[pageIndex]->GetComponentInChildren<engine::ui::Button>(true);
    if (!_activeButton) return;
    auto& onClick = _activeButton->onClick();
    // LayOut can run again on the same page, where the earlier action would otherwise fire along
    // with the new one.
    onClick.RemoveAllListeners();
    if (!state.bound) {
        onClick.AddListener(engine::Bind(this, &BindWeChatReminderPopup::Bind));
    } else if (state.following) {
        onClick.AddListener(engine::Delegate<void()>(this, [this] { Close(false); }));
    } else {
        onClick.AddListener(engine::Bind(this, &BindWeChatReminderPopup::Follow));
    }
}

engine::ui::Button* BindWeChatReminderPopup::ActiveButton() const { return _activeButton.get(); }

void BindWeChatReminderPopup::DoLogic(std::function<void(bool)> answer) {
    _closeCallback = std::move(answer);
    // Until this is set, Close does nothing and binding results are ignored.
    _isShowing = true;
    Report(_eventType, {});
}

void BindWeChatReminderPopup::Bind() {
    engine::Ref<BindWeChatReminderPopup> self(this);
    GameManager::WechatUtility().TryBindToWeChat(
        _eventType, QLParentsLockAccessPoint::WeChatForLearningReport, [self](WechatHelper::BindResult result) {
            if (!self || !self->_isShowing) return;
            switch (result) {
                case WechatHelper::BindResult::Failed:
                    // A failure leaves the popup open, so the user can tap again.
                    ScreenCover::ShowMessage(BindFailedMessage, MessageSeconds, {});
                    break;
                case WechatHelper::BindResult::Success:
                    // Binding may show that the account is followed already, in which case there
                    // is nothing left to do but close.
                    if (ReadState().following) {
                        ScreenCover::ShowMessage(SubscribedMessage, MessageSeconds, [self] {
                            if (self && self->_isShowing) self->Close(true);
                        });
                    } else {
                        ScreenCover::ShowMessage(BoundMessage, MessageSeconds, [self] {
                            if (self && self->_isShowing) self->Follow();
                        });
                    }
                    break;
                default:
                    self->Close(false);
                    break;
            }
        });
}

void BindWeChatReminderPopup::Follow() {
    // On an ordinary screen nothing is opened: straight after binding, LayOut moves from page 0 to
    // page 1. A later tap there reads the state again and, once the account is followed, rewires
    // the button to close.
    if (!GameManager::Device().IsLongScreen()) {
        LayOut();
        return;
    }
    engine::Ref<BindWeChatReminderPopup> self(this);
    GameManager::WechatUtility().OpenOfficialAccountMiniProgram(QLParentsLockAccessPoint::FollowWeChatPopup, [self] {
        if (self && self->_isShowing) self->Close(true);
    });
}

void BindWeChatReminderPopup::Close(bool result) {
    if (!_isShowing) return;
    // Lowered before the callback, so a second tap or a Close from inside the callback stops at
    // the check above.
    _isShowing = false;
    if (auto callback = std::exchange(_closeCallback, {})) callback(result);
    Report(_eventType + "_Close", {{"ButtonName", result ? "WeChat" : "Close"}});
}

void BindWeChatReminderPopup::Report(const std::string& eventName,
                                     std::vector<std::pair<std::string, std::string>> parameters) const {
    parameters.emplace_back("LayOutType", _layoutType);
    // Read at the time of the report: a user who binds while the popup is open gives "no" on show
    // and "yes" on close.
    parameters.emplace_back("WechatBindStatus", ReadState().bound ? "yes" : "no");
    QLAnalytics::LogEvent(eventName, parameters);
}

}  // namespace TB::QL::Core::UserGuide
