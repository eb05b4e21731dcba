/*
 * Connects the lesson area to the rest of the app. RegisterTypes enters the lesson's templates,
 * materials and component classes, and FillLinks gives bodies to the callbacks through which
 * activities, writing and the shell reach the lesson. Those callbacks keep no pointer to a lesson
 * object: they look up LessonUtils, the skip controller or a component when they are called. They
 * can therefore be filled before a lesson scene exists, and a missing object makes a call do
 * nothing or answer that it failed.
 */
#include "app/lesson/LessonRegistry.h"

#include "app/lesson/Lesson.h"
#include "app/lesson/LessonBackground.h"
#include "app/lesson/LessonEndSectorFlag.h"
#include "app/lesson/EmptyEndingActivity.h"
#include "app/lesson/EndFlagActivity.h"
#include "app/lesson/LessonFrameRegistry.h"
#include "app/lesson/challenge/ChallengeRegistry.h"
#include "app/lesson/modularized/ModularizedRegistry.h"
#include "app/lesson/practice/PracticeRegistry.h"
#include "app/lesson/activities/MiniPage.h"
#include "app/lesson/activities/MiniReadActivity.h"
#include "app/lesson/activities/ReadingProgressDisplay.h"
#include "app/lesson/activities/LightUpSentenceBehaviour.h"
#include "app/lesson/activities/ShowCharacterBehaviour.h"
#include "app/lesson/activities/ActivityFamiliesRegistry.h"
#include "app/activities/ActivityLinks.h"
#include "app/lesson/LessonAdvanceSector.h"
#include "app/lesson/LessonSector.h"
#include "app/lesson/LessonShutterEffect.h"
#include "app/lesson/ResetSceneActivity.h"
#include "app/lesson/SectorLastCommonState.h"
#include "app/lesson/SkipCharacterController.h"
#include "app/lesson/UGUISkipButton.h"
#include "app/lesson/UISkipButton.h"
#include "app/lesson/LessonBackgroundLoader.h"
#include "app/lesson/LessonReward.h"
#include "app/lesson/LessonUtils.h"
#include "app/lesson/LessonUtilsHolder.h"
#include "app/lesson/LessonUtilsHolderBehaviour.h"
#include "app/activities/ActivitySoundManager.h"
#include "app/activities/BehaviourLinks.h"
#include "app/lesson/AttachInjector.h"
#include "app/lesson/CharacterCardLoader.h"
#include "app/lesson/ConnectActivityLoader.h"
#include "app/lesson/activities/DrawingArea.h"
#include "app/lesson/DrawingInjector.h"
#include "app/lesson/activities/AttachGameHelper.h"
#include "app/lesson/activities/GeneralAttachActivity.h"
#include "app/lesson/activities/GeneralDrawingActivity.h"
#include "app/lesson/activities/GeneralTapActivity.h"
#include "app/lesson/LessonAnimal.h"
#include "app/lesson/LessonAnimalHolder.h"
#include "app/lesson/LessonAssetInjector.h"
#include "app/lesson/LessonAssetInjectorHelper.h"
#include "app/lesson/LessonCharacterInjectHelper.h"
#include "app/lesson/LessonCharacterInjector.h"
#include "app/lesson/LessonFlowDataCreator.h"
#include "app/lesson/LessonTobrik.h"
#include "app/lesson/MiniGameLoader.h"
#include "app/lesson/PopupLoader.h"
#include "app/lesson/ReadActivityLoader.h"
#include "app/lesson/TapInjector.h"
#include "app/lesson/RadicalTapInjector.h"
#include "app/lesson/RadicalMatchInjector.h"
#include "app/lesson/RadicalAttachInjector.h"
#include "app/lesson/TobrikCamera.h"
#include "app/lesson/TobrikHolder.h"
#include "app/lesson/TriggerActivity.h"
#include "app/lesson/TriggerBehaviorActivity.h"
#include "app/lesson/activities/LessonDragItem.h"
#include "app/lesson/activities/LessonTeachingBoard.h"
#include "app/lesson/activities/LessonTeachingBoardAssets.h"
#include "app/lesson/activities/PlayCharacterSoundBehavior.h"
#include "app/lesson/activities/TapCollider.h"
#include "app/lesson/activities/TeachingBoardActivity.h"
#include "app/lesson/activities/CollectRiceWriting.h"
#include "app/lesson/activities/PhaseCharacterRangeWriter.h"
#include "app/lesson/activities/ReadCharacterLesson.h"
#include "app/lesson/activities/SVGDragHinter.h"
#include "app/lesson/activities/WordCard.h"
#include "app/lesson/activities/WriteCharacterLesson.h"
#include "app/lesson/activities/WriteCharacterUtility.h"
#include "app/activities/WritingLinks.h"
#include "app/shell/ShellLinks.h"
#include "engine/core/Resources.h"
#include "engine/serialization/TypeRegistry.h"

