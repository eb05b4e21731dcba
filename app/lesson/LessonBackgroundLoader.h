#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/data/InsertionOrderedMap.h"
#include "app/lesson/LessonBackground.h"
#include "app/lesson/LessonBackgroundType.h"
#include "app/shell/Transition/CameraTransition.h"
#include "app/shell/Transition/CameraTransitionType.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Task.h"
#include "engine/math/Vector3.h"

namespace TB::QL::Lesson {

// Loads the lesson's backgrounds from remote content on first use, keeps them for the lesson and
// shows one at a time, covering the screen with one of its camera transitions while it switches.
//
// The cover has four states over two flags: Uncovered (transitionIn false, IsScreenCovered
// false), Covering (true, false), Covered (true, true) and Uncovering (false, true). A cover asked
// for while one is on (or coming) answers at once; an uncover without a cover answers at once.
//
// A background that remote content cannot deliver ends its load as a failure: the entry is
// dropped (a later switch tries again), IsBackgroundLoading falls, OnBackgroundLoadFailed is
// raised and the switch goes on without it, so nobody waits for ever behind the cover.
// Main thread only.
class LessonBackgroundLoader : public engine::Behaviour {
public:
    static constexpr const char* BACKGROUND_PATH = "Lesson/Background/";
    static inline const engine::Vector3 BACKGROUND_HIDE_POSITION{0, 20, 0};

    // Set while a cover has been asked for and not released; the lesson's cover routines read it.
    bool transitionIn = false;
    bool IsScreenCovered = false;
    bool IsBackgroundLoading = false;

    // Raised when a background could not be loaded, after its entry was dropped.
    engine::Event<LessonBackgroundType> OnBackgroundLoadFailed;

    // Covers, loads the background when it is new, shows it and, with autoTransitionOut,
    // uncovers (0.3 s later unless the transition is None).
    void SwitchToBackground(LessonBackgroundType type, Common::CameraTransitionType transition, bool autoTransitionOut);
    void TransitionIn(Common::CameraTransitionType transition, std::function<void()> callback = {});
    void TransitionOut(std::function<void()> callback = {});
    void ChangeCurrentBackgroundLerp(float lerp);
    bool IsInTransition() const { return transitionIn; }
    bool InCameraTransition() const;
    // Hands every arrived background back to remote content.
    void UnloadAllBackgrounds();

    LessonBackgroundType CurrentBackgroundType() const { return _currentBackgroundType; }
    // The arrived background of that type; null when it is not loaded (or still loading).
    LessonBackground* Background(LessonBackgroundType type) const;
    // The content address of a background.
    static std::string AddressOf(LessonBackgroundType type);

    ENGINE_FIELDS(transitionIn, IsScreenCovered, IsBackgroundLoading)

private:
    void LoadBackgroundResource(LessonBackgroundType type, std::function<void()> continuation);
    void RearrangeBackgrounds();
    void PlayTransitionIn(Common::CameraTransitionType type, std::function<void()> continuation);
    void CollectTransitions();
    engine::Routine UncoverAfter(float seconds);

    InsertionOrderedMap<LessonBackgroundType, engine::Ref<LessonBackground>> _backgrounds;
    LessonBackgroundType _currentBackgroundType = LessonBackgroundType::None;
    std::optional<std::vector<engine::Ref<Common::CameraTransition>>> _transitions;
    engine::Ref<Common::CameraTransition> _currentTransition;
    // Loads under way, kept until their completion has been handled.
    std::map<LessonBackgroundType, engine::Task<engine::GameObject*>> _loads;
};

}  // namespace TB::QL::Lesson
