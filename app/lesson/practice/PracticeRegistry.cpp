/*
 * Binds the practice lesson's classes to the names they are looked up by in the engine's type
 * registry. Each name is the class name without its namespace, so the sector, the games and their
 * pieces share one flat set of names. RegisterTypes has to run before anything asks the registry
 * for one of these names.
 */
#include "app/lesson/practice/PracticeRegistry.h"

#include "app/lesson/practice/ActionBehaviour.h"
#include "app/lesson/practice/AttachDragItemBehaviour.h"
#include "app/lesson/practice/Bakeware.h"
#include "app/lesson/practice/CandyArea.h"
#include "app/lesson/practice/CandyDecoratingActivity.h"
#include "app/lesson/practice/CandyDecoration.h"
#include "app/lesson/practice/CandyFeedingActivity.h"
#include "app/lesson/practice/CandyGuest.h"
#include "app/lesson/practice/CandyInjectActivity.h"
#include "app/lesson/practice/CandyPiping.h"
#include "app/lesson/practice/CandyPipingCollision.h"
#include "app/lesson/practice/CandyPot.h"
#include "app/lesson/practice/CandyShapingActivity.h"
#include "app/lesson/practice/DecoratedCandy.h"
#include "app/lesson/practice/FeedingCandy.h"
#include "app/lesson/practice/ShapingBox.h"
#include "app/lesson/practice/Cake.h"
#include "app/lesson/practice/DecorationLoader.h"
#include "app/lesson/practice/DragBakewareActivity.h"
#include "app/lesson/practice/DragDecoratedCakeActivity.h"
#include "app/lesson/practice/DragFoodMaterialActivity.h"
#include "app/lesson/practice/Emptyware.h"
#include "app/lesson/practice/FeedingActivity.h"
#include "app/lesson/practice/FeedingCake.h"
#include "app/lesson/practice/Guest.h"
#include "app/lesson/practice/PipingActivity.h"
#include "app/lesson/practice/PipingCollision.h"
#include "app/lesson/practice/DecoratedCake.h"
#include "app/lesson/practice/DecoratingActivity.h"
#include "app/lesson/practice/Decoration.h"
#include "app/lesson/practice/DecorationShape.h"
#include "app/lesson/practice/JamLoader.h"
#include "app/lesson/practice/FoodMaterial.h"
#include "app/lesson/practice/JamActivity.h"
#include "app/lesson/practice/JamArea.h"
#include "app/lesson/practice/JamPiping.h"
#include "app/lesson/practice/JamPipingCollision.h"
#include "app/lesson/practice/JamShape.h"
#include "app/lesson/practice/JamSpawer.h"
#include "app/lesson/practice/InjectCharacters.h"
#include "app/lesson/practice/PracticeEnding.h"
#include "app/lesson/practice/PracticeIntro.h"
#include "app/lesson/practice/PracticeSector.h"
#include "engine/serialization/TypeRegistry.h"

