#include "app/lesson/LessonRegistry.h"

#include "app/lesson/TriggerActivity.h"
#include "app/lesson/TriggerBehaviorActivity.h"
#include "engine/serialization/TypeRegistry.h"

namespace TB::QL::Lesson {

void LessonRegistry::RegisterTypes() {
    using engine::TypeRegistry;
    // A world that has them already keeps them.
    if (TypeRegistry::Find(typeid(TriggerActivity))) return;
    TypeRegistry::Register<TriggerActivity>("TriggerActivity");
    TypeRegistry::Register<TriggerBehaviorActivity>("TriggerBehaviorActivity");
}

}  // namespace TB::QL::Lesson
