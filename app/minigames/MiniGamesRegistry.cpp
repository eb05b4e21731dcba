/*
 * Connects the mini-games to the rest of the app in two independent steps. FillLinks gives the
 * shell a function to ask about access, and RegisterTypes enters the mini-games' component classes
 * in the engine's type registry under fixed names. The shoot-egg, drawing and heart-rain classes
 * are entered by two local helpers that rely on the check at the top of RegisterTypes. A new
 * component class needs its header included above and one line in the list.
 */
#include "app/minigames/MiniGamesRegistry.h"

#include "app/minigames/AnimalSoundHelper.h"
#include "app/minigames/AttachPointModel.h"
#include "app/minigames/BalloonHouse/BalloonHouseChoice.h"
#include "app/minigames/BalloonHouse/BalloonHouseSceneCtrl.h"
#include "app/minigames/BlockGame.h"
#include "app/minigames/ButtonChoice.h"
#include "app/minigames/ChooseBySound/ChooseBySound.h"
#include "app/minigames/ChooseBySound/ChooseBySoundScenes.h"
#include "app/minigames/Caterpillar/CaterpillarChoice.h"
#include "app/minigames/Caterpillar/CaterpillarSceneCtrl.h"
#include "app/minigames/Dancing/DancingActivity.h"
#include "app/minigames/Dancing/DancingSceneCtrl.h"
#include "app/minigames/Drawing/DrawingActivity.h"
#include "app/minigames/Drawing/DrawingSceneCtrl.h"
#include "app/minigames/Drawing/DrawingTaskObject.h"
#include "app/minigames/HeartRain/DancingMachine.h"
#include "app/minigames/HeartRain/DancingTrigger.h"
#include "app/minigames/HeartRain/HeartChar.h"
#include "app/minigames/EatBun/BaoziChoice.h"
#include "app/minigames/EatBun/DynamicAttach.h"
#include "app/minigames/EatBun/DynamicAttachArea.h"
#include "app/minigames/EatBun/EatBaozi.h"
#include "app/minigames/EatBun/EatBaoziSceneCtrl.h"
#include "app/minigames/Balloon/BalloonChoice.h"
#include "app/minigames/Balloon/BalloonSceneCtrl.h"
#include "app/minigames/Fishing/FishingChoice.h"
#include "app/minigames/Fishing/FishingSceneCtrl.h"
#include "app/minigames/GameSkin.h"
#include "app/minigames/IceCream/IcecreamChoice.h"
#include "app/minigames/IceCream/IcecreamSceneCtrl.h"
#include "app/minigames/MemoryChallenge/MemoChgRenderer.h"
#include "app/minigames/MemoryChallenge/MemoryChallenge.h"
#include "app/minigames/MemoryChallenge/MemoryChallengeGame.h"
#include "app/minigames/MemoryChallenge/MemoryChallengeSceneCtrl.h"
#include "app/minigames/MiniGameAccessibilityChecker.h"
#include "app/minigames/Postman/PostmanChoice.h"
#include "app/minigames/Postman/PostmanSceneCtrl.h"
#include "app/minigames/Practice/CharacterPracticeManager.h"
#include "app/minigames/PrizeClaw/PrizeClawChoice.h"
#include "app/minigames/PrizeClaw/PrizeClawSceneCtrl.h"
#include "app/minigames/ReloadableDancing.h"
#include "app/minigames/ReloadableDrawing.h"
#include "app/minigames/ReloadableShooting.h"
#include "app/minigames/SVGFramesClipSequence.h"
#include "app/minigames/ShootEgg/EggChoice.h"
#include "app/minigames/ShootEgg/EggReward.h"
#include "app/minigames/ShootEgg/FinalReward.h"
#include "app/minigames/ShootEgg/ShootingActivity.h"
#include "app/minigames/ShootEgg/ShootingSceneCtrl.h"
#include "app/minigames/ReloadableTap.h"
#include "app/minigames/ReloadableTapAll.h"
#include "app/minigames/Surfing/ChangeSkinBehaviour.h"
#include "app/minigames/Surfing/CopySkinBehaviour.h"
#include "app/minigames/Surfing/GameContent.h"
#include "app/minigames/Surfing/GameScene.h"
#include "app/minigames/Surfing/GameStage.h"
#include "app/minigames/Surfing/SurfingCourse.h"
#include "app/minigames/HoneyBee/BeeDragItem.h"
#include "app/minigames/HoneyBee/HoneyBee.h"
#include "app/minigames/HoneyBee/HoneyBeeAttachActivity.h"
#include "app/minigames/HoneyBee/HoneyBeeChoice.h"
#include "app/minigames/HoneyBee/HoneyBeeSceneCtrl.h"
#include "app/minigames/Surfing/NuboSurfingSceneCtrl.h"
#include "app/minigames/Surfing/NuboSurfingTap.h"
#include "app/minigames/Surfing/SurfingChoice.h"
#include "app/minigames/TapActivity.h"
#include "app/minigames/TapObject.h"
#include "app/minigames/TransformList.h"
#include "app/minigames/UI/MainUI.h"
#include "app/minigames/UI/MiniGameProgressBar.h"
#include "app/minigames/UI/ProgressItem.h"
#include "app/minigames/WordChoice.h"
#include "app/shell/ShellLinks.h"
#include "engine/serialization/TypeRegistry.h"

