#pragma once

#include <functional>
#include <memory>

#include "TBFramework/TBBase/Privacy/TBBaseLegalAgreementStatus.h"
#include "TBFramework/TBBase/Privacy/TBPrivacyPolicyData.h"
#include "engine/core/Event.h"

namespace TB::Base {

class TBBasePrivacyPolicyController;
template <class T>
class TBBaseSingleton;

// The privacy-agreement gate in front of module initialisation: it fetches the privacy data,
// compares the stored agreement with it and reports one status to its outcome callback (at
// once, after the fetch, or after the popup). A region other than "China" needs no agreement;
// in China the popup shows until the current version is agreed to. A Decline stored by an
// earlier version of the app counts as not accepted (and makes HasDeclinedAgreement true); it is
// reported again wherever no agreement is asked for, and this gate never stores one. One per
// process. Main thread only.
class TBBaseLegalAgreementManager {
public:
    static constexpr const char* CLASS_NAME = "<color=#1E90FF>TBBaseLegalAgreementManager</color>";
    static constexpr const char* ClassName = "TBBaseLegalAgreementManager";
    using Outcome = std::function<void(TBBaseLegalAgreementStatus)>;

    engine::Event<> OnGameAccessAllowed;

    static TBBaseLegalAgreementManager& Instance();
    ~TBBaseLegalAgreementManager();

    // Once per process: the console command, the controller, and the fetch.
    void Initialize();
    bool IsInitialized() const { return _isInitialized; }
    // Keeps the callback (replacing an earlier one) and runs the status check.
    static void HandleLegalCheck(Outcome outcome);
    static bool HasDeclinedAgreement();

    static const TBPrivacyPolicyData& PrivacyPolicyData() { return Instance()._privacyPolicyData; }
    TBBasePrivacyPolicyController* Controller() const { return privacyPolicyController.get(); }

private:
    TBBaseLegalAgreementManager() = default;
    template <class T>
    friend class TBBaseSingleton;

    void CheckLegalLegalAgreementStatus();
    void Report(TBBaseLegalAgreementStatus status);
    void ReportNoAgreementNeeded();
    void OnFetchPrivacyPolicyDataCompleted(TBPrivacyPolicyData data);
    void OnFetchPrivacyPolicyDataFailed(int code);
    void HandleOnGameAccessAllowed(bool agree);
    void HandleOnAllModulesInitialized();

    bool _isInitialized = false;
    Outcome _legalCheckComplete;
    std::unique_ptr<TBBasePrivacyPolicyController> privacyPolicyController;
    TBPrivacyPolicyData _privacyPolicyData;
};

}  // namespace TB::Base
