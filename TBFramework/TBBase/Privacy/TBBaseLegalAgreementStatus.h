/*
 * Names the outcomes of the agreement check and gives their log text, with "None" for a value
 * outside the enum.
 */
#pragma once

namespace TB::Base {

// The numbers are what the preferences store, so existing ones must keep their meaning.
enum class TBBaseLegalAgreementStatus { None = 0, Accepted = 1, Decline = 2, NoNeeded = 3 };

inline const char* ToString(TBBaseLegalAgreementStatus status) {
    switch (status) {
        case TBBaseLegalAgreementStatus::None: return "None";
        case TBBaseLegalAgreementStatus::Accepted: return "Accepted";
        case TBBaseLegalAgreementStatus::Decline: return "Decline";
        case TBBaseLegalAgreementStatus::NoNeeded: return "NoNeeded";
    }
    return "None";
}

}  // namespace TB::Base
