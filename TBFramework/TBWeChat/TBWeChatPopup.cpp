/*
 * Builds and drives two full-screen popups: a picture popup, created once, hidden and reused
 * through its manager, and a message popup, built when shown and destroyed after it closes. Both
 * scale in and out through one shared animator, and their buttons stay off until the opening
 * animation completes. An animation can be overtaken by a later show or hide, so completions hold
 * a Ref and check a counter or flag before touching the popup. The manager turns taps and the back
 * key into analytics and events for its owner.
 */
#include "TBFramework/TBWeChat/TBWeChatPopup.h"

#include "TBFramework/TBBase/ParentsLock/TBParentsLockManager.h"
#include "TBFramework/TBBase/UI/TBBasePopupButtonColors.h"
#include "TBFramework/TBWeChat/TBWeChatAnalytics.h"
#include "TBFramework/TBWeChat/TBWeChatLogger.h"
#include "TBFramework/common/Tween/TBTweenTransform.h"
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

// While the parental lock is visible the key is ignored, so a release meant for the lock does not
// also close the popup beneath it.
bool BackKeyReleased() {
    return engine::Input::GetKeyUp(engine::KeyCode::Escape) && !Base::TBParentsLockManager::IsActiveAndVisible();
}

engine::ui::UINode Overlay(const std::string& name, engine::ui::Graphic*& blocker) {
    auto canvas = engine::ui::UIBuilder::CreateCanvas(name, nullptr, nullptr, {1920, 1080}, 0.5f);
    canvas.gameObject()->GetComponent<engine::ui::Canvas>()->SetSortingOrder(SortingOrder);
    engine::DontDestroyOnLoad(canvas.gameObject());
    blocker = canvas.Child("Blocker").Stretch().AddImage(engine::Color(0, 0, 0, 0.6f));
    return canvas;
}

// The button's plate darkens while it is held.
TBWeChatUIButton* PressedColors(engine::ui::Button* button, engine::ui::Graphic* graphic) {
    auto* effects = button->gameObject()->AddComponent<TBWeChatUIButton>();
    effects->_pressedEffects.push_back({graphic, engine::Color(0.75f, 0.75f, 0.75f, 1.0f)});
    effects->Initialize();
    return effects;
}

}  // namespace

// --- animator ---

TBWeChatPopupAnimator* TBWeChatPopupAnimator::Instance() {
    // The Ref is tested on every call, so the animator object is created on first use and again
    // should it have been destroyed.
    static engine::Ref<TBWeChatPopupAnimator> instance;
    if (!instance) {
        auto* object = engine::GameObject::Create(ObjectName);
        engine::DontDestroyOnLoad(object);
        instance = object->AddComponent<TBWeChatPopupAnimator>();
    }
    return instance.get();
}

void TBWeChatPopupAnimator::AnimateInPopup(engine::ui::Graphic* blocker, engine::Transform* panel, std::function<void()> completed) {
    using Config = TBWeChatPopupAnimationConfig;
    if (blocker) {
        // The first fade sets the starting alpha and the second runs from there to the shown
        // alpha, so their order matters.
        blocker->CrossFadeAlpha(Config::PanelBlockerImgFadeInitializeAlpha, Config::PanelBlockerImgFadeInitializeDuration, false);
        blocker->CrossFadeAlpha(Config::PanelBlockerImgFadeInAlpha, Config::PanelBlockerImgFadeInDuration, false);
    }
    // The completion belongs to the scale tween alone; it follows the panel's duration, not the
    // blocker's fade.
    TBCommon::TBTweenTransform::TBScale(panel, engine::Vector3(1.0f, 1.0f, 1.0f), Config::PanelScaleUpDuration,
                                        TBCommon::TBTweenEaseType::BackOut, std::move(completed));
}

void TBWeChatPopupAnimator::AnimateOutPopup(engine::ui::Graphic* blocker, engine::Transform* panel, std::function<void()> completed) {
    using Config = TBWeChatPopupAnimationConfig;
    if (blocker) blocker->CrossFadeAlpha(Config::PanelBlockerImgFadeOutAlpha, Config::PanelBlockerImgFadeOutDuration, false);
    TBCommon::TBTweenTransform::TBScale(panel, engine::Vector3(0.0f, 0.0f, 0.0f), Config::PanelScaleDownDuration,
                                        TBCommon::TBTweenEaseType::BackIn, std::move(completed));
}

