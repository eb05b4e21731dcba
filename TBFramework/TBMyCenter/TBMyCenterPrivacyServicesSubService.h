#pragma once

#include <string>

#include "TBFramework/TBMyCenter/Pages/TBMyCenterPageSubService.h"
#include "TBFramework/TBMyCenter/PrivacyServices/TBMyCenterPrivacyServicesOverlay.h"
#include "TBFramework/TBMyCenter/TBMyCenterData.h"

namespace TB::MyCenter {

// The center's "PrivacyServices" entry (order 60) and its page of legal and privacy items: each
// opens its page in the web view, except the analytics opt-out (the analytics module's screen)
// and the illegal-content report (a popup of the page). Main thread only.
class TBMyCenterPrivacyServicesSubService : public TBMyCenterPageSubService {
public:
    static constexpr const char* ClassName = "TBMyCenterPrivacyServicesSubService";
    static constexpr const char* PrivacyServicesButtonContentName = "TBMyCenterPrivacyServicesButtonContent";
    // The pages when the backend names none, on the backend's host.
    static constexpr const char* DefaultTermsPath = "/mycenter/terms";
    static constexpr const char* DefaultDeleteAccountGuidancePath = "/mycenter/delete-account";

    TBMyCenterPrivacyServicesSubService();
    ~TBMyCenterPrivacyServicesSubService() override;

    std::string ServiceName() const override { return "PrivacyServices"; }
    int ServiceOrder() const override { return 60; }

    static void RegisterTemplate();
    void ApplyBackendData(const TBMyCenterPrivacyServicesData& data);
    const TBMyCenterPrivacyServicesData& Data() const { return _privacyServicesData; }
    PrivacyServices::TBMyCenterPrivacyServicesOverlay* Overlay() const;
    // The address an item's tap opens now; empty for the opt-out and the report.
    std::string AddressOf(PrivacyServices::TBMyCenterPrivacyServicesOverlay::Item item) const;

protected:
    TBMyCenterServicePage* CreatePage() override;
    void OnPageCreated() override;
    void OnPageDisposing() override;

private:
    void ApplyLayout();
    void HandleOnItemPressed(PrivacyServices::TBMyCenterPrivacyServicesOverlay::Item item);
    void HandleOnModuleOnScreen(const std::string& key, bool on);
    void ListenToModules(bool listen);

    TBMyCenterPrivacyServicesData _privacyServicesData;
    bool _backendDataReceived = false;
    bool _listeningToModules = false;
};

}  // namespace TB::MyCenter
