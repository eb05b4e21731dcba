/*
 * Shows and hides the board as a chain of timed steps. Show looks for a sector mascot on screen
 * and smokes it away, then PullBoardDown lets the holder's mascot act out the pull before
 * ShowBoard starts the movement; Hide turns the sector mascot on again and goes straight to
 * HideBoard. Both directions meet in MoveBoardTo, which feeds the tweened heights to MoveBoard and
 * so to the event. The caller's callback is handed down the chain and runs when the board's tween
 * completes.
 */
#include "app/lesson/activities/LessonTeachingBoard.h"

#include <cmath>
#include <memory>

#include "app/activities/ActivitySoundManager.h"
#include "app/lesson/LessonAnimal.h"
#include "app/lesson/LessonAnimalHolder.h"
#include "app/lesson/LessonTobrik.h"
#include "app/lesson/LessonUtils.h"
#include "app/utils/DelayInvoker.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "tween/Shortcuts.h"

namespace TB::QL::Lesson {

namespace {
constexpr float TobrikMoveDuration = 0.4f;
constexpr float SmokeHideDelay = 0.2f;
// Units a second, not durations: the full 11 units take about 0.85 s down (11 / 13) and 0.5 s up
// (11 / 22).
constexpr float ShowSpeed = 13.0f;
constexpr float HideSpeed = 22.0f;
}  // namespace

float LessonTeachingBoard::GetCurrentHeight() const { return board ? board->localPosition().y : HIDE_HEIGHT; }

void LessonTeachingBoard::MoveBoard(float height, bool sendEvent) {
    if (board) {
        auto p = board->localPosition();
        p.y = height;
        board->SetLocalPosition(p);
    }
    // Sent even when there is no board object. The duration 0 tells listeners to take the height
    // at once, as the tween already spreads the movement over the frames.
    if (sendEvent) OnBoardMove.Invoke(height, 0.0f);
}

void LessonTeachingBoard::KillTween(bool withCallback) {
    if (moveTween.IsActive()) moveTween.Kill(withCallback);
    moveTween = {};
}

void LessonTeachingBoard::StopTobrikTween() {
    if (tobrikTween.IsActive()) tobrikTween.Kill(false);
    tobrikTween = {};
}

bool LessonTeachingBoard::IsTobrikInScreen(const engine::Vector3& position) {
    const auto* camera = engine::Camera::main();
    const engine::Vector3 c = camera ? camera->transform()->position() : engine::Vector3::zero();
    const float aspect = engine::Screen::height() > 0
                             ? static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height())
                             : 1.0f;
    // On screen when inside the view on both axes.
    const bool inX = std::fabs(position.x - c.x) < TOBRIK_HALF_SIZE.x + DEFAULT_SCREEN_HEIGHT * aspect;
    // The position is taken as the mascot's foot, so half its height is added to get the centre,
    // and 5 serves as half the view's height. With the camera at y 0, y must lie between -11.4 and
    // 5 (|y + 3.2| < 8.2), so a partly visible mascot counts.
    const bool inY = std::fabs(position.y + TOBRIK_HALF_SIZE.y - c.y) < TOBRIK_HALF_SIZE.y + DEFAULT_SCREEN_HEIGHT;
    return inX && inY;
}

bool LessonTeachingBoard::FindTobrikInScene(LessonAnimal*& animal) const {
    animal = nullptr;
    auto* utils = LessonUtils::Instance();
    if (!utils) return false;
    for (auto* tobrik : utils->TobriksInLessonSector) {
        if (!tobrik) continue;
        if (!tobrik->gameObject()->activeInHierarchy() || !tobrik->enabled()) continue;
        if (!IsTobrikInScreen(tobrik->transform()->position())) continue;
        animal = tobrik;
        return true;
    }
    return false;
}

void LessonTeachingBoard::PutTobrikBack(LessonAnimal* animal) {
    if (animal) animal->gameObject()->SetActive(true);
}

void LessonTeachingBoard::Show(std::function<void()> callback, bool withAssets) {
    if (currentState == State::Shown) {
        if (callback) callback();
        return;
    }
    // Set before the animation, so a second Show during it returns above and runs its own callback
    // at once, while the board may still be on its way.
    currentState = State::Shown;
    LessonAnimal* found = nullptr;
    FindTobrikInScene(found);
    tobrikInScene = found;
    if (!found) {
        PullBoardDown(std::move(callback), withAssets);
        return;
    }
    if (tobrikDisappearSmoke) {
        auto* t = found->transform();
        engine::Vector3 at = t->position();
        at.z = 2;
        at.y += 3 * t->lossyScale().y;
        tobrikDisappearSmoke->transform()->SetPosition(at);
        tobrikDisappearSmoke->Play();
    }
    // Both refs are checked again after the delay, since either object may be gone by then. The
    // 0.2 s give the smoke time to cover the mascot before it is switched off.
    engine::Ref<LessonTeachingBoard> self(this);
    engine::Ref<LessonAnimal> mascot(found);
    DelayInvoker::Invoke(this, SmokeHideDelay, [self, mascot, callback = std::move(callback), withAssets]() mutable {
        if (mascot) mascot->gameObject()->SetActive(false);
        if (self) self->PullBoardDown(std::move(callback), withAssets);
    });
}