TBWeChatPopup* TBWeChatPopup::Create() {
    engine::ui::Graphic* blocker = nullptr;
    auto canvas = Overlay(ObjectName, blocker);
    auto* popup = canvas.Add<TBWeChatPopup>();
    popup->backgroundImage = blocker;
    auto panel = canvas.Child("Panel").Size({900, 900});
    popup->popupRectTransform = panel.gameObject()->transform();
    // Zero scale is the start of the opening tween; AnimateOut shrinks the panel back to zero, so
    // later showings start alike.
    popup->popupRectTransform->SetLocalScale(engine::Vector3(0.0f, 0.0f, 0.0f));
    auto picture = panel.Child("Picture").Stretch();
    popup->popupRawImage = picture.Add<engine::ui::RawImage>();
    popup->popupRawImageButton = picture.Add<engine::ui::Button>();
    popup->closeButton = panel.Child("CloseButton").Anchors({1, 1}, {1, 1}).Position({-90, -55}).Size({160, 90}).AddButton("关闭", 40);
    auto* plate = popup->closeButton->GetComponent<engine::ui::Image>();
    plate->SetColor(engine::Color(0.15f, 0.15f, 0.15f, 0.85f));
    popup->buttons.emplace_back(PressedColors(popup->popupRawImageButton, popup->popupRawImage));
    popup->buttons.emplace_back(PressedColors(popup->closeButton, plate));
    popup->popupRawImageButton->onClick().AddListener([popup] { popup->OnOpenWeChatSubscriptionButtonTapped.Invoke(); });
    popup->closeButton->onClick().AddListener([popup] { popup->OnCloseButtonTapped.Invoke(); });
    popup->popupRawImageButton->SetInteractable(false);
    popup->closeButton->SetInteractable(false);
    // The finished popup stays inactive until AnimateIn activates it.
    canvas.gameObject()->SetActive(false);
    return popup;
}

bool TBWeChatPopup::IsPictureTappable() const { return popupRawImageButton && popupRawImageButton->interactable(); }
bool TBWeChatPopup::IsCloseTappable() const { return closeButton && closeButton->interactable(); }

// The close button follows the argument, while the picture also needs its own flag: with on true
// and the flag false, the popup can be closed but its picture cannot be tapped.
void TBWeChatPopup::ToggleButtonsInput(bool on) {
    closeButton->SetInteractable(on);
    popupRawImageButton->SetInteractable(on && _isRawImageButtonInteractable);
}

// Decodes the stored bytes and registers the texture under a name built from the instance ID, for
// example "TBWeChatPopup/42" for ID 42. The name is the same each time, so the old entry is
// removed before the new one is registered. When decoding fails the name stays empty, which tells
// the later clean-up that there is nothing to remove.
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
    ToggleButtonsInput(false);
    // Each show or hide takes a new number, and a completion acts only if its number is still
    // current. If showing took 5 and a hide then took 6, the late completion of 5 leaves the
    // buttons off.
    const int animation = ++_animation;
    engine::Ref<TBWeChatPopup> self(this);
    TBWeChatPopupAnimator::Instance()->AnimateInPopup(backgroundImage, popupRectTransform, [self, animation] {
        if (auto* popup = self.get(); popup && popup->_animation == animation) popup->ToggleButtonsInput(true);
    });
}

// Input stops at once, but the object is deactivated and its texture released only after the panel
// has shrunk. If the popup was shown again meanwhile, the number differs and the new showing is
// left alone. The image bytes are kept, so the next AnimateIn can rebuild the texture.
void TBWeChatPopup::AnimateOut() {
    ToggleButtonsInput(false);
    const int animation = ++_animation;
    engine::Ref<TBWeChatPopup> self(this);
    TBWeChatPopupAnimator::Instance()->AnimateOutPopup(backgroundImage, popupRectTransform, [self, animation] {
        auto* popup = self.get();
        if (!popup || popup->_animation != animation) return;
        popup->gameObject()->SetActive(false);
        if (!popup->_textureName.empty()) engine::TextureCache::Remove(popup->_textureName);
        popup->popupRawImage->SetTexture({});
        popup->_textureName.clear();
    });
}

