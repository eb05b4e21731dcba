/*
 * Gives the parents' center two entries, one showing the learning report in an overlay and one
 * opening a web page. Enabling the report entry makes its hidden overlay, a click shows it, and
 * disabling closes and destroys it. The overlay comes from a prefab name, so RegisterTemplate must
 * have run before that entry is enabled. The web entry turns multi-touch off while its page shows,
 * and its failed, finished and disabled routes all end in LeaveScreen. Both report opening and
 * closing on the event bus.
 */
#include "app/studycenter/ParentsCenterServices.h"

#include "TBFramework/TBBase/EventAggregator/TBBaseEventAggregator.h"
#include "TBFramework/TBBase/EventAggregator/TBBaseEvents.h"
#include "TBFramework/TBBase/RuntimeData/TBBaseUIS.h"
#include "TBFramework/TBMyCenter/TBMyCenter.h"
#include "TBFramework/TBMyCenter/TBMyCenterServiceContent.h"
#include "app/core/InputBlocker.h"
#include "app/core/QLLogger.h"
#include "app/media/WebViewHelper.h"
#include "app/shell/UIOverlay.h"
#include "app/studycenter/StudyCenter.h"
#include "app/studycenter/StudyCenterPages.h"
#include "app/studycenter/StudyCenterScreens.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuilder.h"

