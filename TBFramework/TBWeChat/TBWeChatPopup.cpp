#include "TBFramework/TBWeChat/TBWeChatPopup.h"

#include "TBFramework/TBBase/ParentsLock/TBParentsLockManager.h"
#include "TBFramework/TBWeChat/TBWeChatAnalytics.h"
#include "TBFramework/TBWeChat/TBWeChatLogger.h"
#include "engine/core/GameObject.h"
#include "engine/graphics/Texture2D.h"
#include "engine/graphics/TextureCache.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuilder.h"

namespace TB::WeChat {
namespace {

// Above the app's screens and the framework's popups, below the parental lock.
constexpr int SortingOrder = 900;

bool BackKeyReleased() {
    return engine::Input::GetKeyUp(engine::KeyCode::Escape) && !Base::TBParentsLockManager::IsActiveAndVisible();
}

engine::ui::UINode Overlay(const std::string& name) {
    auto canvas = engine::ui::UIBuilder::CreateCanvas(name, nullptr, nullptr, {1920, 1080}, 0.5f);
    canvas.gameObject()->GetComponent<engine::ui::Canvas>()->SetSortingOrder(SortingOrder);
    engine::DontDestroyOnLoad(canvas.gameObject());
    canvas.Child("Blocker").Stretch().AddImage(engine::Color(0, 0, 0, 0.6f));
    return canvas;
}

}  // namespace

TBWeChatPopup* TBWeChatPopup::Create() {
    auto canvas = Overlay(ObjectName);
    auto* popup = canvas.Add<TBWeChatPopup>();
    auto panel = canvas.Child("Panel").Size({900, 900});
    auto picture = panel.Child("Picture").Stretch();
    popup->popupRawImage = picture.Add<engine::ui::RawImage>();
    popup->popupRawImageButton = picture.Add<engine::ui::Button>();
    popup->closeButton = panel.Child("CloseButton").Anchors({1, 1}, {1, 1}).Position({-90, -55}).Size({160, 90}).AddButton("关闭", 40);
    if (auto* plate = popup->closeButton->GetComponent<engine::ui::Image>()) plate->SetColor(engine::Color(0.15f, 0.15f, 0.15f, 0.85f));
    popup->popupRawImageButton->onClick().AddListener([popup] { popup->OnOpenWeChatSubscriptionButtonTapped.Invoke(); });
    popup->closeButton->onClick().AddListener([popup] { popup->OnCloseButtonTapped.Invoke(); });
    popup->popupRawImageButton->SetInteractable(false);
    popup->closeButton->SetInteractable(false);
    canvas.gameObject()->SetActive(false);
    return popup;
}

bool TBWeChatPopup::IsPictureTappable() const { return popupRawImageButton && popupRawImageButton->interactable(); }

void TBWeChatPopup::ApplyNewPopupImage() {
    if (!_textureName.empty()) engine::TextureCache::Remove(_textureName);
    _textureName.clear();
    auto texture = std::make_shared<engine::Texture2D>();
    const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(popupImageBytes.data()), popupImageBytes.size());
    if (!texture->LoadImage(bytes)) return;
    _textureName = "TBWeChatPopup/" + std::to_string(GetInstanceID());
    engine::TextureCache::Register(_textureName, std::move(texture));
    popupRawImage->SetTexture(_textureName);
}

void TBWeChatPopup::AnimateIn() {
    ApplyNewPopupImage();
    gameObject()->SetActive(true);
    closeButton->SetInteractable(true);
    popupRawImageButton->SetInteractable(_isRawImageButtonInteractable);
}

void TBWeChatPopup::AnimateOut() {
    closeButton->SetInteractable(false);
    popupRawImageButton->SetInteractable(false);
    gameObject()->SetActive(false);
    if (!_textureName.empty()) engine::TextureCache::Remove(_textureName);
    popupRawImage->SetTexture({});
    _textureName.clear();
}

void TBWeChatPopup::Update() {
    if (BackKeyReleased()) OnBackButtonTapped.Invoke();
}

void TBWeChatPopup::OnDestroy() {
    if (!_textureName.empty()) engine::TextureCache::Remove(_textureName);
}

TBWeChatPopupManager::~TBWeChatPopupManager() {
    if (auto* popup = _popup.get()) engine::Destroy(popup->gameObject());
}

