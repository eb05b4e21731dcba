/*
 * Switches lesson backgrounds behind a screen cover. A switch is a chain of callbacks: cover the
 * screen, load the background if its type has no entry yet, rearrange so that only the current one
 * is active, then uncover if asked to. The map entry also records progress: it is null while the
 * load runs, filled on arrival and removed on failure. Callbacks hold a Ref to the loader and
 * return early once it is gone, so a caller's continuation does not run in that case.
 */
#include "app/lesson/LessonBackgroundLoader.h"


#include "TBFramework/common/GeneralSoundPlayer.h"
#include "app/core/QLLogger.h"
#include "app/downloads/RemoteContentsManager.h"
#include "app/lesson/LessonBackground.h"
#include "app/shell/Transition/CameraTransition.h"
#include "engine/core/GameObject.h"
#include "engine/core/Task.h"
#include "engine/core/Time.h"
#include "engine/diagnostics/Debug.h"
#include "engine/text/Format.h"

namespace TB::QL::Lesson {
namespace {

constexpr const char* LogHeader = "LessonBackgroundLoader";
// The pause between a finished switch and its automatic uncover.
constexpr float AutoUncoverDelay = 0.3f;

}  // namespace

std::string LessonBackgroundLoader::AddressOf(LessonBackgroundType type) { return BACKGROUND_PATH + ToString(type); }

LessonBackground* LessonBackgroundLoader::Background(LessonBackgroundType type) const {
    const auto* entry = _backgrounds.Find(type);
    return entry ? entry->get() : nullptr;
}

void LessonBackgroundLoader::SwitchToBackground(LessonBackgroundType type, Common::CameraTransitionType transition,
                                                bool autoTransitionOut) {
    engine::Ref<LessonBackgroundLoader> self(this);
    TransitionIn(transition, [self, type, transition, autoTransitionOut] {
        if (!self) return;
        auto show = [self, type, transition, autoTransitionOut] {
            if (!self) return;
            // The current type changes only here, behind the cover and after any load this switch
            // started. After a failed load the type has no entry, so rearranging hides the other
            // backgrounds and shows none.
            self->_currentBackgroundType = type;
            self->RearrangeBackgrounds();
            // Without the automatic uncover the screen stays covered until someone calls
            // TransitionOut.
            if (!autoTransitionOut) return;
            if (transition == Common::CameraTransitionType::None) {
                self->TransitionOut();
            } else {
                self->StartCoroutine(self->UncoverAfter(AutoUncoverDelay));
            }
        };
        // None has no content to load; switching to it just hides what is there.
        if (type != LessonBackgroundType::None && !self->_backgrounds.ContainsKey(type)) {
            self->LoadBackgroundResource(type, std::move(show));
        } else {
            show();
        }
    });
}

engine::Routine LessonBackgroundLoader::UncoverAfter(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    TransitionOut();
}

void LessonBackgroundLoader::LoadBackgroundResource(LessonBackgroundType type, std::function<void()> continuation) {
    // The null entry goes in before the load starts, so a repeated switch to this type finds the
    // key and starts no second load.
    _backgrounds.Add(type, nullptr);
    IsBackgroundLoading = true;
    const double started = engine::Time::realtimeSinceStartupAsDouble();
    // Kept here too: a load that is done already completes inside OnCompleted.
    const auto loading = RemoteContentsManager::InstantiateContentsAsync(AddressOf(type), transform());
    // Stored before OnCompleted is called, because a callback that runs at once takes the task
    // from this map.
    _loads[type] = loading;
    engine::Ref<LessonBackgroundLoader> self(this);
    loading.OnCompleted([self, type, started, continuation = std::move(continuation)] {
        if (!self) return;
        // Moved out before the erase, so that the result or the exception can still be read below.
        const auto task = std::move(self->_loads[type]);
        self->_loads.erase(type);
        engine::GameObject* instance = task.IsFaulted() ? nullptr : task.Result();
        auto* background = instance ? instance->GetComponent<LessonBackground>() : nullptr;
        // Three failures meet here: a faulted load, a load that gave no instance, and an instance
        // without a LessonBackground on its root. Only the last one has something to release.
        if (!background) {
            std::string reason = task.IsFaulted() ? engine::Debug::Describe(task.Exception())
                                 : instance         ? "its root has no LessonBackground"
                                                    : "remote content has no such background";
            if (instance) RemoteContentsManager::ReleaseContent(instance);
            // Removed before the event and the continuation run, so a handler that switches to
            // this type again starts a fresh load.
            self->_backgrounds.Remove(type);
            QLLogger::Log(LogHeader, engine::Format("load {0} failed: {1}", ToString(type), reason), QLLogger::Type::Error);
            self->IsBackgroundLoading = false;
            self->OnBackgroundLoadFailed.Invoke(type);
            continuation();
            return;
        }
        QLLogger::Log(LogHeader, engine::Format("load {0} using {1:F2} seconds.", ToString(type),
                                                engine::Time::realtimeSinceStartupAsDouble() - started));
        instance->transform()->SetParent(self->transform(), false);
        *self->_backgrounds.Find(type) = background;
        continuation();
        // Falls after the continuation, so code run by it still sees a load under way; the failure
        // path clears the flag first.
        self->IsBackgroundLoading = false;
    });
}

void LessonBackgroundLoader::RearrangeBackgrounds() {
    float hidden = 0;
    for (const auto& [type, background] : _backgrounds) {
        if (!background) continue;
        if (type == _currentBackgroundType) {
            background->transform()->SetLocalPosition(engine::Vector3{0, 0, 0});
            background->Toggle(true);
        } else {
            hidden += 1;
            // Hidden backgrounds are spread out in insertion order: the first goes to y = 20, the
            // second to y = 40. Entries still loading take no place.
            background->transform()->SetLocalPosition(BACKGROUND_HIDE_POSITION * hidden);
            background->Toggle(false);
        }
    }
}

// Gathers the child transitions once, on the first cover that plays, and keeps them. An unset
// optional means not gathered yet, which differs from gathered but empty; a transition added below
// the object later is not picked up.
void LessonBackgroundLoader::CollectTransitions() {
    if (_transitions) return;
    _transitions.emplace();
    for (auto* transition : GetComponentsInChildren<Common::CameraTransition>(true)) _transitions->emplace_back(transition);
}

void LessonBackgroundLoader::PlayTransitionIn(Common::CameraTransitionType type, std::function<void()> continuation) {
    CollectTransitions();
    // Cleared first, so a type that no child offers leaves no transition behind, and the matching
    // uncover then ends at once.
    _currentTransition = nullptr;
    for (const auto& transition : *_transitions) {
        if (transition && transition->GetTransitionType() == type) {
            _currentTransition = transition;
            break;
        }
    }
    if (_currentTransition) {
        _currentTransition->PlayTransitionIn(std::move(continuation));
    } else {
        // With nothing to play the cover counts as complete straight away, so the switch still
        // goes on.
        continuation();
    }
}

void LessonBackgroundLoader::TransitionIn(Common::CameraTransitionType transition, std::function<void()> callback) {
    if (transitionIn) {
        // A cover that is still playing counts as complete here. The transition asked for this
        // time is not played; the one chosen by the earlier cover stays current and plays the
        // uncover.
        IsScreenCovered = true;
        if (callback) callback();
        return;
    }
    Common::GeneralSoundPlayer::PlaySound("QL_SFX_TransitionIn");
    transitionIn = true;
    // Both flags are set before playing, because without a matching transition the callback runs
    // inside PlayTransitionIn, and a later assignment would undo its IsScreenCovered.
    IsScreenCovered = false;
    engine::Ref<LessonBackgroundLoader> self(this);
    PlayTransitionIn(transition, [self, callback = std::move(callback)] {
        if (!self) return;
        self->IsScreenCovered = true;
        if (callback) callback();
    });
}

void LessonBackgroundLoader::TransitionOut(std::function<void()> callback) {
    // Taken without a cover, and also after a cover that found no transition to play.
    if (!transitionIn || !_currentTransition) {
        transitionIn = false;
        IsScreenCovered = false;
        if (callback) callback();
        return;
    }
    Common::GeneralSoundPlayer::PlaySound("QL_SFX_TransitionOut");
    transitionIn = false;
    IsScreenCovered = true;
    engine::Ref<LessonBackgroundLoader> self(this);
    _currentTransition->PlayTransitionOut([self, callback = std::move(callback)] {
        if (!self) return;
        self->IsScreenCovered = false;
        if (callback) callback();
    });
}

void LessonBackgroundLoader::ChangeCurrentBackgroundLerp(float lerp) {
    if (auto* background = Background(_currentBackgroundType)) background->TrySetTransition(lerp);
}

// Asks the transitions themselves, unlike IsInTransition, which reads the request flag and stays
// true while the screen rests covered. Before the first gathering the answer is false.
bool LessonBackgroundLoader::InCameraTransition() const {
    if (!_transitions) return false;
    for (const auto& transition : *_transitions) {
        if (transition && transition->InTransition()) return true;
    }
    return false;
}

void LessonBackgroundLoader::UnloadAllBackgrounds() {
    for (const auto& [type, background] : _backgrounds) {
        if (background) RemoteContentsManager::ReleaseContent(background->gameObject());
    }
}

}  // namespace TB::QL::Lesson
