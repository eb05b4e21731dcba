#include "app/lesson/LessonRegistry.h"

#include "app/lesson/LessonFlowDataCreator.h"
#include "app/shell/ShellLinks.h"

namespace TB::QL::Lesson {

void LessonRegistry::FillLinks() { Common::ShellLinks::LessonSectorPrefabPath.Fill(&LessonFlowDataCreator::GetLessonSectorPrefabPath); }

}  // namespace TB::QL::Lesson
