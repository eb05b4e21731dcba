#include "TBFramework/TBAccount/API/TBAccountAPICallType.h"

#include <array>
#include <utility>

#include "engine/text/Utf.h"

namespace TB::Account::Core {
namespace {

constexpr std::array<std::pair<TBAccountAPICallType, const char*>, 20> Names = {{
    {TBAccountAPICallType::Unknown, "Unknown"},
    {TBAccountAPICallType::Register, "Register"},
    {TBAccountAPICallType::LoginRegisterEmail, "LoginRegisterEmail"},
    {TBAccountAPICallType::ResetPassword, "ResetPassword"},
    {TBAccountAPICallType::ValidationCode, "ValidationCode"},
    {TBAccountAPICallType::UpdateKidProfile, "UpdateKidProfile"},
    {TBAccountAPICallType::RegisterVerifyInputInformation, "RegisterVerifyInputInformation"},
    {TBAccountAPICallType::RefreshUserProfileInformation, "RefreshUserProfileInformation"},
    {TBAccountAPICallType::UpdateEmail, "UpdateEmail"},
    {TBAccountAPICallType::DeleteAccount, "DeleteAccount"},
    {TBAccountAPICallType::UpdatePassword, "UpdatePassword"},
    {TBAccountAPICallType::BindToThirdParty, "BindToThirdParty"},
    {TBAccountAPICallType::LoginRegisterMobile, "LoginRegisterMobile"},
    {TBAccountAPICallType::UnbindFromThirdParty, "UnbindFromThirdParty"},
    {TBAccountAPICallType::DeleteAccountMobileNumber, "DeleteAccountMobileNumber"},
    {TBAccountAPICallType::FetchQrCodeWebUrl, "FetchQrCodeWebUrl"},
    {TBAccountAPICallType::LoginWithMobileNumber, "LoginWithMobileNumber"},
    {TBAccountAPICallType::LoginWithToken, "LoginWithToken"},
    {TBAccountAPICallType::LoginRegisterMobileOnEditor, "LoginRegisterMobileOnEditor"},
    {TBAccountAPICallType::CheckIfAccountExist, "CheckIfAccountExist"},
}};

}  // namespace

const char* ToString(TBAccountAPICallType callType) {
    for (const auto& [value, name] : Names)
        if (value == callType) return name;
    return "Unknown";
}

TBAccountAPICallType ParseCallType(std::string_view name) {
    for (const auto& [value, text] : Names)
        if (engine::Utf::EqualsIgnoreCaseAscii(name, text)) return value;
    return TBAccountAPICallType::Unknown;
}

}  // namespace TB::Account::Core