void TBWeChatPopupManager::Initialize() {
    auto* popup = TBWeChatPopup::Create();
    _popup = popup;
    popup->OnCloseButtonTapped.Add([this] { Closed(); });
    popup->OnBackButtonTapped.Add([this] {
        if (_isShowing) Closed();
    });
    popup->OnOpenWeChatSubscriptionButtonTapped.Add([this] {
        TBWeChatAnalyticsHelper::SendPopupTapEvent();
        OnPopupTapped.Invoke();
    });
}

bool TBWeChatPopupManager::TryAnimateInPopup() {
    auto* popup = _popup.get();
    if (_isShowing || !popup) return false;
    if (!popup->HasImage()) {
        _isWaitingToShow = true;
        return false;
    }
    _isWaitingToShow = false;
    _isShowing = true;
    popup->ToggleRawImageButtonInteraction(_isRawImageButtonInteractable);
    popup->AnimateIn();
    TBWeChatAnalyticsHelper::SendPopupShownEvent();
    return true;
}

bool TBWeChatPopupManager::TryAnimateOutPopup() {
    _isWaitingToShow = false;
    if (!_isShowing) return false;
    _isShowing = false;
    if (auto* popup = _popup.get()) popup->AnimateOut();
    return true;
}

void TBWeChatPopupManager::UpdatePopupImage(std::string bytes) {
    auto* popup = _popup.get();
    if (!popup) return;
    popup->SetImage(std::move(bytes));
    if (_isShowing) popup->AnimateIn();
}

void TBWeChatPopupManager::ParentsLockSuccess() {
    TBWeChatAnalyticsHelper::SendParentsLockSuccessEvent();
}

void TBWeChatPopupManager::Closed() {
    TryAnimateOutPopup();
    TBWeChatAnalyticsHelper::SendPopupCancelEvent();
    OnPopupClosed.Invoke();
}

namespace {
engine::Ref<TBWeChatCustomPopup>& CustomInstance() {
    static engine::Ref<TBWeChatCustomPopup> instance;
    return instance;
}

TBWeChatCustomPopup* MakeCustom(const std::string& message, const std::string& okText, const std::string* cancelText) {
    auto canvas = Overlay(cancelText ? "TBWeChatCustomTwoButtonPopup" : "TBWeChatCustomOneButtonPopup");
    auto* popup = canvas.Add<TBWeChatCustomPopup>();
    auto panel = canvas.Child("Panel").Size({900, 520});
    panel.AddImage(engine::Color(1, 1, 1, 1));
    panel.Child("Message").Anchors({0, 0.4f}, {1, 1}).Stretch(40).AddText(message, 44);
    const float okX = cancelText ? 190.0f : 0.0f;
    panel.Child("OKButton").Anchors({0.5f, 0}, {0.5f, 0}).Position({okX, 90}).Size({320, 110}).AddButton(okText, 40)->onClick().AddListener(
        [popup] { popup->Tapped(true); });
    if (cancelText)
        panel.Child("CancelButton").Anchors({0.5f, 0}, {0.5f, 0}).Position({-190, 90}).Size({320, 110}).AddButton(*cancelText, 40)
            ->onClick()
            .AddListener([popup] { popup->Tapped(false); });
    return popup;
}
}  // namespace

TBWeChatCustomPopup* TBWeChatCustomPopup::Current() { return CustomInstance().get(); }

void TBWeChatCustomPopup::ShowOneButton(const std::string& message, const std::string& okText, std::function<void()> onClose) {
    auto* popup = Current();
    if (!popup) CustomInstance() = popup = MakeCustom(message, okText, nullptr);
    if (onClose) popup->_callbacks.push_back([onClose = std::move(onClose)](bool) { onClose(); });
}

void TBWeChatCustomPopup::ShowTwoButton(const std::string& message, const std::string& okText, const std::string& cancelText,
                                        std::function<void(bool)> onClose) {
    auto* popup = Current();
    if (!popup) {
        CustomInstance() = popup = MakeCustom(message, okText, &cancelText);
        popup->_twoButton = true;
    }
    if (onClose) popup->_callbacks.push_back(std::move(onClose));
}

void TBWeChatCustomPopup::Close() {
    if (auto* popup = Current()) popup->Tapped(false);
}

void TBWeChatCustomPopup::Tapped(bool ok) {
    if (Current() != this) return;
    CustomInstance() = nullptr;
    auto callbacks = std::move(_callbacks);
    engine::Destroy(gameObject());
    for (auto& callback : callbacks) callback(_twoButton && ok);
}

void TBWeChatCustomPopup::Update() {
    if (BackKeyReleased()) Tapped(false);
}

}  // namespace TB::WeChat
