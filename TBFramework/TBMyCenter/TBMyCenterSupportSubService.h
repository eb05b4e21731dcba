#pragma once

#include <string>

#include "TBFramework/TBMyCenter/ITBMyCenterSubService.h"
#include "TBFramework/TBMyCenter/TBMyCenterData.h"

namespace TB::MyCenter {

// The center's "Support" entry: opens the help centre in the in-app web view; while that page
// is up the service shows (and the center hides behind it). Main thread only.
class TBMyCenterSupportSubService : public ITBMyCenterSubService {
public:
    static constexpr const char* ClassName = "TBMyCenterSupportSubService";
    static constexpr const char* SupportButtonName = "MyCenterSupportButtonContent";
    // The help centre when the backend names none: the development backend's page.
    static constexpr const char* DefaultSupportPath = "/help";

    TBMyCenterSupportSubService();
    ~TBMyCenterSupportSubService() override;

    std::string ServiceName() const override { return "Support"; }
    int ServiceOrder() const override { return 40; }
    bool IsShowing() const override { return _isShowing; }

    static void RegisterTemplate();
    void Launch();
    void ApplyBackendData(const TBMyCenterSupportData& data);
    void OnTap();
    // The address a tap opens now.
    std::string SupportUrl() const;

private:
    void HandleOnAllServicesDisabled();
    void HandleOnWebViewClosed(int id);
    void StopListeningToWebView();

    TBMyCenterSupportData _supportData;
    bool _isShowing = false;
    bool _listeningToWebView = false;
    bool _listeningToDisable = false;
    int _currentWebViewId = -1;
};

}  // namespace TB::MyCenter
