#include "app/lesson/LessonRegistry.h"

#include "app/lesson/LessonFlowDataCreator.h"
#include "app/lesson/TriggerActivity.h"
#include "app/lesson/TriggerBehaviorActivity.h"
#include "app/shell/ShellLinks.h"
#include "engine/serialization/TypeRegistry.h"

namespace TB::QL::Lesson {

void LessonRegistry::RegisterTypes() {
    using engine::TypeRegistry;
    // A world that has them already keeps them.
    if (TypeRegistry::Find(typeid(TriggerActivity))) return;
    TypeRegistry::Register<TriggerActivity>("TriggerActivity");
    TypeRegistry::Register<TriggerBehaviorActivity>("TriggerBehaviorActivity");
}

void LessonRegistry::FillLinks() {
    Common::ShellLinks::LessonSectorPrefabPath.Fill([](LessonType type, int lessonIndex, int sectorNumber) {
        return LessonFlowDataCreator().GetLessonSectorPrefabPath(type, lessonIndex, sectorNumber);
    });
}

}  // namespace TB::QL::Lesson
