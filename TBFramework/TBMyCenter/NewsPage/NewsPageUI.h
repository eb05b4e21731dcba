#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace engine::ui {
class Button;
class RawImage;
class Text;
}  // namespace engine::ui

namespace TB::MyCenter::NewsPage {

// The news button on the hub, from the prefab file "NewsPageUI": the button with its picture
// from the backend, a sticker (picture and title) and a speech bubble with a close button, on a
// camera of its own. It shows only once its picture is there (until then it waits), grows in and
// shrinks out over a second, and in the background it is hidden at once and comes back at once.
// Main thread only.
class NewsPageUI : public engine::Behaviour {
public:
    static constexpr const char* TemplateName = "NewsPageUI";
    static constexpr const char* ClassName = "NewsPageUI";
    static constexpr float AnimationSeconds = 1.0f;

    engine::Event<> OnNewsPageEnter;

    // A new button from its file, kept across scene loads, hidden; null (logged) without it.
    static NewsPageUI* Create();

    void TryShowNewsPageUI(bool instantly);
    void TryHideNewsPageUI(bool instantly);
    void SendToBackground();
    void ReturnToForeground();
    void SetNewsPageButtonIcon(const std::string& bytes);
    void SetStickerIcon(const std::string& bytes);
    void SetUpSticker(bool enabled, const std::string& text);
    void SetUpSpeechBubble(const std::string& text);
    void Dispose();

    bool IsShowing() const { return _isShowing; }
    bool IsWaitingToShow() const { return _isWaitingToShow; }
    // On screen now: showing and not in the background.
    bool IsVisible() const;
    bool IsStickerShown() const;
    bool IsSpeechBubbleShown() const;
    engine::ui::Button* NewsPageButton() const;

protected:
    void OnDestroy() override;

private:
    void Initialize();
    void Show(bool instantly);
    void Hide(bool instantly);
    void ToggleInteractable(bool interactable);
    // The picture as a texture of its own on the raw image; the one it replaces is let go.
    void ApplyPicture(engine::ui::RawImage* image, std::string& textureName, const std::string& bytes, const char* suffix);

    engine::Ref<engine::GameObject> _container;
    engine::Ref<engine::GameObject> _camera;
    engine::Ref<engine::ui::Button> _newsPageButton;
    engine::Ref<engine::ui::RawImage> _newsPageButtonIconRawImage;
    engine::Ref<engine::GameObject> _sticker;
    engine::Ref<engine::ui::RawImage> _promptIconRawImage;
    engine::Ref<engine::ui::Text> _promptText;
    engine::Ref<engine::GameObject> _speechBubble;
    engine::Ref<engine::ui::Text> _speechBubbleText;
    engine::Ref<engine::ui::Button> _speechBubbleCloseButton;
    std::string _newsPageButtonIconBytes;
    std::string _stickerIconBytes;
    std::string _iconTextureName;
    std::string _stickerTextureName;
    bool _isWaitingToShow = false;
    bool _isShowing = false;
    bool _isInBackground = false;
};

}  // namespace TB::MyCenter::NewsPage
