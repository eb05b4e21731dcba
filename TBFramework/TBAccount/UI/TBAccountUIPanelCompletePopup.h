#pragma once

#include "TBFramework/TBAccount/UI/TBAccountModelPanel.h"
#include "engine/core/Fields.h"

namespace TB::Account::UI {

// A completion message after an e-mail action, with the mascots and one button (OK).
class TBAccountUIPanelCompletePopup : public TBAccountModelPanel {
public:
    static constexpr const char* ClassName = "TBAccountUIPanelCompletePopup";

    ENGINE_FIELDS(_landscapeUIComponet, _portraitUIComponet)
};

}  // namespace TB::Account::UI
