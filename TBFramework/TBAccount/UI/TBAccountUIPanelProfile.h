#pragma once

#include "TBFramework/TBAccount/UI/TBAccountModelPanel.h"
#include "engine/core/Fields.h"

namespace TB::Account::UI {

// A kid's profile: nickname, age and gender (a new kid's, an edited one's, or the first after a
// registration); Continue gives them in that order, a blank keeping the kid's own.
class TBAccountUIPanelProfile : public TBAccountModelPanel {
public:
    static constexpr const char* ClassName = "TBAccountUIPanelProfile";

protected:
    TBAccountStandInPanel::Args ActionArgs(const std::string& action) override;
    void HandleButton(const std::string& action) override;
    void HandleAttached() override;

private:
    void ShowGender();
    std::string _gender;

    ENGINE_FIELDS(_landscapeUIComponet, _portraitUIComponet)
};

}  // namespace TB::Account::UI
