/*
 * Maps an SDK error code to one of three fixed display texts, with no state.
 */
#include "TBFramework/TBAccount/UDC/Utilities/TBUDCOneClickLoginHelper.h"

#include "TBFramework/TBAccount/UDC/Data/TBUDCConfigData.h"

namespace TB::Account::UDC::Core::Utilities {

const char* TBUDCOneClickLoginHelper::GetOneClickLoginErrorMessage(int errorCode) {
    using Data::TBUDCErrorCode;
    using Data::TBUDCErrorMessage;
    if (errorCode == TBUDCErrorCode::OneClickLogin_NoPermission) return TBUDCErrorMessage::CheckPermission;
    if (errorCode == TBUDCErrorCode::OneClickLogin_CheckEnvironmentTimeOut || errorCode == TBUDCErrorCode::OneClickLogin_AliAPITimeOut)
        return TBUDCErrorMessage::TimeOut;
    // The fallback for any code not tested above: 600007 and 20010 end here, as does an unknown
    // number. The result is a literal, never null.
    return TBUDCErrorMessage::RequestFailed;
}

}  // namespace TB::Account::UDC::Core::Utilities
