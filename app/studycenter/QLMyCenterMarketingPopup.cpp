/*
 * Decides whether the QR-code popup may open, and runs its screen from creation to destruction.
 * HandleInitialize settles the audience, at once or when the backend data arrives, and
 * TryOpenPopup then checks it together with the stored show count. The screen grows in, and after
 * Hide it shrinks, goes inactive and raises OnPopupClosedManually, on which the popup announces
 * the closing and destroys the screen. Saving is a chain of its own: the picture file written in
 * Initialize goes to the photo saver, whose success event launches WeChat.
 */
#include "app/studycenter/QLMyCenterMarketingPopup.h"

#include <filesystem>

#include "TBFramework/TBAnalytics/TBAnalytics.h"
#include "TBFramework/TBBase/EventAggregator/TBBaseEventAggregator.h"
#include "TBFramework/TBBase/EventAggregator/TBBaseEvents.h"
#include "TBFramework/TBBase/RuntimeData/TBBaseRuntimeCoreData.h"
#include "TBFramework/TBBase/TBBase.h"
#include "TBFramework/TBBase/TBLogger.h"
#include "TBFramework/TBMyCenter/RuntimeUtils/TBMyCenterUtils_AppLauncher.h"
#include "TBFramework/TBMyCenter/RuntimeUtils/TBMyCenterUtils_PhotoSaver.h"
#include "TBFramework/TBMyCenter/TBMyCenter.h"
#include "TBFramework/common/Tween/TBTweenObjManager.h"
#include "TBFramework/common/Tween/TBTweenTransform.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/graphics/Texture2D.h"
#include "engine/graphics/TextureCache.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIBuilder.h"

