#pragma once

#include <cstdint>
#include <string_view>

namespace TB::Account::Core {

// One operation of the account backend. Its name travels with the request as the web request's
// custom data, so an answer finds its operation again.
enum class TBAccountAPICallType : int32_t {
    Unknown = 0,
    Register = 1,
    LoginRegisterEmail = 2,
    ResetPassword = 3,
    ValidationCode = 4,
    UpdateKidProfile = 5,
    RegisterVerifyInputInformation = 6,
    RefreshUserProfileInformation = 7,
    UpdateEmail = 8,
    DeleteAccount = 9,
    UpdatePassword = 10,
    BindToThirdParty = 11,
    LoginRegisterMobile = 12,
    UnbindFromThirdParty = 13,
    DeleteAccountMobileNumber = 14,
    FetchQrCodeWebUrl = 16,
    LoginWithMobileNumber = 17,
    LoginWithToken = 18,
    LoginRegisterMobileOnEditor = 19,
    CheckIfAccountExist = 20,
};

const char* ToString(TBAccountAPICallType callType);
// The call type of that name, ignoring letter case; Unknown for any other text.
TBAccountAPICallType ParseCallType(std::string_view name);

}  // namespace TB::Account::Core
