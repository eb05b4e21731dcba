#pragma once

#include <string>

#include "TBFramework/TBMyCenter/ITBMyCenterSubService.h"
#include "TBFramework/TBMyCenter/TBMyCenterData.h"

namespace TB::MyCenter {

// The center's "PrivacyServices" entry. Until its page of legal documents is built, its tap
// opens the analytics opt-out screen, which is the page's one action that is not a document.
class TBMyCenterPrivacyServicesSubService : public ITBMyCenterSubService {
public:
    static constexpr const char* ClassName = "TBMyCenterPrivacyServicesSubService";
    static constexpr const char* PrivacyServicesButtonContentName = "TBMyCenterPrivacyServicesButtonContent";

    std::string ServiceName() const override { return "PrivacyServices"; }
    int ServiceOrder() const override { return 60; }
    bool IsShowing() const override { return false; }

    static void RegisterTemplate();
    void Launch();
    void ApplyBackendData(const TBMyCenterPrivacyServicesData& data) { _privacyServicesData = data; }
    const TBMyCenterPrivacyServicesData& Data() const { return _privacyServicesData; }

private:
    TBMyCenterPrivacyServicesData _privacyServicesData;
};

}  // namespace TB::MyCenter
