#pragma once

#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasScaler.h"
#include "tween/Tween.h"

namespace engine {
class Camera;
class RectTransform;
class Transform;
namespace ui {
class Image;
}
}  // namespace engine

namespace TB::QL::Common::Popup {

// The one persistent canvas of the popup stack: popups are placed under its UI root, with the
// dimming cover right below the newest one. It shows while it holds a popup. Made from the
// template "QLPopup/QLUICanvas" and kept across scene loads. Main thread only.
class QLUICanvas : public engine::Behaviour {
public:
    static constexpr const char* TemplatePath = "QLPopup/QLUICanvas";
    static constexpr float ScreenCoverHideAlpha = 0.0f;
    static constexpr float ScreenCoverShowAlpha = 0.65f;

    // Set on the template.
    engine::Ref<engine::ui::Image> _screenCover;
    engine::Ref<engine::Camera> _camera;
    engine::Ref<engine::Transform> _uiRoot;
    engine::Ref<engine::ui::CanvasScaler> _canvasScaler;

    static QLUICanvas* instance();
    // Makes the canvas when there is none.
    static void Load();
    // Places a popup under the UI root, above the cover, which moves right below it.
    static void SetUI(engine::Transform* ui);
    // Takes a popup off the list; the newest one left goes back above the cover.
    static void ReleaseUI(engine::Transform* ui);
    static void ShowScreenCover(float duration);
    static void HideScreenCover(float duration);
    static void TweenCoverAlpha(float target, float duration, std::function<void()> callback);
    static void OverrideCameraDepth(float depth);
    static void ResetCameraDepth();
    static void OverrideScreenMatchMode(engine::ui::CanvasScaler::ScreenMatchMode mode);

    float CameraDepth() const;
    float CoverAlpha() const;
    int PlacedCount() const { return static_cast<int>(_uiList.size()); }

    ~QLUICanvas() override;

protected:
    void OnDestroy() override;

private:
    void Setup();

    std::vector<engine::Ref<engine::Transform>> _uiList;
    float _originalCameraDepth = 0.0f;
    tween::Tween _changeAlphaTween;
};

}  // namespace TB::QL::Common::Popup
