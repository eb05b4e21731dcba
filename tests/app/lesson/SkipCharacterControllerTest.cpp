/*
 * Drives the skip-character button logic without a real lesson screen and checks what the
 * controller reports through its callbacks. The fixture registers recorders for button text,
 * button visibility, marked characters and sector breaks, so most tests call the controller's
 * Handle methods in lesson order and then read those lists. That order is initialise the lesson,
 * start a sector, run or skip it, finish it, then load and start the next one. The controller
 * comes from a shared instance, so a test first sets the setting, learnt characters and lesson it
 * depends on. Time passes only through the fixture's run helpers, which is why delays are checked
 * just before and just after they are due.
 */
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "../data/ProgressFixture.h"
#include "app/activities/ActivitiesRegistry.h"
#include "app/activities/ActivityManager.h"
#include "app/activities/ActivitySoundManager.h"
#include "app/activities/HideSkipCharacterActivity.h"
#include "app/data/QLGameSettings.h"
#include "app/data/RuntimeDataManager.h"
#include "app/lesson/LessonAdvanceSector.h"
#include "app/lesson/LessonRegistry.h"
#include "app/lesson/LessonSector.h"
#include "app/lesson/LessonUtils.h"
#include "app/lesson/ResetSceneActivity.h"
#include "app/lesson/SkipCharacterController.h"
#include "app/lesson/LessonTobrik.h"
#include "app/lesson/TobrikHolder.h"
#include "app/lesson/UISkipButton.h"
#include "app/media/SonelVoiceManager.h"
#include "app/media/SpeechEvaluationTest.h"
#include "app/utils/DelayInvoker.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Resources.h"
#include "engine/serialization/ContentFiles.h"
#include "engine/serialization/PrefabFile.h"

namespace TB::QL::Lesson {
namespace {

using DataManagement::QLGameSettings;
using DataManagement::RuntimeDataManager;
using ::testing::ElementsAre;

// The catalogue of ProgressFixture: 1 Lesson 1 [1, 2], 2 Practice 1, 3 Lesson 2 [3, 4], 4 Challenge 1,
// 5 Comprehensive 1 [10001, 5], 6 Lesson 3 [6, 20001], 7 Lesson 4 [7]. The controller's button is
// a recorder of what it was told.
class SkipCharacterControllerTest : public ProgressFixture {
protected:
    // The types are registered before the links are filled, and the child exists before the
    // controller is used, because its settings and learnt characters decide whether the button
    // shows. The callbacks capture this fixture, so each test registers its own set.
    void SetUp() override {
        ProgressFixture::SetUp();
        Core::ActivitiesRegistry::RegisterTypes();
        LessonRegistry::RegisterTypes();
        LessonRegistry::FillLinks();
        child = NewChild();
        RuntimeDataManager::EditorDirectRunMode = false;
        controller = SkipCharacterController::Instance();
        controller->RegisterButtonSetupCallback([this](const std::string& text) { texts.push_back(text); },
                                                [this](bool show) { shown.push_back(show); });
        controller->ConnectLesson({[this](int id, bool useSkip) { marked.emplace_back(id, useSkip); },
                                   [this] { ++sectorBreaks; }});
    }

    // Adds a learnt record without looking for an earlier one, so a test that needs an unlearnt
    // character must clear the list itself.
    void Learn(int characterId) { child->Character->characterDatas.emplace_back(characterId, 100, false, 1); }
    // As the cases below use it, 0 never offers the skip, 1 offers it for a learnt character and 2
    // always offers it. Lesson type and load type can still override this.
    void Setting(int skipCharacter) { child->GameSettings->SetItem(QLGameSettings::SkipCharacterKey, skipCharacter); }
    // Gives the last visibility the controller reported, and false when it reported nothing. A
    // test that must tell "hidden" from "not told" checks the shown list instead.
    bool Shown() const { return !shown.empty() && shown.back(); }

