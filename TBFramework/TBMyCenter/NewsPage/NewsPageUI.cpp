/*
 * Builds the floating news button from its template and controls when it is seen. The wish to show
 * it (_isShowing) is kept apart from what is on screen, so the background calls can hide the
 * button and bring it back without losing that wish. Show and Hide do the visible work, at once or
 * with a scale animation, and block taps while it runs. Pictures are decoded from bytes and
 * registered in the texture cache under names this object owns and must remove again.
 */
#include "TBFramework/TBMyCenter/NewsPage/NewsPageUI.h"

#include <span>

#include "TBFramework/TBMyCenter/TBMyCenterAnalytics.h"
#include "TBFramework/TBMyCenter/TBMyCenterLogger.h"
#include "TBFramework/common/Tween/TBTweenObjManager.h"
#include "TBFramework/common/Tween/TBTweenTransform.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Screen.h"
#include "engine/graphics/Texture2D.h"
#include "engine/graphics/TextureCache.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuilder.h"

namespace TB::MyCenter::NewsPage {
namespace {

// Null when either the path or the component on it is missing, so callers can treat a part as
// optional.
template <class T>
T* Part(engine::GameObject* root, const std::string& path) {
    auto* found = root->transform()->Find(path);
    return found ? found->gameObject()->GetComponent<T>() : nullptr;
}

engine::GameObject* Child(engine::GameObject* root, const std::string& path) {
    auto* found = root->transform()->Find(path);
    return found ? found->gameObject() : nullptr;
}

}  // namespace

NewsPageUI* NewsPageUI::Create() {
    engine::ui::UIBuilder::EnsureEventSystem();
    const auto* prefab = engine::Resources::LoadPrefab(TemplateName);
    auto* object = prefab ? prefab->Instantiate() : nullptr;
    auto* container = object ? Child(object, "Canvas/Container") : nullptr;
    auto* button = container ? Part<engine::ui::Button>(container, "NewsPageButton") : nullptr;
    // Container, button and camera are required because Show, Hide and Initialize use them
    // unchecked. A found button implies a found container. The sticker and speech bubble parts
    // looked up below may be null.
    if (!object || !button || !Child(object, "Camera")) {
        TBMyCenterLogger::LogError(ClassName, "The news button's template is missing or incomplete; the hub shows no news.");
        // A half-complete instance is already in the scene and has to be removed.
        if (object) engine::Destroy(object);
        return nullptr;
    }
    auto* ui = object->AddComponent<NewsPageUI>();
    ui->_container = container;
    ui->_camera = Child(object, "Camera");
    ui->_newsPageButton = button;
    ui->_newsPageButtonIconRawImage = button->gameObject()->GetComponent<engine::ui::RawImage>();
    ui->_sticker = Child(container, "Sticker");
    ui->_promptIconRawImage = Part<engine::ui::RawImage>(container, "Sticker");
    ui->_promptText = Part<engine::ui::Text>(container, "Sticker/StickerTitleValue");
    ui->_speechBubble = Child(container, "SpeechBubble");
    ui->_speechBubbleText = Part<engine::ui::Text>(container, "SpeechBubble/SpeechBubbleValue");
    ui->_speechBubbleCloseButton = Part<engine::ui::Button>(container, "SpeechBubble/CloseButton");
    // Must follow the assignments above, since it uses the container and the button.
    ui->Initialize();
    return ui;
}

void NewsPageUI::Initialize() {
    engine::DontDestroyOnLoad(gameObject());
    // The tween manager has to exist before the Hide below, which uses it without a null check, as
    // Show does.
    if (!_container->GetComponent<TBCommon::TBTweenObjManager>()) _container->AddComponent<TBCommon::TBTweenObjManager>();
    // Starting at scale zero lets the first animated show grow from nothing.
    Hide(true);
    _newsPageButton->onClick().AddListener(engine::Delegate<void()>(this, [this] {
        TBMyCenterAnalytics::SendEvent("NewsPage_Enter");
        OnNewsPageEnter.Invoke();
    }));
    if (_speechBubbleCloseButton) {
        _speechBubbleCloseButton->onClick().AddListener(engine::Delegate<void()>(this, [this] {
            TBMyCenterAnalytics::SendEvent("NewsPopupClosed");
            if (_speechBubble) _speechBubble->SetActive(false);
        }));
    }
    if (auto* scaler = GetComponentInChildren<engine::ui::CanvasScaler>(true)) {
        // The orientation is read once, here. A square screen counts as landscape and gets 1.
        scaler->SetMatchWidthOrHeight(engine::Screen::width() < engine::Screen::height() ? 0.33f : 1.0f);
    }
}

void NewsPageUI::TryShowNewsPageUI(bool instantly) {
    if (_isShowing) return;
    // Without icon bytes the call only records that showing was asked for; _isShowing stays false.
    if (_newsPageButtonIconBytes.empty()) {
        _isWaitingToShow = true;
        return;
    }
    _isWaitingToShow = false;
    // Set even in the background, so that ReturnToForeground knows to bring the button up.
    _isShowing = true;
    if (!_isInBackground) Show(instantly);
}

void NewsPageUI::TryHideNewsPageUI(bool instantly) {
    // Cleared before the early return, so hiding also cancels a show still waiting for its icon.
    _isWaitingToShow = false;
    if (!_isShowing) return;
    _isShowing = false;
    Hide(instantly);
}

void NewsPageUI::SendToBackground() {
    _isInBackground = true;
    // _isShowing is left as it is; ReturnToForeground relies on it to restore the button.
    if (_isShowing) Hide(true);
}

void NewsPageUI::ReturnToForeground() {
    _isInBackground = false;
    if (_isShowing) Show(true);
}

engine::ui::Button* NewsPageUI::NewsPageButton() const { return _newsPageButton.get(); }

// Reports what is active, not what is wanted: true while a hide animation still runs, false in the
// background even when _isShowing is true.
bool NewsPageUI::IsVisible() const { return _container && _container->activeSelf(); }
bool NewsPageUI::IsStickerShown() const { return _sticker && _sticker->activeSelf(); }
bool NewsPageUI::IsSpeechBubbleShown() const { return _speechBubble && _speechBubble->activeSelf(); }

void NewsPageUI::Show(bool instantly) {
    auto* tween = _container->GetComponent<TBCommon::TBTweenObjManager>();
    // A hide animation still running would switch the container and camera off at its end, after
    // this show had turned them on.
    tween->StopAll(false);
    _container->SetActive(true);
    _camera->SetActive(true);
    if (instantly) {
        _container->transform()->SetLocalScale(engine::Vector3::one());
        ToggleInteractable(true);
        return;
    }
    // Taps stay blocked until the button has reached full size.
    ToggleInteractable(false);
    TBCommon::TBTweenTransform::TBScale(_container->transform(), engine::Vector3::one(), AnimationSeconds, TBCommon::TBTweenEaseType::StrongOut,
                                        engine::Delegate<void()>(this, [this] { ToggleInteractable(true); }));
}

void NewsPageUI::Hide(bool instantly) {
    auto* tween = _container->GetComponent<TBCommon::TBTweenObjManager>();
    // Stops a show animation whose end would make the button tappable again during the hide.
    tween->StopAll(false);
    ToggleInteractable(false);
    if (instantly) {
        _container->transform()->SetLocalScale(engine::Vector3::zero());
        _container->SetActive(false);
        _camera->SetActive(false);
        return;
    }
    // Container and camera stay active until the animation ends, otherwise the shrinking would not
    // be seen.
    TBCommon::TBTweenTransform::TBScale(_container->transform(), engine::Vector3::zero(), AnimationSeconds, TBCommon::TBTweenEaseType::StrongIn,
                                        engine::Delegate<void()>(this, [this] {
                                            _container->SetActive(false);
                                            _camera->SetActive(false);
                                        }));
}

void NewsPageUI::ToggleInteractable(bool interactable) {
    _newsPageButton->SetInteractable(interactable);
    if (_speechBubbleCloseButton) _speechBubbleCloseButton->SetInteractable(interactable);
}

// Replaces one picture. The old texture leaves the cache first, and the name stays empty unless a
// new one is registered, so a non-empty name means there is an entry to remove.
void NewsPageUI::ApplyPicture(engine::ui::RawImage* image, std::string& textureName, const std::string& bytes, const char* suffix) {
    if (!textureName.empty()) engine::TextureCache::Remove(textureName);
    textureName.clear();
    if (!image) return;
    auto texture = std::make_shared<engine::Texture2D>();
    const std::span<const std::uint8_t> data(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    // Empty or undecodable bytes clear the image instead of leaving it pointing at the removed
    // texture.
    if (bytes.empty() || !texture->LoadImage(data)) {
        image->SetTexture({});
        return;
    }
    // The instance ID keeps two buttons from sharing a name and the suffix keeps icon and sticker
    // apart: instance 42 ends in "/42/icon" and "/42/sticker".
    textureName = std::string(TemplateName) + "/" + std::to_string(GetInstanceID()) + suffix;
    engine::TextureCache::Register(textureName, std::move(texture));
    image->SetTexture(textureName);
}

void NewsPageUI::SetNewsPageButtonIcon(const std::string& bytes) {
    // TryShowNewsPageUI checks these bytes, so they must be set before it can show the button.
    _newsPageButtonIconBytes = bytes;
    ApplyPicture(_newsPageButtonIconRawImage.get(), _iconTextureName, bytes, "/icon");
}

void NewsPageUI::SetStickerIcon(const std::string& bytes) {
    _stickerIconBytes = bytes;
    ApplyPicture(_promptIconRawImage.get(), _stickerTextureName, bytes, "/sticker");
}

void NewsPageUI::SetUpSticker(bool enabled, const std::string& text) {
    // SetStickerIcon has to come first: with no bytes stored, an enabled sticker is logged and
    // kept hidden.
    if (enabled && _stickerIconBytes.empty()) {
        TBMyCenterLogger::LogError(ClassName, "NewsPage sticker is enabled on backend but no sticker icon is set");
        enabled = false;
    }
    if (_sticker) _sticker->SetActive(enabled);
    // An empty text leaves the former one in place.
    if (!text.empty() && _promptText) _promptText->SetText(text);
}

void NewsPageUI::SetUpSpeechBubble(const std::string& text) {
    if (!_speechBubble) return;
    if (!text.empty() && _speechBubbleText) _speechBubbleText->SetText(text);
    // Here the text decides visibility: an empty one hides the bubble, any other opens it, even
    // after the user closed it.
    _speechBubble->SetActive(!text.empty());
}

void NewsPageUI::Dispose() {
    // Stops the animation so that its end callback does not act on an object being destroyed.
    if (auto* tween = _container ? _container->GetComponent<TBCommon::TBTweenObjManager>() : nullptr) tween->StopAll(false);
    gameObject()->SetActive(false);
    engine::Destroy(gameObject());
}

// The cache entries are registered by name and would outlast this object if not removed here.
// Clearing the names makes a repeated call do nothing.
void NewsPageUI::OnDestroy() {
    for (auto* name : {&_iconTextureName, &_stickerTextureName}) {
        if (!name->empty()) engine::TextureCache::Remove(*name);
        name->clear();
    }
}

}  // namespace TB::MyCenter::NewsPage