void TBWeChatPopup::Update() {
    if (BackKeyReleased()) OnBackButtonTapped.Invoke();
}

// Covers a popup destroyed before a hide animation could release its texture.
void TBWeChatPopup::OnDestroy() {
    if (!_textureName.empty()) engine::TextureCache::Remove(_textureName);
}

// The canvas survives scene loads and its handlers capture this manager, so it is destroyed
// together with the manager.
TBWeChatPopupManager::~TBWeChatPopupManager() {
    if (auto* popup = _popup.get()) engine::Destroy(popup->gameObject());
}

// Must run before the popup can be shown, and once per manager, since each call creates another
// popup and only the latest is kept.
void TBWeChatPopupManager::Initialize() {
    auto* popup = TBWeChatPopup::Create();
    _popup = popup;
    popup->OnCloseButtonTapped.Add([this] { Closed(); });
    popup->OnBackButtonTapped.Add([this] {
        // The popup reports the back key without knowing whether it is already closing; this check
        // stops a second close and a second cancel event.
        if (_isShowing) Closed();
    });
    popup->OnOpenWeChatSubscriptionButtonTapped.Add([this] {
        TBWeChatAnalyticsHelper::SendPopupTapEvent();
        OnPopupTapped.Invoke();
    });
}

// Returns true only when a showing really starts, and only then sends the shown event. Without an
// image it just notes the wish in _isWaitingToShow; UpdatePopupImage does not open the popup, so
// the call has to be repeated once the bytes are there.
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
    // Cleared even when nothing is showing, so a hide also cancels a showing that still waits for
    // its image.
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
    // A visible popup swaps its picture at once; a hidden one picks up the bytes in its next
    // AnimateIn.
    if (_isShowing) popup->ApplyNewPopupImage();
}

void TBWeChatPopupManager::ParentsLockSuccess() {
    TBWeChatAnalyticsHelper::SendParentsLockSuccessEvent();
}

void TBWeChatPopupManager::Closed() {
    // Hiding comes first, so listeners of OnPopupClosed already find the manager not showing and
    // may open the popup again.
    TryAnimateOutPopup();
    TBWeChatAnalyticsHelper::SendPopupCancelEvent();
    OnPopupClosed.Invoke();
}

namespace {
// Refers to the message popup still waiting for an answer; one that is merely animating out is no
// longer held here.
engine::Ref<TBWeChatCustomPopup>& CustomInstance() {
    static engine::Ref<TBWeChatCustomPopup> instance;
    return instance;
}

}  // namespace

// A null cancelText gives one button, centred at x 0. Otherwise the buttons sit at 190 and -190:
// 380 apart and 320 wide, which leaves a gap of 60.
TBWeChatCustomPopup* TBWeChatCustomPopup::Make(const std::string& message, const std::string& okText, const std::string* cancelText) {
    engine::ui::Graphic* blockerImage = nullptr;
    auto canvas = Overlay(cancelText ? "TBWeChatCustomTwoButtonPopup" : "TBWeChatCustomOneButtonPopup", blockerImage);
    auto* popup = canvas.Add<TBWeChatCustomPopup>();
    popup->blocker = blockerImage;
    popup->_blockerButton = blockerImage->gameObject()->AddComponent<engine::ui::Button>();
    auto panel = canvas.Child("Panel").Size({900, 520});
    popup->panel = panel.gameObject()->transform();
    popup->panel->SetLocalScale(engine::Vector3(0.0f, 0.0f, 0.0f));
    panel.AddImage(engine::Color(1, 1, 1, 1));
    // Dark words on the white panel, light labels on coloured buttons: the builder's default is white.
    auto messageNode = panel.Child("Message");
    // The bottom edge is raised after Stretch has set the even margin of 40, keeping the text
    // clear of the button row.
    messageNode.Stretch(40).rectTransform()->SetOffsetMin(engine::Vector2(40, 170));
    messageNode.AddText(message, 44)->SetColor(engine::Color(0.2f, 0.2f, 0.2f, 1.0f));
    const float okX = cancelText ? 190.0f : 0.0f;
    popup->_ok = panel.Child("OKButton").Anchors({0.5f, 0}, {0.5f, 0}).Position({okX, 90}).Size({320, 110}).AddButton(okText, 40);
    popup->_ok->GetComponent<engine::ui::Image>()->SetColor(Base::UI::TBBasePopupButtonColors::Confirm);
    popup->_ok->onClick().AddListener([popup] { popup->Tapped(true); });
    if (cancelText) {
        popup->_cancel = panel.Child("CancelButton").Anchors({0.5f, 0}, {0.5f, 0}).Position({-190, 90}).Size({320, 110}).AddButton(*cancelText, 40);
        popup->_cancel->GetComponent<engine::ui::Image>()->SetColor(Base::UI::TBBasePopupButtonColors::Cancel);
        popup->_cancel->onClick().AddListener([popup] { popup->Tapped(false); });
    }
    popup->AnimateIn();
    return popup;
}

