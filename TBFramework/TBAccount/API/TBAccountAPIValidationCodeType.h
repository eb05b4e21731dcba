#pragma once

#include <cstdint>

namespace TB::Account::Core {

// What a validation code is for; sent as the decimal text "type" of a code request.
enum class TBAccountAPIValidationCodeType : int32_t {
    Register = 0,
    ResetPassword = 1,
    Login = 2,
    MobileLoginRegisterBind = 12,
    DeleteAccountByPhoneNumber = 13,
    AuthCodeForUDC = 27,
};

}  // namespace TB::Account::Core