    // A sector content file's objects: the manager of an advance sector with `count` activities,
    // the reset activity among them.
    Core::ActivityManager* AdvanceManager(int count, float showButtonDelay, int characterId) {
        // Step 1 is the reset activity and every other step is a hide activity, so count must be
        // at least 2 for the manager to have a reset activity at all.
        std::string children;
        for (int i = 0; i < count; ++i) {
            // The text is spliced in right after the "type" key, so the reset variant closes the
            // type string itself and adds its own fields object. With a delay of 1.5 it ends in
            // "_showButtonDelay": 1.500000}, and the shared tail then closes the component, its
            // list and the child.
            const std::string type = i == 1 ? R"("ResetSceneActivity", "fields": {"_showButtonDelay": )" +
                                                  std::to_string(showButtonDelay) + "}"
                                            : R"("HideSkipCharacterActivity")";
            children += std::string(i ? "," : "") + R"({"name": "Step)" + std::to_string(i) + R"(", "components": [{"type": )" +
                        type + "}]}";
        }
        // Each call writes the same resource path, so a second call in one test replaces the
        // content with its own step count and delay.
        WriteResource("Test/Advance.prefab.json", R"({"root": {"name": "Advance", "components": [{"type": "LessonAdvanceSector"}],
          "children": [{"name": "Sub", "components": [{"type": "ActivityManager"}], "children": [)" + children + "]}]}}");
        engine::ContentErrors errors;
        const auto file = engine::ContentFiles::LoadPrefab("Test/Advance", &errors);
        EXPECT_TRUE(file) << errors.ToString();
        // Kept in the fixture because HandleSectorStarting needs the sector while the caller gets
        // only the manager back. A later call overwrites it.
        advanceSector = file->Build()->GetComponent<LessonAdvanceSector>();
        auto* manager = advanceSector->transform()->Find("Sub")->gameObject()->GetComponent<Core::ActivityManager>();
        manager->FindActivities();
        // Initialisation is a coroutine, so the short run afterwards gives it frames to finish
        // before the manager is handed out. The character id given here is the one the controller
        // later works with: 3 is kept, a radical's id is not.
        manager->StartCoroutine(manager->InitializeActivities(characterId));
        RunFor(0.05f);
        return manager;
    }

    std::shared_ptr<DataManagement::StorageData> child;
    SkipCharacterController* controller = nullptr;
    // Null until AdvanceManager has run, so that call must come before any use of this sector.
    LessonAdvanceSector* advanceSector = nullptr;
    std::vector<std::string> texts;
    std::vector<bool> shown;
    // One entry per skipped character: its id and the flag saying that the skip was used.
    std::vector<std::pair<int, bool>> marked;
    int sectorBreaks = 0;
};

// Each row is one lesson start, and its last two columns are the visibility and the text expected
// from that start alone. The text is set even when the button stays hidden.
TEST_F(SkipCharacterControllerTest, TheButtonShowsByLessonTypeSettingLearntCharacterAndLoadType) {
    struct Case {
        const char* what;
        LessonType type;
        int index;
        int lessonId;
        int setting;
        bool learned;
        SectorLoadType load;
        bool editorDirect;
        bool shown;
        const char* text;
    };
    const char* skip = SkipCharacterController::SkipCharacterText;
    const char* end = SkipCharacterController::EndStudyText;
    using L = LessonType;
    using S = SectorLoadType;
    // Neighbouring rows mostly change one input, so a failure points at a single rule. The two
    // comprehensive rows share lesson 5 and setting 2 and differ only in the index, 1 against 19,
    // which alone turns the button off.
    const Case cases[] = {
        {"default setting, character not learnt", L::Lesson, 1, 1, 1, false, S::Path, false, false, skip},
        {"default setting, character learnt", L::Lesson, 1, 1, 1, true, S::Path, false, true, skip},
        {"always", L::Lesson, 1, 1, 2, false, S::Path, false, true, skip},
        {"never", L::Lesson, 1, 1, 0, true, S::Path, false, false, skip},
        {"an unknown setting is never", L::Lesson, 1, 1, 7, true, S::Path, false, false, skip},
        {"a review sector", L::Lesson, 1, 1, 2, true, S::CharacterReview, false, false, skip},
        {"a review sector in the editor's direct run", L::Lesson, 1, 1, 0, false, S::CharacterReview, true, true, skip},
        {"practice", L::Practice, 1, 2, 2, true, S::Path, false, false, end},
        {"challenge", L::Challenge, 1, 4, 2, true, S::Path, false, false, end},
        // The lesson start asks for no button in these kinds, not even in the direct run.
        {"practice in the editor's direct run", L::Practice, 1, 2, 2, true, S::Path, true, false, end},
        {"a lesson-advance lesson starts hidden", L::LessonAdvance, 1, 3, 2, true, S::Path, false, false, skip},
        {"a single-character comprehensive lesson", L::Comprehensive, 1, 5, 2, false, S::Path, false, true, skip},
        {"a comprehensive lesson of several characters", L::Comprehensive, 19, 5, 2, false, S::Path, false, false, skip},
    };
    for (const Case& c : cases) {
        // The child is shared by all rows, so without this a character learnt in one row would
        // still count in the next.
        child->Character->characterDatas.clear();
        if (c.learned) {
            // These are the first characters of lessons 1, 3 and 5 in the catalogue. Practice and
            // challenge have no characters of their own there.
            Learn(1), Learn(3), Learn(10001);
        }
        Setting(c.setting);
        RuntimeDataManager::EditorDirectRunMode = c.editorDirect;
        // Emptied before the call so that the checks see only this row. The text check also
        // demands exactly one text per lesson start.
        shown.clear();
        texts.clear();
        controller->HandleLessonInitialize(c.type, c.index, c.lessonId, c.load, 3, false, false, {});
        EXPECT_EQ(Shown(), c.shown) << c.what;
        EXPECT_THAT(texts, ElementsAre(c.text)) << c.what;
    }
}