void TBWeChatCustomPopup::ToggleButtons(bool on) {
    // _cancel is null in the one-button form, hence the check.
    for (auto* button : {_ok.get(), _cancel.get(), _blockerButton.get()})
        if (button) button->SetInteractable(on);
}

void TBWeChatCustomPopup::AnimateIn() {
    ToggleButtons(false);
    _isShowing = true;
    engine::Ref<TBWeChatCustomPopup> self(this);
    TBWeChatPopupAnimator::Instance()->AnimateInPopup(blocker, panel, [self] {
        // A flag is enough here, without a counter, because each message popup is opened only
        // once.
        if (auto* popup = self.get(); popup && popup->_isShowing) popup->ToggleButtons(true);
    });
}

TBWeChatCustomPopup* TBWeChatCustomPopup::Current() { return CustomInstance().get(); }

// If a popup is already open, the new texts are dropped and only the callback joins its queue, so
// one tap answers every caller.
void TBWeChatCustomPopup::ShowOneButton(const std::string& message, const std::string& okText, std::function<void()> onClose) {
    auto* popup = Current();
    if (!popup) CustomInstance() = popup = Make(message, okText, nullptr);
    if (onClose) popup->_callbacks.push_back([onClose = std::move(onClose)](bool) { onClose(); });
}

// Joins an open popup in the same way. If that one has a single button, _twoButton stays false and
// this callback receives false even when OK is tapped.
void TBWeChatCustomPopup::ShowTwoButton(const std::string& message, const std::string& okText, const std::string& cancelText,
                                        std::function<void(bool)> onClose) {
    auto* popup = Current();
    if (!popup) {
        CustomInstance() = popup = Make(message, okText, &cancelText);
        popup->_twoButton = true;
    }
    if (onClose) popup->_callbacks.push_back(std::move(onClose));
}

// Counts as a cancel: the waiting callbacks still run and receive false.
void TBWeChatCustomPopup::Close() {
    if (auto* popup = Current()) popup->Tapped(false);
}

// Only the current popup answers, and it gives up that place first, so a repeated tap does
// nothing. Callbacks run right away, before the closing animation has ended; one that shows
// another message therefore gets a new popup instead of joining this one.
void TBWeChatCustomPopup::Tapped(bool ok) {
    if (Current() != this) return;
    CustomInstance() = nullptr;
    _isShowing = false;
    ToggleButtons(false);
    auto callbacks = std::move(_callbacks);
    engine::Ref<TBWeChatCustomPopup> self(this);
    TBWeChatPopupAnimator::Instance()->AnimateOutPopup(blocker, panel, [self] {
        if (auto* popup = self.get()) engine::Destroy(popup->gameObject());
    });
    for (auto& callback : callbacks) callback(_twoButton && ok);
}

void TBWeChatCustomPopup::Update() {
    // _isShowing is already false during the closing animation, so the key is then ignored.
    if (_isShowing && BackKeyReleased()) Tapped(false);
}

}  // namespace TB::WeChat
