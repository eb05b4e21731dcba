/*
 * Waits for the loader's FadeOutFinish event with the lesson scene as the last one loaded, then
 * plays a single sector. OnEvent lets that through once and calls Start, which asks FirstSector
 * for a prefab path and a character, instantiates the prefab and hands its manager to the
 * RunSector coroutine. A failure found in Start is logged as an error and ends the attempt.
 */
#include "app/runner/LessonSectorTester.h"

#include <optional>

#include "TBFramework/TBBase/EventAggregator/TBBaseEventAggregator.h"
#include "app/activities/Activity.h"
#include "app/activities/ActivityManager.h"
#include "app/core/SceneName.h"
#include "app/data/LessonConfigsContainer.h"
#include "app/lesson/LessonFlowDataCreator.h"
#include "app/shell/Loader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Resources.h"
#include "engine/diagnostics/Debug.h"
#include "engine/text/Format.h"

namespace TB::QL {
namespace {

using Base::EventAggregator::TBBaseEventAggregator;

std::string Describe(Core::Activity* activity) {
    return activity->gameObject()->name() + " (" + Core::IActivity::ShortTypeName(*activity) + ")";
}

void AnnounceActivities() {
    TBBaseEventAggregator::GetEvent<Core::ActivityStartEvent>().Subscribe(
        [](Core::Activity* activity) { engine::Debug::Log("quillora: activity " + Describe(activity) + " started"); });
    TBBaseEventAggregator::GetEvent<Core::ActivityFinishEvent>().Subscribe(
        [](Core::Activity* activity) { engine::Debug::Log("quillora: activity " + Describe(activity) + " finished"); });
}

// The ids are taken by value because the body can go on after Start has returned. BeginActivity
// comes after the co_await, so activities begin only once their initialization has finished. Both
// callbacks copy the prefix string, since they may run when this coroutine's frame is gone.
engine::Routine RunSector(Core::ActivityManager* manager, int lessonId, int characterId) {
    co_await manager->InitializeActivities(characterId);
    const std::string lesson = "quillora: lesson " + std::to_string(lessonId) + ": ";
    manager->BeginActivity([lesson] { engine::Debug::Log(lesson + "all activities finished"); },
                           [lesson] { engine::Debug::Log(lesson + "main activity finished"); });
}

}  // namespace

LessonSectorTester::LessonSectorTester(int lessonId) : _lessonId(lessonId) { Core::Loader::AddListener(this); }

LessonSectorTester::~LessonSectorTester() { Core::Loader::RemoveListener(this); }

void LessonSectorTester::OnEvent(Core::LoaderEventType type) {
    if (type != Core::LoaderEventType::FadeOutFinish || _started ||
        Core::Loader::LastLoadedScene() != Common::ToString(Common::SceneName::Lesson))
        return;
    // Set before Start, so a run that fails there is not tried again when the lesson scene is
    // loaded another time.
    _started = true;
    Start();
}

// The outputs count only with a true result: path is already filled in when the prefab check
// fails. On success error is left as it was.
bool LessonSectorTester::FirstSector(int lessonId, std::string& path, int& characterId, std::string& error) {
    LessonInfo info;
    if (!LessonConfigsContainer::GetLessonInfo(lessonId, info)) {
        error = "the catalogue has no lesson " + std::to_string(lessonId);
        return false;
    }
    const auto plan = Lesson::LessonFlowDataCreator().GetNormalLessonSectorData(lessonId, std::nullopt);
    if (plan.empty()) {
        error = std::string("a lesson of type ") + ToString(info.MyLessonType) + " has no sectors in its plan";
        return false;
    }
    path = plan.front().Path;
    const auto& characters = plan.front().CharacterArray;
    // An empty character list gives 0; a list of 3 and 5 gives 3.
    characterId = characters.empty() ? 0 : characters.front();
    if (!engine::Resources::LoadPrefab(path)) {
        // Later chapters' sectors come in lesson packs; practice and challenge sectors are not made yet.
        error = "no built-in sector " + path + " in the content";
        return false;
    }
    return true;
}

void LessonSectorTester::Start() {
    const std::string lesson = "quillora: lesson " + std::to_string(_lessonId) + ": ";
    std::string path;
    std::string error;
    int characterId = 0;
    if (!FirstSector(_lessonId, path, characterId, error)) {
        engine::Debug::LogError(lesson + error);
        return;
    }
    // FirstSector has just loaded this same path, so the prefab is used without another null
    // check.
    engine::GameObject* sector = engine::Resources::LoadPrefab(path)->Instantiate();
    auto* manager = sector ? sector->GetComponent<Core::ActivityManager>() : nullptr;
    if (!manager) {
        engine::Debug::LogError(lesson + "the sector " + path + " has no activity manager on its root");
        return;
    }
    // The list has to be gathered before its size is logged below and before the coroutine
    // initializes the activities.
    manager->FindActivities();
    engine::Debug::Log(lesson + engine::Format("sector {0} with {1} activities", path, manager->ActivityList().size()));
    // Subscribing before the coroutine starts is what gets the first activity's start into the
    // log.
    AnnounceActivities();
    manager->StartCoroutine(RunSector(manager, _lessonId, characterId));
}

}  // namespace TB::QL
