#pragma once

#include <memory>

#include "app/shell/Buttons/UISimpleButton.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace engine {
class GameObject;
class SpriteRenderer;
class Texture2D;
namespace ui {
class RawImage;
class UINode;
}  // namespace ui
}  // namespace engine

namespace TB::QL::Core {

class ImageLoader;

// The hub's gift-center button: opens the gift-center page. Its icon is the server's picture
// when the custom game data names one (kept at the size of the icon it replaces), else the
// built-in one. Never shown in the backend's review mode or to overseas users. Main thread only.
class UIWelfareCenter : public UISimpleButton {
public:
    // Set on the template; each may be absent.
    engine::Ref<engine::SpriteRenderer> _icon;
    engine::Ref<engine::ui::RawImage> rawImage;
    engine::Ref<engine::GameObject> _default;

    // The hub's button under `parent`: a UI button with the built-in icon and a raw image for the
    // server's one. Named "GiftCenterButton".
    static UIWelfareCenter* Create(const engine::ui::UINode& parent, engine::Vector2 position, engine::Vector2 size);

    void ToggleVisual(bool on, bool withTween) override;
    // Present once a remote icon has been asked for.
    const ImageLoader* Loader() const { return _imageLoader.get(); }

    UIWelfareCenter();
    ~UIWelfareCenter() override;

protected:
    void Start() override;
    void TapLogic(const TapInfo& tapInfo) override;
    void OnDestroy() override;

private:
    void HandleOnTexture(const std::shared_ptr<engine::Texture2D>& texture);

    std::unique_ptr<ImageLoader> _imageLoader;
};

}  // namespace TB::QL::Core
