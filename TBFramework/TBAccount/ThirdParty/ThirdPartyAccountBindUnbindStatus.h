#pragma once

#include <string_view>

namespace TB::Account::ThirdParty {

// How an outside binding or unbinding ends; a binding never ends with NeedVerificationCode,
// which only makes it wait for the code.
enum class ThirdPartyAccountBindUnbindStatus { Completed = 0, Failed = 1, NeedVerificationCode = 2 };

constexpr std::string_view ToString(ThirdPartyAccountBindUnbindStatus status) {
    switch (status) {
        case ThirdPartyAccountBindUnbindStatus::Completed: return "Completed";
        case ThirdPartyAccountBindUnbindStatus::Failed: return "Failed";
        case ThirdPartyAccountBindUnbindStatus::NeedVerificationCode: return "NeedVerificationCode";
    }
    return "Unknown";
}

}  // namespace TB::Account::ThirdParty