// Lesson 3 teaches characters 3 and 4 and only 4 is learnt. With the setting at 1 the button's
// visibility therefore reveals which of the two the controller chose.
TEST_F(SkipCharacterControllerTest, AResumedLessonTeachesTheFirstCharacterItContinuesWith) {
    Setting(1);
    Learn(4);
    controller->HandleLessonInitialize(LessonType::Lesson, 2, 3, SectorLoadType::Path, 2, true, false, {4});
    EXPECT_EQ(controller->CharacterId(), 4);
    EXPECT_TRUE(Shown()) << "character 4 is learnt, character 3 (the catalogue's first) is not";
    controller->HandleLessonInitialize(LessonType::Lesson, 2, 3, SectorLoadType::Path, 2, true, false, {});
    EXPECT_EQ(controller->CharacterId(), 3) << "an empty continue list falls back to the catalogue";
}

// The button widget: a first tap shows the notice and calls back false, a second within 3 s
// confirms; a notice left out goes back after 3 s and the next tap starts over.
TEST_F(SkipCharacterControllerTest, TheButtonConfirmsOnASecondTapWithinThreeSeconds) {
    auto* button = UISkipButton::Build(nullptr, {6, 3, 0});
    std::vector<bool> taps;
    button->Init();
    button->SetupOnTap([&](bool confirm) { taps.push_back(confirm); });
    button->SetupText(SkipCharacterController::SkipCharacterText);
    EXPECT_FALSE(button->Tap()) << "hidden: taps are off";
    button->ToggleVisual(true);
    EXPECT_FALSE(button->Tap()) << "taps come on once the icon is in";
    // The slack of 0.05 s lets the icon's animation finish, since a tap is refused until then.
    RunFor(SkipButtonBase::ButtonToggleTime + 0.05f);
    ASSERT_TRUE(button->IsIconShown());

    ASSERT_TRUE(button->Tap());
    EXPECT_THAT(taps, ElementsAre(false));
    EXPECT_EQ(button->PopupText->text(), SkipCharacterController::SkipCharacterText);
    RunFor(SkipButtonBase::PopupToggleTime + 0.05f);
    EXPECT_FALSE(button->IsNoticeHidden());
    // Long enough to show that the notice stays open, yet the tap that follows still falls inside
    // the 3 s wait and counts as the confirmation.
    RunFor(2.0f);
    ASSERT_TRUE(button->Tap());
    EXPECT_THAT(taps, ElementsAre(false, true));
    RunFor(SkipButtonBase::PopupToggleTime + 0.05f);
    EXPECT_TRUE(button->IsNoticeHidden());

    // The confirmation closed the round, so this tap opens a new one and reports false. Nothing
    // follows it during the run below, which lets the wait expire.
    ASSERT_TRUE(button->Tap());
    RunFor(SkipButtonBase::PopupToggleTime + SkipButtonBase::ResetWaitTime + 0.3f);
    EXPECT_TRUE(button->IsNoticeHidden()) << "the notice goes back by itself";
    ASSERT_TRUE(button->Tap());
    EXPECT_THAT(taps, ElementsAre(false, true, false, false)) << "a tap after the reset is a first tap again";

    // The last tap left the notice open, so this also checks that hiding the button takes its
    // notice away and turns taps off.
    button->ToggleVisual(false);
    RunFor(SkipButtonBase::ButtonToggleTime + 0.05f);
    EXPECT_FALSE(button->IsIconShown());
    EXPECT_TRUE(button->IsNoticeHidden());
    EXPECT_FALSE(button->Tap());
}

