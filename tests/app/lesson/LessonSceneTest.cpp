/*
 * Runs whole lessons in the lesson scene, entered through the loader, with a replaced downloader
 * that hands out scripted sectors. Setting the current lesson and loading the scene starts a run;
 * the lesson asks for its sectors, and each one reports its characters and then its finish back.
 * The tests judge the outcome by the child's progress, the end reason and the lesson's own log,
 * which the fixture gathers from static events. Sets shared with the downloader let a test break,
 * hold or flag a sector, which has to happen before the lesson asks for it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "../shell/NavigationFixture.h"
#include "TBFramework/TBBase/EventAggregator/TBBaseEventAggregator.h"
#include "app/activities/ActivitiesRegistry.h"
#include "app/activities/ActivityManager.h"
#include "app/core/MainHubFlags.h"
#include "app/core/NewCharacterLearnedParams.h"
#include "app/data/CharactersData.h"
#include "app/data/ContinueStudyUtility.h"
#include "app/data/LessonProgressData.h"
#include "app/data/RuntimeDataManager.h"
#include "app/data/StorageLessonTaskData.h"
#include "app/lesson/Lesson.h"
#include "app/lesson/LessonEndSectorFlag.h"
#include "app/lesson/LessonLinks.h"
#include "app/lesson/LessonRegistry.h"
#include "app/lesson/LessonSectorBase.h"
#include "app/shell/LearningTask/LearningTaskTemplates.h"
#include "app/shell/LearningTask/LessonTask.h"
#include "app/shell/LearningTask/LessonTaskUI.h"
#include "app/shell/LearningTask/NextTaskBoard.h"
#include "app/shell/LoaderHelper.h"
#include "app/shell/MobileKeyboardManager.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/render/RenderSystem.h"
#include "engine/serialization/EngineTypes.h"
#include "engine/testing/FileText.h"

namespace TB::QL::Lesson {
namespace {

using DataManagement::LessonData;
using DataManagement::RuntimeDataManager;
using LearningTask::LessonTask;
using LearningTask::LessonTaskType;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

// What each stand-in sector reports when it runs: its characters, skipped or not.
struct SectorScript {
    // Passed on with each character report, where it says that the character was finished by
    // skipping.
    bool useSkip = false;
    // Points at the fixture's list of sector names in start order; while it is null, nothing is
    // noted.
    std::vector<std::string>* started = nullptr;
};

// A sector that, a few frames after it starts, announces its manager's start with its first
// character, reports every character of its run data and finishes.
class ScriptedSector : public LessonSectorBase {
public:
    SectorScript script;

    // StartSector is given only the callbacks, so the run data has to be stored before it is
    // called.
    void PreInitialize(const SectorRunData& runData) override { _runData = runData; }
    engine::Routine DoInstantiate() override { co_return; }
    engine::Routine Initialize() override { co_return; }
    // The name is noted in the call itself, ahead of the routine's first wait, so the list shows
    // the start order even if a sector never finishes. The callbacks are moved into the routine
    // because it outlives this call.
    void StartSector(FinishCallback finished, CharacterFinishCallback characterFinished) override {
        if (script.started) script.started->push_back(gameObject()->name());
        StartCoroutine(Run(std::move(finished), std::move(characterFinished)));
    }
    void Clear() override {}
    void GetCurrentActivityInfo(std::string& activityId, std::string& activityType, int& characterId) override {
        // Fixed answers that are easy to recognise; a sector without characters gives 0 as its
        // character.
        activityId = "mainFlow-3";
        activityType = "ScriptedActivity";
        characterId = _runData.CharacterArray.empty() ? 0 : _runData.CharacterArray.front();
    }

private:
    // Takes the characters in order: the start event with the id, 0.2 s of waiting, then the
    // report. Two characters thus take about 0.4 s. The finish comes a frame after the last
    // report, so the lesson has dealt with the last character before it hears that the sector is
    // done.
    engine::Routine Run(FinishCallback finished, CharacterFinishCallback characterFinished) {
        for (const int32_t id : _runData.CharacterArray) {
            Base::EventAggregator::TBBaseEventAggregator::GetEvent<Core::ActivityManagerStartEvent>().Publish(id);
            co_await engine::WaitForSeconds(0.2f);
            characterFinished(id, script.useSkip);
        }
        co_await engine::NextFrame();
        finished();
    }

    SectorRunData _runData;
};

// Every sector address gives a scripted sector, except the ones the test breaks; the ones it
// flags end-of-lesson carry the marker.
class SectorSource : public testing::DownloaderStandIn {
public:
    // Gives one of three answers: a null object at once for addresses outside the sector path or
    // in the broken set, a task that stays open for held ones, and a new sector for the rest.
    // Broken is tested first, so it wins over held.
    engine::Task<engine::GameObject*> InstantiateContentsAsync(const std::string& address, engine::Transform* parent) override {
        if (address.rfind(Lesson::LessonSectorPath, 0) != 0 || broken->count(address))
            return engine::Task<engine::GameObject*>::FromResult(nullptr);
        if (held->count(address)) {
            // The source is kept and never given a result, so the lesson goes on waiting for this
            // sector.
            pending.emplace_back();
            return pending.back().GetTask();
        }
        // Only loads that give out a sector are listed; broken and held addresses never appear.
        loaded->push_back(address);
        // The last part of the address becomes the object's name, so an address ending in
        // Lesson_1/Lesson_1-1 gives Lesson_1-1, the name the sector notes when it starts.
        auto* object = engine::GameObject::Create(address.substr(address.rfind('/') + 1), parent);
        // The script is copied into the sector here, so a later change to it reaches only sectors
        // loaded after that.
        object->AddComponent<ScriptedSector>()->script = *script;
        if (endSectors->count(address)) object->AddComponent<LessonEndSectorFlag>();
        return engine::Task<engine::GameObject*>::FromResult(object);
    }

    // Shared pointers, because the source itself is handed over to RemoteContentsManager; the
    // fixture keeps its own copies of the pointers and changes or reads the contents through them.
    std::shared_ptr<std::vector<std::string>> loaded = std::make_shared<std::vector<std::string>>();
    std::shared_ptr<std::set<std::string>> broken = std::make_shared<std::set<std::string>>();
    // Loads that never finish.
    std::shared_ptr<std::set<std::string>> held = std::make_shared<std::set<std::string>>();
    std::shared_ptr<std::set<std::string>> endSectors = std::make_shared<std::set<std::string>>();
    std::vector<engine::TaskCompletionSource<engine::GameObject*>> pending;
    std::shared_ptr<SectorScript> script = std::make_shared<SectorScript>();
};

// The lesson scene as the app builds it from its content, entered through the loader, over the
// catalogue of ProgressFixture (1 Lesson [1,2], 2 Practice [1,2], 3 Lesson [3,4], 4 Challenge,
// 5 Comprehensive [10001,5]) and a child who has not started yet.
class LessonSceneTest : public testing::NavigationFixture {
protected:
    // The base set-up comes first, as the child is used further down. The type registrations are
    // done here too, before a test can load the scene.
    void SetUp() override {
        NavigationFixture::SetUp();
        engine::EngineTypes::Register();
        Core::ActivitiesRegistry::RegisterTypes();
        LessonRegistry::RegisterTypes();
        LearningTask::UI::LearningTaskTemplates::Register();
        WriteDictionary({Make(1, "一", "yi-1"), Make(2, "二", "e-4r"), Make(3, "三", "sa-1n"), Make(4, "四", "si-4"),
                         Make(5, "五", "wu-3"), Make(10001, "木", "mu-4")});
        WriteResource(std::string(Lesson::ScenePrefabPath) + ".prefab.json",
                      engine::testing::FileText(std::string(QUILLORA_SOURCE_DIR) + "/content/Resources/Lesson/LessonScene.prefab.json"));
        engine::SceneManager::Register("Lesson", [](engine::Scene) { Lesson::BuildScene(); });
        child->Lesson = std::make_shared<DataManagement::LessonProgressData>(std::vector<LessonData>{},
                                                                             std::vector<DataManagement::ChallengeData>{}, true);
        // Starting in the tutorial lets a test see whether a lesson ended it or left it alone.
        RuntimeDataManager::CurrentGameState = DataManagement::GameState::Tutorial;
        auto owned = std::make_unique<SectorSource>();
        // The pointers are copied out before the source is moved away below, after which owned is
        // null.
        loaded = owned->loaded;
        broken = owned->broken;
        held = owned->held;
        endSectors = owned->endSectors;
        script = owned->script;
        script->started = &started;
        RemoteContentsManager::SetDownloader(std::move(owned));
        Lesson::OnLessonEnd().Add(engine::Delegate<void(std::string)>([this](std::string reason) { endings.push_back(reason); }));
        Lesson::OnLogLine().Add(engine::Delegate<void(std::string)>([this](std::string line) { log += line + "\n"; }));
    }

    // Enters the lesson through the loader and runs until it has gone back to the hub.
    void Play(int lessonId, float seconds = 30.0f) {
        // The id is set before the load, since the scene takes its lesson from the runtime data.
        // The wait ends with the first end reason, which can come before the hub is loaded, so
        // tests that look at the hub call SettleOnHub next.
        RuntimeDataManager::SetCurrentLessonID(lessonId);
        ASSERT_TRUE(Common::LoaderHelper::LoadScene(Common::SceneName::Lesson));
        RunUntil([this] { return !endings.empty(); }, seconds);
        ASSERT_FALSE(endings.empty()) << log;
    }
    // After the end: the hub is loaded.
    void SettleOnHub() {
        // A loader at rest is not enough, since it also rests while the lesson plays; the last
        // scene must be the hub as well.
        RunUntil([] { return !Core::Loader::IsLoading() && Core::Loader::LastLoadedScene() == "MainHub"; }, 10.0f);
        EXPECT_EQ(Core::Loader::LastLoadedScene(), "MainHub") << log;
    }
    int Proficiency(int id) const {
        int proficiency = 0;
        child->Character->GetProficiency(id, proficiency);
        return proficiency;
    }
    // Leaves the child as after a finished lesson 1: the lesson learned, lesson 2 unlocked,
    // characters 1 and 2 learned and current, the task finished and the tutorial over.
    void LearnLessonOne() {
        child->Lesson->UpdateLessonState(1, LessonData::Type::Learn, true);
        child->Lesson->UpdateLessonState(2, LessonData::Type::Unlock, true);
        child->Character->SetCharactersToLearned({1, 2});
        child->Character->UpdateCharactersDataVersion({1, 2});
        ASSERT_TRUE(LessonTask::MarkTaskFinished(1, LessonTaskType::Lesson));
        RuntimeDataManager::CurrentGameState = DataManagement::GameState::FreePlay;
    }

    std::shared_ptr<std::vector<std::string>> loaded;
    std::shared_ptr<std::set<std::string>> broken;
    std::shared_ptr<std::set<std::string>> held;
    std::shared_ptr<std::set<std::string>> endSectors;
    std::shared_ptr<SectorScript> script;
    // Written by the sectors through the script's pointer, in the order they start.
    std::vector<std::string> started;
    std::vector<std::string> endings;
    std::string log;
};

TEST_F(LessonSceneTest, AFirstCompletionMarksEachCharacterCompletesTheLessonAndCelebratesItsTaskBeforeTheHub) {
    Play(1);
    EXPECT_THAT(endings, ElementsAre("lesson done"));
    EXPECT_THAT(started, ElementsAre("Lesson_1-1", "Lesson_1-2"));
    EXPECT_EQ(Proficiency(1), 500);
    EXPECT_EQ(Proficiency(2), 500);
    EXPECT_TRUE(child->Lesson->IsLessonLearned(1)) << log;
    EXPECT_TRUE(child->Lesson->GetLessonState(2, LessonData::Type::Unlock)) << "the next lesson opens";
    EXPECT_TRUE(LessonTask::IsTaskFinished(1, LessonTaskType::Lesson));
    EXPECT_TRUE(MainHubFlags::ShouldPlayShowMainHubUIAnimation) << "the tutorial lesson was passed";
    EXPECT_EQ(RuntimeDataManager::GetUnlockLessonId(), 2) << "the hub's unlock animation";
    EXPECT_THAT(log, HasSubstr("SetupLessonParameters, setup lesson 1, firstTimeDone is True."));
    EXPECT_THAT(log, HasSubstr("MarkCharacterLearned: character 1(unlearned) end.\nnot all characters learned."));
    EXPECT_THAT(log, HasSubstr("MarkCharacterLearned: character 2(unlearned) end.\nall characters learned.\n"
                               "DoLessonFinishLogic: Is first time done.\nPrepare lesson 2 unlock animation."));
    EXPECT_THAT(log, HasSubstr("Lesson-1-1 finish at "));
    EXPECT_THAT(log, HasSubstr("Lesson-1-2 finish at "));
    EXPECT_THAT(log, HasSubstr("on lesson  1 finish by lesson done."));
    // The celebration is up, and the hub waits for it.
    RunFor(2.0f);
    ASSERT_NE(LessonTask::GetUI(), nullptr);
    EXPECT_TRUE(LessonTask::GetUI()->gameObject()->activeInHierarchy());
    EXPECT_EQ(Core::Loader::LastLoadedScene(), "Lesson");
    if (HasFailure()) ADD_FAILURE() << log;
}

// Each character's end event is told after the lesson has raised it, so it carries the level the
// lesson reached; a replay of a learned lesson reports the level kept, with no change.
TEST_F(LessonSceneTest, EachCharactersEndEventCarriesTheLevelTheLessonRaised) {
    std::vector<std::string> ends;
    LessonLinks::LogLessonEnd.Fill([&ends](std::string_view accessPoint, bool, int id, int before, int now) {
        ends.push_back(std::string(accessPoint) + " " + std::to_string(id) + " " + std::to_string(before) + "->" + std::to_string(now));
    });
    Play(1);
    EXPECT_THAT(ends, ElementsAre("Lesson 1 0->500", "Lesson 2 0->500"));
    // The hook outlives the test while its function writes to a local list, so it is emptied
    // before the list goes away.
    LessonLinks::LogLessonEnd.Fill({});
}

TEST_F(LessonSceneTest, AReplaysEndEventsCarryTheLevelKept) {
    std::vector<std::string> ends;
    LessonLinks::LogLessonEnd.Fill([&ends](std::string_view, bool, int id, int before, int now) {
        ends.push_back(std::to_string(id) + " " + std::to_string(before) + "->" + std::to_string(now));
    });
    // Both characters stand at 500 from here on, the level a first completion gives, so the replay
    // has nothing to raise.
    LearnLessonOne();
    Play(1);
    LessonLinks::LogLessonEnd.Fill({});
    EXPECT_THAT(ends, ElementsAre("1 500->500", "2 500->500"));
}

// The celebration's dark mask over the lesson, drawn as a window draws it: the scene shows through
// at the mask's 40%, dimmed once. Cameras that see every layer drew the mask, and the world
// under it, once more each.
TEST_F(LessonSceneTest, TheCelebrationDimsTheLessonOnce) {
    // At 160 by 100 the sampled point, x 158 and y 50, lies at the right edge at half height.
    engine::Screen::SetResolution(160, 100);
    engine::render::RenderSystem::Install(true);
    const auto edge = [] { return engine::render::RenderSystem::RenderFrame().GetPixel(158, 50); };
    Play(1);
    RunFor(2.0f);
    ASSERT_NE(LessonTask::GetUI(), nullptr);
    const engine::Camera* world = engine::Camera::main();
    ASSERT_NE(world, nullptr);
    // Nothing of the lesson stands at the edge: its camera's background shows there.
    const engine::Color background = world->backgroundColor();
    // With a mask alpha of 0.4, a background channel of 1.0 comes out at 255 x 0.6 = 153. A second
    // mask would leave 255 x 0.36, about 92, far outside the tolerance of 3.
    const float shown = 255.0f * (1.0f - LearningTask::UI::LessonTaskUI::MaskAlpha);
    const engine::Color32 dimmed = edge();
    EXPECT_NEAR(dimmed.r, background.r * shown, 3.0f) << log;
    EXPECT_NEAR(dimmed.g, background.g * shown, 3.0f);
    EXPECT_NEAR(dimmed.b, background.b * shown, 3.0f);
}

TEST_F(LessonSceneTest, AReplayedLearnedLessonMarksNothingNewAndGoesStraightToTheHub) {
    LearnLessonOne();
    // Set beforehand, so that finding -1 afterwards shows the replay prepared no unlock.
    RuntimeDataManager::SetUnlockLessonId(-1);
    Play(1);
    SettleOnHub();
    EXPECT_THAT(log, HasSubstr("firstTimeDone is False."));
    EXPECT_THAT(log, HasSubstr("MarkCharacterLearned: character 1(learned) end."));
    EXPECT_THAT(log, HasSubstr("DoLessonFinishLogic: Is not first time done."));
    EXPECT_THAT(log, ::testing::Not(HasSubstr("unlock animation")));
    EXPECT_EQ(RuntimeDataManager::GetUnlockLessonId(), -1);
    EXPECT_TRUE(MainHubFlags::ShouldShowHintAfterLessonDone);
}

// Practice (2) and challenge (4) lessons report characters that are never marked; lesson 1
// finished by skip is completed without its task; an end sector's reports are ignored.
TEST_F(LessonSceneTest, MarkingFollowsTheLessonTypeTheSkipAndTheEndSectorMarker) {
    // The first three fields set the case up. The last three say what must hold afterwards for
    // character 1, lesson 1 and lesson 1's task, whichever lesson was played.
    struct Case {
        int lesson;
        bool useSkip;
        bool endSectors;
        bool marked;
        bool completed;
        bool taskDone;
    };
    // In the third case skipping still marks the characters and completes lesson 1 but leaves its
    // task open. In the fourth the end sectors' reports are ignored, so nothing is marked and
    // nothing completes.
    for (const Case c : {Case{2, false, false, false, false, false}, Case{4, false, false, false, false, false},
                         Case{1, true, false, true, true, false}, Case{1, false, true, false, false, false}}) {
        SCOPED_TRACE("lesson " + std::to_string(c.lesson) + (c.useSkip ? " skipped" : "") + (c.endSectors ? " end sectors" : ""));
        // Each case gets a fresh child, since marks and finished lessons would otherwise carry
        // over to the next.
        child = NewChild();
        child->Lesson = std::make_shared<DataManagement::LessonProgressData>(
            std::vector<LessonData>{{1, LessonData::Type::Unlock}, {4, LessonData::Type::Unlock}},
            std::vector<DataManagement::ChallengeData>{}, false);
        RuntimeDataManager::CurrentGameState = DataManagement::GameState::FreePlay;
        script->useSkip = c.useSkip;
        endSectors->clear();
        if (c.endSectors)
            for (int s = 1; s <= 2; ++s) endSectors->insert(engine::Format("Lesson/LessonSectors/Lesson/Lesson_1/Lesson_1-{0}", s));
        // Play waits for this list to fill, so a reason left from the case before would end the
        // wait at once.
        endings.clear();
        log.clear();
        started.clear();
        Play(c.lesson);
        SettleOnHub();
        // Lessons 1 and 2 must have started a sector, so that a run in which nothing played cannot
        // pass for one in which nothing was marked.
        if (c.lesson <= 2) {
            EXPECT_FALSE(started.empty()) << log;
        }
        EXPECT_EQ(child->Character->IsLearned(1), c.marked) << log;
        EXPECT_EQ(child->Lesson->IsLessonLearned(1), c.completed) << log;
        EXPECT_EQ(LessonTask::IsTaskFinished(1, LessonTaskType::Lesson), c.taskDone);
    }
}

TEST_F(LessonSceneTest, AQRCodeLessonLeavesTheHubTheNewlyLearnedCharacter) {
    // Set before the load, this tells the lesson how it was entered; at the end the same slot
    // holds the action left for the hub.
    RuntimeDataManager::MainHubStartAction.SetAction(MainHubStartAction::ActionType::QRCodeLesson);
    Play(1);
    SettleOnHub();
    ASSERT_TRUE(RuntimeDataManager::MainHubStartAction.HasAction(MainHubStartAction::ActionType::NewCharactersLearned));
    // The pointer form of any_cast gives null, where the other form throws, if the parameter has
    // another type.
    const auto* params = std::any_cast<NewCharacterLearnedParams>(&RuntimeDataManager::MainHubStartAction.Parameter());
    ASSERT_NE(params, nullptr);
    EXPECT_THAT(params->Characters, ElementsAre(2)) << "the last character, which had no proficiency at its start";
    EXPECT_THAT(log, HasSubstr("on lesson Character review 1 finish by lesson done."));
}

TEST_F(LessonSceneTest, TheBackKeyBeforeTheFirstSectorQuitsWithAnEmptyActivityId) {
    std::vector<std::string> quits;
    LessonLinks::LogLessonQuit.Fill([&quits](std::string_view accessPoint, bool firstTime, int, std::string_view activityId) {
        quits.push_back(std::string(accessPoint) + (firstTime ? " first" : " again") + " [" + std::string(activityId) + "]");
    });
    // With its first sector held, the lesson exists but has no current sector, so the quit has no
    // activity to name.
    held->insert("Lesson/LessonSectors/Lesson/Lesson_1/Lesson_1-1");
    RuntimeDataManager::SetCurrentLessonID(1);
    ASSERT_TRUE(Common::LoaderHelper::LoadScene(Common::SceneName::Lesson));
    RunUntil([] { return Lesson::Instance() != nullptr; }, 10.0f);
    ASSERT_NE(Lesson::Instance(), nullptr);
    const auto& listeners = Common::MobileKeyboardManager::Instance()->Listeners();
    EXPECT_TRUE(std::any_of(listeners.begin(), listeners.end(), [](const auto& l) { return l.Priority == Lesson::BackKeyPriority; }));
    EXPECT_EQ(Lesson::Instance()->CurrentSector(), nullptr);
    // Called directly, as if the question had been confirmed, so the test needs no dialog.
    Lesson::Instance()->UiBackButton_OnConfirmClickCallback();
    SettleOnHub();
    LessonLinks::LogLessonQuit.Fill({});
    EXPECT_THAT(quits, ElementsAre("LessonBackButton first []"));
    EXPECT_THAT(endings, ElementsAre("quit"));
    EXPECT_THAT(log, HasSubstr("On back button confirm."));
}

// A lesson without a catalogue record is refused before anything runs: no stand-in lesson plays in
// its place and the child's tutorial and lessons stay as they were (entering a real lesson would
// raise lesson 1 and end the tutorial); the cover still comes down and the lesson ends at the hub.
TEST_F(LessonSceneTest, ALessonWithoutARecordIsRefusedAndEndsAtTheHubWithNothingChanged) {
    Play(99);
    SettleOnHub();
    EXPECT_THAT(log, HasSubstr("lesson 99 is not in the lesson catalogue; back to the hub."));
    EXPECT_THAT(log, Not(HasSubstr("SetupLessonParameters")));
    EXPECT_TRUE(loaded->empty());
    EXPECT_THAT(endings, ElementsAre("unknown lesson"));
    EXPECT_TRUE(RuntimeDataManager::IsInTutorial());
    EXPECT_FALSE(child->Lesson->GetLessonState(1, LessonData::Type::Review));
}

TEST_F(LessonSceneTest, ASectorThatCannotBeLoadedEndsTheLessonAtTheHub) {
    // Only the second sector is broken, so the first still runs and marks character 1. The log
    // counts sectors from 0, which makes Lesson_1-2 sector 1.
    broken->insert("Lesson/LessonSectors/Lesson/Lesson_1/Lesson_1-2");
    Play(1);
    SettleOnHub();
    EXPECT_THAT(endings, ElementsAre("failed to load"));
    EXPECT_THAT(log, HasSubstr("sector 1 of lesson 1 failed (Lesson/LessonSectors/Lesson/Lesson_1/Lesson_1-2: not loaded); back to the hub."));
    EXPECT_EQ(Proficiency(1), 500) << "what was marked before stays";
    // Character 2 was never reported, so the lesson stays open.
    EXPECT_FALSE(child->Lesson->IsLessonLearned(1));
}

TEST_F(LessonSceneTest, AResumedLessonSkipsItsLearnedCharactersSectors) {
    // With character 1 learned already, its sector Lesson_1-1 is passed over, and character 2
    // alone completes the lesson.
    child->Character->SetCharacterToLearned(1);
    ContinueStudyUtility::InResumeMode = true;
    Play(1);
    // The mode is static and would otherwise stay on for later tests.
    ContinueStudyUtility::InResumeMode = false;
    EXPECT_THAT(*loaded, ElementsAre("Lesson/LessonSectors/Lesson/Lesson_1/Lesson_1-2"));
    EXPECT_THAT(log, HasSubstr("DoLessonFinishLogic: Is first time done."));
    EXPECT_THAT(log, ::testing::Not(HasSubstr("Lesson-1-1 finish at"))) << "the skipped entry ran nothing";
    EXPECT_THAT(log, HasSubstr("Lesson-1-2 finish at"));
}

}  // namespace
}  // namespace TB::QL::Lesson

namespace TB::QL::Lesson {
namespace {

// A practice lesson completes only through the done flag, and only when its characters are
// learned and current; without a lesson the flag only says so.
TEST_F(LessonSceneTest, APracticeLessonCompletesThroughItsDoneFlag) {
    std::string outside;
    // A second listener beside the fixture's, adding no line breaks, so the message can be
    // compared whole.
    Lesson::OnLogLine().Add(engine::Delegate<void(std::string)>([&outside](std::string line) { outside += line; }));
    // No lesson scene has been loaded yet, so the call finds no instance and only writes its
    // message.
    Lesson::SetLessonDoneFlag("EndFlagActivity");
    EXPECT_EQ(outside, "there is no lesson instance!");
    // Lesson 2 practises the same characters 1 and 2, so learning lesson 1 meets its condition
    // too.
    LearnLessonOne();
    RuntimeDataManager::SetCurrentLessonID(2);
    ASSERT_TRUE(Common::LoaderHelper::LoadScene(Common::SceneName::Lesson));
    // Waiting for a current sector puts the flag in the middle of a running lesson; the log is
    // then checked first to show that nothing has completed yet.
    RunUntil([] { return Lesson::Instance() && Lesson::Instance()->CurrentSector(); }, 10.0f);
    ASSERT_NE(Lesson::Instance(), nullptr) << log;
    EXPECT_THAT(log, ::testing::Not(HasSubstr("DoLessonFinishLogic")));
    Lesson::SetLessonDoneFlag("EndFlagActivity");
    // No frame runs between the flag and these checks, so the completion happens within the call.
    // The expected text stops after "Is", leaving open whether it counts as the first time.
    EXPECT_THAT(log, HasSubstr("set lesson done flag by EndFlagActivity at "));
    EXPECT_THAT(log, HasSubstr("all characters learned.\nDoLessonFinishLogic: Is "));
}

}  // namespace
}  // namespace TB::QL::Lesson