void LessonTeachingBoard::PullBoardDown(std::function<void()> callback, bool withAssets) {
    auto* utils = LessonUtils::Instance();
    auto* holder = utils ? utils->TobrikHolder() : nullptr;
    auto* mascot = holder ? holder->Animal() : nullptr;
    if (!mascot) {
        ShowBoard(std::move(callback), withAssets);
        return;
    }
    holder->PlayAnimalAnimation("PullDown");
    Core::ActivitySoundManager::PlaySound("QL_SFX_BoardDrag");
    StopTobrikTween();
    engine::Ref<LessonTeachingBoard> self(this);
    engine::Ref<engine::Transform> t(mascot->transform());
    const float z = t->localPosition().z;
    tobrikTween = tween::LocalMove(t.get(), {TOBRIK_PULL_START_POSITION.x, TOBRIK_PULL_START_POSITION.y, z}, TobrikMoveDuration)
                      .SetEase(tween::Ease::OutQuad)
                      .OnComplete([self, t, z, callback = std::move(callback), withAssets]() mutable {
                          if (!self || !t) return;
                          // The handle now holds the second leg, so StopTobrikTween reaches
                          // whichever leg is running. The board starts together with this leg, so
                          // the mascot seems to drag it down.
                          self->tobrikTween =
                              tween::LocalMove(t.get(), {TOBRIK_PULL_DOWN_POSITION.x, TOBRIK_PULL_DOWN_POSITION.y, z},
                                               TobrikMoveDuration)
                                  .SetEase(tween::Ease::InQuad);
                          self->ShowBoard(std::move(callback), withAssets);
                      });
}

void LessonTeachingBoard::MoveBoardTo(float height, float speed, tween::Ease ease, bool sendEvent,
                                      std::function<void()> callback) {
    // Ends the running movement before the start height is read, so the duration fits where the
    // board really stands: from 5.5 down to 0 at speed 13 takes about 0.42 s.
    KillTween(true);
    const float from = GetCurrentHeight();
    engine::Ref<LessonTeachingBoard> self(this);
    auto current = std::make_shared<float>(from);
    moveTween = tween::To([current] { return *current; },
                          [self, current, sendEvent](float value) {
                              *current = value;
                              if (self) self->MoveBoard(value, sendEvent);
                          },
                          height, std::fabs(height - from) / speed)
                    .SetEase(ease)
                    .SetTarget(this)
                    .OnComplete([callback = std::move(callback)] {
                        if (callback) callback();
                    });
}

void LessonTeachingBoard::ShowBoard(std::function<void()> callback, bool sendEvent) {
    // The running movement ends first (its callback runs), then the sound of this one.
    KillTween(true);
    Core::ActivitySoundManager::PlaySound("QL_SFX_BoardMoveDown");
    MoveBoardTo(SHOW_HEIGHT, ShowSpeed, tween::Ease::OutBounce, sendEvent, std::move(callback));
}

void LessonTeachingBoard::Hide(std::function<void()> callback) {
    if (currentState == State::Hidden) {
        if (callback) callback();
        return;
    }
    currentState = State::Hidden;
    if (tobrikInScene) PutTobrikBack(tobrikInScene.get());
    HideBoard(std::move(callback));
}

// Sends the event however the board was shown, so the pages take the board's height on the way up
// even after a Show without assets. Like ShowBoard it leaves currentState alone; Hide is the call
// that keeps the state in step.
void LessonTeachingBoard::HideBoard(std::function<void()> callback) {
    KillTween(true);
    Core::ActivitySoundManager::PlaySound("QL_SFX_BoardMoveUp");
    MoveBoardTo(HIDE_HEIGHT, HideSpeed, tween::Ease::InQuad, true, std::move(callback));
}

// Jumps without sound or mascot. A movement still running is ended first, with its callback, so
// its caller is not left waiting and no later tween step overwrites the height.
void LessonTeachingBoard::SimpleShow() {
    KillTween(true);
    currentState = State::Shown;
    MoveBoard(SHOW_HEIGHT, true);
}

void LessonTeachingBoard::SimpleHide() {
    KillTween(true);
    currentState = State::Hidden;
    MoveBoard(HIDE_HEIGHT, true);
}

void LessonTeachingBoard::OnDestroy() {
    // No callbacks here: they could reach into objects that are going away too.
    KillTween(false);
    StopTobrikTween();
    engine::Behaviour::OnDestroy();
}

}  // namespace TB::QL::Lesson