TEST_F(SkipCharacterControllerTest, TheLessonUtilitiesConnectTheirButtonToTheController) {
    auto* utils = engine::GameObject::Create("LessonUtils")->AddComponent<LessonUtils>();
    // The lesson scene places the built-in template.
    const auto* skipTemplate = engine::Resources::LoadPrefab(UISkipButton::TemplatePath);
    ASSERT_NE(skipTemplate, nullptr);
    utils->skipButton = skipTemplate->Instantiate(utils->transform())->GetComponent<UISkipButton>();
    ASSERT_TRUE(utils->skipButton);
    // This connects the real button to the controller, so the checks from here on read the widget
    // rather than the fixture's recorders of text and visibility.
    utils->Initialize();
    Setting(2);
    // The practice lesson comes first to show the text changing on a button that stays hidden. The
    // Lesson start after it is the one that brings the icon in.
    controller->HandleLessonInitialize(LessonType::Practice, 1, 2, SectorLoadType::Path, 1, false, false, {});
    EXPECT_EQ(utils->skipButton->NoticeText(), SkipCharacterController::EndStudyText);
    controller->HandleLessonInitialize(LessonType::Lesson, 1, 1, SectorLoadType::Path, 2, false, false, {});
    RunFor(SkipButtonBase::ButtonToggleTime + 0.05f);
    ASSERT_TRUE(utils->skipButton->IsIconShown());
    ASSERT_TRUE(utils->skipButton->Tap());
    RunFor(SkipButtonBase::PopupToggleTime + 0.05f);
    EXPECT_TRUE(marked.empty()) << "a first tap skips nothing";
    ASSERT_TRUE(utils->skipButton->Tap());
    // The two taps leave a single entry: character 1 of lesson 1, with the skip flag set. Had the
    // first tap counted as well, there would be two.
    EXPECT_THAT(marked, ElementsAre(std::pair{1, true}));
    EXPECT_EQ(sectorBreaks, 1) << "a single-character lesson ends the running sector";
    EXPECT_TRUE(controller->InSkipCharacter());
    RunFor(SkipButtonBase::ButtonToggleTime + 0.05f);
    EXPECT_FALSE(utils->skipButton->IsIconShown()) << "the skip hides the button";
}

