#pragma once

#include <functional>

#include "TBFramework/TBBase/Privacy/TBBaseLegalAgreementStatus.h"

namespace TB::Base {

// The privacy-agreement gate. For now it decides from the stored status alone: a Decline or
// an Accepted kept from an earlier run is reported as such, anything else as NoNeeded. The
// privacy data fetch and the agreement popup come with the privacy module.
class TBBaseLegalAgreementManager {
public:
    static constexpr const char* CLASS_NAME = "<color=#1E90FF>TBBaseLegalAgreementManager</color>";
    using Outcome = std::function<void(TBBaseLegalAgreementStatus)>;

    static TBBaseLegalAgreementManager& Instance();

    // Once per process.
    void Initialize();
    // Keeps the callback (replacing an earlier one) and reports the outcome.
    static void HandleLegalCheck(Outcome outcome);
    static bool HasDeclinedAgreement();

private:
    static TBBaseLegalAgreementStatus StoredStatus();
    bool _isInitialized = false;
    Outcome _legalCheckComplete;
};

}  // namespace TB::Base
