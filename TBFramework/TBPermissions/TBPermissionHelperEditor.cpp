/*
 * Answers permission requests in the editor from PlayerPrefs and two popups, and relays native iOS
 * answers to the iOS helper's events. An editor request reads the stored state: a decided type is
 * answered at once, an undecided one opens the request popup, whose buttons lead to Granted or
 * Refused. The settings popup writes the same keys but raises no event, so its switches show up at
 * the next query or request. The popups are built once, by the helper's constructor, and hidden
 * and shown from then on.
 */
#include "TBFramework/TBPermissions/TBPermissionHelperEditor.h"

#include <algorithm>

#include "TBFramework/TBBase/TBLogger.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuilder.h"

namespace TB::Permissions {
namespace {

using engine::PlayerPrefs;

// Both names are prefixes: the permission type is appended, so every type has its own pair of
// keys.
const std::string HasKey = "HasPermission";
const std::string RequestKey = "RequestPermission";

// A type that was never stored reads as undecided, so its first request asks. The texts compared
// in CanRequestPermission and RequestPermission must equal the names ToString gives, since Store
// writes those.
std::string RequestState(const std::string& type) {
    return PlayerPrefs::GetString(RequestKey + type, TBPermissionConverter::ToString(TBPermissionStatus::NotDetermined));
}

// Writes both keys together so that they agree. Switching a permission off stores Denied, not
// NotDetermined: the next request is then refused without a popup.
void Store(const std::string& type, bool granted) {
    if (granted) {
        PlayerPrefs::SetString(HasKey + type, "true");
    } else {
        // The key's presence is the grant. HasPermission and the settings popup test only HasKey,
        // so a stored "false" would still count as granted.
        PlayerPrefs::DeleteKey(HasKey + type);
    }
    PlayerPrefs::SetString(RequestKey + type,
                           TBPermissionConverter::ToString(granted ? TBPermissionStatus::Authorized : TBPermissionStatus::Denied));
    PlayerPrefs::Save();
}

// Returns the card, not its canvas. The Create methods climb back to the root to attach the popup
// there, so deactivating the popup's object hides the card and all its buttons.
engine::ui::UINode Card(const char* name) {
    auto canvas = engine::ui::UIBuilder::CreateCanvas(name);
    engine::DontDestroyOnLoad(canvas.gameObject());
    auto card = canvas.Child("Card").Size({700, 420});
    card.AddImage(engine::Color(0.95f, 0.95f, 0.95f, 1.0f));
    return card;
}

// A template, so that either popup class can pass its own member function. The position counts
// from the middle of the card's bottom edge: {-140, 80} lies 140 left of the centre and 80 up.
template <class Popup>
engine::ui::Button* AddButton(engine::ui::UINode& card, const char* name, const char* label, engine::Vector2 at, Popup* popup,
                              void (Popup::*handler)()) {
    auto* button = card.Child(name).Anchors({0.5f, 0}, {0.5f, 0}).Position(at).Size({220, 80}).AddButton(label, 30);
    button->onClick().AddListener([popup, handler] { (popup->*handler)(); });
    return button;
}

}  // namespace

TBPermissionEditorRequestPopUp* TBPermissionEditorRequestPopUp::Create() {
    auto card = Card(TemplateName);
    // The component has to exist before the buttons are added, because their listeners hold this
    // pointer.
    auto* popup = card.gameObject()->transform()->root()->gameObject()->AddComponent<TBPermissionEditorRequestPopUp>();
    popup->txt_Permission = card.Child("Permission").Anchors({0, 0.5f}, {1, 1}).Stretch(30).AddText("", 34);
    AddButton(card, "AllowButton", "Allow", {-140, 80}, popup, &TBPermissionEditorRequestPopUp::OnBtnAllowClick);
    AddButton(card, "NotAllowButton", "Not allow", {140, 80}, popup, &TBPermissionEditorRequestPopUp::OnBtnNotAllowClick);
    popup->Initialize();
    return popup;
}

void TBPermissionEditorRequestPopUp::Initialize() { gameObject()->SetActive(false); }

void TBPermissionEditorRequestPopUp::Show(const std::string& type) {
    // The click handlers report this field, so it must be set before the popup appears. There is
    // one question at a time: a click answers for the type shown last.
    permission = type;
    if (txt_Permission) txt_Permission->SetText(type);
    gameObject()->SetActive(true);
}

void TBPermissionEditorRequestPopUp::OnBtnAllowClick() {
    // Hidden before the callback runs: a listener may request another permission at once, and
    // hiding afterwards would close the popup that request has just opened.
    gameObject()->SetActive(false);
    if (OnAuthorized) OnAuthorized(permission);
}

void TBPermissionEditorRequestPopUp::OnBtnNotAllowClick() {
    gameObject()->SetActive(false);
    if (OnDenied) OnDenied(permission);
}

TBPermissionEditorAppSettingsPopUp* TBPermissionEditorAppSettingsPopUp::Create() {
    auto card = Card(TemplateName);
    auto* popup = card.gameObject()->transform()->root()->gameObject()->AddComponent<TBPermissionEditorAppSettingsPopUp>();
    auto camera = card.Child("CameraCheckMark").Anchors({0.5f, 1}, {0.5f, 1}).Position({-140, -120}).Size({60, 60});
    camera.AddText("✓", 40);
    auto microphone = card.Child("MicrophoneCheckMark").Anchors({0.5f, 1}, {0.5f, 1}).Position({140, -120}).Size({60, 60});
    microphone.AddText("✓", 40);
    popup->go_CameraCheckMark = camera.gameObject();
    popup->go_MicrophoneCheckMark = microphone.gameObject();
    AddButton(card, "CameraButton", "Camera", {-140, 200}, popup, &TBPermissionEditorAppSettingsPopUp::OnBtnCameraClick);
    AddButton(card, "MicrophoneButton", "Microphone", {140, 200}, popup, &TBPermissionEditorAppSettingsPopUp::OnBtnMicrophoneClick);
    AddButton(card, "CloseButton", "Close", {0, 70}, popup, &TBPermissionEditorAppSettingsPopUp::OnBtnCloseClick);
    popup->Initialize();
    return popup;
}

void TBPermissionEditorAppSettingsPopUp::Initialize() { gameObject()->SetActive(false); }

void TBPermissionEditorAppSettingsPopUp::Show() {
    gameObject()->SetActive(true);
    // Read afresh at each opening, because a request answered since the last one may have changed
    // the grants.
    isCameraOn = PlayerPrefs::HasKey(HasKey + TBPermissionType::Camera);
    isMicrophoneOn = PlayerPrefs::HasKey(HasKey + TBPermissionType::Microphone);
    if (go_CameraCheckMark) go_CameraCheckMark->SetActive(isCameraOn);
    if (go_MicrophoneCheckMark) go_MicrophoneCheckMark->SetActive(isMicrophoneOn);
}

// The click is stored immediately, which is why closing the popup has nothing left to save.
void TBPermissionEditorAppSettingsPopUp::OnBtnCameraClick() {
    isCameraOn = !isCameraOn;
    if (go_CameraCheckMark) go_CameraCheckMark->SetActive(isCameraOn);
    Store(TBPermissionType::Camera, isCameraOn);
}

void TBPermissionEditorAppSettingsPopUp::OnBtnMicrophoneClick() {
    isMicrophoneOn = !isMicrophoneOn;
    if (go_MicrophoneCheckMark) go_MicrophoneCheckMark->SetActive(isMicrophoneOn);
    Store(TBPermissionType::Microphone, isMicrophoneOn);
}

void TBPermissionEditorAppSettingsPopUp::OnBtnCloseClick() { gameObject()->SetActive(false); }

TBPermissionHelperEditor::TBPermissionHelperEditor() {
    // Only missing keys are seeded, so answers from an earlier run survive.
    for (const char* type : {TBPermissionType::Camera, TBPermissionType::Microphone})
        if (!PlayerPrefs::HasKey(RequestKey + type)) PlayerPrefs::SetString(RequestKey + type, "NotDetermined");
    _requestPopUp = TBPermissionEditorRequestPopUp::Create();
    _requestPopUp->OnAuthorized = [this](const std::string& type) { Granted(type); };
    _requestPopUp->OnDenied = [this](const std::string& type) { Refused(type); };
    _settingsPopUp = TBPermissionEditorAppSettingsPopUp::Create();
}

TBPermissionHelperEditor::~TBPermissionHelperEditor() {
    // The popups outlive a helper only as scene objects; they must not call back into it.
    if (auto* popup = _requestPopUp.get()) {
        popup->OnAuthorized = nullptr;
        popup->OnDenied = nullptr;
    }
}

void TBPermissionHelperEditor::ShowAppSettings() {
    if (auto* popup = _settingsPopUp.get()) popup->Show();
}

bool TBPermissionHelperEditor::HasPermission(const TBPermissionData& data) {
    return PlayerPrefs::HasKey(HasKey + data.permissionType);
}

// True only until the first stored decision. Nothing here sets a decided type back to
// NotDetermined; the settings switches move it between Authorized and Denied.
bool TBPermissionHelperEditor::CanRequestPermission(const TBPermissionData& data) {
    return RequestState(data.permissionType) == "NotDetermined";
}

// For a decided type the event is raised inside this call, before it returns. For example, the
// first camera request shows the popup, Allow stores Authorized, and the second request goes
// straight to Granted. A stored text other than the three names gets no answer.
void TBPermissionHelperEditor::RequestPermission(const TBPermissionData& data) {
    const std::string state = RequestState(data.permissionType);
    if (state == "Authorized") {
        Granted(data.permissionType);
    } else if (state == "Denied") {
        Refused(data.permissionType);
    } else if (state == "NotDetermined") {
        if (auto* popup = _requestPopUp.get()) popup->Show(data.permissionType);
    }
}

// Reached from the popup and from a request already authorized; in the second case the key
// normally exists and is not written again. Without a listener nothing is stored either, so an
// undecided type stays undecided.
void TBPermissionHelperEditor::Granted(const std::string& type) {
    if (OnAuthorized.empty()) return;
    if (!PlayerPrefs::HasKey(HasKey + type)) Store(type, true);
    OnAuthorized.Invoke(type);
}

void TBPermissionHelperEditor::Refused(const std::string& type) {
    if (OnDenied.empty()) return;
    PlayerPrefs::SetString(RequestKey + type, "Denied");
    PlayerPrefs::Save();
    OnDenied.Invoke(type);
}

TBPermissionCallBackIOS::TBPermissionCallBackIOS() {
    // The two strings are the names under which the native answers arrive, so they must not follow
    // a renaming of the C++ methods.
    RegisterMessageHandler("OnRequestPermissionAuthorizedIOS",
                           [this](const std::string& type) { OnRequestPermissionAuthorizedIOS(type); });
    RegisterMessageHandler("OnRequestPermissionDeniedIOS", [this](const std::string& type) { OnRequestPermissionDeniedIOS(type); });
}

void TBPermissionCallBackIOS::OnRequestPermissionAuthorizedIOS(const std::string& type) { OnAuthorized.Invoke(type); }
void TBPermissionCallBackIOS::OnRequestPermissionDeniedIOS(const std::string& type) { OnDenied.Invoke(type); }

TBPermissionHelperIOS::TBPermissionHelperIOS()
    : IOSPermissions{TBPermissionType::Camera, TBPermissionType::Microphone, TBPermissionType::IOSPhotoLibrary,
                     TBPermissionType::IOSNotification} {
    // The object's name is part of the native contract, and the object is kept across scene loads
    // so that an answer still finds it after a scene change. An answer passes through the callback
    // component's event to the helper's event of the same name.
    auto* go = engine::GameObject::Create(TBPermissionCallBackIOS::ObjectName);
    engine::DontDestroyOnLoad(go);
    auto* callBack = go->AddComponent<TBPermissionCallBackIOS>();
    callBack->OnAuthorized.Add([this](const std::string& type) { OnAuthorized.Invoke(type); });
    callBack->OnDenied.Add([this](const std::string& type) { OnDenied.Invoke(type); });
}

// Also logs an error for a type outside the list, so a call made only for its side effect still
// reports a wrong type.
bool TBPermissionHelperIOS::Serves(const std::string& type) const {
    if (std::find(IOSPermissions.begin(), IOSPermissions.end(), type) != IOSPermissions.end()) return true;
    Base::TBLogger::LogError(Error_Tag, Error_NotHavePermission);
    return false;
}

void TBPermissionHelperIOS::ShowAppSettings() { engine::Application::OpenURL("app-settings:"); }

bool TBPermissionHelperIOS::HasPermission(const TBPermissionData& data) {
    Serves(data.permissionType);
    return false;
}

void TBPermissionHelperIOS::RequestPermission(const TBPermissionData& data) { Serves(data.permissionType); }

}  // namespace TB::Permissions
