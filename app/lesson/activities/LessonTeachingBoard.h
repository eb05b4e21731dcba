#pragma once

#include <functional>

#include "app/lesson/LessonAnimal.h"
#include "app/utils/EffectPlayer.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/text/EnumNames.h"
#include "tween/Ease.h"
#include "tween/TweenHandle.h"

namespace engine {
class Transform;
}

namespace TB::QL::Lesson {

// The lesson's one teaching board: it hangs above the view (height 11) and is pulled down to 0 by
// the board mascot, bouncing in, and pushed back up. A sector mascot standing on screen vanishes
// in smoke while the board is shown and comes back when it is hidden. Every movement step that
// the pages are to follow raises OnBoardMove. Show and Hide change the state at once and animate
// afterwards; a new movement completes the running one first. Main thread only.
class LessonTeachingBoard : public engine::Behaviour {
public:
    enum class State { Hidden = 0, Shown = 1 };
    static constexpr float HIDE_HEIGHT = 11;
    static constexpr float SHOW_HEIGHT = 0;
    static constexpr float DEFAULT_SCREEN_HEIGHT = 5;
    static constexpr engine::Vector2 TOBRIK_PULL_START_POSITION{5.1f, 3.3f};
    static constexpr engine::Vector2 TOBRIK_PULL_DOWN_POSITION{5.1f, -12.0f};
    static constexpr engine::Vector2 TOBRIK_HALF_SIZE{2.2f, 3.2f};

    // (height, duration)
    engine::Event<float, float> OnBoardMove;
    engine::Ref<engine::Transform> board;
    engine::Ref<Utils::EffectPlayer> tobrikDisappearSmoke;

    State CurrentState() const { return currentState; }
    bool IsBoardShown() const { return currentState == State::Shown; }
    float GetCurrentHeight() const;
    LessonAnimal* TobrikInScene() const { return tobrikInScene.get(); }

    void Show(std::function<void()> callback, bool withAssets);
    void Hide(std::function<void()> callback);
    void ShowBoard(std::function<void()> callback, bool sendEvent);
    void HideBoard(std::function<void()> callback);
    void SimpleShow();
    void SimpleHide();
    void MoveBoard(float height, bool sendEvent);
    void KillTween(bool withCallback);
    void StopTobrikTween();
    void PutTobrikBack(LessonAnimal* animal);
    void SendOnBoardMoveEvent(float height) { OnBoardMove.Invoke(height, 0.0f); }
    bool FindTobrikInScene(LessonAnimal*& animal) const;
    // Whether a mascot at this world position stands inside the main camera's view.
    static bool IsTobrikInScreen(const engine::Vector3& position);

protected:
    void OnDestroy() override;

private:
    void PullBoardDown(std::function<void()> callback, bool withAssets);
    // Tweens the height there at `speed` units a second, each step through MoveBoard.
    void MoveBoardTo(float height, float speed, tween::Ease ease, bool sendEvent, std::function<void()> callback);

    State currentState = State::Hidden;
    tween::TweenHandle moveTween;
    tween::TweenHandle tobrikTween;
    engine::Ref<LessonAnimal> tobrikInScene;

    ENGINE_FIELDS(board, tobrikDisappearSmoke)
};

ENGINE_ENUM_NAMES(LessonTeachingBoard::State, Hidden, Shown)

}  // namespace TB::QL::Lesson
