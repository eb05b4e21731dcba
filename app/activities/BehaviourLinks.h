#pragma once

#include <functional>
#include <string>

#include "app/core/AreaLink.h"
#include "engine/math/Vector3.h"

namespace engine {
class Component;
class GameObject;
class Transform;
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

    // Moves the drag item on that object to the transform's world pose, calling back on arrival;
    // without a drag item nothing moves and no call comes.
    static inline AreaLink<void(engine::GameObject* item, engine::Transform* pose, std::function<void()> arrived)>
        MoveDragItem{"lesson", [](engine::GameObject*, engine::Transform*, std::function<void()>) {}};
    // The attach activity above `from` hears that the drag item on `item` was dropped.
    static inline AreaLink<void(engine::GameObject* from, engine::GameObject* item)> DropAttachItem{
        "lesson", [](engine::GameObject*, engine::GameObject*) {}};

    enum class BackgroundChange { NoLoader, Started, UnknownName };
    // "transitionin", "transitionout" (lower-cased by the caller) or a background kind's name,
    // with the camera transition kind's value.
    static inline AreaLink<BackgroundChange(int transitionType, const std::string& backgroundName)> ChangeBackground{
        "lesson", [](int, const std::string&) { return BackgroundChange::NoLoader; }};
};

}  // namespace TB::QL::Core
