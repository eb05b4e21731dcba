/*
 * Passes each phone-login operation straight to the backend that sdk::Backends::PhoneLogin()
 * returns. The backend is looked up again on each call and no pointer to it is kept here, so the
 * class holds no login state of its own: the token and the logged-in user belong to the backend.
 * Initialize comes first, since it hands over the configuration; the Send requests return nothing,
 * and their answers come later as events.
 */
#include "TBFramework/TBAccount/UDC/Core/TBUDCWrapperEditor.h"

#include "sdk/Backends.h"
#include "sdk/phonelogin/PhoneLogin.h"

namespace TB::Account::UDC::Core {

void TBUDCWrapperEditor::Initialize() {
    TBUDCWrapper::Initialize();
    // Both JSON texts are inherited members, read after the base initialisation has run; keep that
    // order.
    sdk::Backends::PhoneLogin()->Initialize(_listenerCallbackConfigJson, _udcInitializeConfigJson);
}
void TBUDCWrapperEditor::SendValidationCodeRequest(const std::string& phoneNumber, const std::string& regionCode) {
    sdk::Backends::PhoneLogin()->SendValidationCodeRequest(phoneNumber, regionCode);
}
void TBUDCWrapperEditor::SendValidationCodeLoginRequest(const std::string& phoneNumber, const std::string& regionCode,
                                                        const std::string& smsCode) {
    sdk::Backends::PhoneLogin()->SendValidationCodeLoginRequest(phoneNumber, regionCode, smsCode);
}
bool TBUDCWrapperEditor::IsUserLoggedIn() { return sdk::Backends::PhoneLogin()->IsUserLoggedIn(); }
std::string TBUDCWrapperEditor::GetToken() { return sdk::Backends::PhoneLogin()->GetToken(); }
bool TBUDCWrapperEditor::SetToken(const std::string& newToken) { return sdk::Backends::PhoneLogin()->SetToken(newToken); }
void TBUDCWrapperEditor::LogOut() { sdk::Backends::PhoneLogin()->LogOut(); }
void TBUDCWrapperEditor::SendGetMaskPhoneInfoRequest() { sdk::Backends::PhoneLogin()->SendGetMaskPhoneInfoRequest(); }
void TBUDCWrapperEditor::SendComAuthLogInRequest() { sdk::Backends::PhoneLogin()->SendComAuthLogInRequest(); }

}  // namespace TB::Account::UDC::Core
