#pragma once

#include <string>

#include "app/core/AreaLink.h"
#include "engine/math/Vector3.h"

namespace engine {
class Component;
class GameObject;
}  // namespace engine

namespace TB::QL::Core {

// What the behaviour catalogue asks of the lesson area (see AreaLink). Without a lesson there
// is no smoke, no mascot, no lesson sound and no background to change.
struct BehaviourLinks {
    // The lesson's smoke puff at a world position.
    static inline AreaLink<void(const engine::Vector3& position)> PlaySmokeEffectAt{"lesson",
                                                                                    [](const engine::Vector3&) {}};
    // A sound of the live lesson's general sound player.
    static inline AreaLink<void(const std::string& name)> PlayLessonSound{"lesson", [](const std::string&) {}};
    // Plays a mascot animation on the object's mascot holder; false when it has none.
    static inline AreaLink<bool(engine::GameObject* object, const std::string& animation)> PlayLessonAnimalAnimation{
        "lesson", [](engine::GameObject*, const std::string&) { return false; }};
    // Unloads the mascot of a holder (the component is the lesson's mascot holder).
    static inline AreaLink<void(engine::Component* holder)> UnloadLessonAnimal{"lesson", [](engine::Component*) {}};

    enum class BackgroundChange { NoLoader, Started, UnknownName };
    // "transitionin", "transitionout" (lower-cased by the caller) or a background kind's name,
    // with the camera transition kind's value.
    static inline AreaLink<BackgroundChange(int transitionType, const std::string& backgroundName)> ChangeBackground{
        "lesson", [](int, const std::string&) { return BackgroundChange::NoLoader; }};
};

}  // namespace TB::QL::Core
