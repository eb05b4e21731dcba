#pragma once

#include "TBFramework/TBAccount/UI/TBAccountModelPanel.h"
#include "engine/core/Fields.h"

namespace TB::Account::UI {

// The account home: the masked login, a card per kid (tap to switch to it, its pen to edit it),
// the active kid marked, add a kid while the limit allows, edit the account, log out.
class TBAccountUIPanelAccountSettings : public TBAccountModelPanel {
public:
    static constexpr const char* ClassName = "TBAccountUIPanelAccountSettings";

protected:
    void HandleText(const std::string& name, const std::string& value) override;

private:
    void ShowKids();
    std::string _selected;

    ENGINE_FIELDS(_landscapeUIComponet, _portraitUIComponet)
};

}  // namespace TB::Account::UI
