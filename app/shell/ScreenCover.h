#pragma once

#include <functional>
#include <optional>
#include <string>

#include "TBFramework/common/Actions/StopWatch.h"
#include "app/core/IInputBlocker.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "tween/Tween.h"

namespace engine {
class Camera;
class GameObject;
class RectTransform;
namespace ui {
class Image;
}
}  // namespace engine

namespace TB::QL::Core {

// One full-screen cover that blocks the app (taps, swipes and the back key) while something
// long runs, with a text and a spinning icon, and a message banner that slides in, stays and
// slides out, taking the cover with it. Made from "Utils/ScreenCover" when first needed and
// kept across scene loads; HideCover destroys it. Covers can be deferred: the last request waits
// until they are allowed again. A cover asked for while a message shows ends the message (its
// callback runs) and stays; a message whose cover is hidden early is called back then.
// Main thread only.
class ScreenCover : public engine::Behaviour, public IInputBlocker {
public:
    static constexpr const char* resourcePath = "Utils/ScreenCover";
    static constexpr int DefaultCameraDepth = 100;
    static constexpr float MessageSlideDuration = 0.5f;
    static constexpr float MessageOffsetY = 1000.0f;

    // Set on the template.
    engine::Ref<engine::RectTransform> loadingIcon;
    engine::Ref<engine::ui::Image> background;
    engine::Ref<engine::GameObject> cover;
    engine::Ref<engine::GameObject> message;
    engine::Ref<engine::Camera> _camera;
    // Degrees per second.
    float speed = -180.0f;

    // The live cover, made when there is none.
    static ScreenCover* Instance();
    static void ShowCover(const std::string& text, bool hasBackground);
    // About max(duration, 1) seconds in all; then the cover goes and `callback` runs.
    static void ShowMessage(const std::string& text, float duration, std::function<void()> callback);
    static void HideCover();
    static void SetCameraDepth(int depth);
    // The depth the live cover's camera has, and covers made later get.
    static int CameraDepth();
    static bool IsShowing();
    // Whole seconds of real time since the live cover was made; 0 without one.
    static int GetShowingTimeInSeconds();
    static void SetCanShowScreenCover(bool canShow);

    bool BlockTap() const override { return true; }
    bool BlockSwap() const override { return true; }

    ~ScreenCover() override;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    struct PendingCover {
        std::string message;
        bool hasBackground = false;
    };

    static ScreenCover* Create();
    void DoShowCover(const std::string& text, bool hasBackground);
    void DoShowMessage(const std::string& text, float duration, std::function<void()> callback);
    void EndMessage();
    engine::Routine MessageFlow(float duration);

    TBCommon::StopWatch _stopWatch;
    engine::Color _backgroundColor;
    std::function<void()> _messageCallback;
    engine::Coroutine _messageRoutine;
    tween::Tween _messageTween;
};

}  // namespace TB::QL::Core
