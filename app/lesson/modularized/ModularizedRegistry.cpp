/*
 * Registers the modularized lesson classes with the engine's type registry, each under a string
 * equal to the class name without its namespaces. It all happens in one static call that keeps no
 * state of its own, so the includes and the list are the whole content. Each class is a template
 * argument and has its header among the includes, so adding a type takes both an include and a
 * line.
 */
#include "app/lesson/modularized/ModularizedRegistry.h"

#include "app/lesson/modularized/ChoosePathActivity.h"
#include "app/lesson/modularized/ChoosePathObject.h"
#include "app/lesson/modularized/LessonModularizedAssetsDataHolder.h"
#include "app/lesson/modularized/ComprehensiveModularizedConfigs.h"
#include "app/lesson/modularized/LessonModularizedConfigs.h"
#include "app/lesson/modularized/LessonModularizedFlowController.h"
#include "app/lesson/modularized/LessonModularizedMainFlow.h"
#include "app/lesson/modularized/LessonModularizedReviewDataHolder.h"
#include "app/lesson/modularized/LessonModularizedSector.h"
#include "app/lesson/modularized/LessonModularizedSubFlow.h"
#include "app/lesson/modularized/LoadingScreenHelper.h"
#include "app/lesson/modularized/LoadingWithLogoBehaviour.h"
#include "app/lesson/modularized/ModularizedChoosePath.h"
#include "app/lesson/modularized/ModularizedEnding.h"
#include "app/lesson/modularized/EndingLoop.h"
#include "app/lesson/modularized/EndingRead.h"
#include "app/lesson/modularized/EndingSeries.h"
#include "app/lesson/modularized/ModularizedEndingActivity.h"
#include "app/lesson/modularized/ModularizedIntro.h"
#include "app/lesson/modularized/ModularizedMiniReading.h"
#include "app/lesson/modularized/ModularizedReadWrite.h"
#include "app/lesson/modularized/ModularizedReview.h"
#include "app/lesson/modularized/ModularizedTeaching.h"
#include "app/lesson/modularized/BoxJumpIntro.h"
#include "app/lesson/modularized/InteractionActivity.h"
#include "app/lesson/modularized/InteractionObject.h"
#include "app/lesson/modularized/InteractionShowWordBehaviour.h"
#include "app/lesson/modularized/ModularizedInteraction.h"
#include "app/lesson/modularized/PhotoAttachActivity.h"
#include "app/lesson/modularized/PhotoFinishActivity.h"
#include "app/lesson/modularized/PhotoReview.h"
#include "app/lesson/modularized/PhotoReviewPhoto.h"
#include "app/lesson/modularized/RadicalActivity.h"
#include "app/lesson/modularized/ShowPhotoBehaviour.h"
#include "app/lesson/modularized/RadicalArea.h"
#include "app/lesson/modularized/RadicalItem.h"
#include "app/lesson/modularized/SentenceActivity.h"
#include "app/lesson/modularized/SentenceArea.h"
#include "app/lesson/modularized/SentenceChangePage.h"
#include "app/lesson/modularized/SentenceItem.h"
#include "app/lesson/modularized/SingleCharacterModularizedSector.h"
#include "app/lesson/modularized/TeachingModuleTester.h"
#include "app/lesson/modularized/TeachingModule.h"
#include "app/lesson/modularized/ComprehensiveModularizedSector.h"
#include "app/lesson/modularized/ComprehensiveRadicalView.h"
#include "app/lesson/modularized/ComprehensiveChestSetuper.h"
#include "app/lesson/modularized/ComprehensiveChestBehaviour.h"
#include "app/lesson/modularized/ComprehensiveChosenManager.h"
#include "app/lesson/modularized/RadicalChooseBoardSetuper.h"
#include "app/lesson/modularized/RadicalIntroSetuper.h"
#include "app/lesson/modularized/RadicalAttachSetuper.h"
#include "app/lesson/modularized/RadicalModularizedAssetsDataHolder.h"
#include "engine/serialization/TypeRegistry.h"

