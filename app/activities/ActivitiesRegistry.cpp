/*
 * Makes the component types of the activity model known to the engine's type registry, each under
 * the plain string that content uses for it. One call handles the whole set: it asks for
 * ActivityManager first and leaves if that is found, otherwise it registers the types one after
 * another. It has to run before content that names these types is built. The includes supply the
 * classes used as template arguments, and typeid needs ActivityManager to be a complete type, so a
 * forward declaration would not do.
 */
#include "app/activities/SVGCharacterCreator.h"
#include "app/activities/CharacterCard.h"
#include "app/activities/ShowUIBehaviour.h"
#include "app/activities/ShowUIGroupBehaviour.h"
#include "app/activities/ActiveBehaviour.h"
#include "app/activities/ActiveCondition.h"
#include "app/activities/ActivitiesRegistry.h"
#include "app/activities/ActivityLoader.h"
#include "app/activities/ActivityManager.h"
#include "app/activities/ActivityManagerBehaviour.h"
#include "app/activities/ActivitySoundCollecter.h"
#include "app/activities/ActivitySoundManager.h"
#include "app/activities/AnimalIdleBehaviour.h"
#include "app/activities/AutoBehaviourTrigger.h"
#include "app/activities/BackgroundTrasition.h"
#include "app/activities/BounceBehaviour.h"
#include "app/activities/BreathAnimation.h"
#include "app/activities/ChangeAlphaBehaviour.h"
#include "app/activities/ChangeBackgroundBehaviour.h"
#include "app/activities/ChangeBlackWhiteLevelBehaviour.h"
#include "app/activities/ChangeColorBehaviour.h"
#include "app/activities/ChangeExposureBehaviour.h"
#include "app/activities/ChangePlayAnimationStatusBehaviour.h"
#include "app/activities/ChangeSortingBehaviour.h"
#include "app/activities/Condition.h"
#include "app/activities/ConditionalBehaviour.h"
#include "app/activities/CustomBehavior.h"
#include "app/activities/DelayBehaviour.h"
#include "app/activities/EnableBehaviour.h"
#include "app/activities/EnableMultiBehaviour.h"
#include "app/activities/EngineEventProxyBehaviour.h"
#include "app/activities/HideObjectBehavior.h"
#include "app/activities/HideSkipCharacterActivity.h"
#include "app/activities/IfBehaviour.h"
#include "app/activities/InteractBehaviourTrigger.h"
#include "app/activities/IsCurrentLessonLearned.h"
#include "app/activities/IsCurrentTaskFinish.h"
#include "app/activities/IsFirstEnterCurrentLesson.h"
#include "app/activities/IsNewFlowCondition.h"
#include "app/activities/LockRotationBehaviour.h"
#include "app/activities/MoveBehaviour.h"
#include "app/activities/MovePathBehavior.h"
#include "app/activities/PlayAnimationBehaviour.h"
#include "app/activities/PlayEffectBehaviour.h"
#include "app/activities/PlayVOBehaviour.h"
#include "app/activities/PopupBehaviour.h"
#include "app/activities/ExchangeDragItemBehaviour.h"
#include "app/activities/PositionCondition.h"
#include "app/activities/QLTimelineDirector.h"
#include "app/activities/QueueBehaviour.h"
#include "app/activities/RadicalBlinkBehaviour.h"
#include "app/activities/RandomBehaviour.h"
#include "app/activities/RapidTapInteract.h"
#include "app/activities/SVGAnimator.h"
#include "app/activities/SVGAnimatorAdvance.h"
#include "app/activities/SVGAnimatorBase.h"
#include "app/activities/SVGAnimatorRandom.h"
#include "app/activities/SVGImageAnimator.h"
#include "app/activities/SVGAnimatorTester.h"
#include "app/activities/SVGSwitchTriger.h"
#include "app/activities/SvgButton.h"
#include "app/activities/SVGTween.h"
#include "app/activities/SetParentBehaviour.h"
#include "app/activities/SetScaleBehaviour.h"
#include "app/activities/SetSortingBehaviour.h"
#include "app/activities/SpeedBasedMoveBehaviour.h"
#include "app/activities/StopVOBehaviour.h"
#include "app/activities/SwitchPostionBehaviour.h"
#include "app/activities/TapChecker.h"
#include "app/activities/TapCheckerWithLayer.h"
#include "app/activities/TapInteract.h"
#include "app/activities/TapInteractList.h"
#include "app/activities/TimeLineController.h"
#include "app/activities/TimelineSVGAnimator.h"
#include "app/activities/TimelineSoundPlayer.h"
#include "app/activities/TimelineTransformHelper.h"
#include "app/activities/TimelineWrapper.h"
#include "app/activities/TweenControlBehaviour.h"
#include "app/activities/WaveAnimation.h"
#include "app/activities/WhileBehaviour.h"

