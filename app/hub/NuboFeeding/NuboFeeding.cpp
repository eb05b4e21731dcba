/*
 * Build lays out the canvas and the object tree, then hands the scene component the references
 * that the later steps read. DoInitialize loads the mascot, lets the reaction pick the food and
 * only then prepares the activities, so the queue already points at the right reaction when
 * DoStart begins them. A finished run and a skip both end in ONAllFinish, the back button in its
 * own handler, and each of these goes through GotoScene. The _leaving flag set there makes later
 * endings do nothing.
 */
#include "app/hub/NuboFeeding/NuboFeeding.h"

#include <exception>
#include <string>
#include <utility>

#include "app/activities/ActivityManager.h"
#include "app/activities/ActivitySoundManager.h"
#include "app/activities/DelayBehaviour.h"
#include "app/activities/QueueBehaviour.h"
#include "app/analytics/QLAnalytics.h"
#include "app/core/MainHubFlags.h"
#include "app/core/QLLogger.h"
#include "app/core/SceneName.h"
#include "app/data/RuntimeDataManager.h"
#include "app/data/StorageLessonTaskData.h"
#include "app/hub/NuboFeeding/NuboFoodReaction.h"
#include "app/lesson/LessonAnimalHolder.h"
#include "app/lesson/TriggerActivity.h"
#include "app/lesson/TriggerBehaviorActivity.h"
#include "app/minigames/GameSkin.h"
#include "app/shell/Buttons/UIBackButton.h"
#include "app/shell/Loader.h"
#include "app/shell/LoaderHelper.h"
#include "app/shell/UIOverlay.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuilder.h"

