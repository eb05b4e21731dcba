/*
 * Runs a reset in a fixed order: cover the screen if asked, break running behaviours, restart the
 * listed ones, show objects, wait, reset state, hide objects, report to the skip controller,
 * uncover and finish. DoStart decides whether to run and whether to cover; ResetRoutine does the
 * work as a coroutine on a shared object, so it checks after each wait that the activity still
 * exists.
 */
#include "app/lesson/ResetSceneActivity.h"

#include "app/activities/ActivityManager.h"
#include "app/activities/ILessonBreakable.h"
#include "app/activities/ILessonResetable.h"
#include "app/core/QLLogger.h"
#include "app/lesson/LessonBackgroundLoader.h"
#include "app/lesson/LessonUtils.h"
#include "app/lesson/LessonUtilsHolder.h"
#include "app/lesson/SkipCharacterController.h"
#include "app/utils/DelayInvoker.h"
#include "engine/core/Transform.h"

namespace TB::QL::Lesson {

void ResetSceneActivity::SetupSkipCallback(FadeOutCallback fadeOutCallback) {
    _isSkipCharacter = true;
    _fadeOutCallback = std::move(fadeOutCallback);
}

SectorLastCommonState ResetSceneActivity::TargetCommonState() const {
    // Without the custom flag, the authored target is ignored and a default-constructed config is
    // used.
    if (_customCommonState) return SectorLastCommonState::FromConfig(_targetCommonState);
    return SectorLastCommonState::FromConfig(LastStateConfig{});
}

LessonBackgroundLoader* ResetSceneActivity::Loader() const {
    // The holder's own utils win; the global instance is the fallback, and the result is null when
    // neither exists.
    LessonUtils* utils = _utilsHolder && _utilsHolder->Utils() ? _utilsHolder->Utils() : LessonUtils::Instance();
    return utils ? utils->BackgroundLoader() : nullptr;
}

void ResetSceneActivity::Initialize() {
    // An authored root is kept. Otherwise the search starts at the parent, so an ActivityManager
    // on this very object is not the one looked for.
    if (!_branchRoot) {
        engine::Transform* parent = transform()->parent();
        if (auto* manager = parent ? parent->GetComponentInParent<Core::ActivityManager>(true) : nullptr)
            _branchRoot = manager->gameObject();
    }
    for (const auto& behaviour : _reCallBehaviours) {
        if (behaviour)
            behaviour->DoInitialize();
        else
            QLLogger::Log(gameObject()->name(), "Reset action is NULL!", QLLogger::Type::Error);
    }
}

void ResetSceneActivity::DoStart() {
    // A step disabled for normal running finishes at once so the sequence goes on, unless
    // SetupSkipCallback has marked it as a skip.
    if (_disableInNormalLogic && !_isSkipCharacter) {
        DoFinish();
        return;
    }
    LessonBackgroundLoader* loader = CoversScreen() ? Loader() : nullptr;
    if (loader) {
        loader->TransitionIn(Common::CameraTransitionType::ZoomIn, [self = engine::Ref<ResetSceneActivity>(this)] {
            if (self) self->StartReset();
        });
    } else {
        StartReset();
    }
}

// On the shared delayed-call object: the reset outlives a sector branch it switches off.
void ResetSceneActivity::StartReset() { DelayInvoker::Instance()->StartCoroutine(ResetRoutine()); }

engine::Routine ResetSceneActivity::ResetRoutine() {
    const engine::Ref<ResetSceneActivity> self(this);
    if (CoversScreen()) {
        while (self && Loader() && !Loader()->IsScreenCovered) co_await engine::NextFrame();
    }
    if (!self) co_return;
    if (_fadeOutCallback) _fadeOutCallback();

    if (_branchRoot) {
        for (auto* breakable : _branchRoot->GetComponentsInChildren<Core::ILessonBreakable>(true)) {
            auto* component = dynamic_cast<engine::Component*>(breakable);
            // Breakables under this activity's own transform are passed over, so the reset does
            // not break itself.
            if (component && component->transform()->IsChildOf(transform())) continue;
            breakable->BreakBehaviour();
        }
    }
    for (const auto& behaviour : _breakBehaviours)
        if (auto* breakable = dynamic_cast<Core::ILessonBreakable*>(behaviour.get())) breakable->BreakBehaviour();
    // Restarting comes after both break passes; the other way round, a behaviour just started
    // could be broken again.
    for (const auto& behaviour : _reCallBehaviours) {
        if (!behaviour) continue;
        behaviour->DoInitialize();
        behaviour->StartInteract({});
    }
    for (const auto& object : _objectsToActive) {
        if (object)
            object->SetActive(true);
        else
            QLLogger::Log(gameObject()->name(), "Object to active is NULL!", QLLogger::Type::Error);
    }
    // A delay of 0 or less goes straight on, without giving up a frame.
    if (_delayTime > 0) {
        co_await engine::WaitForSeconds(_delayTime);
        if (!self) co_return;
    }
    for (const auto& behaviour : _resetBehaviours)
        if (auto* resetable = dynamic_cast<Core::ILessonResetable*>(behaviour.get())) resetable->ResetState();
    for (const auto& object : _objectsToHide) {
        if (object)
            object->SetActive(false);
        else
            QLLogger::Log(gameObject()->name(), "Object to hide is NULL!", QLLogger::Type::Error);
    }

    auto* controller = SkipCharacterController::Instance();
    controller->HandleResetSceneActivityWork(TargetCommonState());
    // The teaching board's pages turn back here once the board exists (_teachBoardResetIndex).
    controller->HandleResetSceneActivityFinish();

    LessonBackgroundLoader* loader = Loader();
    // This reads the loader's own state, not CoversScreen(), so a cover already in place from
    // elsewhere is also lifted before the step finishes.
    if (loader && loader->transitionIn) {
        loader->TransitionOut([self] {
            if (self) self->DoFinish();
        });
    } else {
        DoFinish();
    }
}

}  // namespace TB::QL::Lesson
