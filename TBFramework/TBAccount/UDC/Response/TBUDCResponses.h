#pragma once

#include <cstdint>
#include <string>

#include "engine/text/Json.h"

namespace TB::Account::UDC::Core::Response {

// The payload of every failure.
struct TBUDCErrorResponse {
    bool IsBusinessError = false;
    int32_t ErrorCode = 0;
    std::string ErrorMessage;
};
ENGINE_JSON_RECORD(TBUDCErrorResponse, IsBusinessError, ErrorCode, ErrorMessage)

// The payload of both login successes; LoginCode is a one-time credential.
struct TBUDCLoginResponse {
    std::string NoticeMessage;
    int32_t NoticeCode = 0;
    std::string LoginCode;
};
ENGINE_JSON_RECORD(TBUDCLoginResponse, NoticeMessage, NoticeCode, LoginCode)

// The SIM card's masked number and its carrier's privacy terms.
struct TBUDCMaskPhoneInfo {
    std::string Number;
    std::string OperatorId;
    std::string PrivacyName;
    std::string PrivacyUrl;
};
ENGINE_JSON_RECORD(TBUDCMaskPhoneInfo, Number, OperatorId, PrivacyName, PrivacyUrl)

}  // namespace TB::Account::UDC::Core::Response
