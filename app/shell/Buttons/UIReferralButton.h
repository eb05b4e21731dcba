#pragma once

#include "app/shell/Buttons/UISimpleButton.h"

namespace TB::QL::Core {

// Opens the invite-a-friend page, behind the parental gate when the server's custom game data
// asks for one. It stays hidden while the backend's review mode is on.
class UIReferralButton : public UISimpleButton {
public:
    static constexpr const char* AccessPoint = "UIReferralButton";

    void ToggleVisual(bool on, bool withTween) override;

protected:
    void TapLogic(const TapInfo& tapInfo) override;
};

}  // namespace TB::QL::Core
