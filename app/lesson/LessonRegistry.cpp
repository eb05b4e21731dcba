#include "app/lesson/LessonRegistry.h"

#include "app/lesson/LessonBackground.h"
#include "app/lesson/LessonBackgroundLoader.h"
#include "app/lesson/LessonReward.h"
#include "app/lesson/LessonUtils.h"
#include "app/lesson/LessonUtilsHolder.h"
#include "app/lesson/LessonUtilsHolderBehaviour.h"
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
    TypeRegistry::Register<LessonUtils>("LessonUtils");
    TypeRegistry::Register<LessonUtilsHolder>("LessonUtilsHolder");
    TypeRegistry::Register<LessonUtilsHolderBehaviour>("LessonUtilsHolderBehaviour");
    TypeRegistry::Register<LessonBackground>("LessonBackground");
    TypeRegistry::Register<LessonBackgroundLoader>("LessonBackgroundLoader");
    TypeRegistry::Register<LessonReward>("LessonReward");
}

void LessonRegistry::FillLinks() {
    Common::ShellLinks::LessonSectorPrefabPath.Fill([](LessonType type, int lessonIndex, int sectorNumber) {
        return LessonFlowDataCreator().GetLessonSectorPrefabPath(type, lessonIndex, sectorNumber);
    });
}

}  // namespace TB::QL::Lesson
