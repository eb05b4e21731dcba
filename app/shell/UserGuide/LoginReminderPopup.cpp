#include "app/shell/UserGuide/LoginReminderPopup.h"

#include <utility>

#include "app/analytics/QLAnalytics.h"
#include "app/shell/GameManager.h"
#include "app/shell/UserStateHelper.h"

namespace TB::QL::Core::UserGuide {

void LoginReminderPopup::DoLogic(std::function<void(bool)> answer) {
    _closeCallback = std::move(answer);
    QLAnalytics::LogEvent(EventName, {});
}

void LoginReminderPopup::OnConfirmButtonTap() {
    engine::Ref<LoginReminderPopup> self(this);
    // Past the gate the account screens have had their turn: the reminder is done, whether a
    // user logged in there or not. A refused gate leaves it up.
    GameManager::UserState().Login(AccessPoint, [self](const GameManagement::UserStateHelper::LoginResult& result) {
        if (self && (result.LoggedIn || result.GatePassed)) self->Close(result.LoggedIn);
    });
}

void LoginReminderPopup::Close(bool result) {
    // Once: a second tap while the popup leaves neither answers nor reports again.
    auto callback = std::exchange(_closeCallback, {});
    if (!callback) return;
    callback(result);
    QLAnalytics::LogEvent(std::string(EventName) + "_End", {{"ButtonName", result ? "LogIn" : "Close"}});
}

}  // namespace TB::QL::Core::UserGuide
