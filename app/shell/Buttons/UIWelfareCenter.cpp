/*
 * Builds the hub's gift-center button, picks its icon and opens the gift-center page on a tap.
 * Create lays out a built-in label and a hidden raw image; Start then either keeps the built-in
 * face or starts a download, whose result arrives in HandleOnTexture and decides which of the two
 * is visible. Taps come through the base class, which calls TapLogic after its animation. The
 * loader belongs to the button and goes away with it in OnDestroy.
 */
#include "app/shell/Buttons/UIWelfareCenter.h"

#include "app/analytics/QLAnalytics.h"
#include "app/shell/ShellLinks.h"
#include "app/data/CharactersData.h"
#include "app/data/RuntimeDataManager.h"
#include "app/shell/Buttons/ButtonVisual.h"
#include "app/shell/GameJumpHelper.h"
#include "app/shell/GameManager.h"
#include "app/shell/Image/ImageLoader.h"
#include "app/shell/Popup/QLPopupTemplates.h"
#include "app/shell/QLCustomGameDataManager.h"
#include "app/shell/UserStateHelper.h"
#include "engine/core/GameObject.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/graphics/Texture2D.h"
#include "engine/graphics/TextureCache.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuilder.h"

namespace TB::QL::Core {
namespace {

// Pixels per unit of a picture that has no sprite to take the size from.
constexpr float DefaultPixelsPerUnit = 100.0f;

}  // namespace

UIWelfareCenter* UIWelfareCenter::Create(const engine::ui::UINode& parent, engine::Vector2 position, engine::Vector2 size) {
    engine::ui::UINode root = parent.Child("GiftCenterButton");
    root.Position(position).Size(size);
    // Drawn as the title bar's other buttons are: the shared button face, white, a dark label.
    root.AddImage(engine::Color::white(), Common::Popup::QLPopupTemplates::ButtonPicture);
    // The button needs the root's image as its target graphic, so the image has to be added first.
    root.Add<engine::ui::Button>()->SetTargetGraphic(root.Get<engine::ui::Image>());
    engine::ui::UINode builtIn = root.Child("DefaultIcon");
    auto* label = builtIn.Stretch().AddText("福利中心", 40);
    label->SetColor(engine::Color(0.16f, 0.16f, 0.2f, 1.0f));
    // Label and raw image ignore raycasts, so a press on them reaches the root, which carries the
    // button.
    label->SetRaycastTarget(false);
    engine::ui::UINode remote = root.Child("RemoteIcon");
    auto* raw = remote.Stretch().Add<engine::ui::RawImage>();
    raw->SetRaycastTarget(false);
    // Stays hidden until a picture has arrived, so no empty image covers the label.
    remote.Active(false);

    auto* button = root.Add<UIWelfareCenter>();
    // The root itself is scaled, so the face and both icons squeeze together.
    button->visual = root.gameObject()->transform();
    button->rawImage = raw;
    button->_default = builtIn.gameObject();
    return button;
}

// Defined here because the header only forward-declares ImageLoader, and the unique_ptr member
// needs the full type to destroy it.
UIWelfareCenter::UIWelfareCenter() = default;
UIWelfareCenter::~UIWelfareCenter() = default;

void UIWelfareCenter::Start() {
    GameManagement::WelfareCenterData data;
    // With no welfare data the button keeps the look it was built with.
    if (!GameManager::CustomGameData().TryGetWelfareCenterData(data)) return;
    if (data.iconDefaultFlag) {
        if (_default) _default->SetActive(true);
        return;
    }
    _imageLoader = std::make_unique<ImageLoader>();
    // The download may end after the button is destroyed; the Ref is tested before use, where a
    // bare this would dangle.
    engine::Ref<UIWelfareCenter> self(this);
    _imageLoader->LoadTexture(data.iconUrl, [self](std::shared_ptr<engine::Texture2D> texture) {
        if (self) self->HandleOnTexture(texture);
    });
}

void UIWelfareCenter::HandleOnTexture(const std::shared_ptr<engine::Texture2D>& texture) {
    // A failed download hides the remote picture and brings the built-in icon back, so the button
    // is not left without a face.
    if (!texture) {
        if (_icon) {
            _icon->gameObject()->SetActive(false);
        } else if (rawImage) {
            rawImage->gameObject()->SetActive(false);
        }
        if (_default) _default->SetActive(true);
        return;
    }
    if (_default) _default->SetActive(false);
    if (_icon) {
        // Keeps the size of the icon it replaces.
        const auto current = _icon->sprite().empty() ? nullptr : engine::TextureCache::Find(_icon->sprite());
        // Pixels per unit grow with the texture's width, so the drawn width stays that of the old
        // sprite at 100. For example, 256 pixels replacing 128 give 200, and 256 / 200 = 1.28
        // units, just as 128 / 100.
        const float pixelsPerUnit = current && current->width() > 0
                                        ? static_cast<float>(texture->width()) * 100.0f / static_cast<float>(current->width())
                                        : DefaultPixelsPerUnit;
        _icon->SetPixelsPerUnit(pixelsPerUnit);
        _icon->SetSprite(texture->name());
        _icon->gameObject()->SetActive(true);
    }
    if (rawImage) {
        rawImage->SetTexture(texture->name());
        rawImage->gameObject()->SetActive(true);
    }
}

void UIWelfareCenter::ToggleVisual(bool on, bool withTween) {
    // Forced off before the base call, so the base and the log below both work with the corrected
    // value.
    if (ButtonVisual::InReviewMode() || GameManager::UserState().IsOverseaUser()) on = false;
    UISimpleButton::ToggleVisual(on, withTween);
    if (on) QLAnalytics::LogGiftCenterEntranceShow();
}

void UIWelfareCenter::TapLogic(const TapInfo& /*tapInfo*/) {
    QLAnalytics::LogGiftCenterEntranceClick();
    // Without character data the progress is logged as 0; the page opens all the same.
    const auto* characters = DataManagement::RuntimeDataManager::CurrentCharactersData();
    Common::ShellLinks::LogWelfareCenter(characters ? characters->GetCharacterProgress() : 0);
    Common::GameJumpHelper::OpenWelfareCenter(false, {});
}

void UIWelfareCenter::OnDestroy() {
    // Takes the downloaded icon away with the loader.
    _imageLoader.reset();
    UISimpleButton::OnDestroy();
}

}  // namespace TB::QL::Core