namespace TB::QL::Lesson {

// To add a type, include its header above and add a line here. The string is ordinary text that
// the compiler does not compare with the class, so renaming a class leaves the registered name as
// it was. Abstract bases such as SlotAttachActivity have no entry, since their pure virtual
// methods mean they cannot be created themselves.
void PracticeRegistry::RegisterTypes() {
    using engine::TypeRegistry;
    // The sector's field list names playerPrefsKey and firstTimeIntro but not its sound player,
    // which it creates while running.
    TypeRegistry::Register<PracticeSector>("PracticeSector");
    // Likewise, the intro's field list leaves out the board characters and loaded photos, which
    // are its private working state.
    TypeRegistry::Register<PracticeIntro>("PracticeIntro");
    TypeRegistry::Register<PracticeEnding>("PracticeEnding");
    TypeRegistry::Register<Practise::FoodMaterial>("FoodMaterial");
    TypeRegistry::Register<Practise::Cake>("Cake");
    TypeRegistry::Register<Practise::JamPiping>("JamPiping");
    TypeRegistry::Register<Practise::JamPipingCollision>("JamPipingCollision");
    TypeRegistry::Register<Practise::JamArea>("JamArea");
    TypeRegistry::Register<Practise::JamActivity>("JamActivity");
    TypeRegistry::Register<Practise::JamLoader>("JamLoader");
    TypeRegistry::Register<Practise::JamShape>("JamShape");
    // The name matches the class's spelling letter for letter; a lookup has to use "JamSpawer"
    // too.
    TypeRegistry::Register<Practise::JamSpawer>("JamSpawer");
    // Lives directly in TB::QL::Lesson, like the sector, intro and ending, so it takes no Practise
    // qualifier.
    TypeRegistry::Register<InjectCharacters>("InjectCharacters");
    TypeRegistry::Register<Practise::DecoratedCake>("DecoratedCake");
    TypeRegistry::Register<Practise::DecorationShape>("DecorationShape");
    TypeRegistry::Register<Practise::Decoration>("Decoration");
    TypeRegistry::Register<Practise::DecoratingActivity>("DecoratingActivity");
    TypeRegistry::Register<Practise::Bakeware>("Bakeware");
    // No include above is named after Piping; its declaration arrives through one of the other
    // headers, so take care when trimming that list.
    TypeRegistry::Register<Practise::Piping>("Piping");
    TypeRegistry::Register<Practise::PipingCollision>("PipingCollision");
    TypeRegistry::Register<Practise::PipingActivity>("PipingActivity");
    TypeRegistry::Register<Practise::Guest>("Guest");
    TypeRegistry::Register<Practise::FeedingCake>("FeedingCake");
    TypeRegistry::Register<Practise::DecorationLoader>("DecorationLoader");
    TypeRegistry::Register<Practise::FeedingActivity>("FeedingActivity");
    TypeRegistry::Register<Practise::DragDecoratedCakeActivity>("DragDecoratedCakeActivity");
    TypeRegistry::Register<Practise::Emptyware>("Emptyware");
    TypeRegistry::Register<Practise::DragBakewareActivity>("DragBakewareActivity");
    TypeRegistry::Register<Practise::DragFoodMaterialActivity>("DragFoodMaterialActivity");
    // The candy types are classes of their own beside the similarly named cake ones: Guest and
    // CandyGuest, for instance, each need an entry, and registering one does not cover the other.
    TypeRegistry::Register<Practise::CandyPot>("CandyPot");
    TypeRegistry::Register<Practise::CandyArea>("CandyArea");
    TypeRegistry::Register<Practise::ShapingBox>("ShapingBox");
    TypeRegistry::Register<Practise::CandyShapingActivity>("CandyShapingActivity");
    TypeRegistry::Register<Practise::CandyPiping>("CandyPiping");
    TypeRegistry::Register<Practise::CandyPipingCollision>("CandyPipingCollision");
    TypeRegistry::Register<Practise::CandyInjectActivity>("CandyInjectActivity");
    TypeRegistry::Register<Practise::DecoratedCandy>("DecoratedCandy");
    TypeRegistry::Register<Practise::CandyDecoration>("CandyDecoration");
    TypeRegistry::Register<Practise::CandyDecoratingActivity>("CandyDecoratingActivity");
    TypeRegistry::Register<Practise::CandyGuest>("CandyGuest");
    TypeRegistry::Register<Practise::FeedingCandy>("FeedingCandy");
    TypeRegistry::Register<Practise::CandyFeedingActivity>("CandyFeedingActivity");
    // Its header sits in the practice folder, but the class belongs to Core::Interact::Behaviour,
    // hence the longer qualifier. The registered name still drops it.
    TypeRegistry::Register<Core::Interact::Behaviour::ActionBehaviour>("ActionBehaviour");
    // Named without Practise, unlike the game pieces above.
    TypeRegistry::Register<AttachDragItemBehaviour>("AttachDragItemBehaviour");
}

}  // namespace TB::QL::Lesson
