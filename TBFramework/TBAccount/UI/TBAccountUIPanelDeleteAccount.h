#pragma once

#include "TBFramework/TBAccount/UI/TBAccountModelPanel.h"
#include "engine/core/Fields.h"

namespace TB::Account::UI {

// The last confirmation before an e-mail account is deleted: the password and the localised word
// for "Delete"; Confirm gives the password. Every visit starts with empty fields and the delete
// button unusable.
class TBAccountUIPanelDeleteAccount : public TBAccountModelPanel {
public:
    static constexpr const char* ClassName = "TBAccountUIPanelDeleteAccount";

    // Both texts hold more than blanks and the word in lower case is the localised "Delete" in
    // lower case; nothing is trimmed.
    static bool IsDeleteEnabled(const std::string& password, const std::string& word);

protected:
    TBAccountStandInPanel::Args ActionArgs(const std::string& action) override;
    void HandleAttached() override;

private:
    void Reevaluate();

    ENGINE_FIELDS(_landscapeUIComponet, _portraitUIComponet)
};

}  // namespace TB::Account::UI
