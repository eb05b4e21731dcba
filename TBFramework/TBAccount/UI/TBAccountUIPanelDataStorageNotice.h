#pragma once

#include <string>

#include "TBFramework/TBAccount/UI/TBAccountModelPanel.h"
#include "engine/core/Fields.h"

namespace TB::Account::UI {

// Where the account's data is stored, before an e-mail sign-up: agree (the step closes it) or
// cancel (it closes itself first), and the notice text's links to the terms of service, the
// privacy policy and the children's privacy rules. It does not take the back key.
class TBAccountUIPanelDataStorageNotice : public TBAccountModelPanel {
public:
    static constexpr const char* ClassName = "TBAccountUIPanelDataStorageNotice";
    static constexpr const char* TOSTextID = "tos";
    static constexpr const char* PrivacyPolicyTextID = "pp";
    static constexpr const char* ChildProtectionTextID = "childrenprotection";
    // The notice, its links written with the ids above (unquoted).
    static constexpr const char* NoticeText =
        "Your account and your child's profiles are stored on Tobrik's servers in the European Union. Please read our "
        "<a href=tos>Terms of Service</a>, our <a href=pp>Privacy Policy</a> and our "
        "<a href=childrenprotection>Children's Privacy Policy</a>.";

    // The step's action for a tapped link, tested in this order: an id containing "tos", one
    // containing "pp", exactly "childrenprotection"; empty for any other.
    static std::string LinkAction(const std::string& linkId);

protected:
    void Initialize() override;
    void HandleButton(const std::string& action) override;

    ENGINE_FIELDS(_landscapeUIComponet, _portraitUIComponet)
};

}  // namespace TB::Account::UI