TEST_F(SkipCharacterControllerTest, AConfirmedSkipPausesTheSceneAndTheNextSectorRecoversIt) {
    Setting(2);
    bool delayedRan = false;
    bool keptRan = false;
    // Both calls are due at the same 0.5 s and differ only in the last argument, which keeps the
    // second one alive through a skip.
    DelayInvoker::Invoke(nullptr, [&] { delayedRan = true; }, 0.5f);
    DelayInvoker::Invoke(nullptr, [&] { keptRan = true; }, 0.5f, true);
    auto& voice = SonelVoiceManager::Instance();
    voice.Initialize();
    // The voice manager becomes ready only after a frame has run, and the evaluation below needs
    // it ready.
    Step();
    ASSERT_EQ(voice.CurrentStatus(), SonelVoiceManager::Status::Ready);
    int results = 0;
    voice.StartEvaluation("人", {}, [&](const IEvaluationResult&) { ++results; }, {}, {});
    // Switched on beforehand so that the false read after the skip can only come from the skip
    // itself.
    Core::ActivitySoundManager::ToggleCanPlay(true);

    controller->HandleLessonInitialize(LessonType::Lesson, 1, 1, SectorLoadType::Path, 2, false, false, {});
    controller->OnTapSkipCharacter(true);
    EXPECT_FALSE(Core::ActivitySoundManager::CanPlay());
    EXPECT_EQ(voice.CurrentStatus(), SonelVoiceManager::Status::Ready);
    // Plays the late answer of an evaluation that the skip has already cancelled. The status is
    // back at Ready by then, and the result callback must stay silent.
    testing::SendFinalAnswer(80);
    EXPECT_EQ(results, 0) << "a result after the cancel is ignored";
    RunFor(0.6f);
    EXPECT_FALSE(delayedRan) << "delayed calls are cancelled";
    EXPECT_TRUE(keptRan) << "except those marked not to be";

    auto* sector = engine::GameObject::Create("Next")->AddComponent<LessonSector>();
    // Recovery has two steps: the starting call lets sound play again, and the started call shows
    // the button and ends the skip state.
    controller->HandleSectorStarting(sector, 1);
    EXPECT_TRUE(Core::ActivitySoundManager::CanPlay());
    shown.clear();
    controller->HandleSectorStarted();
    EXPECT_THAT(shown, ElementsAre(true)) << "the next sector shows the button again";
    EXPECT_FALSE(controller->InSkipCharacter());
}

TEST_F(SkipCharacterControllerTest, AnAdvanceLessonShowsTheButtonAfterTheResetDelayAndHidesItNearTheEnd) {
    Setting(2);
    controller->HandleLessonInitialize(LessonType::LessonAdvance, 1, 3, SectorLoadType::Path, 1, false, false, {});
    // Built before the sector is reported, because this call is what fills advanceSector. The
    // reset activity gets a delay of 1.5 s.
    auto* manager = AdvanceManager(10, 1.5f, 3);
    controller->HandleSectorStarting(advanceSector, 0);
    ASSERT_TRUE(controller->IsAdvanceLesson());
    shown.clear();
    controller->HandleActivityManagerStart(manager, {}, {});
    EXPECT_EQ(controller->KeptManager(), manager);
    // The button is due at 1.5 + 0.5 = 2.0 s. This stops at 1.9 s, and the next run reaches 2.05
    // s.
    RunFor(1.9f);
    EXPECT_TRUE(shown.empty()) << "not before the reset activity's delay and half a second";
    RunFor(0.15f);
    EXPECT_THAT(shown, ElementsAre(true));

    const int hideCount = dynamic_cast<ResetSceneActivity*>(manager->CurrentResetActivity())->HideButtonActivityCount();
    ASSERT_EQ(hideCount, 2);
    // With a hide count of 2 the limit is 2 + 2 = 4. Here 10 - 6 = 4 activities are left, which is
    // not fewer than 4, so the button stays; at 7 only 3 are left and it hides.
    controller->HandleFindNextActivity(6, 10);
    EXPECT_THAT(shown, ElementsAre(true)) << "four activities left";
    controller->HandleFindNextActivity(7, 10);
    EXPECT_THAT(shown, ElementsAre(true, false)) << "three left: fewer than HideButtonActivityCount + 2";

    controller->HandleActivityManagerFinish();
    EXPECT_EQ(controller->KeptManager(), nullptr);
    // A radical's manager is not kept.
    shown.clear();
    // The smallest radical id is used as the boundary value. With no reset delay a kept manager
    // would show the button after half a second, so running a full second proves that nothing was
    // scheduled.
    controller->HandleActivityManagerStart(AdvanceManager(4, 0, SkipCharacterController::MinRadicalId), {}, {});
    RunFor(1.0f);
    EXPECT_EQ(controller->KeptManager(), nullptr);
    EXPECT_TRUE(shown.empty());
}

