#include "app/lesson/practice/PracticeRegistry.h"

#include "app/lesson/practice/Cake.h"
#include "app/lesson/practice/FoodMaterial.h"
#include "app/lesson/practice/JamActivity.h"
#include "app/lesson/practice/JamArea.h"
#include "app/lesson/practice/JamPiping.h"
#include "app/lesson/practice/JamPipingCollision.h"
#include "app/lesson/practice/PracticeEnding.h"
#include "app/lesson/practice/PracticeIntro.h"
#include "app/lesson/practice/PracticeSector.h"
#include "engine/serialization/TypeRegistry.h"

namespace TB::QL::Lesson {

void PracticeRegistry::RegisterTypes() {
    using engine::TypeRegistry;
    TypeRegistry::Register<PracticeSector>("PracticeSector");
    TypeRegistry::Register<PracticeIntro>("PracticeIntro");
    TypeRegistry::Register<PracticeEnding>("PracticeEnding");
    TypeRegistry::Register<Practise::FoodMaterial>("FoodMaterial");
    TypeRegistry::Register<Practise::Cake>("Cake");
    TypeRegistry::Register<Practise::JamPiping>("JamPiping");
    TypeRegistry::Register<Practise::JamPipingCollision>("JamPipingCollision");
    TypeRegistry::Register<Practise::JamArea>("JamArea");
    TypeRegistry::Register<Practise::JamActivity>("JamActivity");
}

}  // namespace TB::QL::Lesson
