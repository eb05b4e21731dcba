#pragma once

#include <fstream>
#include <functional>
#include <sstream>
#include <string>


namespace TB::Account::UI::testing {

// The account screens' layout files of the repository's content, copied into a test's resources.
inline void WriteAccountLayoutFiles(const std::function<void(const std::string&, const std::string&)>& write) {
    for (const char* path : {"TBAccount/Layouts/TBAccountUIPanelMobileAuthentication.prefab.json",
                             "TBAccount/Layouts/TBAccountUIPanelValidateMobileNumberCode.prefab.json",
                             "TBAccount/Layouts/TBAccountUIPanelValidateThirdPartyBindCode.prefab.json",
                             "TBAccount/Layouts/TBAccountUIPanelOneClickLogin.prefab.json",
                             "TBAccount/Layouts/TBAccountUIPanelOneClickLoginMicro.prefab.json",
                             "TBAccount/Layouts/TBAccountUIPanelSignInEmail.prefab.json",
                             "TBAccount/Layouts/TBAccountUIPanelSignUpEmail.prefab.json",
                             "WelcomeBackToast/TBAccountWelcomeBackToastUI.prefab.json"}) {
        std::ifstream file(std::string(QUILLORA_SOURCE_DIR) + "/content/Resources/" + path);
        std::stringstream text;
        text << file.rdbuf();
        write(path, text.str());
    }
}

}  // namespace TB::Account::UI::testing
