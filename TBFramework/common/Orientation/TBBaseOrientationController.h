#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "TBFramework/common/Orientation/TBBaseOrientationSchemeBase.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/core/Screen.h"

namespace TB::Base {

class TBBaseTask;

// Optional settings of one turn. Delays are seconds of real time.
struct RotationChangeExtraConfig {
    float PreRotateDelay = 0.0f;
    float PostRotateDelay = 0.0f;
    bool TryKeepCurrentDirection = true;  // landscape right counts as landscape left, and so on
    bool IgnoreRotationRestrictions = false;

    RotationChangeExtraConfig() = default;
    RotationChangeExtraConfig(float pre, float post) : PreRotateDelay(pre), PostRotateDelay(post) {}
    RotationChangeExtraConfig(float pre, float post, bool tryKeep)
        : PreRotateDelay(pre), PostRotateDelay(post), TryKeepCurrentDirection(tryKeep) {}
    explicit RotationChangeExtraConfig(bool tryKeep) : TryKeepCurrentDirection(tryKeep) {}
};

// Turns the screen to a requested orientation, waits until the platform reports it, then limits
// automatic rotation to the reached family and announces the change before and after.
// Framework UI picks its landscape or portrait template by IsLandscape. One per process; main
// thread only.
class TBBaseOrientationController {
public:
    static constexpr const char* ClassName = "TBBaseOrientationController";

    // Both with the target orientation.
    engine::Event<engine::ScreenOrientation> OnScreenOrientationWillChange;
    engine::Event<engine::ScreenOrientation> OnScreenOrientationChanged;

    static TBBaseOrientationController& Instance();
    // Null until made.
    static TBBaseOrientationController* Current();

    TBBaseOrientationController();
    ~TBBaseOrientationController();

    engine::ScreenOrientation PreviousScreenOrientation() const { return _previousScreenOrientation; }

    // Landscape left or right; in the engine's editor, a screen wider than high.
    bool IsLandscape() const;
    // False in the editor and on the BuBuGao and Hachi channels; true on iOS (Metal) and elsewhere.
    static bool IsRuntimeOrientationChangeSupported();

    // An empty scheme is ignored.
    void SetOrientationScheme(std::shared_ptr<TBBaseOrientationSchemeBase> scheme);
    void RevertOrientationScheme();
    const std::shared_ptr<TBBaseOrientationSchemeBase>& CurrentOrientationScheme() const { return _currentOrientationScheme; }

    // Completes at once, without events, when the change is not supported or the screen may
    // keep its orientation; otherwise turns, and a later request replaces a running turn (whose
    // completion then never comes).
    void ChangeOrientation(engine::ScreenOrientation target, std::function<void()> completion = {},
                           const RotationChangeExtraConfig* config = nullptr);
    void ChangeOrientationToPrevious(std::function<void()> completion = {},
                                     const RotationChangeExtraConfig* config = nullptr);
    bool CanKeepRotation(engine::ScreenOrientation target, bool tryKeepCurrentDirection) const;

    bool IsChanging() const { return _orientationChangeTask != nullptr; }

private:
    engine::Routine ChangeRoutine(engine::ScreenOrientation target, std::function<void()> completion,
                                  std::optional<RotationChangeExtraConfig> config);

    engine::ScreenOrientation _previousScreenOrientation;
    std::shared_ptr<TBBaseTask> _orientationChangeTask;
    std::shared_ptr<TBBaseOrientationSchemeBase> _defaultOrientationScheme;
    std::shared_ptr<TBBaseOrientationSchemeBase> _currentOrientationScheme;
    bool _runtimeOrientationChangeSupported = false;
};

}  // namespace TB::Base
