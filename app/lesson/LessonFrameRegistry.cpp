/*
 * Puts the scene classes that frame a lesson, such as rewards, intros, cut scenes, props, mascot
 * steps and scene activities, into the engine's TypeRegistry, pairing each C++ type with a string
 * key. There is one entry point, and it keeps no state of its own; the outcome lives entirely in
 * the registry. Every key repeats its class name letter for letter, but that match is kept by
 * hand, as the compiler does not compare the two. A new framing class therefore needs both its
 * header among the includes and a Register line below.
 */
#include "app/lesson/LessonFrameRegistry.h"

#include "app/lesson/BigRewardBalloon.h"
#include "app/lesson/ChangeBackgroundLerpBehaviour.h"
#include "app/lesson/ChangeHintVoBehaviour.h"
#include "app/lesson/CharacterGridItem.h"
#include "app/lesson/CoverObject.h"
#include "app/lesson/CutScene.h"
#include "app/lesson/EndingActivity.h"
#include "app/lesson/FerrisWheelBehaviour.h"
#include "app/lesson/LipSyncTrigger.h"
#include "app/lesson/hideandseek/HideAndSeekActivity.h"
#include "app/lesson/hideandseek/HideObject.h"
#include "app/lesson/mascots/AnimalChangeClothBehaviour.h"
#include "app/lesson/mascots/AnimalHolderPlayAnimationBehaviour.h"
#include "app/lesson/mascots/IdleSVGAnimator.h"
#include "app/lesson/mascots/MoveCameraBehaviour.h"
#include "app/lesson/mascots/WalkBehaviour.h"
#include "app/lesson/scene/AttachItemsActivity.h"
#include "app/lesson/scene/CountScarecrowActivity.h"
#include "app/lesson/scene/DigHoleActivity.h"
#include "app/lesson/scene/FindNuboActivity.h"
#include "app/lesson/scene/GetOnBusActivity.h"
#include "app/lesson/scene/PopupActivity.h"
#include "app/lesson/scene/RotateAttachItemsActivity.h"
#include "app/lesson/scene/TapAllActivity.h"
#include "app/lesson/scene/TapChooseActivity.h"
#include "app/lesson/FlyToMiddleItem.h"
#include "app/lesson/FlyUpItem.h"
#include "app/lesson/GameObjectActiveSwitcher.h"
#include "app/lesson/IntroCutScene.h"
#include "app/lesson/IntroLoader.h"
#include "app/lesson/LessonIntro.h"
#include "app/lesson/LessonSurfingHelper.h"
#include "app/lesson/PlayRewardBehaviour.h"
#include "app/lesson/ProgressUI.h"
#include "app/lesson/ProgressUIBehavior.h"
#include "app/lesson/RewardActivity.h"
#include "app/lesson/RewardBalloon.h"
#include "app/lesson/RewardBalloonController.h"
#include "app/lesson/RewardCandy.h"
#include "app/lesson/RewardFirecraker.h"
#include "app/lesson/RewardScoreBar.h"
#include "app/lesson/RiceFall.h"
#include "app/lesson/TapRaiseSun.h"
#include "app/lesson/TaskGuideCutScene.h"
#include "engine/serialization/TypeRegistry.h"