namespace TB::QL::Lesson::Modularized {

// The name is a plain string that the compiler doesn't compare with the class beside it: renaming
// a class leaves the old name registered until the string is changed too. No call uses the result
// of another, and no name appears twice.
void ModularizedRegistry::RegisterTypes() {
    using engine::TypeRegistry;
    TypeRegistry::Register<LessonModularizedConfigs>("LessonModularizedConfigs");
    TypeRegistry::Register<ComprehensiveModularizedConfigs>("ComprehensiveModularizedConfigs");
    TypeRegistry::Register<ComprehensiveModularizedSector>("ComprehensiveModularizedSector");
    TypeRegistry::Register<ComprehensiveRadicalView>("ComprehensiveRadicalView");
    TypeRegistry::Register<ComprehensiveChestSetuper>("ComprehensiveChestSetuper");
    TypeRegistry::Register<ComprehensiveChestBehaviour>("ComprehensiveChestBehaviour");
    TypeRegistry::Register<ComprehensiveChosenManager>("ComprehensiveChosenManager");
    TypeRegistry::Register<RadicalChooseBoardSetuper>("RadicalChooseBoardSetuper");
    TypeRegistry::Register<RadicalIntroSetuper>("RadicalIntroSetuper");
    TypeRegistry::Register<RadicalAttachSetuper>("RadicalAttachSetuper");
    TypeRegistry::Register<RadicalModularizedAssetsDataHolder>("RadicalModularizedAssetsDataHolder");
    TypeRegistry::Register<LessonModularizedAssetsDataHolder>("LessonModularizedAssetsDataHolder");
    // ModularizedReview loads this holder through ModularizedContentLoader, copies its rows into a
    // map and releases it before the review content is made, so nothing may keep pointers into its
    // rows.
    TypeRegistry::Register<LessonModularizedReviewDataHolder>("LessonModularizedReviewDataHolder");
    TypeRegistry::Register<LessonModularizedSector>("LessonModularizedSector");
    TypeRegistry::Register<SingleCharacterModularizedSector>("SingleCharacterModularizedSector");
    TypeRegistry::Register<TeachingModuleTester>("TeachingModuleTester");
    TypeRegistry::Register<LessonModularizedFlowController>("LessonModularizedFlowController");
    TypeRegistry::Register<LessonModularizedMainFlow>("LessonModularizedMainFlow");
    TypeRegistry::Register<LessonModularizedSubFlow>("LessonModularizedSubFlow");
    TypeRegistry::Register<LoadingScreenHelper>("LoadingScreenHelper");
    TypeRegistry::Register<LoadingWithLogoBehaviour>("LoadingWithLogoBehaviour");
    TypeRegistry::Register<ModularizedIntro>("ModularizedIntro");
    TypeRegistry::Register<ModularizedChoosePath>("ModularizedChoosePath");
    TypeRegistry::Register<ModularizedEnding>("ModularizedEnding");
    // This class and ModularizedReadWrite implement IModularized with a Load that returns at once,
    // their work being done in Setup. ModularizedReview is a plain Behaviour whose Load takes a
    // lesson id and does the loading itself.
    TypeRegistry::Register<ModularizedTeaching>("ModularizedTeaching");
    TypeRegistry::Register<ModularizedReadWrite>("ModularizedReadWrite");
    // The content this class instantiates is asked for a ReviewBase component; that base has no
    // entry of its own in this list.
    TypeRegistry::Register<ModularizedReview>("ModularizedReview");
    // ModularizedTeaching looks for this type with GetComponent on the copy it has just made; a
    // copy without it is destroyed and the setup throws.
    TypeRegistry::Register<TeachingModule>("TeachingModule");
    TypeRegistry::Register<ChoosePathActivity>("ChoosePathActivity");
    TypeRegistry::Register<ChoosePathObject>("ChoosePathObject");
    // Both its page template and its list of current pages point to SentenceActivity, which is
    // registered further down.
    TypeRegistry::Register<ModularizedMiniReading>("ModularizedMiniReading");
    TypeRegistry::Register<EndingSeries>("EndingSeries");
    TypeRegistry::Register<EndingLoop>("EndingLoop");
    TypeRegistry::Register<EndingRead>("EndingRead");
    TypeRegistry::Register<ModularizedEndingActivity>("ModularizedEndingActivity");
    TypeRegistry::Register<SentenceActivity>("SentenceActivity");
    TypeRegistry::Register<SentenceArea>("SentenceArea");
    TypeRegistry::Register<SentenceChangePage>("SentenceChangePage");
    TypeRegistry::Register<SentenceItem>("SentenceItem");
    TypeRegistry::Register<PhotoReview>("PhotoReview");
    TypeRegistry::Register<ModularizedInteraction>("ModularizedInteraction");
    TypeRegistry::Register<BoxJumpIntro>("BoxJumpIntro");
    TypeRegistry::Register<InteractionActivity>("InteractionActivity");
    TypeRegistry::Register<InteractionObject>("InteractionObject");
    TypeRegistry::Register<InteractionShowWordBehaviour>("InteractionShowWordBehaviour");
    // Lists its fields with ENGINE_DERIVED_FIELDS, naming GeneralAttachActivity as the base; that
    // base isn't registered here.
    TypeRegistry::Register<PhotoAttachActivity>("PhotoAttachActivity");
    // Shared by the two photo activities around it: a PhotoAttachActivity points to one as its
    // visual, and PhotoFinishActivity moves the ones it is given onto its board.
    TypeRegistry::Register<PhotoReviewPhoto>("PhotoReviewPhoto");
    // Its nested PhotosLogic is a plain struct without an entry here. ENGINE_JSON_RECORD in the
    // activity's header lists that struct's members instead.
    TypeRegistry::Register<PhotoFinishActivity>("PhotoFinishActivity");
    TypeRegistry::Register<ShowPhotoBehaviour>("ShowPhotoBehaviour");
    // ModularizedReadWrite awaits SetAssets on one of these before it settles the connect loader.
    TypeRegistry::Register<RadicalActivity>("RadicalActivity");
    TypeRegistry::Register<RadicalArea>("RadicalArea");
    TypeRegistry::Register<RadicalItem>("RadicalItem");
}

}  // namespace TB::QL::Lesson::Modularized
