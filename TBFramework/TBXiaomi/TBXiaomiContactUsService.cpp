/*
 * Offers a contact-us button in the parents' center and the overlay it opens. The templates must
 * be registered before the service needs them. The service then reacts to two bus events, one that
 * adds the button and one that drops the overlay, and builds the overlay on the first tap. Opening
 * and closing travel from the overlay's events through the service to the module and the bus.
 */
#include "TBFramework/TBXiaomi/TBXiaomiContactUsService.h"

#include "TBFramework/TBBase/EventAggregator/TBBaseEventAggregator.h"
#include "TBFramework/TBBase/EventAggregator/TBBaseEvents.h"
#include "TBFramework/TBBase/ParentsLock/TBParentsLockManager.h"
#include "TBFramework/TBMyCenter/TBMyCenterServiceContent.h"
#include "TBFramework/TBXiaomi/TBXiaomi.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Resources.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuilder.h"

namespace TB::Xiaomi {
namespace {

using namespace Base::EventAggregator;

// Builds the overlay in code, as the factory behind its prefab path. It wires the close button
// into the overlay component but attaches no click handler, which is left to
// TBXiaomiContactUsOverlay::Initialize.
engine::GameObject* BuildOverlay(engine::Transform* parent) {
    engine::ui::UINode root =
        engine::ui::UIBuilder::CreateCanvas(TBXiaomiContactUsService::XiaomiContactUsOverlayPath, parent, nullptr, {1920, 1080}, 0.5f);
    // Over the parents' center, below the parental lock.
    root.gameObject()->GetComponent<engine::ui::Canvas>()->SetSortingOrder(900);
    engine::ui::UINode blocker = root.Child("Blocker");
    blocker.Stretch().AddImage(engine::Color(0.0f, 0.0f, 0.0f, 0.6f));
    engine::ui::UINode panel = root.Child("Panel");
    panel.Size({1100.0f, 700.0f}).AddImage(engine::Color(1.0f, 0.97f, 0.9f, 1.0f), "QLPopup/Card");
    panel.Child("Title").Anchors({0.5f, 1.0f}, {0.5f, 1.0f}).Position({0.0f, -90.0f}).Size({900.0f, 100.0f})
        .AddText("联系我们", 60)->SetColor(engine::Color(0.3f, 0.22f, 0.15f, 1.0f));
    panel.Child("Message").Stretch(120.0f)
        .AddText("使用中遇到问题，或有任何意见和建议，\n请发送邮件至 support@tobrik.com，\n我们会在工作日内尽快回复您。", 40)
        ->SetColor(engine::Color(0.35f, 0.3f, 0.25f, 1.0f));
    engine::ui::UINode close = panel.Child("CloseButton");
    close.Anchors({0.5f, 0.0f}, {0.5f, 0.0f}).Position({0.0f, 90.0f}).Size({320.0f, 100.0f});
    close.AddButton("知道了", 40);
    if (auto* label = close.gameObject()->GetComponentInChildren<engine::ui::Text>()) label->SetColor(engine::Color(0.3f, 0.22f, 0.15f, 1.0f));
    auto* image = close.Get<engine::ui::Image>();
    image->SetSprite("QLPopup/Button");
    auto* button = close.gameObject()->AddComponent<TBXiaomiUIButton>();
    button->_pressedEffects.push_back({image, engine::Color(0.85f, 0.85f, 0.85f, 1.0f)});
    auto* overlay = root.gameObject()->AddComponent<TBXiaomiContactUsOverlay>();
    overlay->_closeButton = button;
    return root.gameObject();
}

}  // namespace

// --- overlay ---

void TBXiaomiContactUsOverlay::RegisterTemplate() {
    // Uses the same path that OnTapContactUs loads, so without this registration a tap finds no
    // overlay to show.
    engine::Resources::RegisterPrefab(TBXiaomiContactUsService::XiaomiContactUsOverlayPath, &BuildOverlay);
}

// Must run once after instantiation and before the first Show. It hides the overlay without
// raising the close event, as nothing has been opened yet.
void TBXiaomiContactUsOverlay::Initialize() {
    engine::DontDestroyOnLoad(gameObject());
    if (auto* button = _closeButton.get()) {
        button->Initialize();
        button->AddOnClickListener([this] { Close(); });
    }
    gameObject()->SetActive(false);
}

// The open event comes before activation, so on a hidden overlay its handlers still see IsShown()
// as false.
void TBXiaomiContactUsOverlay::Show() {
    OnOverlayOpen.Invoke();
    gameObject()->SetActive(true);
}

bool TBXiaomiContactUsOverlay::IsShown() const { return gameObject()->activeSelf(); }

// Hides first and then reports, so handlers of the close event already see the overlay as not
// shown.
void TBXiaomiContactUsOverlay::Close() {
    gameObject()->SetActive(false);
    OnOverlayClose.Invoke();
}

void TBXiaomiContactUsOverlay::Dispose() { engine::Destroy(gameObject()); }

void TBXiaomiContactUsOverlay::Update() {
    // Reacts to the release of the key, not the press. While the parental lock is showing, Escape
    // leaves this overlay open.
    if (engine::Input::GetKeyUp(engine::KeyCode::Escape) && !Base::TBParentsLockManager::IsActiveAndVisible()) Close();
}

// --- service ---

TBXiaomiContactUsService::TBXiaomiContactUsService() {
    Bus<OnAllServicesCanEnable>().Subscribe(engine::Bind(this, &TBXiaomiContactUsService::HandleOnAllServicesCanEnable));
    Bus<OnAllServicesDisabled>().Subscribe(engine::Bind(this, &TBXiaomiContactUsService::HandleOnAllServicesDisabled));
}

TBXiaomiContactUsService::~TBXiaomiContactUsService() {
    Bus<OnAllServicesCanEnable>().Unsubscribe(engine::Bind(this, &TBXiaomiContactUsService::HandleOnAllServicesCanEnable));
    Bus<OnAllServicesDisabled>().Unsubscribe(engine::Bind(this, &TBXiaomiContactUsService::HandleOnAllServicesDisabled));
    // The overlay is kept across scene loads and its handlers point to this service, so it has to
    // be destroyed explicitly here.
    if (auto* overlay = _serviceOverlay.get()) overlay->Dispose();
}

void TBXiaomiContactUsService::RegisterTemplates() {
    MyCenter::TBMyCenterServiceContent::Register(XiaomiContactUsButtonPath, "联系我们");
    TBXiaomiContactUsOverlay::RegisterTemplate();
}

void TBXiaomiContactUsService::HandleOnAllServicesCanEnable() {
    // The event may come repeatedly, and this keeps a second button from being added. If the
    // content cannot be made, the flag stays false and the next event tries again.
    if (_serviceLoaded) return;
    engine::GameObject* content = MyCenter::TBMyCenterServiceContent::Instantiate(XiaomiContactUsButtonPath, ServiceNameText);
    if (!content) return;
    Bus<OnSecondaryServiceInitialized>().Publish(ServiceNameText, ServiceOrderValue, engine::Ref<engine::GameObject>(content),
                                                 [this] { OnTapContactUs(); });
    _serviceLoaded = true;
}

// Clears the reference and the flag together, so the next enabling event adds the button again and
// the next tap builds a new overlay.
void TBXiaomiContactUsService::HandleOnAllServicesDisabled() {
    if (auto* overlay = _serviceOverlay.get()) overlay->Dispose();
    _serviceOverlay = nullptr;
    _serviceLoaded = false;
}

// Builds the overlay on the first tap and reuses it afterwards. If the prefab, the object or its
// component is missing, nothing is stored, so a later tap starts over.
void TBXiaomiContactUsService::OnTapContactUs() {
    if (!_serviceOverlay) {
        const engine::Prefab* prefab = engine::Resources::LoadPrefab(XiaomiContactUsOverlayPath);
        engine::GameObject* made = prefab ? prefab->Instantiate() : nullptr;
        auto* overlay = made ? made->GetComponent<TBXiaomiContactUsOverlay>() : nullptr;
        if (!overlay) return;
        overlay->Initialize();
        // Connected before Show below, which raises the open event at once. Added later, the
        // handlers would miss the first opening.
        overlay->OnOverlayOpen.Add([this] { HandleOverlayOpened(); });
        overlay->OnOverlayClose.Add([this] { HandleOverlayClosed(); });
        _serviceOverlay = overlay;
    }
    _serviceOverlay->Show();
}

// Informs the module first, which marks its overlay as open, and then publishes on the bus, so
// IsModuleOnScreen() is already true when the event goes out.
void TBXiaomiContactUsService::HandleOverlayOpened() {
    TBXiaomiLogger::Log("TBXiaomiContactUsService", "Contact us opened");
    OnOverlayOpen.Invoke();
    Bus<OnServiceOpened>().Publish(ServiceNameText);
}

// Reverses the order used for opening: the bus event is published while the module still counts as
// on screen, and its flag is cleared afterwards.
void TBXiaomiContactUsService::HandleOverlayClosed() {
    TBXiaomiLogger::Log("TBXiaomiContactUsService", "Contact us closed");
    Bus<OnServiceClosed>().Publish(ServiceNameText);
    OnOverlayClose.Invoke();
}

}  // namespace TB::Xiaomi