#include "engine/serialization/TypeRegistry.h"

namespace TB::QL::Core {

// One type answers for the whole list, so the outcome is all or nothing: a registry that holds
// ActivityManager gets none of the lines below, and a second call adds nothing. A type added to
// this list therefore reaches only a registry that does not have ActivityManager yet. Anything
// that must be registered in both cases would have to stand before the test.
void ActivitiesRegistry::RegisterTypes() {
    using engine::TypeRegistry;
    // A world that has them already keeps them.
    if (TypeRegistry::Find(typeid(ActivityManager))) return;
    // This line also feeds the test above. Without it the lookup would still find nothing on the
    // next call, and the whole list would be registered again.
    TypeRegistry::Register<ActivityManager>("ActivityManager");
    TypeRegistry::Register<CharacterCard>("CharacterCard");
    // The loader's template is kept in its holder field. ActivityHolder is a JSON record and not a
    // component, so it has no entry of its own. Activity has none either: it has pure virtual
    // methods, so no object of exactly that type can exist, and content can only use a subclass.
    TypeRegistry::Register<ActivityLoader>("ActivityLoader");
    TypeRegistry::Register<HideSkipCharacterActivity>("HideSkipCharacterActivity");
    TypeRegistry::Register<InteractBehaviourTrigger>("InteractBehaviourTrigger");
    TypeRegistry::Register<TapInteract>("TapInteract");
    TypeRegistry::Register<RapidTapInteract>("RapidTapInteract");
    TypeRegistry::Register<AutoBehaviourTrigger>("AutoBehaviourTrigger");
    TypeRegistry::Register<TapInteractList>("TapInteractList");
    TypeRegistry::Register<TapChecker>("TapChecker");
    // Lookup goes by typeid, which tells exact types apart. An entry for one class therefore does
    // not cover another that derives from it, and each type that content names needs its own line.
    TypeRegistry::Register<TapCheckerWithLayer>("TapCheckerWithLayer");
    TypeRegistry::Register<ActivitySoundManager>("ActivitySoundManager");
    TypeRegistry::Register<ActivitySoundCollecter>("ActivitySoundCollecter");
    // The behaviour catalogue and its conditions.
    TypeRegistry::Register<ActiveCondition>("ActiveCondition");
    TypeRegistry::Register<PositionCondition>("PositionCondition");
    TypeRegistry::Register<IsCurrentLessonLearned>("IsCurrentLessonLearned");
    TypeRegistry::Register<IsCurrentTaskFinish>("IsCurrentTaskFinish");
    TypeRegistry::Register<IsFirstEnterCurrentLesson>("IsFirstEnterCurrentLesson");
    TypeRegistry::Register<IsNewFlowCondition>("IsNewFlowCondition");
    // The base type has a name beside the conditions built on it. ActiveCondition, for one, adds
    // its own two fields to those of Condition and is still registered separately.
    TypeRegistry::Register<Condition>("Condition");
    TypeRegistry::Register<ConditionalBehaviour>("ConditionalBehaviour");
    TypeRegistry::Register<WhileBehaviour>("WhileBehaviour");
    TypeRegistry::Register<QueueBehaviour>("QueueBehaviour");
    TypeRegistry::Register<RandomBehaviour>("RandomBehaviour");
    TypeRegistry::Register<DelayBehaviour>("DelayBehaviour");
    TypeRegistry::Register<EngineEventProxyBehaviour>("EngineEventProxyBehaviour");
    TypeRegistry::Register<ActivityManagerBehaviour>("ActivityManagerBehaviour");
    // This string ends in Behavior, as do MovePathBehavior and HideObjectBehavior, while its
    // neighbours end in Behaviour. The string has to stay as content spells it, even if the class
    // were renamed.
    TypeRegistry::Register<CustomBehavior>("CustomBehavior");
    TypeRegistry::Register<IfBehaviour>("IfBehaviour");
    TypeRegistry::Register<MoveBehaviour>("MoveBehaviour");
    TypeRegistry::Register<SpeedBasedMoveBehaviour>("SpeedBasedMoveBehaviour");
    TypeRegistry::Register<MovePathBehavior>("MovePathBehavior");
    TypeRegistry::Register<BounceBehaviour>("BounceBehaviour");
    TypeRegistry::Register<PopupBehaviour>("PopupBehaviour");
    TypeRegistry::Register<ExchangeDragItemBehaviour>("ExchangeDragItemBehaviour");
    TypeRegistry::Register<LockRotationBehaviour>("LockRotationBehaviour");
    TypeRegistry::Register<SetParentBehaviour>("SetParentBehaviour");
    TypeRegistry::Register<SetScaleBehaviour>("SetScaleBehaviour");
    // The string repeats the class name letter for letter, and the same holds for
    // BackgroundTrasition and SVGSwitchTriger. Changing a letter here means changing the content
    // that uses the name as well.
    TypeRegistry::Register<SwitchPostionBehaviour>("SwitchPostionBehaviour");
    TypeRegistry::Register<ChangeAlphaBehaviour>("ChangeAlphaBehaviour");
    TypeRegistry::Register<ChangeColorBehaviour>("ChangeColorBehaviour");
    TypeRegistry::Register<ChangeExposureBehaviour>("ChangeExposureBehaviour");
    TypeRegistry::Register<ChangeBlackWhiteLevelBehaviour>("ChangeBlackWhiteLevelBehaviour");
    TypeRegistry::Register<SetSortingBehaviour>("SetSortingBehaviour");
    TypeRegistry::Register<ChangeSortingBehaviour>("ChangeSortingBehaviour");
    TypeRegistry::Register<EnableBehaviour>("EnableBehaviour");
    TypeRegistry::Register<EnableMultiBehaviour>("EnableMultiBehaviour");
    // Content can set visuals, activeType and duration on this type, with the enum names Toggle,
    // Active and InActive. Left at its defaults, the component toggles its own object once per
    // tap, because a duration of -1 is not above zero and starts no second pass.
    TypeRegistry::Register<ActiveBehaviour>("ActiveBehaviour");
    TypeRegistry::Register<ShowUIBehaviour>("ShowUIBehaviour");
    TypeRegistry::Register<ShowUIGroupBehaviour>("ShowUIGroupBehaviour");
    TypeRegistry::Register<HideObjectBehavior>("HideObjectBehavior");
    TypeRegistry::Register<RadicalBlinkBehaviour>("RadicalBlinkBehaviour");
    TypeRegistry::Register<ChangeBackgroundBehaviour>("ChangeBackgroundBehaviour");
    TypeRegistry::Register<BackgroundTrasition>("BackgroundTrasition");
    TypeRegistry::Register<PlayAnimationBehaviour>("PlayAnimationBehaviour");
    TypeRegistry::Register<ChangePlayAnimationStatusBehaviour>("ChangePlayAnimationStatusBehaviour");
    TypeRegistry::Register<PlayEffectBehaviour>("PlayEffectBehaviour");
    TypeRegistry::Register<PlayVOBehaviour>("PlayVOBehaviour");
    TypeRegistry::Register<StopVOBehaviour>("StopVOBehaviour");
    TypeRegistry::Register<AnimalIdleBehaviour>("AnimalIdleBehaviour");
    TypeRegistry::Register<TweenControlBehaviour>("TweenControlBehaviour");
    // The include list has no header named after this class, so its definition arrives through one
    // of the others. Removing an include that seems unused can break this line. The string leaves
    // out the tween namespace.
    TypeRegistry::Register<tween::TweenAnimation>("TweenAnimation");
    // Flip-book animation.
    TypeRegistry::Register<SVGAnimator>("SVGAnimator");
    TypeRegistry::Register<SVGAnimatorAdvance>("SVGAnimatorAdvance");
    TypeRegistry::Register<SVGAnimatorRandom>("SVGAnimatorRandom");
    TypeRegistry::Register<SVGAnimatorBase>("SVGAnimatorBase");
    TypeRegistry::Register<SVGImageAnimator>("SVGImageAnimator");
    TypeRegistry::Register<SVGTween>("SVGTween");
    // Only the last part of the C++ name goes into the string, here and for SvgButton,
    // WaveAnimation and BreathAnimation. Two classes with the same last name in different
    // namespaces would therefore need different strings.
    TypeRegistry::Register<Utils::SVGSwitchTriger>("SVGSwitchTriger");
    TypeRegistry::Register<Utils::SvgButton>("SvgButton");
    TypeRegistry::Register<SVGAnimatorTester>("SVGAnimatorTester");
    TypeRegistry::Register<Common::WaveAnimation>("WaveAnimation");
    TypeRegistry::Register<Common::BreathAnimation>("BreathAnimation");
    // Timelines and what their clips drive.
    TypeRegistry::Register<QLTimelineDirector>("QLTimelineDirector");
    // The capital L sets this name apart from the Timeline names around it, so it has to be copied
    // with its case.
    TypeRegistry::Register<TimeLineController>("TimeLineController");
    TypeRegistry::Register<TimelineSoundPlayer>("TimelineSoundPlayer");
    TypeRegistry::Register<TimelineSVGAnimator>("TimelineSVGAnimator");
    TypeRegistry::Register<TimelineTransformHelper>("TimelineTransformHelper");
    TypeRegistry::Register<TimelineWrapper>("TimelineWrapper");
}

}  // namespace TB::QL::Core
