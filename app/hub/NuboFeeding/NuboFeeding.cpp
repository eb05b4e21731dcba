#include "app/hub/NuboFeeding/NuboFeeding.h"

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
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuilder.h"

namespace TB::QL::NuboFeeding {

using DataManagement::RuntimeDataManager;
using engine::Color;
using engine::ui::UINode;

namespace {

constexpr const char* LogTag = "NuboFeeding";

struct Food {
    const char* name;
    const char* label;
    Color color;
};
constexpr Food Foods[] = {{"Bun", "包子", Color(0.98f, 0.93f, 0.8f, 1.0f)},
                          {"Apple", "苹果", Color(0.93f, 0.35f, 0.3f, 1.0f)},
                          {"Carrot", "胡萝卜", Color(0.98f, 0.6f, 0.2f, 1.0f)}};

}  // namespace

void NuboFeeding::Build() {
    const UINode canvas = Core::UIOverlay::CreateForScene(SceneName).canvas;
    canvas.Child("Backdrop").Stretch().AddImage(Color(0.8f, 0.92f, 0.98f, 1.0f))->SetRaycastTarget(false);
    UINode nubo = canvas.Child("Nubo").Position({-300.0f, -40.0f}).Size({420.0f, 420.0f});
    nubo.AddImage(Color(0.55f, 0.78f, 0.95f, 1.0f))->SetRaycastTarget(false);
    nubo.Child("Name").Stretch().AddText("Nubo", 96)->SetColor(Color(0.1f, 0.2f, 0.35f, 1.0f));
    UINode plate = canvas.Child("FoodList").Position({320.0f, -120.0f}).Size({300.0f, 300.0f});

    auto* root = engine::GameObject::Create(SceneName);
    auto* scene = root->AddComponent<NuboFeeding>();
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
    eat->Trigger = queue;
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
    scene->lessonTaskActivityManager = manager;
    scene->uiBackButton = Core::UIBackButton::Place(canvas);
}

engine::Routine NuboFeeding::DoInitialize(std::function<void()> done) {
    co_await BaseScene::DoInitialize({});
    if (nuboHolder) {
        auto loading = nuboHolder->LoadAnimal(true);
        co_await loading;
    }
    if (auto* reaction = gameObject()->GetComponentInChildren<NuboFoodReactionLessonTaskVersion>(true)) {
        reaction->Initialize();
        if (reaction->FoodList && reaction->FoodList->CurrentView())
            QLLogger::Log(LogTag, "NuboFeeding: food " + reaction->FoodList->CurrentView()->name());
    }
    if (uiBackButton) uiBackButton->Setup(engine::Bind(this, &NuboFeeding::UiBackButton_OnConfirmClickCallback));
    _activityManager = lessonTaskActivityManager.get();
    if (_activityManager) {
        _activityManager->FindActivities();
        auto initializing = _activityManager->InitializeActivities(-1);
        co_await initializing;
    }
    _activitySoundManager = ActivitySoundManagerOfScene();
    if (done) done();
}

Core::ActivitySoundManager* NuboFeeding::ActivitySoundManagerOfScene() const {
    auto* found = gameObject()->GetComponentInChildren<Core::ActivitySoundManager>(true);
    if (found) found->Initialize();
    return found;
}

void NuboFeeding::DoStart() {
    QLAnalytics::LogLessonSectorStart(0, "NuboFeeding", 0, SectorName, -1);
    _sectorStarted = true;
    if (uiBackButton) uiBackButton->ToggleVisual(true, false);
    if (_activityManager) _activityManager->BeginActivity(engine::Bind(this, &NuboFeeding::ONAllFinish), nullptr);
    _ready = true;
    if (!_activityManager) ONAllFinish();
}

void NuboFeeding::DoSkipLogic() {
    BaseScene::DoSkipLogic();
    ONAllFinish();
}

void NuboFeeding::ONAllFinish() {
    if (_leaving) return;
    _feedNuboDone = true;
    LogFeedingBack(true);
    if (auto* tasks = RuntimeDataManager::LessonTaskData()) {
        tasks->DecreaseFeedNuboCount();
        QLLogger::Log(LogTag, "NuboFeeding: fed; feedings left " + std::to_string(tasks->FeedNuboLeftCount));
    }
    MainHubFlags::ShouldShowMainHubHint = true;
    GotoScene();
}

void NuboFeeding::UiBackButton_OnConfirmClickCallback() {
    if (_leaving) return;
    RuntimeDataManager::MainHubStartAction.ClearAction();
    GotoScene();
    LogFeedingBack(_feedNuboDone);
}

void NuboFeeding::LogFeedingBack(bool done) { QLAnalytics::LogEvent("FeedingNuboBack", {{"Done", done ? "True" : "False"}}); }

std::string NuboFeeding::DecideSceneToGo() {
    const std::string hub = Common::ToString(Common::SceneName::MainHub);
    return Core::Loader::PrevioutsLoadedScene() == hub ? hub : Common::ToString(Common::SceneName::LessonSelect);
}

void NuboFeeding::GotoScene() {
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