namespace TB::QL::StudyCenter {
namespace {

using namespace Base::EventAggregator;

// Null stands for both a missing node and a node without the component, so one test by the caller
// covers the two.
template <class T>
T* Part(engine::GameObject* root, const std::string& path) {
    auto* found = root->transform()->Find(path);
    return found ? found->gameObject()->GetComponent<T>() : nullptr;
}


}  // namespace

// ---- the screen

QLMyCenterMarketingPopupUI* QLMyCenterMarketingPopupUI::Create() {
    engine::ui::UIBuilder::EnsureEventSystem();
    const auto* prefab = engine::Resources::LoadPrefab(QLMyCenterMarketingPopup::VisualPath);
    auto* object = prefab ? prefab->Instantiate() : nullptr;
    auto* panel = object ? object->transform()->Find("Canvas/Panel") : nullptr;
    // The panel and both buttons are required because later code uses them without a test. The
    // QRCode image is not: without it the popup still shows, and Initialize logs that there is
    // nothing to save.
    if (!panel || !Part<engine::ui::Button>(object, "Canvas/Panel/CloseButton") || !Part<engine::ui::Button>(object, "Canvas/Panel/SaveButton")) {
        Base::TBLogger::LogError(QLMyCenterMarketingPopup::LogTag, "The popup's template is missing or incomplete; it does not show.");
        if (object) engine::Destroy(object);
        return nullptr;
    }
    auto* ui = object->AddComponent<QLMyCenterMarketingPopupUI>();
    ui->_panel = panel->gameObject();
    ui->closeButton = Part<engine::ui::Button>(object, "Canvas/Panel/CloseButton");
    ui->saveButton = Part<engine::ui::Button>(object, "Canvas/Panel/SaveButton");
    ui->image = Part<engine::ui::Image>(object, "Canvas/Panel/QRCode");
    ui->Initialize();
    return ui;
}

// photoSaver is null when Initialize never ran. Otherwise the handler is removed with the same
// binding that added it.
QLMyCenterMarketingPopupUI::~QLMyCenterMarketingPopupUI() {
    if (photoSaver) photoSaver->OnSavedPhotoSucceed.Remove(engine::Bind(this, &QLMyCenterMarketingPopupUI::OnSavedPhotoSucceed));
}

void QLMyCenterMarketingPopupUI::Initialize() {
    engine::DontDestroyOnLoad(gameObject());
    _panel->transform()->SetLocalScale(engine::Vector3::zero());
    // Show and Hide use the tween manager without a null test, so it has to exist from here on.
    if (!_panel->GetComponent<TBCommon::TBTweenObjManager>()) _panel->AddComponent<TBCommon::TBTweenObjManager>();
    gameObject()->SetActive(false);
    appLauncher = std::make_unique<MyCenter::RuntimeUtils::AppLauncher::TBMyCenterUtils_AppLauncher>();
    photoSaver = std::make_unique<MyCenter::RuntimeUtils::PhotoSaving::TBMyCenterUtils_PhotoSaver>();
    photoSaver->OnSavedPhotoSucceed.Add(engine::Bind(this, &QLMyCenterMarketingPopupUI::OnSavedPhotoSucceed));
    qrCodePath = (std::filesystem::path(engine::Application::persistentDataPath()) / PHOTO_NAME).string();
    // The picture the parent saves is the one on the popup, written afresh each time.
    const auto texture = image ? engine::TextureCache::Find(image->sprite()) : nullptr;
    if (texture) {
        const auto png = texture->EncodeToPNG();
        std::string error;
        // The length is passed explicitly because PNG data contains zero bytes, which would cut
        // short a plain C string. A failed write is logged and the popup goes on.
        if (!engine::AtomicFile::Write(qrCodePath, std::string_view(reinterpret_cast<const char*>(png.data()), png.size()), &error)) {
            Base::TBLogger::LogError(QLMyCenterMarketingPopup::LogTag, "Could not write the QR code: " + error);
        }
    } else {
        Base::TBLogger::LogError(QLMyCenterMarketingPopup::LogTag, "The QR-code picture is missing; nothing to save.");
    }
    closeButton->onClick().AddListener(engine::Delegate<void()>(this, [this] { Hide(); }));
    saveButton->onClick().AddListener(engine::Delegate<void()>(this, [this] { SavePhoto(); }));
    // iOS is given the URL scheme; every other platform, not just Android, gets the package name.
    wechatIdentifier = engine::Application::platform() == engine::RuntimePlatform::IPhonePlayer ? WECHAT_URL_IOS : WECHAT_BUNDLE_ID_ANDROID;
}

engine::ui::Button* QLMyCenterMarketingPopupUI::SaveButton() const { return saveButton.get(); }
engine::ui::Button* QLMyCenterMarketingPopupUI::CloseButton() const { return closeButton.get(); }
bool QLMyCenterMarketingPopupUI::ButtonsInteractable() const { return closeButton->interactable() && saveButton->interactable(); }

void QLMyCenterMarketingPopupUI::SetInteractable(bool interactable) {
    closeButton->SetInteractable(interactable);
    saveButton->SetInteractable(interactable);
}

// Buttons stay off until the growth has ended, so a tap cannot start Hide halfway. Tweens still
// running are stopped first, so that an unfinished shrink does not work against the new growth.
void QLMyCenterMarketingPopupUI::Show() {
    gameObject()->SetActive(true);
    SetInteractable(false);
    _panel->GetComponent<TBCommon::TBTweenObjManager>()->StopAll(false);
    _panel->transform()->SetLocalScale(engine::Vector3::zero());
    // BackOut overshoots: the panel grows slightly past full size before it settles at one.
    TBCommon::TBTweenTransform::TBScale(_panel->transform(), engine::Vector3::one(), ScaleDuration, TBCommon::TBTweenEaseType::BackOut,
                                        engine::Delegate<void()>(this, [this] { SetInteractable(true); }));
}

// Returns at once while the panel is still shrinking; the object stays active for ScaleDuration.
// With the buttons off, a second tap on Close cannot restart the shrink.
void QLMyCenterMarketingPopupUI::Hide() {
    SetInteractable(false);
    _panel->GetComponent<TBCommon::TBTweenObjManager>()->StopAll(false);
    TBCommon::TBTweenTransform::TBScale(_panel->transform(), engine::Vector3::zero(), ScaleDuration, TBCommon::TBTweenEaseType::StrongIn,
                                        engine::Delegate<void()>(this, [this] {
                                            gameObject()->SetActive(false);
                                            // Raised last, since OnPopupClosed answers it by
                                            // destroying this very object.
                                            OnPopupClosedManually.Invoke();
                                        }));
}

// Returns no result: success comes back through OnSavedPhotoSucceed, and without that event WeChat
// is not launched.
void QLMyCenterMarketingPopupUI::SavePhoto() { photoSaver->TrySavePhoto(qrCodePath); }

void QLMyCenterMarketingPopupUI::OnSavedPhotoSucceed() { appLauncher->LaunchApp(wechatIdentifier); }

// ---- the popup

QLMyCenterMarketingPopup::~QLMyCenterMarketingPopup() {
    // Needed only if the data never came; DecideAudience has otherwise already unsubscribed and
    // cleared the flag.
    if (_listeningForData) Bus<OnAllDataReceivedEvent>().Unsubscribe(engine::Bind(this, &QLMyCenterMarketingPopup::DecideAudience));
    if (marketingPopupUi) engine::Destroy(marketingPopupUi->gameObject());
}

QLMyCenterMarketingPopupUI* QLMyCenterMarketingPopup::UI() const { return marketingPopupUi.get(); }

void QLMyCenterMarketingPopup::HandleInitialize() {
    // Made after the data came (the center may enable it late): decided at once.
    if (MyCenter::TBMyCenter::AllDataReceived()) {
        DecideAudience();
        return;
    }
    _listeningForData = true;
    Bus<OnAllDataReceivedEvent>().Subscribe(engine::Bind(this, &QLMyCenterMarketingPopup::DecideAudience));
}

// Reached directly or through the event. In the second case it unsubscribes first, so later data
// events do not decide again. Until it has run, isChinaIP is false and TryOpenPopup refuses.
void QLMyCenterMarketingPopup::DecideAudience() {
    if (_listeningForData) {
        _listeningForData = false;
        Bus<OnAllDataReceivedEvent>().Unsubscribe(engine::Bind(this, &QLMyCenterMarketingPopup::DecideAudience));
    }
    const auto country = Base::TBBase::RuntimeCoreDataIfAny().gameInformationData.countryCode;
    if (country == Base::TBBaseCountryCode::CN) {
        Base::TBLogger::Log(LogTag, "country is CHINA");
        isChinaIP = true;
    } else {
        Base::TBLogger::Log(LogTag, "country is NOT china " + Base::ToString(country));
    }
}

// With MAX_SHOW_COUNT at 1, a stored count of 0 lets the popup open and becomes 1; the next call
// finds 1 >= 1 and returns false.
bool QLMyCenterMarketingPopup::TryOpenPopup() {
    if (!isChinaIP || engine::PlayerPrefs::GetInt(SHOW_POPUP_COUNT_KEY, 0) >= MAX_SHOW_COUNT) return false;
    Analytics::TBAnalytics::Instance().SensorsData().LogEvent("MyCenter_Popup_ShowTimes");
    if (!marketingPopupUi) {
        marketingPopupUi = QLMyCenterMarketingPopupUI::Create();
        if (!marketingPopupUi) return false;
        // Added only when a screen is created, so reusing an existing one does not make
        // OnPopupClosed run twice for one closing.
        marketingPopupUi->OnPopupClosedManually.Add(engine::Bind(this, &QLMyCenterMarketingPopup::OnPopupClosed));
    }
    marketingPopupUi->Show();
    // Counted after Show, so a screen that could not be created does not use up the one showing.
    // Save writes the count out right away.
    engine::PlayerPrefs::SetInt(SHOW_POPUP_COUNT_KEY, engine::PlayerPrefs::GetInt(SHOW_POPUP_COUNT_KEY, 0) + 1);
    engine::PlayerPrefs::Save();
    return true;
}

// Takes the same way out as the Close button: the panel shrinks first, and OnPopupClosed follows
// when that has ended.
void QLMyCenterMarketingPopup::HidePopup() {
    if (IsOnScreen() && marketingPopupUi) marketingPopupUi->Hide();
}

// Listeners are told while the screen still exists. Afterwards the reference is reset, so UI()
// gives null and another opening would create a new screen.
void QLMyCenterMarketingPopup::OnPopupClosed() {
    OnPopupHidden.Invoke();
    if (marketingPopupUi) engine::Destroy(marketingPopupUi->gameObject());
    marketingPopupUi.reset();
}

}  // namespace TB::QL::StudyCenter