namespace TB::QL::NuboFeeding {

using DataManagement::RuntimeDataManager;
using engine::Color;
using engine::ui::UINode;

namespace {

constexpr const char* LogTag = "NuboFeeding";

// One food on the plate: the name goes into its objects' names, the label is the text the child
// sees, and the colour fills its picture.
struct Food {
    const char* name;
    const char* label;
    Color color;
};
// The order matters: Build fills the skin's views in this order, and a gift index is handed to
// SetView as it is. Inserting a food in the middle shifts the indices of those after it.
constexpr Food Foods[] = {{"Bun", "包子", Color(0.98f, 0.93f, 0.8f, 1.0f)},
                          {"Apple", "苹果", Color(0.93f, 0.35f, 0.3f, 1.0f)},
                          {"Carrot", "胡萝卜", Color(0.98f, 0.6f, 0.2f, 1.0f)}};

}  // namespace

// The tree has two halves. What is seen (mascot, plate, back button) hangs on the canvas, while
// the scene component, the reaction and the activities hang under a root object of their own.
void NuboFeeding::Build() {
    const Core::UIOverlay screen = Core::UIOverlay::CreateForScene(SceneName);
    const UINode canvas = screen.canvas;
    // The backdrop is the camera's colour, so the mascot its camera draws stands in front of it.
    screen.camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
    screen.camera->SetBackgroundColor(Color(0.8f, 0.92f, 0.98f, 1.0f));
    // Away from the origin, where the app-wide screens' cameras look, only this camera draws Nubo.
    screen.camera->transform()->SetPosition({-1000.0f, 0.0f, 0.0f});
    UINode nubo = canvas.Child("Nubo").Position({-300.0f, -40.0f}).Size({420.0f, 420.0f});
    // Nubo stands on the bottom of its place, one world unit to a world unit, as in a lesson.
    auto* holderObject = engine::GameObject::Create("NuboHolder", nubo.gameObject()->transform());
    holderObject->transform()->SetLocalPosition({0.0f, -160.0f, 0.0f});
    holderObject->transform()->SetLocalScale(engine::Vector3::one() * MascotScale);
    auto* holder = holderObject->AddComponent<Lesson::LessonAnimalHolder>();
    holder->Type = Lesson::LessonAnimalType::Nubo;
    UINode plate = canvas.Child("FoodList").Position({320.0f, -120.0f}).Size({300.0f, 300.0f});

    auto* root = engine::GameObject::Create(SceneName);
    auto* scene = root->AddComponent<NuboFeeding>();
    // It has to stay below the root and keep this very type, because DoInitialize finds it by
    // searching the scene object's children for it.
    auto* reaction = engine::GameObject::Create("NuboFoodReaction", root->transform())->AddComponent<NuboFoodReactionLessonTaskVersion>();
    auto* skin = plate.Add<GameSkin>();
    skin->refreshOnAwake = false;

    auto* activities = engine::GameObject::Create("LessonTaskActivities", root->transform());
    auto* manager = activities->AddComponent<Core::ActivityManager>();
    auto* arrive = engine::GameObject::Create("Arrive", activities->transform())->AddComponent<Lesson::TriggerActivity>();
    arrive->duration = 1.5f;
    auto* eatObject = engine::GameObject::Create("Eat", activities->transform());
    auto* eat = eatObject->AddComponent<Lesson::TriggerBehaviorActivity>();
    auto* queue = engine::GameObject::Create("ReactionList", eatObject->transform())->AddComponent<Core::QueueBehaviour>();
    // The Eat activity triggers the whole queue, not one reaction. Which entry the queue plays is
    // settled later, when the reaction's Initialize sets its index.
    eat->Trigger = queue;
    // Each food is entered in three lists: its view in the skin, its eating step in the queue, and
    // the pair of both in the reaction list. Initialize goes from the view shown to its step
    // through the pair, so a food left out of any list cannot be matched. The apple, for instance,
    // gets place 1 in all three.
    for (const Food& food : Foods) {
        UINode view = plate.Child(food.name).Stretch();
        view.AddImage(food.color)->SetRaycastTarget(false);
        view.Child("Label").Stretch().AddText(food.label, 64)->SetColor(Color(0.3f, 0.2f, 0.1f, 1.0f));
        skin->Views.emplace_back(view.gameObject());
        auto* eating = engine::GameObject::Create(std::string("Eat") + food.name, queue->transform())->AddComponent<Core::DelayBehaviour>();
        eating->delay = 1.5f;
        queue->TaskList.emplace_back(eating);
        reaction->FoodReactionList.push_back({view.gameObject(), eating});
    }
    reaction->FoodList = skin;
    reaction->ReactionList = queue;
    // The mascot holder and the back button live on the canvas, outside the root, so the scene
    // reaches them through these references and not by a search of its children.
    scene->lessonTaskActivityManager = manager;
    scene->nuboHolder = holder;
    scene->uiBackButton = Core::UIBackButton::Place(canvas);
}

// The base gets an empty callback, so `done` is called once, at the very end, after everything
// here has been awaited.
engine::Routine NuboFeeding::DoInitialize(std::function<void()> done) {
    co_await BaseScene::DoInitialize({});
    if (nuboHolder) {
        // Through the lessons' shared template cache; without Nubo the feeding still plays.
        try {
            // The await stays inside the try block, since a failure during loading surfaces there
            // and is then logged without stopping the rest of the setup.
            auto loading = nuboHolder->LoadAnimalAsync(true);
            co_await loading;
            QLLogger::Log(LogTag, "NuboFeeding: Nubo is here");
        } catch (const std::exception& error) {
            QLLogger::Log(LogTag, std::string("NuboFeeding: Nubo could not be loaded (") + error.what() + "); feeding goes on without Nubo",
                          QLLogger::Type::Error);
        }
    }
    // This comes before the activities are initialized, so the food is shown and the queue set to
    // its reaction beforehand.
    if (auto* reaction = gameObject()->GetComponentInChildren<NuboFoodReactionLessonTaskVersion>(true)) {
        reaction->Initialize();
        if (reaction->FoodList && reaction->FoodList->CurrentView())
            QLLogger::Log(LogTag, "NuboFeeding: food " + reaction->FoodList->CurrentView()->name());
    }
    if (uiBackButton) uiBackButton->Setup(engine::Bind(this, &NuboFeeding::UiBackButton_OnConfirmClickCallback));
    _activityManager = lessonTaskActivityManager.get();
    if (_activityManager) {
        // The activities are collected first, then initialized, and the wait keeps `done` back
        // until they are ready.
        _activityManager->FindActivities();
        auto initializing = _activityManager->InitializeActivities(-1);
        co_await initializing;
    }
    _activitySoundManager = ActivitySoundManagerOfScene();
    if (done) done();
}

// Inactive children are searched too. The result is null when the scene has no sound manager, and
// one that is found is initialized before it is returned.
Core::ActivitySoundManager* NuboFeeding::ActivitySoundManagerOfScene() const {
    auto* found = gameObject()->GetComponentInChildren<Core::ActivitySoundManager>(true);
    if (found) found->Initialize();
    return found;
}

void NuboFeeding::DoStart() {
    QLAnalytics::LogLessonSectorStart(0, "NuboFeeding", 0, SectorName, -1);
    // Remembered so that OnDestroy closes the analytics sector only if it was opened; a scene
    // destroyed before its start logs no end.
    _sectorStarted = true;
    if (uiBackButton) uiBackButton->ToggleVisual(true, false);
    if (_activityManager) _activityManager->BeginActivity(engine::Bind(this, &NuboFeeding::ONAllFinish), nullptr);
    _ready = true;
    // With no activities nothing would ever report an end, so the scene finishes at once, which
    // also uses up a feeding.
    if (!_activityManager) ONAllFinish();
}

// A skip counts as a completed feeding: it takes the same path as the activities' end.
void NuboFeeding::DoSkipLogic() {
    BaseScene::DoSkipLogic();
    ONAllFinish();
}

void NuboFeeding::ONAllFinish() {
    // A skip can be followed by the activities' own end. Without this check the second call would
    // take another feeding: with 3 left, the first call makes it 2 and the second returns here.
    if (_leaving) return;
    _feedNuboDone = true;
    LogFeedingBack(true);
    // Without task data there is no count to lower, and the child still leaves the scene.
    if (auto* tasks = RuntimeDataManager::LessonTaskData()) {
        tasks->DecreaseFeedNuboCount();
        QLLogger::Log(LogTag, "NuboFeeding: fed; feedings left " + std::to_string(tasks->FeedNuboLeftCount));
    }
    MainHubFlags::ShouldShowMainHubHint = true;
    GotoScene();
}

// Leaves without touching the feeding count. A tap after the scene has begun to leave is ignored.
void NuboFeeding::UiBackButton_OnConfirmClickCallback() {
    if (_leaving) return;
    RuntimeDataManager::MainHubStartAction.ClearAction();
    GotoScene();
    LogFeedingBack(_feedNuboDone);
}

void NuboFeeding::LogFeedingBack(bool done) { QLAnalytics::LogEvent("FeedingNuboBack", {{"Done", done ? "True" : "False"}}); }

// Only a previous scene that is exactly the hub leads back to it; any other name, an empty one
// included, gives the lesson select.
std::string NuboFeeding::DecideSceneToGo() {
    const std::string hub = Common::ToString(Common::SceneName::MainHub);
    return Core::Loader::PrevioutsLoadedScene() == hub ? hub : Common::ToString(Common::SceneName::LessonSelect);
}

void NuboFeeding::GotoScene() {
    // Set before the load is requested, so that whatever ends the scene in the meantime finds it
    // already leaving.
    _leaving = true;
    RuntimeDataManager::MainHubStartAction.ClearAction();
    const std::string target = DecideSceneToGo();
    QLLogger::Log(LogTag, "NuboFeeding: back to " + target);
    Common::LoaderHelper::LoadScene(target == Common::ToString(Common::SceneName::MainHub) ? Common::SceneName::MainHub
                                                                                           : Common::SceneName::LessonSelect);
}

void NuboFeeding::OnDestroy() {
    if (_sectorStarted) QLAnalytics::LogLessonSectorEnd();
    BaseScene::OnDestroy();
}

}  // namespace TB::QL::NuboFeeding
