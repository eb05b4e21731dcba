/*
 * Runs a page service through its cycle of launch, open, close and disable, and tells the rest of
 * the program over the event bus. Launch makes the page and publishes an entry whose callback is
 * Open; closing comes back through the page's OnOverlayHidden. _isShowing pairs each opened report
 * with one closed report, and with one saving and restoring of multi-touch.
 */
#include "TBFramework/TBMyCenter/Pages/TBMyCenterPageSubService.h"

#include "TBFramework/TBBase/EventAggregator/TBBaseEventAggregator.h"
#include "TBFramework/TBBase/EventAggregator/TBBaseEvents.h"
#include "TBFramework/TBMyCenter/Pages/TBMyCenterServicePage.h"
#include "TBFramework/TBMyCenter/TBMyCenterServiceContent.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"

namespace TB::MyCenter {
namespace {

using namespace Base::EventAggregator;

}  // namespace

TBMyCenterPageSubService::TBMyCenterPageSubService(std::string className, std::string contentName)
    : _className(std::move(className)), _contentName(std::move(contentName)) {}

// Both senders may outlive this service, so neither may keep a handler bound to it. The page
// itself is not destroyed here.
TBMyCenterPageSubService::~TBMyCenterPageSubService() {
    if (_listeningToDisable) Bus<OnAllServicesDisabled>().Unsubscribe(engine::Bind(this, &TBMyCenterPageSubService::HandleOnAllServicesDisabled));
    if (_page) _page->OnOverlayHidden.Remove(engine::Bind(this, &TBMyCenterPageSubService::HandleOnOverlayHidden));
}

void TBMyCenterPageSubService::Launch() {
    if (_page) return;  // launched and not disabled since
    _page = CreatePage();
    if (!_page) return;
    _page->OnOverlayHidden.Add(engine::Bind(this, &TBMyCenterPageSubService::HandleOnOverlayHidden));
    OnPageCreated();
    // The page handler is new with each page, but the bus subscription must exist once, hence its
    // own flag.
    if (!_listeningToDisable) {
        _listeningToDisable = true;
        Bus<OnAllServicesDisabled>().Subscribe(engine::Bind(this, &TBMyCenterPageSubService::HandleOnAllServicesDisabled));
    }
    engine::GameObject* content = TBMyCenterServiceContent::Instantiate(_contentName, _className);
    if (!content) return;
    Bus<OnSecondaryServiceInitialized>().Publish(ServiceName(), ServiceOrder(), engine::Ref<engine::GameObject>(content), [this] { Open(); });
}

void TBMyCenterPageSubService::Open() {
    // The _isShowing test also protects the saved multi-touch state: a second Open would save the
    // false set by the first, and closing would then leave multi-touch off.
    if (!_page || _isShowing) return;
    _page->Show();
    _isShowing = true;
    Bus<OnServiceOpened>().Publish(ServiceName());
    _multiTouchStateWhenOpened = engine::Input::multiTouchEnabled();
    engine::Input::SetMultiTouchEnabled(false);
}

void TBMyCenterPageSubService::HandleOnOverlayHidden() {
    // A hide report without an open before it must not restore a state that was not saved by this
    // opening.
    if (!_isShowing) return;
    engine::Input::SetMultiTouchEnabled(_multiTouchStateWhenOpened);
    _isShowing = false;
    Bus<OnServiceClosed>().Publish(ServiceName());
}

void TBMyCenterPageSubService::HandleOnAllServicesDisabled() {
    // Dropped here and taken up again by the next Launch.
    _listeningToDisable = false;
    Bus<OnAllServicesDisabled>().Unsubscribe(engine::Bind(this, &TBMyCenterPageSubService::HandleOnAllServicesDisabled));
    if (!_page) return;
    // Closed the ordinary way first, so the service is off screen and multi-touch given back.
    if (_isShowing) _page->Hide();
    OnPageDisposing();
    // Removed only after Hide above, whose report must still reach HandleOnOverlayHidden to
    // publish the close.
    _page->OnOverlayHidden.Remove(engine::Bind(this, &TBMyCenterPageSubService::HandleOnOverlayHidden));
    // Fetched before the reference is emptied, as the object is reached through the page.
    engine::GameObject* object = _page->gameObject();
    _page.reset();
    engine::Destroy(object);
}

}  // namespace TB::MyCenter