namespace TB::QL {

void MiniGamesRegistry::FillLinks() {
    // The shell calls through this link and so need not know the checker. The answer comes through
    // the callback that is passed on, not as a return value, so callers must not expect it by the
    // time the call returns.
    Common::ShellLinks::CheckMiniGameAccess.Fill(
        [](std::function<void(bool)> answer) { MiniGameAccessibilityChecker::CheckAccessibility(answer); });
}

namespace {
// Runs only from RegisterTypes, behind its check, so apart from GameSkin the entries here do not
// look whether they are already present.
void RegisterShootEgg() {
    using engine::TypeRegistry;
    // GameSkin has a check of its own because it may already be in the registry when the rest of
    // this list is not. Without it, such a case would register the class twice.
    if (!TypeRegistry::Find(typeid(GameSkin))) TypeRegistry::Register<GameSkin>("GameSkin");
    // The leading :: picks the class from the global namespace, where it is declared outside
    // TB::QL. The registered name leaves the qualifier out.
    TypeRegistry::Register<::SVGFramesClipSequence>("SVGFramesClipSequence");
    TypeRegistry::Register<::FinalReward>("FinalReward");
    TypeRegistry::Register<::EggReward>("EggReward");
    // Here too the name is the bare class name, without Minigame. The string is written by hand,
    // so renaming the class does not change it; content that refers to the old name goes on
    // matching only while the string stays.
    TypeRegistry::Register<Minigame::EggChoice>("EggChoice");
    TypeRegistry::Register<Minigame::ShootingActivity>("ShootingActivity");
    TypeRegistry::Register<Minigame::ShootingSceneCtrl>("ShootingSceneCtrl");
    TypeRegistry::Register<Minigame::ReloadableShooting>("ReloadableShooting");
}
// Covers two games: four drawing classes from Minigame, then three heart-rain classes from the
// global namespace. Like the helper above, it depends on the caller's check to run once.
void RegisterDrawingAndHeartRain() {
    using engine::TypeRegistry;
    TypeRegistry::Register<Minigame::ReloadableDrawing>("ReloadableDrawing");
    TypeRegistry::Register<Minigame::DrawingSceneCtrl>("DrawingSceneCtrl");
    TypeRegistry::Register<Minigame::DrawingActivity>("DrawingActivity");
    TypeRegistry::Register<Minigame::DrawingTaskObject>("DrawingTaskObject");
    TypeRegistry::Register<::DancingMachine>("DancingMachine");
    TypeRegistry::Register<::HeartChar>("HeartChar");
    TypeRegistry::Register<::DancingTrigger>("DancingTrigger");
}
}  // namespace

// Fills the registry in one pass and may be called again, as later calls return at the first line.
void MiniGamesRegistry::RegisterTypes() {
    using engine::TypeRegistry;
    // ProgressItem stands for the whole list: if it is found, nothing below runs. It must
    // therefore be registered here and nowhere else, since an earlier registration by other code
    // would leave the remaining classes out. For the same reason, a class added below is covered
    // without a check of its own.
    if (TypeRegistry::Find(typeid(Minigame::ProgressItem))) return;
    TypeRegistry::Register<Minigame::ProgressItem>("ProgressItem");
    TypeRegistry::Register<Minigame::MiniGameProgressBar>("MiniGameProgressBar");
    TypeRegistry::Register<Minigame::AnimalSoundHelper>("AnimalSoundHelper");
    TypeRegistry::Register<Minigame::AttachPointModel>("AttachPointModel");
    // Entered in its own right although other choices, such as PostmanChoice, derive from it. A
    // derived class is not covered by this line and needs its own entry.
    TypeRegistry::Register<Minigame::ChoiceRenderer>("ChoiceRenderer");
    TypeRegistry::Register<Minigame::WordChoice>("WordChoice");
    TypeRegistry::Register<Minigame::ButtonChoice>("ButtonChoice");
    TypeRegistry::Register<Minigame::TapObject>("TapObject");
    TypeRegistry::Register<Minigame::TapActivity>("TapActivity");
    // This class and MainUI come from other namespaces than Minigame. MiniGameScene also creates
    // both from code, so the registry is not their only way into a scene.
    TypeRegistry::Register<Cards::CharacterPracticeManager>("CharacterPracticeManager");
    TypeRegistry::Register<Common::MainUI>("MainUI");
    TypeRegistry::Register<Minigame::BaseSceneControl>("BaseSceneControl");
    TypeRegistry::Register<Minigame::ReloadableMultipleChoose>("ReloadableMultipleChoose");
    TypeRegistry::Register<Minigame::ReloadableTap>("ReloadableTap");
    TypeRegistry::Register<Minigame::CaterpillarSceneCtrl>("CaterpillarSceneCtrl");
    TypeRegistry::Register<Minigame::CaterpillarChoice>("CaterpillarChoice");
    TypeRegistry::Register<Minigame::BlockGame>("BlockGame");
    // The nested namespace is dropped as well, so this becomes plain "GameStage". Names as general
    // as this one, "GameScene" and "GameContent" have to stay unique across the registry, because
    // a class of the same name in another namespace would ask for the same entry.
    TypeRegistry::Register<Minigame::Surfing::GameStage>("GameStage");
    TypeRegistry::Register<Minigame::Surfing::GameScene>("GameScene");
    TypeRegistry::Register<Minigame::Surfing::GameContent>("GameContent");
    TypeRegistry::Register<Minigame::Surfing::ChangeSkinBehaviour>("ChangeSkinBehaviour");
    TypeRegistry::Register<Minigame::Surfing::CopySkinBehaviour>("CopySkinBehaviour");
    TypeRegistry::Register<Minigame::Surfing::SurfingCourse>("SurfingCourse");
    // Declared in Minigame itself, while the other surfing classes are in Minigame::Surfing; the
    // qualifier follows the declaration, not the folder.
    TypeRegistry::Register<Minigame::NuboSurfingTap>("NuboSurfingTap");
    TypeRegistry::Register<Minigame::Surfing::NuboSurfingSceneCtrl>("NuboSurfingSceneCtrl");
    TypeRegistry::Register<Minigame::Surfing::SurfingChoice>("SurfingChoice");
    TypeRegistry::Register<Minigame::HoneyBee>("HoneyBee");
    TypeRegistry::Register<Minigame::HoneyBeeAttachActivity>("HoneyBeeAttachActivity");
    TypeRegistry::Register<Minigame::HoneyBeeSceneCtrl>("HoneyBeeSceneCtrl");
    TypeRegistry::Register<Minigame::HoneyBeeChoice>("HoneyBeeChoice");
    TypeRegistry::Register<Minigame::BeeDragItem>("BeeDragItem");
    TypeRegistry::Register<Minigame::EatBaozi>("EatBaozi");
    TypeRegistry::Register<Minigame::DynamicAttach>("DynamicAttach");
    TypeRegistry::Register<Minigame::DynamicAttachArea>("DynamicAttachArea");
    TypeRegistry::Register<Minigame::BaoziChoice>("BaoziChoice");
    TypeRegistry::Register<Minigame::EatBaoziSceneCtrl>("EatBaoziSceneCtrl");
    TypeRegistry::Register<Minigame::TransformList>("TransformList");
    // Has no include named after it above, and neither do IcecreamBall, Claw and Fishingrod
    // further down: their declarations arrive through other headers. Removing an include that
    // seems to serve a single class can therefore break the line of another.
    TypeRegistry::Register<Minigame::TransformManager>("TransformManager");
    TypeRegistry::Register<Minigame::IcecreamBall>("IcecreamBall");
    TypeRegistry::Register<Minigame::IcecreamChoice>("IcecreamChoice");
    TypeRegistry::Register<Minigame::IcecreamSceneCtrl>("IcecreamSceneCtrl");
    TypeRegistry::Register<Minigame::Claw>("Claw");
    TypeRegistry::Register<Minigame::PrizeClawChoice>("PrizeClawChoice");
    TypeRegistry::Register<Minigame::PrizeClawSceneCtrl>("PrizeClawSceneCtrl");
    TypeRegistry::Register<Minigame::ReloadableTapAll>("ReloadableTapAll");
    TypeRegistry::Register<Minigame::Fishingrod>("Fishingrod");
    TypeRegistry::Register<Minigame::FishingChoice>("FishingChoice");
    TypeRegistry::Register<Minigame::FishingSceneCtrl>("FishingSceneCtrl");
    TypeRegistry::Register<Minigame::BalloonHouseChoice>("BalloonHouseChoice");
    TypeRegistry::Register<Minigame::BalloonHouseSceneCtrl>("BalloonHouseSceneCtrl");
    // Declared in PostmanChoice.h next to the parcel. It is a plain behaviour rather than a
    // choice, so the robot and the parcels are separate components with separate entries.
    TypeRegistry::Register<Minigame::PostmanRobot>("PostmanRobot");
    TypeRegistry::Register<Minigame::PostmanChoice>("PostmanChoice");
    TypeRegistry::Register<Minigame::PostmanSceneCtrl>("PostmanSceneCtrl");
    TypeRegistry::Register<Minigame::ReloadableDancing>("ReloadableDancing");
    // Comes from Utils and is registered without a Find, unlike GameSkin, so this list counts on
    // being the first to enter it.
    TypeRegistry::Register<Utils::TweenerHolder>("TweenerHolder");
    TypeRegistry::Register<Minigame::DancingSceneCtrl>("DancingSceneCtrl");
    TypeRegistry::Register<Minigame::DancingActivity>("DancingActivity");
    TypeRegistry::Register<Minigame::BalloonChoice>("BalloonChoice");
    TypeRegistry::Register<Minigame::BalloonSceneCtrl>("BalloonSceneCtrl");
    // The helpers are called past the check at the top, which is what keeps their entries from
    // being made twice.
    RegisterShootEgg();
    RegisterDrawingAndHeartRain();
    TypeRegistry::Register<Minigame::MemoryChallenge>("MemoryChallenge");
    TypeRegistry::Register<Minigame::MemoryChallengeGame>("MemoryChallengeGame");
    TypeRegistry::Register<Minigame::MemoChgRenderer>("MemoChgRenderer");
    TypeRegistry::Register<Minigame::MemoryChallengeSceneCtrl>("MemoryChallengeSceneCtrl");
    TypeRegistry::Register<Minigame::ChooseBySound>("ChooseBySound");
    // The suffix is part of the name: this, the next entry and plain "ChooseBySound" are three
    // separate classes with three separate entries.
    TypeRegistry::Register<Minigame::ChooseBySound_A>("ChooseBySound_A");
    TypeRegistry::Register<Minigame::ChooseBySound_B>("ChooseBySound_B");
}

}  // namespace TB::QL
