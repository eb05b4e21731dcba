/*
 * Brings the next-task board in, waits for one answer and shrinks it away again. Setup hides the
 * board at zero scale, and Show stores the callback, bounces the board up and enables its tap
 * checker only when the bounce is done. A tap and the back button both end in Answer, which uses
 * the stored callback up. Hide stops the movement before shrinking, since the floating loop has no
 * end of its own.
 */
#include "app/shell/LearningTask/NextTaskBoard.h"

#include "app/activities/TapChecker.h"
#include "app/data/RuntimeDataManager.h"
#include "app/shell/TapHintHelper.h"
#include "app/utils/EffectPlayer.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "tween/Shortcuts.h"
#include "tween/Tweens.h"

namespace TB::QL::LearningTask::UI {

Core::TapChecker* NextTaskBoard::ConfirmTapChecker() const { return button.get(); }

void NextTaskBoard::Setup() {
    if (backButton) {
        backButton->Setup([this] { HandleOnBackButton(); });
        backButton->ToggleVisual(false, false);
    }
    // Show scales to 1 from whatever scale it finds, so this zero is what makes the first bounce
    // start from nothing.
    if (myVisual) myVisual->SetLocalScale(engine::Vector3::zero());
}

void NextTaskBoard::Show(LessonTaskType next, int /*lessonId*/, std::function<void(bool)> tapCallback,
                         std::function<void()> shownCallback) {
    _finishCallback = std::move(tapCallback);
    if (button) {
        // Subscribed once for the board's life, as another Show would otherwise add a second
        // handler. The handler reads _finishCallback at the tap, so it serves the latest Show.
        if (!_tapSubscribed) {
            button->OnTap.Add(engine::Delegate<void(const Core::TapInfo&)>(this, [this](const Core::TapInfo&) { HandleTap(); }));
            _tapSubscribed = true;
        }
        button->ToggleEnable(false);
    }
    if (backButton) {
        backButton->ToggleVisual(true, true);
        // One tap or back key leaves the board: no tilt first.
        backButton->ToggleDoubleTap(false);
    }
    _shownType = next;
    for (auto& entry : visuals)
        if (entry.visual) entry.visual->SetActive(entry.type == next);
    if (appearEffect) appearEffect->Play();
    if (!myVisual) return;
    tween::Scale(myVisual.get(), 1.0f, VisualScaleDuration)
        .SetEase(tween::Ease::OutBounce)
        .OnComplete([this, shownCallback = std::move(shownCallback)] {
            // The hint comes up in lessons up to 3 only, at the middle of the screen, or at the
            // world's origin when there is no main camera.
            if (DataManagement::RuntimeDataManager::CurrentLessonID() <= 3) {
                engine::Vector3 centre = engine::Vector3::zero();
                if (auto* camera = engine::Camera::main()) {
                    centre = camera->ScreenToWorldPoint(engine::Vector3(static_cast<float>(engine::Screen::width()) * 0.5f,
                                                                        static_cast<float>(engine::Screen::height()) * 0.5f,
                                                                        0.0f));
                }
                _tapHintId = Core::TapHintHelper::Instance().ShowTapHintAt(centre, nullptr, -1, 5, 99, 1.0f);
            }
            if (button) button->ToggleEnable(true);
            if (shownCallback) shownCallback();
        });
    // Runs alongside the bounce, as one changes the position and the other the scale. Each pass
    // moves 0.5 in 1.5 s and the next brings it back, until the tweens are killed.
    tween::LocalMoveY(myVisual.get(), FloatOffset, FloatDuration)
        .SetRelative()
        .SetEase(tween::Ease::InOutQuad)
        .SetLoops(-1, tween::LoopType::Yoyo);
}

void NextTaskBoard::HandleTap() {
    // Only once the board has come in: its checker is off until then.
    if (button && !button->IsEnable()) return;
    Answer(true);
}

void NextTaskBoard::HandleOnBackButton() { Answer(false); }

void NextTaskBoard::Answer(bool confirm) {
    // One answer per showing: a second tap, or a tap and the back button, must not finish the
    // celebration twice.
    auto callback = std::move(_finishCallback);
    // Cleared explicitly because a moved-from std::function has no specified content. This happens
    // before the call, so a callback that shows the board again keeps the new one it stores.
    _finishCallback = nullptr;
    if (callback) callback(confirm);
}

void NextTaskBoard::Hide(std::function<void()> callback) {
    if (button) button->ToggleEnable(false);
    if (backButton) backButton->ToggleVisual(false, true);
    if (!myVisual) {
        if (callback) callback();
        return;
    }
    // Ends the endless float, and the bounce if it is still running. It must come before the
    // shrink, which has the same target and would be killed too.
    tween::Kill(myVisual.get());
    tween::Scale(myVisual.get(), 0.0f, VisualScaleDuration).OnComplete(std::move(callback));
}

void NextTaskBoard::OnDestroy() {
    if (myVisual) tween::Kill(myVisual.get());
}

}  // namespace TB::QL::LearningTask::UI