// Unlike the plain lesson skip, which breaks the sector, an advance skip ends only the current
// character's manager. The character is marked and sectorBreaks stays at 0.
TEST_F(SkipCharacterControllerTest, AConfirmedAdvanceSkipRunsTheResetActivityAndEndsTheManager) {
    Setting(2);
    controller->HandleLessonInitialize(LessonType::LessonAdvance, 1, 3, SectorLoadType::Path, 1, false, false, {});
    auto* manager = AdvanceManager(4, 0, 3);
    controller->HandleSectorStarting(advanceSector, 0);
    bool managerEnded = false;
    std::vector<Core::IActivity*> toggled;
    manager->BeginActivity([&] { managerEnded = true; }, nullptr);
    // The manager reported itself through the links; its first step hid the button.
    ASSERT_EQ(controller->KeptManager(), manager);
    // Reports the manager a second time so that the controller holds this test's callbacks: one
    // records what is switched, the other stops the manager, which in turn sets managerEnded.
    controller->HandleActivityManagerStart(manager, [&](Core::IActivity* a) { toggled.push_back(a); },
                                           [&] { manager->StopActivity(); });
    controller->OnTapSkipCharacter(true);
    EXPECT_THAT(marked, ElementsAre(std::pair{3, true}));
    EXPECT_EQ(sectorBreaks, 0);
    RunUntil([&] { return managerEnded; }, 1.0f);
    EXPECT_TRUE(managerEnded) << "0.2 s after the reset the manager's run ends";
    EXPECT_THAT(toggled, ElementsAre(nullptr)) << "the fade-out switched every activity off";
}

// A fake last sector that answers the ending and reward templates it was told it holds.
class EndingSector : public LessonSectorBase, public ISkipSector {
public:
    bool hasEnding = false;
    bool hasReward = false;
    std::vector<std::string> given;
    void PreInitialize(const SectorRunData&) override {}
    engine::Routine DoInstantiate() override { co_return; }
    engine::Routine Initialize() override { co_return; }
    void StartSector(FinishCallback, CharacterFinishCallback) override {}
    void Clear() override {}
    void GetCurrentActivityInfo(std::string&, std::string&, int&) override {}
    // Tells the two requests apart by the address of the test function passed in. Whatever is not
    // the ending test is answered as the reward, and false leaves the holder untouched.
    bool GetLastHolder(ActivityTypeTest isType, Core::ActivityHolder& holder) override {
        const bool ending = isType == &SkipCharacterController::IsEndingActivity;
        if (!(ending ? hasEnding : hasReward)) return false;
        holder.activityPrefab.path = ending ? "Ending" : "Reward";
        return true;
    }
    // Keeps the paths in the order they are handed over, so the test can count how many saved
    // holders reached the ending sector.
    void SetLastHolder(ActivityTypeTest, const Core::ActivityHolder& holder) override {
        given.push_back(holder.activityPrefab.path);
    }
    bool DoSkipLogic(bool) override { return false; }
    ENGINE_FIELDS()
};