namespace TB::QL::Lesson {

// Runs straight through with no condition or early return, so one call makes all the registrations
// in the order written. The groups are for the reader only: no line uses the result of another.
// The keys are all different, and a new one has to stay different too, since a key is what tells
// one entry from the next.
void LessonFrameRegistry::RegisterTypes() {
    using engine::TypeRegistry;
    // Rewards.
    TypeRegistry::Register<FlyUpItem>("FlyUpItem");
    TypeRegistry::Register<RewardBalloon>("RewardBalloon");
    TypeRegistry::Register<BigRewardBalloon>("BigRewardBalloon");
    TypeRegistry::Register<RewardCandy>("RewardCandy");
    // The key has the same spelling as the class, "Firecraker". Correcting the spelling in just
    // one of the two would still compile, yet the key would no longer be the class's name.
    TypeRegistry::Register<RewardFirecraker>("RewardFirecraker");
    TypeRegistry::Register<RewardBalloonController>("RewardBalloonController");
    TypeRegistry::Register<RewardActivity>("RewardActivity");
    TypeRegistry::Register<PlayRewardBehaviour>("PlayRewardBehaviour");
    TypeRegistry::Register<RewardScoreBar>("RewardScoreBar");
    // Intros, cut scenes and endings.
    TypeRegistry::Register<LessonIntro>("LessonIntro");
    TypeRegistry::Register<IntroLoader>("IntroLoader");
    TypeRegistry::Register<IntroCutScene>("IntroCutScene");
    TypeRegistry::Register<CutScene>("CutScene");
    TypeRegistry::Register<TaskGuideCutScene>("TaskGuideCutScene");
    TypeRegistry::Register<EndingActivity>("EndingActivity");
    TypeRegistry::Register<LessonSurfingHelper>("LessonSurfingHelper");
    // Scene props.
    TypeRegistry::Register<CoverObject>("CoverObject");
    TypeRegistry::Register<FlyToMiddleItem>("FlyToMiddleItem");
    TypeRegistry::Register<GameObjectActiveSwitcher>("GameObjectActiveSwitcher");
    TypeRegistry::Register<RiceFall>("RiceFall");
    TypeRegistry::Register<TapRaiseSun>("TapRaiseSun");
    TypeRegistry::Register<FerrisWheelBehaviour>("FerrisWheelBehaviour");
    TypeRegistry::Register<LipSyncTrigger>("LipSyncTrigger");
    TypeRegistry::Register<ChangeBackgroundLerpBehaviour>("ChangeBackgroundLerpBehaviour");
    TypeRegistry::Register<ChangeHintVoBehaviour>("ChangeHintVoBehaviour");
    TypeRegistry::Register<CharacterGridItem>("CharacterGridItem");
    TypeRegistry::Register<ProgressUI>("ProgressUI");
    // This name ends in "Behavior", while the other keys of its kind end in "Behaviour". The key
    // follows the class, so it should not be evened out with its neighbours.
    TypeRegistry::Register<ProgressUIBehavior>("ProgressUIBehavior");
    // Chain steps and components that drive the mascots and the camera.
    TypeRegistry::Register<MoveCameraBehaviour>("MoveCameraBehaviour");
    TypeRegistry::Register<AnimalChangeClothBehaviour>("AnimalChangeClothBehaviour");
    TypeRegistry::Register<AnimalHolderPlayAnimationBehaviour>("AnimalHolderPlayAnimationBehaviour");
    TypeRegistry::Register<WalkBehaviour>("WalkBehaviour");
    TypeRegistry::Register<IdleSVGAnimator>("IdleSVGAnimator");
    TypeRegistry::Register<HideAndSeekActivity>("HideAndSeekActivity");
    TypeRegistry::Register<HideObject>("HideObject");
    // Activities written for one kind of scene.
    TypeRegistry::Register<AttachItemsActivity>("AttachItemsActivity");
    // FlipPhoto has no header of its own in the include list; its declaration arrives through one
    // of the headers included above. Before removing an include that seems unused, check for types
    // like this one.
    TypeRegistry::Register<FlipPhoto>("FlipPhoto");
    TypeRegistry::Register<RotateAttachItemsActivity>("RotateAttachItemsActivity");
    TypeRegistry::Register<DigHoleActivity>("DigHoleActivity");
    // The key is the plain class name without any qualification by its activity, so a helper
    // type's name has to be unique among all the registered types, not just beside its activity.
    TypeRegistry::Register<DigHoleActivityHole>("DigHoleActivityHole");
    TypeRegistry::Register<TapAllActivity>("TapAllActivity");
    TypeRegistry::Register<TapAllActivityObject>("TapAllActivityObject");
    // Like the tap object after it, this type comes in through a header named after something
    // else. Both have entries of their own, because registering an activity here registers just
    // that one class.
    TypeRegistry::Register<ScarecrowTapObject>("ScarecrowTapObject");
    TypeRegistry::Register<PlayAnimationTapObject>("PlayAnimationTapObject");
    TypeRegistry::Register<TapChooseActivity>("TapChooseActivity");
    TypeRegistry::Register<GetOnBusActivity>("GetOnBusActivity");
    // The activity and the object it is named with are two separate entries; dropping either line
    // leaves the other registered alone.
    TypeRegistry::Register<GetOnBusObject>("GetOnBusObject");
    TypeRegistry::Register<CountScarecrowActivity>("CountScarecrowActivity");
    TypeRegistry::Register<FindNuboActivity>("FindNuboActivity");
    TypeRegistry::Register<PopupActivity>("PopupActivity");
}

}  // namespace TB::QL::Lesson
