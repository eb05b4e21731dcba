#pragma once

#include <string>

#include "TBFramework/TBMyCenter/Pages/TBMyCenterPageSubService.h"
#include "TBFramework/TBMyCenter/TBMyCenterData.h"

namespace TB::MyCenter::AboutUs {

class AboutUsOverlay;

// The center's "AboutUs" entry (order 10) and its page: the app's icon and version, the brand
// introduction and newsletter pages in the web view, the store review. The links are the
// backend's about data, remembered in the preference "TBMyCenterAboutUsSubService" so a later
// start without network has them. Main thread only.
class TBMyCenterAboutUsSubService : public TBMyCenterPageSubService {
public:
    static constexpr const char* ClassName = "TBMyCenterAboutUsSubService";
    static constexpr const char* AboutUsButtonContentName = "AboutUsButtonContent";

    TBMyCenterAboutUsSubService();

    std::string ServiceName() const override { return "AboutUs"; }
    int ServiceOrder() const override { return 10; }

    static void RegisterTemplate();
    void ApplyBackendData(const TBMyCenterAboutData& data);
    const TBMyCenterAboutData& Data() const { return _aboutData; }
    AboutUsOverlay* Overlay() const;

protected:
    TBMyCenterServicePage* CreatePage() override;
    void OnPageCreated() override;

private:
    void RefreshPageDisplay();
    void HandleOnBrandIntroduction();
    void HandleOnNewsletter();
    void HandleOnWriteReview();

    TBMyCenterAboutData _aboutData;
    bool _backendDataReceived = false;
};

}  // namespace TB::MyCenter::AboutUs