namespace TB::QL::Lesson {

// Works in two parts, split by the TriggerActivity check. What stands above the check runs on
// every call; the type list below it runs only while TriggerActivity is unknown to the registry. A
// new material or template therefore belongs above the check, and a new component type below it.
void LessonRegistry::RegisterTypes() {
    using engine::TypeRegistry;
    // The skip button's template is built by code, under the given parent and at the zero
    // position. Asking first keeps a template already registered under this path, so a repeated
    // call does not replace it.
    if (!engine::Resources::IsPrefabRegistered(UISkipButton::TemplatePath)) {
        engine::Resources::RegisterPrefab(UISkipButton::TemplatePath, [](engine::Transform* parent) {
            return UISkipButton::Build(parent, engine::Vector3{0, 0, 0})->gameObject();
        });
    }
    // Materials and templates go with each world; registering them again changes nothing.
    WriteCharacterUtility::RegisterBuiltIns();
    // Has to stay ahead of the early return: below it, a call that finds the types still
    // registered would leave without the material.
    Quillora::Common::SVGDragHinter::RegisterMaterial();
    // A world that has them already keeps them.
    if (TypeRegistry::Find(typeid(TriggerActivity))) return;
    // TriggerActivity stands for the whole list in the check above. Without this line the check
    // would find nothing and later calls would register the rest again; if the type were
    // registered elsewhere first, the entire list would be skipped.
    TypeRegistry::Register<TriggerActivity>("TriggerActivity");
    TypeRegistry::Register<TriggerBehaviorActivity>("TriggerBehaviorActivity");
    // The quoted string, not the class identifier, is what content files refer to, so it has to
    // stay as it is even when a class is renamed.
    TypeRegistry::Register<LessonUtils>("LessonUtils");
    TypeRegistry::Register<LessonUtilsHolder>("LessonUtilsHolder");
    TypeRegistry::Register<LessonUtilsHolderBehaviour>("LessonUtilsHolderBehaviour");
    TypeRegistry::Register<LessonBackground>("LessonBackground");
    TypeRegistry::Register<LessonBackgroundLoader>("LessonBackgroundLoader");
    TypeRegistry::Register<LessonReward>("LessonReward");
    // The mascot cast.
    TypeRegistry::Register<LessonAnimal>("LessonAnimal");
    TypeRegistry::Register<LessonTobrik>("LessonTobrik");
    TypeRegistry::Register<TobrikCamera>("TobrikCamera");
    TypeRegistry::Register<LessonAnimalHolder>("LessonAnimalHolder");
    TypeRegistry::Register<TobrikHolder>("TobrikHolder");
    // Character and asset injection, with the answer sets of the activities they fill.
    TypeRegistry::Register<LessonCharacterInjectHelper>("LessonCharacterInjectHelper");
    TypeRegistry::Register<LessonCharacterInjector>("LessonCharacterInjector");
    TypeRegistry::Register<TapInjector>("TapInjector");
    TypeRegistry::Register<RadicalTapInjector>("RadicalTapInjector");
    TypeRegistry::Register<RadicalMatchInjector>("RadicalMatchInjector");
    TypeRegistry::Register<RadicalAttachInjector>("RadicalAttachInjector");
    TypeRegistry::Register<AttachInjector>("AttachInjector");
    TypeRegistry::Register<DrawingInjector>("DrawingInjector");
    TypeRegistry::Register<LessonAssetInjectorHelper>("LessonAssetInjectorHelper");
    TypeRegistry::Register<LessonAssetInjector>("LessonAssetInjector");
    TypeRegistry::Register<CharacterCardLoader>("CharacterCardLoader");
    TypeRegistry::Register<ReadActivityLoader>("ReadActivityLoader");
    TypeRegistry::Register<ConnectActivityLoader>("ConnectActivityLoader");
    TypeRegistry::Register<PopupLoader>("PopupLoader");
    TypeRegistry::Register<MiniGameLoader>("MiniGameLoader");
    TypeRegistry::Register<GeneralTapObject>("GeneralTapObject");
    TypeRegistry::Register<GeneralTapActivity>("GeneralTapActivity");
    TypeRegistry::Register<LessonAttachArea>("LessonAttachArea");
    TypeRegistry::Register<LessonDragItem>("LessonDragItem");
    TypeRegistry::Register<GeneralAttachActivity>("GeneralAttachActivity");
    TypeRegistry::Register<AttachGameHelper>("AttachGameHelper");
    TypeRegistry::Register<DrawingItem>("DrawingItem");
    TypeRegistry::Register<DrawingArea>("DrawingArea");
    TypeRegistry::Register<GeneralDrawingActivity>("GeneralDrawingActivity");
    // The lesson scene's controller and the sector marker it reads.
    TypeRegistry::Register<Lesson>("Lesson");
    TypeRegistry::Register<LessonShutterEffect>("LessonShutterEffect");
    TypeRegistry::Register<LessonEndSectorFlag>("LessonEndSectorFlag");
    TypeRegistry::Register<EmptyEndingActivity>("EmptyEndingActivity");
    TypeRegistry::Register<EndFlagActivity>("EndFlagActivity");
    // Sectors, their common state and the skip.
    TypeRegistry::Register<LessonSector>("LessonSector");
    TypeRegistry::Register<LessonAdvanceSector>("LessonAdvanceSector");
    TypeRegistry::Register<LessonCommonStateSetuper>("LessonCommonStateSetuper");
    TypeRegistry::Register<ResetSceneActivity>("ResetSceneActivity");
    TypeRegistry::Register<SkipCharacterController>("SkipCharacterController");
    TypeRegistry::Register<UISkipButton>("UISkipButton");
    TypeRegistry::Register<UGUISkipButton>("UGUISkipButton");
    TypeRegistry::Register<WriteCharacterLesson>("WriteCharacterLesson");
    // The teaching board and its steps.
    TypeRegistry::Register<LessonTeachingBoard>("LessonTeachingBoard");
    TypeRegistry::Register<LessonTeachingBoardAssets>("LessonTeachingBoardAssets");
    TypeRegistry::Register<TeachingBoardActivity>("TeachingBoardActivity");
    TypeRegistry::Register<PlayCharacterSoundBehavior>("PlayCharacterSoundBehavior");
    TypeRegistry::Register<ShowCharacterBehaviour>("ShowCharacterBehaviour");
    TypeRegistry::Register<LightUpSentenceBehaviour>("LightUpSentenceBehaviour");
    TypeRegistry::Register<ReadingProgressDisplay>("ReadingProgressDisplay");
    TypeRegistry::Register<MiniPage>("MiniPage");
    TypeRegistry::Register<MiniReadActivity>("MiniReadActivity");
    TypeRegistry::Register<TapCollider>("TapCollider");
    TypeRegistry::Register<ReadCharacterLesson>("ReadCharacterLesson");
    TypeRegistry::Register<CollectRiceWriting>("CollectRiceWriting");
    TypeRegistry::Register<PhaseCharacterRangeWriter>("PhaseCharacterRangeWriter");
    TypeRegistry::Register<WordCard>("WordCard");
    // These calls sit behind the early return as well, so they run together with the list above or
    // not at all.
    LessonFrameRegistry::RegisterTypes();
    Modularized::ModularizedRegistry::RegisterTypes();
    PracticeRegistry::RegisterTypes();
    ActivityFamiliesRegistry::RegisterTypes();
    Challenge::ChallengeRegistry::RegisterTypes();
}

namespace {

// The behaviour catalogue's smoke, lesson sound, mascots and backgrounds.
void FillBehaviourLinks() {
    using Core::BehaviourLinks;
    // The instance is asked for inside the callback. Outside a lesson there is none, and the
    // request for smoke is dropped without a message.
    BehaviourLinks::PlaySmokeEffectAt.Fill([](const engine::Vector3& position) {
        if (auto* utils = LessonUtils::Instance()) utils->PlaySmokeEffectAt(position, 0.0f);
    });
    // Either the utilities or their sound player can be missing; the name is then ignored and the
    // caller is not told. PlayGeneralSound in FillLinks takes the same route but answers whether a
    // player was there.
    BehaviourLinks::PlayLessonSound.Fill([](const std::string& name) {
        auto* utils = LessonUtils::Instance();
        if (auto* player = utils ? utils->GeneralSoundPlayer() : nullptr) player->Play(name);
    });
    // The answer says whether the object carries a LessonAnimalHolder, not whether the animation
    // played. A null object or one without a holder gives false.
    BehaviourLinks::PlayLessonAnimalAnimation.Fill([](engine::GameObject* object, const std::string& animation) {
        auto* holder = object ? object->GetComponent<LessonAnimalHolder>() : nullptr;
        if (holder) holder->PlayAnimalAnimation(animation);
        return holder != nullptr;
    });
    // The cast does the checking: a null component or one of another class turns into null, and
    // nothing is unloaded.
    BehaviourLinks::UnloadLessonAnimal.Fill([](engine::Component* component) {
        if (auto* holder = dynamic_cast<LessonAnimalHolder*>(component)) holder->UnloadAnimal();
    });
    // The target is given in world space, so item and pose need not share a parent. The arrived
    // callback is handed on to MoveTo; without a drag item or a pose it is not called from here.
    BehaviourLinks::MoveDragItem.Fill([](engine::GameObject* object, engine::Transform* pose, std::function<void()> arrived) {
        auto* item = object ? object->GetComponent<LessonDragItem>() : nullptr;
        if (item && pose) item->MoveTo(Utils::TransformInfo(pose, engine::Space::World), std::move(arrived));
    });
    // The activity is looked for upwards from the first object, the item on the second. Raising
    // the item's own drag event with false sends a scripted drop to the same listeners as a drop
    // by hand, so the rules for a drop stay in one place.
    BehaviourLinks::DropAttachItem.Fill([](engine::GameObject* from, engine::GameObject* object) {
        auto* activity = from ? from->GetComponentInParent<GeneralAttachActivity>() : nullptr;
        auto* item = object ? object->GetComponent<LessonDragItem>() : nullptr;
        // The activity handles its items' drops through their drag event.
        if (activity && item) item->OnDragEvent.Invoke(item, false);
    });
    // The answer separates two failures. The loader is tested first, so even a misspelt name gives
    // NoLoader when there is no lesson; UnknownName means that a loader was there but the text
    // fitted nothing. Started says that the change was handed to the loader, not that it has
    // ended.
    BehaviourLinks::ChangeBackground.Fill([](int transitionType, const std::string& name) {
        auto* utils = LessonUtils::Instance();
        LessonBackgroundLoader* loader = utils ? utils->BackgroundLoader() : nullptr;
        if (!loader) return BehaviourLinks::BackgroundChange::NoLoader;
        const auto transition = static_cast<Common::CameraTransitionType>(transitionType);
        // The two reserved words are compared exactly and come before the background names.
        // "TransitionIn" with capitals does not match and goes on to ParseLessonBackgroundType.
        if (name == "transitionin") {
            loader->TransitionIn(transition);
        } else if (name == "transitionout") {
            loader->TransitionOut();
        } else if (const auto type = ParseLessonBackgroundType(name)) {
            // The test is on whether the parser found a type, not on the type's number, so a
            // background whose enum value is 0 is still accepted.
            loader->SwitchToBackground(*type, transition, true);
        } else {
            return BehaviourLinks::BackgroundChange::UnknownName;
        }
        return BehaviourLinks::BackgroundChange::Started;
    });
}

}  // namespace

void LessonRegistry::FillLinks() {
    // Every activity manager reports to the skip controller of the lesson scene; elsewhere
    // (no controller made) nobody listens, and no stray controller object is made.
    using Core::ActivityLinks;
    // Looked up anew on each call, so a controller made after this method ran is still found. The
    // lambda captures nothing, which lets each link hold its own copy.
    const auto controller = [] { return SkipCharacterController::HasInstance() ? SkipCharacterController::Instance() : nullptr; };
    ActivityLinks::HandleActivityManagerStart.Fill([controller](Core::ActivityManager* manager,
                                                                std::function<void(Core::IActivity*)> toggleActivities,
                                                                std::function<void()> allFinished) {
        if (auto* skip = controller()) skip->HandleActivityManagerStart(manager, std::move(toggleActivities), std::move(allFinished));
    });
    ActivityLinks::HandleActivityStart.Fill([controller](Core::IActivity* activity) {
        if (auto* skip = controller()) skip->HandleActivityStart(activity);
    });
    ActivityLinks::HandleActivityFinish.Fill([controller](Core::IActivity* activity) {
        if (auto* skip = controller()) skip->HandleActivityFinish(activity);
    });
    ActivityLinks::HandleFindNextActivity.Fill([controller](int currentIndex, int totalCount) {
        if (auto* skip = controller()) skip->HandleFindNextActivity(currentIndex, totalCount);
    });
    ActivityLinks::HandleActivityManagerFinish.Fill([controller] {
        if (auto* skip = controller()) skip->HandleActivityManagerFinish();
    });
    // Needs no lesson scene: the answer comes from the object's class alone, and a null activity
    // gives false because a cast of null stays null.
    ActivityLinks::IsResetSceneActivity.Fill(
        [](const Core::IActivity* activity) { return dynamic_cast<const ResetSceneActivity*>(activity) != nullptr; });
    // A traced stroke plays its sounds through the lesson's general sound player.
    SVGCharacter::WritingLinks::InLesson.Fill([] { return LessonUtils::Instance() != nullptr; });
    // False tells the caller that there was no player to ask. True means that a player was given
    // the name, not that it knows a sound by it.
    SVGCharacter::WritingLinks::PlayGeneralSound.Fill([](const std::string& name) {
        auto* utils = LessonUtils::Instance();
        auto* player = utils ? utils->GeneralSoundPlayer() : nullptr;
        if (!player) return false;
        player->Play(name);
        return true;
    });
    // The activities' sound hub reaches the lesson's two mascots through the lesson utilities.
    const auto eachMascot = [](const auto& action) {
        // A holder that is absent or has no animal loaded is skipped, so the action gets an
        // existing animal by reference. With only the first mascot loaded the action runs once.
        auto* utils = LessonUtils::Instance();
        if (!utils) return;
        for (auto* holder : {utils->tobrikHolder.get(), utils->nuboHolder.get()})
            if (holder && holder->Animal()) action(*holder->Animal());
    };
    Core::ActivitySoundLinks::StopLessonAnimalSounds.Fill([eachMascot] { eachMascot([](LessonAnimal& animal) { animal.StopSound(); }); });
    // Reaches the animals loaded at this moment; one that loads later is not touched by this call.
    Core::ActivitySoundLinks::ToggleLessonAnimalsCanPlay.Fill(
        [eachMascot](bool enable) { eachMascot([enable](LessonAnimal& animal) { animal.SwitchCanPlaySound(enable); }); });
    FillBehaviourLinks();
    // A creator is made for each question and dropped after it, so the shell can ask for a path
    // with no lesson running.
    Common::ShellLinks::LessonSectorPrefabPath.Fill([](LessonType type, int lessonIndex, int sectorNumber) {
        return LessonFlowDataCreator().GetLessonSectorPrefabPath(type, lessonIndex, sectorNumber);
    });
}

}  // namespace TB::QL::Lesson
