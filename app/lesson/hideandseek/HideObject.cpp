/*
 * Hides an object under its cover, triggers its idle behaviour on a timer and plays its
 * uncovering. A tap only goes out through the OnTap callback; the owner answers by running
 * PlayCorrectTap or PlayWrongTap. Both go through Uncover, whose flag also ends the idle count.
 */
#include "app/lesson/hideandseek/HideObject.h"

#include <cmath>

#include "app/lesson/CoverObject.h"
#include "app/core/QLLogger.h"
#include "app/utils/TweenerDestroyHelper.h"
#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "tween/Shortcuts.h"

namespace TB::QL::Lesson {

void HideObject::Init(std::function<void(HideObject*)> onTap) {
    OnTap = std::move(onTap);
    // A repeated Init swaps the callback and resets the state but must not subscribe to the tap
    // checker again, or one tap would be reported twice.
    if (!_initialized) {
        if (!tapChecker) tapChecker = GetComponentInChildren<Core::TapChecker>(true);
        if (Core::TapChecker* checker = tapChecker.get()) {
            checker->OnTap.Add(engine::Bind(this, &HideObject::HandleTap));
            checker->Setup();
        } else {
            QLLogger::Log("HideObject", "HideObject: there is no TapChecker assigned to " + gameObject()->name() + ".", QLLogger::Type::Error);
        }
        _initialized = true;
    }
    if (idleTrigger) idleTrigger->DoInitialize();
    if (uncoverTriger) uncoverTriger->DoInitialize();
    IsUncovered = false;
    if (TheCoverObject && TheCoverObject->HidePos) transform()->SetParent(TheCoverObject->HidePos.get(), true);
}

void HideObject::HandleTap(const Core::TapInfo&) {
    if (OnTap) OnTap(this);
}

void HideObject::Update() { Tick(engine::Time::deltaTime()); }

void HideObject::Tick(float deltaTime) {
    // Zero, a negative number and NaN all turn the idle behaviour off, which also keeps zero out
    // of the fmod below.
    if (IsUncovered || !(idleTriggerTime > 0.0f)) return;
    _idleCounter += deltaTime;
    if (_idleCounter < idleTriggerTime) return;
    // Keeps the overshoot so the rhythm does not drift: with a period of 5, a count of 5.1 leaves
    // 0.1. A 12 s frame triggers once and leaves 2.
    _idleCounter = std::fmod(_idleCounter, idleTriggerTime);
    if (idleTrigger) idleTrigger->StartInteract({});
}

void HideObject::Uncover() {
    IsUncovered = true;
    // The cover's animation and the jump run side by side; Uncover waits for neither.
    if (CoverObject* cover = TheCoverObject.get()) StartCoroutine(cover->PlayUncover());
    StartCoroutine(JumpOut());
}

engine::Routine HideObject::JumpOut() {
    CoverObject* cover = TheCoverObject.get();
    if (!cover || !cover->OutPos) co_return;
    engine::Ref<engine::Transform> out = cover->OutPos;
    Utils::TweenerDestroyHelper::Record(gameObject(), tween::Jump(transform(), out->position(), 1.0f, 1, 0.3f));
    co_await engine::WaitForSeconds(0.15f);
    // Changes parent halfway through the 0.3 s jump, keeping the world position.
    if (out) transform()->SetParent(out.get(), true);
    co_await engine::WaitForSeconds(0.15f);
}

engine::Routine HideObject::PlayCorrectTap() {
    Uncover();
    if (uncoverTriger) {
        // Shared with the callback, so the flag stays valid even if the coroutine is gone when the
        // trigger finishes.
        auto done = std::make_shared<bool>(false);
        uncoverTriger->StartInteract([done](Core::FinishListener*) { *done = true; });
        while (!*done) co_await engine::NextFrame();
    }
    co_await engine::WaitForSeconds(0.6f);
}

engine::Routine HideObject::PlayWrongTap() {
    Uncover();
    if (!uncoverTriger) co_return;
    auto done = std::make_shared<bool>(false);
    uncoverTriger->StartInteract([done](Core::FinishListener*) { *done = true; });
    while (!*done) co_await engine::NextFrame();
}

void HideObject::OnDestroy() {
    if (Core::TapChecker* checker = tapChecker.get()) checker->OnTap.Remove(engine::Bind(this, &HideObject::HandleTap));
}

}  // namespace TB::QL::Lesson