namespace TB::QL {
namespace {

using namespace Base::EventAggregator;

// Above the parents' center, under the popups the report opens.
constexpr float OverlayDepth = 70.0f;


// Makes the whole overlay or nothing: the caller gets either a root with its report page and close
// button, or null with the partly built root destroyed.
engine::GameObject* BuildOverlay(engine::Transform* parent) {
    auto* root = engine::GameObject::Create(LearningReportServiceOverlay::LearningReportServiceOverlayID, parent);
    const Core::UIOverlay overlay = Core::UIOverlay::Create(root->transform(), OverlayDepth);
    StudyCenterScreen screen("LearningReportServiceScreen", overlay.canvas.rectTransform());
    auto* component = root->AddComponent<LearningReportServiceOverlay>();
    component->_closeButton = screen.Get<engine::ui::Button>("CloseButton");
    // The report page is built only into a screen that has its parts so far; otherwise _report
    // stays null and the check below discards the root.
    if (screen.ok()) {
        screen.root()->SetName("Screen");
        component->_report = StudyCenter::BuildReportPage(screen.root()->transform());
        // Under the close button, which the file lays over the page's corner.
        if (component->_report) component->_report->transform()->SetAsFirstSibling();
    }
    // Finish stands first in the condition so that it runs in every case, also when the report
    // page was not made.
    if (!screen.Finish() || !component->_report) {
        engine::DestroyImmediate(root);
        return nullptr;
    }
    return root;
}

}  // namespace

void LearningReportServiceOverlay::RegisterTemplate() {
    engine::Resources::RegisterPrefab(LearningReportServiceOverlayID, &BuildOverlay);
    MyCenter::TBMyCenterServiceContent::Register("LearningReportServiceContent", "学习报告");
    MyCenter::TBMyCenterServiceContent::Register("TeachingIdeaServiceContent", "教学理念");
}

void LearningReportServiceOverlay::Initialize() {
    // Only an overlay without a parent is kept across scene loads by itself; one under a parent
    // shares that parent's life.
    if (!transform()->parent()) engine::DontDestroyOnLoad(gameObject());
    if (_closeButton) {
        _closeButton->onClick().RemoveAllListeners();
        _closeButton->onClick().AddListener([this] { OnClose(); });
    }
    gameObject()->SetActive(false);
}

void LearningReportServiceOverlay::OnShow(bool fromMyCenter) {
    _fromMyCenter = fromMyCenter;
    gameObject()->SetActive(true);
    if (_report) _report->SetupLayout();
    if (fromMyCenter) Bus<OnServiceOpened>().Publish(LearningReportServiceOverlayID);
    // The flag pairs one AddBlocker with one RemoveBlocker: showing an overlay that is already
    // shown adds no second block.
    if (!_blocking) {
        _blocking = true;
        Core::InputBlocker::AddBlocker(this);
    }
}

// Can be called twice in a row: the first call clears both flags, so the second publishes nothing
// and removes no blocker.
void LearningReportServiceOverlay::OnClose() {
    if (_fromMyCenter) Bus<OnServiceClosed>().Publish(LearningReportServiceOverlayID);
    _fromMyCenter = false;
    if (_blocking) {
        _blocking = false;
        Core::InputBlocker::RemoveBlocker(this);
    }
    gameObject()->SetActive(false);
}

// Covers an overlay destroyed while shown, which never reached OnClose; the blocker registered
// with this object must not outlive it.
void LearningReportServiceOverlay::OnDestroy() {
    if (_blocking) Core::InputBlocker::RemoveBlocker(this);
    _blocking = false;
}

LearningReportService::~LearningReportService() {
    if (_serviceOverlay) engine::Destroy(_serviceOverlay->gameObject());
}

// Keeps an overlay that already exists. If none can be made, the entry is still enabled and a
// click on it does nothing, as OnClickContent tests the reference.
void LearningReportService::OnEnableService() {
    if (!_serviceOverlay) {
        const engine::Prefab* prefab = engine::Resources::LoadPrefab(LearningReportServiceOverlay::LearningReportServiceOverlayID);
        engine::GameObject* made = prefab ? prefab->Instantiate() : nullptr;
        _serviceOverlay = made ? made->GetComponent<LearningReportServiceOverlay>() : nullptr;
        if (_serviceOverlay) _serviceOverlay->Initialize();
    }
    CustomMyCenterService::OnEnableService();
}

void LearningReportService::OnDisableService() {
    CustomMyCenterService::OnDisableService();
    if (_serviceOverlay) {
        // A report on screen lets go of its block before it goes.
        if (_serviceOverlay->gameObject()->activeSelf()) _serviceOverlay->OnClose();
        engine::Destroy(_serviceOverlay->gameObject());
    }
    _serviceOverlay = nullptr;
}

void LearningReportService::OnClickContent() {
    if (_serviceOverlay) _serviceOverlay->OnShow(true);
}

// The listener is bound to this object, so it has to be removed before the object goes.
TeachingIdeaService::~TeachingIdeaService() {
    if (_listening) WebViewHelper::OnWebPageFlowFinished().Remove(engine::Bind(this, &TeachingIdeaService::OnWebViewClosed));
}

// Drops one trailing slash from the host because PagePath begins with one: "host/" and "host" both
// give "host/ql/web/index.html". An empty host gives an empty string, which ShowServiceOverlay
// treats as a page that cannot open.
std::string TeachingIdeaService::Url() {
    const std::string host = Base::TBBaseUIS::GetRegionBasedUrl();
    if (host.empty()) return {};
    return (host.back() == '/' ? host.substr(0, host.size() - 1) : host) + PagePath;
}

void TeachingIdeaService::ShowServiceOverlay() {
    // A second click while the page shows must stop here: it would read multi-touch as already
    // off, store that in _multiTouchBefore, and leave it off after closing.
    if (_isOnScreen) return;
    _isOnScreen = true;
    _multiTouchBefore = engine::Input::multiTouchEnabled();
    engine::Input::SetMultiTouchEnabled(false);
    Bus<OnServiceOpened>().Publish(ServiceName());
    const std::string url = Url();
    const int viewId = url.empty() ? -1 : WebViewHelper::Open(url, false, Base::WebView::WebViewOrientation::FollowApp, true, true);
    if (viewId == -1) {
        // No page opened, so none will close: the entry leaves the screen at once.
        QLLogger::Log("TeachingIdeaService", "the teaching-idea page could not be opened (" + (url.empty() ? std::string("no host") : url) + ")",
                      QLLogger::Type::Error);
        // _listening is still false here, so this only restores multi-touch and publishes the
        // closed event that matches the opened one above.
        LeaveScreen();
        return;
    }
    _listening = true;
    WebViewHelper::OnWebPageFlowFinished().Add(engine::Bind(this, &TeachingIdeaService::OnWebViewClosed));
}

void TeachingIdeaService::OnWebViewClosed(int) {
    if (_isOnScreen) LeaveScreen();
}

// The state is reset before the closed event goes out, so its subscribers already find IsOnScreen
// false and multi-touch as it was before the page.
void TeachingIdeaService::LeaveScreen() {
    if (_listening) WebViewHelper::OnWebPageFlowFinished().Remove(engine::Bind(this, &TeachingIdeaService::OnWebViewClosed));
    _listening = false;
    _isOnScreen = false;
    engine::Input::SetMultiTouchEnabled(_multiTouchBefore);
    Bus<OnServiceClosed>().Publish(ServiceName());
}

void TeachingIdeaService::OnDisableService() {
    // Disabled while its page shows: the showing state and multi-touch are given back.
    if (_isOnScreen) LeaveScreen();
    CustomMyCenterService::OnDisableService();
}

void CreateParentsCenterServices() {
    // The events they leave at exit are made first, so they outlive the entries.
    Bus<OnAllServicesCanEnable>();
    Bus<OnAllServicesDisabled>();
    Bus<OnServicesCanLoad>();
    Bus<OnServicesCanUnload>();
    WebViewHelper::OnWebPageFlowFinished();
    // As function-local statics the entries are made on the first call only and live until exit,
    // where they are destroyed in reverse order, teaching before report.
    static const auto report = std::make_unique<LearningReportService>();
    static const auto teaching = std::make_unique<TeachingIdeaService>();
    // Made after the center loaded: they announce themselves at once.
    if (MyCenter::TBMyCenter::IsLoaded()) {
        report->AnnounceNow();
        teaching->AnnounceNow();
    }
}

}  // namespace TB::QL
