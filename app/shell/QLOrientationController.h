#pragma once

#include <functional>
#include <vector>

#include "app/core/PlatformRotationType.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Screen.h"

namespace TB::QL {

enum class OrientationDirection {
    Landscape = 0,
    Portrait = 1,
};

const char* ToString(OrientationDirection direction);

// Turns the app's requests for landscape or portrait into screen rotations: it respects the
// channel's rotation type, runs one rotation at a time and queues the callers that ask
// meanwhile, and answers them all with true once the screen's width has actually changed and
// the last requested direction is reached. Lives on the hidden object "QLOrientationController",
// kept across scene loads. Main thread only.
class QLOrientationController : public engine::Behaviour {
public:
    static constexpr const char* ClassName = "QLOrientationController";

    // Made on first use.
    static QLOrientationController* Instance();

    // Answers false at once (and turns nothing) in the editor, when idle with the screen
    // already in that direction, and for portrait on a channel that is not Normal. force turns
    // the screen directly instead of through the framework's orientation controller.
    void ChangeOrientation(OrientationDirection direction, std::function<void(bool)> callback = {}, bool force = false);

    bool IsRotating() const { return _inRotating; }
    PlatformRotationType platformType() const { return _platformType; }

    // Portrait: narrower than high; landscape: wider than high; a square screen is neither.
    static bool IsSameOrientation(OrientationDirection direction);

protected:
    void OnDestroy() override;

private:
    void Initialize();
    void RotateToTarget();
    // The switches for the direction; answers the orientation to turn to.
    engine::ScreenOrientation SetSwitchesFor(OrientationDirection direction) const;
    void HandleOnScreenOrientationWillChange(engine::ScreenOrientation orientation);
    void HandleOnScreenOrientationChanged(engine::ScreenOrientation orientation);
    void WaitForWidthChange();
    engine::Routine WaitForRotate();
    engine::Routine TryToSolveOrientationIssue();
    void OnRotationFinished();

    static engine::Ref<QLOrientationController> _instance;

    bool _inRotating = false;
    PlatformRotationType _platformType = PlatformRotationType::None;
    std::vector<std::function<void(bool)>> _callbackList;
    OrientationDirection _targetOrientation = OrientationDirection::Landscape;
    bool _forceRotate = false;
    int _originScreenWidth = 0;
    engine::Coroutine _waitForRotate;
    bool _finishing = false;
};

}  // namespace TB::QL