TEST_F(SkipCharacterControllerTest, ASkipInTheLastSectorEndsWithTheCommonEndingByTheRule) {
    struct Case {
        const char* what;
        int lessonId;
        LessonType type;
        int sectorIndex;
        bool ending;
        bool reward;
        const char* path;  // none: no common ending
    };
    // A common ending needs a Lesson-type lesson and its last sector, here index 1 of 2. Lesson 1
    // then gets its own ending whatever it holds, while other lessons need both the ending and the
    // reward holder.
    const Case cases[] = {
        {"lesson 1 always", 1, LessonType::Lesson, 1, false, false, SkipCharacterController::LessonOneEndingPath},
        {"another lesson with both holders", 3, LessonType::Lesson, 1, true, true, SkipCharacterController::CommonEndingPath},
        {"another lesson without the reward", 3, LessonType::Lesson, 1, true, false, nullptr},
        {"not the last sector", 1, LessonType::Lesson, 0, true, true, nullptr},
        {"not a Lesson-type lesson", 5, LessonType::Comprehensive, 1, true, true, nullptr},
    };
    for (const Case& c : cases) {
        controller->HandleLessonInitialize(c.type, 1, c.lessonId, SectorLoadType::Path, 2, false, false, {});
        auto* sector = engine::GameObject::Create("Last")->AddComponent<EndingSector>();
        sector->hasEnding = c.ending;
        sector->hasReward = c.reward;
        controller->HandleSectorStarting(sector, c.sectorIndex);
        std::vector<SectorLoadData> plan;
        // The same finish is tried before and after the skip, which shows that the skip alone
        // makes the difference and that an ordinary finish leaves the plan empty.
        EXPECT_FALSE(controller->HandleSectorFinish(sector, plan)) << c.what << ": no skip, nothing changes";
        controller->OnTapSkipCharacter(true);
        const bool common = controller->HandleSectorFinish(sector, plan);
        EXPECT_EQ(common, c.path != nullptr) << c.what;
        if (c.path) {
            ASSERT_EQ(plan.size(), 1u) << c.what;
            EXPECT_EQ(plan[0].Path, c.path) << c.what;
            // The ending is planned for character 1 in both rows that reach here, also when the
            // lesson id is 3.
            EXPECT_THAT(plan[0].CharacterArray, ElementsAre(1)) << c.what;
            EXPECT_FALSE(plan[0].ReviewCharacterIndex) << c.what;
            // The ending sector gets the saved holders.
            auto* ending = engine::GameObject::Create("Ending")->AddComponent<EndingSector>();
            controller->HandleSectorLoad(ending);
            // Two holders arrive when the skipped sector had both, as in the lesson 3 row. The
            // lesson 1 row had neither, so its ending is given none.
            EXPECT_EQ(ending->given.size(), c.ending && c.reward ? 2u : 0u) << c.what;
            controller->HandleSectorStarted();
            EXPECT_FALSE(Shown()) << c.what << ": no button during the common ending";
        } else {
            EXPECT_TRUE(plan.empty()) << c.what;
            // Ends the skip state here too. Otherwise the next row would start as already skipped
            // and its check before the skip would mean nothing.
            controller->HandleSectorStarted();
        }
    }
}

TEST_F(SkipCharacterControllerTest, RestoringTheCommonStateMovesTheCameraMascotsAndMask) {
    auto* utils = engine::GameObject::Create("LessonUtils")->AddComponent<LessonUtils>();
    auto* eye = engine::GameObject::Create("camera");
    utils->mainCamera = eye->AddComponent<engine::Camera>();
    auto* tobrik = engine::GameObject::Create("Tobrik")->AddComponent<TobrikHolder>();
    auto* hide = engine::GameObject::Create("HidePlace");
    hide->transform()->SetPosition({0, -9, 0});
    // Only the hide place is listed, so the later check for Normal compares with whatever
    // PositionOf answers for a place that is not in the list.
    tobrik->positions = {{TobrikHolder::AnimalPosition::Hide, hide->transform()}};
    tobrik->InitializeAnimal(engine::GameObject::Create("Animal")->AddComponent<LessonTobrik>());
    utils->tobrikHolder = tobrik;
    utils->Initialize();
    const auto animalAt = [tobrik] { return tobrik->Animal()->transform()->position(); };

    SectorLastCommonState state;
    // The vector packs two things: x and y are the camera's place and z is its orthographic size,
    // so {2, 1, 6} means position (2, 1) at size 6.
    state.CameraPosition = engine::Vector3{2, 1, 6};
    state.TeachingTobrikShown = false;
    controller->HandleResetSceneActivityWork(state);
    RunFor(0.05f);
    EXPECT_EQ(eye->transform()->position().x, 2);
    EXPECT_EQ(eye->transform()->position().y, 1);
    EXPECT_FLOAT_EQ(utils->mainCamera->orthographicSize(), 6);
    EXPECT_EQ(animalAt(), (engine::Vector3{0, -9, 0})) << "a hidden mascot goes to its hide place";

    // Leaves the camera field empty, so the x of 2 from the first restore must survive, while the
    // shown mascot comes back from its hide place.
    SectorLastCommonState onlyBoard;
    onlyBoard.TeachingBoardShown = true;
    onlyBoard.TeachingTobrikShown = true;
    controller->HandleCharacterReviewInitialize(onlyBoard);
    RunFor(0.05f);
    EXPECT_EQ(eye->transform()->position().x, 2) << "an empty camera field leaves the camera";
    EXPECT_EQ(animalAt(), tobrik->PositionOf(TobrikHolder::AnimalPosition::Normal));
}

}  // namespace
}  // namespace TB::QL::Lesson
