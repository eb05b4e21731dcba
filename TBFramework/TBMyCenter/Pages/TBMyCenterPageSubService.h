#pragma once

#include <string>

#include "TBFramework/TBMyCenter/ITBMyCenterSubService.h"
#include "engine/core/Ref.h"

namespace TB::MyCenter {

class TBMyCenterServicePage;

// One of the center's own services whose entry opens a full-screen page of its own: at each
// launch it makes the page and its entry content and lists the entry; the entry's tap shows the
// page (the service opened: the center steps aside, multi-touch is off); the page hiding closes
// it (the center comes back, multi-touch as it was). When the center's services are disabled a
// page still showing is closed first, so the service never stays counted on screen and the
// multi-touch setting is given back; then the page is destroyed. Main thread only.
class TBMyCenterPageSubService : public ITBMyCenterSubService {
public:
    TBMyCenterPageSubService(std::string className, std::string contentName);
    ~TBMyCenterPageSubService() override;

    bool IsShowing() const override { return _isShowing; }
    void Launch();
    // The tap on the center's entry.
    void Open();
    // The page while launched; null otherwise.
    TBMyCenterServicePage* Page() const { return _page.get(); }

protected:
    // A new, initialised page for the orientation now; null (logged) without its template.
    virtual TBMyCenterServicePage* CreatePage() = 0;
    // Right after the page is made and before the entry is listed.
    virtual void OnPageCreated() {}
    // Right before the page is destroyed.
    virtual void OnPageDisposing() {}

    const std::string _className;

private:
    void HandleOnOverlayHidden();
    void HandleOnAllServicesDisabled();

    const std::string _contentName;
    engine::Ref<TBMyCenterServicePage> _page;
    bool _isShowing = false;
    bool _listeningToDisable = false;
    bool _multiTouchStateWhenOpened = true;
};

}  // namespace TB::MyCenter
