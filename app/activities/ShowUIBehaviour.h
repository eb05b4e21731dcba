#pragma once

#include <functional>
#include <vector>

#include "app/activities/ILessonResetable.h"
#include "app/activities/InteractBehaviourTrigger.h"
#include "engine/core/Event.h"
#include "engine/core/Fields.h"
#include "engine/text/EnumNames.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"

namespace engine {
class Transform;
}

namespace TB::QL::Core {

// Brings its visuals into view one after another (scaled in, or slid in vertically or
// horizontally from beyond the nearer edge of the view), or out of view, in turn on each
// start. The radical activity and the modularized warm-up call InitializeUI and ToggleUI
// themselves. Main thread only.
class ShowUIBehaviour : public InteractBehaviourTrigger, public ILessonResetable {
public:
    enum class Type { Scale = 0, Move = 1, HorizontalMove = 2 };
    enum class Action { Show = 0, Hide = 1 };
    using Callback = std::function<void()>;

    static constexpr float MOVE_TWEEN_DURATION = 0.25f;
    static constexpr float SHOW_TWEEN_DURATION = 0.5f;
    static constexpr float HIDE_TWEEN_DURATION = 0.3f;

    // Raised with each visual as its tween starts.
    engine::Event<engine::Transform*> OnUIReadyToShow;

    std::vector<float> _intervals{0.2f};
    std::vector<engine::Transform*> uiVisuals;
    Type type = Type::Scale;
    bool useCustomScale = false;
    engine::Vector3 customScale = engine::Vector3::one();
    bool hideOnAwake = true;
    Action action = Action::Show;

    void InitializeUI();
    void SetIntervals(std::vector<float> intervals) { _intervals = std::move(intervals); }
    // Kills the visuals' tweens and runs the form of `type`; the callback comes when it ends.
    void ToggleUI(bool show, Callback callback, bool withAnimation);
    // At once; the next start does the opposite.
    void SetState(bool show);
    void ResetState() override;
    void BreakBehaviour() override;
    void OnStart(const std::string& eventName, const std::string& eventParam) override;

    bool IsInitialized() const { return _isInitialized; }
    // The place a visual waits out of view, mirrored across the nearer edge.
    static engine::Vector3 VerticalHidePosition(const engine::Vector3& shown, float screenHeight);
    static engine::Vector3 HorizontalHidePosition(const engine::Vector3& shown, float screenWidth);

protected:
    void Awake() override;
    void OnDestroy() override;
    void DoMyInteractLogic() override;

private:
    void StopForms();
    void KillVisualTweens();
    float IntervalAt(std::size_t index) const;
    engine::Routine ScaleForm(bool show, Callback callback);
    engine::Routine MoveForm(bool show, bool horizontal, Callback callback);

    std::vector<engine::Vector3> _originalScaleArray;
    std::vector<engine::Vector3> _originalPositionArray;
    float _screenHeight = 5.0f;
    float _screenWidth = 5.0f;
    engine::Coroutine _scaleTask;
    engine::Coroutine _moveTask;
    engine::Coroutine _horizontalMoveTask;
    bool _isInitialized = false;

    ENGINE_DERIVED_FIELDS(InteractBehaviourTrigger, _intervals, uiVisuals, type, useCustomScale, customScale, hideOnAwake, action)
};

ENGINE_ENUM_NAMES(ShowUIBehaviour::Type, Scale, Move, HorizontalMove)
ENGINE_ENUM_NAMES(ShowUIBehaviour::Action, Show, Hide)

}  // namespace TB::QL::Core
