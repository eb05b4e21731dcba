/*
 * Drives lesson sectors through preparation and running without the shipped content, and checks
 * what reaches their set-ups, activities, managers and callbacks. The tests build a small scene by
 * hand, call Prepare, which runs PreInitialize, DoInstantiate and Initialize in that order, and
 * then start the sector or read its state. Activities here finish inside their own start, so a run
 * is over when StartSector returns and its results can be checked at once. The dictionary, the
 * learning data and the downloader sit behind static access points, so the fixture puts them in
 * place before each test. The reset tests at the end build their activity from a content file
 * instead and watch a camera move.
 */
#include <gmock/gmock.h>

#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "../data/LearningDataFixture.h"
#include "MascotContent.h"
#include "app/activities/ActivityManagerBehaviour.h"
#include "app/activities/ActivitiesRegistry.h"
#include "app/activities/ActivityManager.h"
#include "app/data/ContinueStudyUtility.h"
#include "app/data/RuntimeDataManager.h"
#include "app/data/StorageData.h"
#include "app/lesson/activities/ConnectCardsActivity.h"
#include "app/lesson/activities/GeneralTapActivity.h"
#include "app/lesson/activities/GeneralTapObject.h"
#include "app/lesson/ILessonSetup.h"
#include "app/lesson/LessonAdvanceSector.h"
#include "app/lesson/LessonAnimalHolder.h"
#include "app/lesson/LessonRegistry.h"
#include "app/lesson/LessonSector.h"
#include "app/lesson/LessonTobrik.h"
#include "app/lesson/LessonUtils.h"
#include "app/lesson/LessonUtilsHolder.h"
#include "app/lesson/LessonUtilsHolderBehaviour.h"
#include "app/lesson/ResetSceneActivity.h"
#include "app/lesson/activities/CharacterActivity.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/graphics/TextMesh.h"
#include "engine/serialization/ContentFiles.h"
#include "engine/serialization/PrefabFile.h"

namespace TB::QL::Lesson {
namespace {

using engine::GameObject;
using engine::Vector3;
using ::testing::ElementsAre;

// Notes what the sector handed it; a main activity finishes as it starts.
class RecordingActivity : public CharacterActivity {
public:
    bool main = false;
    std::vector<int> characters;
    LessonUtilsHolder* holder = nullptr;
    // Appends rather than overwrites, so a second hand-over would show as a second element and
    // fail an ElementsAre check.
    void SetCharacter(const Character& value) override { characters.push_back(value.ID); }
    void SetUtils(LessonUtilsHolder* value) override { holder = value; }

protected:
    bool IsMainActivityProperty() const override { return main; }
    // Finishing inside the start keeps the run synchronous; main only decides whether the activity
    // counts as a main one.
    void DoStart() override { DoFinish(); }
    ENGINE_DERIVED_FIELDS(CharacterActivity)
};

// Stands for scene content that depends on the character. It keeps a list of the IDs, so the tests
// can tell no set-up, one set-up and a repeated one apart; ForceSetup leaves no trace in it.
class RecordingSetup : public engine::Behaviour, public ILessonSetup {
public:
    std::vector<int> ids;
    void Setup(int characterID) override { ids.push_back(characterID); }
    void ForceSetup(int) override {}
    ENGINE_FIELDS()
};

// An activity that takes no character, for places where a manager only needs a step to hold or to
// run through.
class PlainActivity : public Core::Activity {
protected:
    void Initialize() override {}
    void DoStart() override { DoFinish(); }
    void DoToggleEnable(bool) override {}
    ENGINE_DERIVED_FIELDS(Core::Activity)
};

// Characters 1 to 5 and 11 to 13 in the dictionary, a child's empty learning data.
class LessonSectorTest : public LearningDataFixture {
protected:
    void SetUp() override {
        LearningDataFixture::SetUp();
        Core::ActivitiesRegistry::RegisterTypes();
        LessonRegistry::RegisterTypes();
        LessonRegistry::FillLinks();
        WriteDictionary({Make(1, "一", "yi-1"), Make(2, "二", "e-4r"), Make(3, "三", "sa-1n"), Make(4, "四", "si-4"),
                         Make(5, "五", "wu-3"), Make(11, "大", "da-4"), Make(12, "小", "xia-3o"), Make(13, "人", "re-2n")});
        // The runtime manager keeps the shared data alive; the characters pointer only borrows
        // from it, so a test can add learnt characters before it prepares a sector.
        auto data = std::make_shared<DataManagement::StorageData>();
        data->Character = std::make_shared<DataManagement::CharactersData>();
        DataManagement::RuntimeDataManager::StorageData = data;
        characters = data->Character.get();
        // The raw pointer is taken before the move, as owned is null afterwards. The downloader
        // then belongs to RemoteContentsManager, and content must not be used once TearDown has
        // replaced it.
        auto owned = std::make_unique<testing::MascotContent>();
        content = owned.get();
        RemoteContentsManager::SetDownloader(std::move(owned));
    }
    void TearDown() override {
        // Taken out before the base fixture goes, so that this test's mascot content does not stay
        // plugged in for the next one.
        RemoteContentsManager::SetDownloader(nullptr);
        LearningDataFixture::TearDown();
    }

    // The parent matters: sectors and managers find their parts by hierarchy. The component
    // belongs to its new game object, so the returned pointer is only borrowed.
    template <class T>
    static T* Add(const std::string& name, engine::Transform* parent) {
        return GameObject::Create(name, parent)->AddComponent<T>();
    }

    // Runs the sector's three preparation steps; false when one of them failed.
    bool Prepare(LessonSector* sector, const SectorRunData& data) {
        // This is the one step that receives the run data, so it has to come before the two
        // awaited ones.
        sector->PreInitialize(data);
        bool done = false;
        std::exception_ptr failure;
        // The lambda captures nothing and takes pointers as parameters. Parameters are copied into
        // the coroutine's frame, while captures would live in the temporary lambda object, which
        // is gone after this statement although the coroutine may still be suspended.
        sector->StartCoroutine([](LessonSector* s, bool* finished, std::exception_ptr* error) -> engine::Routine {
            try {
                // An error here is stored, marks the work as finished and leaves before
                // Initialize. Without setting the flag in the handler, the wait below would run
                // into its time limit instead of ending with the error.
                co_await s->DoInstantiate();
            } catch (...) {
                *error = std::current_exception();
                *finished = true;
                co_return;
            }
            co_await s->Initialize();
            *finished = true;
        }(sector, &done, &failure));
        EXPECT_TRUE(RunUntil([&] { return done; }, 2.0f)) << "the preparation must end";
        // A null exception pointer means that no error was caught, so it converts to true here.
        return !failure;
    }

    // The review value is a position in ids, not a character ID: position 2 of {11, 12, 13} means
    // character 13. Leaving it out means a run over all the characters.
    static SectorRunData Data(LessonType type, std::vector<int32_t> ids, std::optional<int32_t> review = std::nullopt) {
        SectorRunData data;
        data.LessonType = type;
        data.LessonIndex = 1;
        data.CharacterArray = std::move(ids);
        data.ReviewCharacterIndex = review;
        return data;
    }

    DataManagement::CharactersData* characters = nullptr;
    testing::MascotContent* content = nullptr;
};

TEST_F(LessonSectorTest, AOneCharacterSectorHandsItsCharacterToEverySetupAndActivity) {
    auto* sector = GameObject::Create("Sector")->AddComponent<LessonSector>();
    auto* holder = Add<LessonUtilsHolder>("Utils", sector->transform());
    auto* manager = Add<Core::ActivityManager>("Manager", sector->transform());
    auto* first = Add<RecordingActivity>("First", manager->transform());
    auto* second = Add<RecordingActivity>("Second", manager->transform());
    // Only the second activity is a main one. Both finish during the run, yet a single pair is
    // expected below, which shows that the first one's finish is not reported as a character's.
    second->main = true;
    auto* shown = Add<RecordingSetup>("Shown", sector->transform());
    auto* hidden = Add<RecordingSetup>("Hidden", first->transform());
    // Switched off before the preparation, so the search for set-ups has to include inactive
    // objects to reach it.
    hidden->gameObject()->SetActive(false);

    ASSERT_TRUE(Prepare(sector, Data(LessonType::Lesson, {2})));
    EXPECT_EQ(sector->activityManager.get(), manager) << "found among the children";
    EXPECT_THAT(shown->ids, ElementsAre(2));
    EXPECT_THAT(hidden->ids, ElementsAre(2)) << "inactive set-ups too";
    EXPECT_THAT(first->characters, ElementsAre(2));
    EXPECT_THAT(second->characters, ElementsAre(2));
    EXPECT_EQ(first->holder, holder);
    EXPECT_EQ(manager->CurrentCharacterId(), 2);

    std::vector<std::pair<int, bool>> finishedCharacters;
    bool finished = false;
    // No frames are run after this call: both activities finish as they start, so both callbacks
    // have fired by the time it returns.
    sector->StartSector([&] { finished = true; }, [&](int id, bool skip) { finishedCharacters.emplace_back(id, skip); });
    EXPECT_THAT(finishedCharacters, ElementsAre(std::pair{2, false}));
    EXPECT_TRUE(finished);
    std::string id, type;
    int character = 0;
    // Asked after the run has ended; the sector still names the last activity's type and the
    // character it was for.
    sector->GetCurrentActivityInfo(id, type, character);
    EXPECT_EQ(character, 2);
    EXPECT_EQ(type, "RecordingActivity");
}

TEST_F(LessonSectorTest, ASectorWithoutCharactersSaysSoAndInitialisesWithMinusOne) {
    auto* sector = GameObject::Create("Sector")->AddComponent<LessonSector>();
    auto* manager = Add<Core::ActivityManager>("Manager", sector->transform());
    Add<PlainActivity>("Step", manager->transform());
    // An empty list is no failure: the preparation must succeed, leave a plain log line and give
    // the manager -1 in place of a character ID.
    ASSERT_TRUE(Prepare(sector, Data(LessonType::Lesson, {})));
    EXPECT_TRUE(log().Contains(engine::LogType::Log, "CharacterArray is empty"));
    EXPECT_EQ(manager->CurrentCharacterId(), -1);
}

// An animal that cannot be loaded used to leave the lesson waiting for ever: the preparation
// now ends with the load's error, which the lesson sees where it awaits the sector.
TEST_F(LessonSectorTest, AFailedMascotLoadEndsTheInstantiationWithItsError) {
    content->missing.push_back("Lesson/Animals/Gaspo");
    auto* sector = GameObject::Create("Sector")->AddComponent<LessonSector>();
    Add<Core::ActivityManager>("Manager", sector->transform());
    // The type has to be set before Prepare, because the animal is loaded during DoInstantiate.
    // Its path is the one marked as missing above.
    Add<LessonAnimalHolder>("Gaspo", sector->transform())->Type = LessonAnimalType::Gaspo;
    // False means that DoInstantiate threw and the error arrived where it was awaited; the sector
    // must also remember the failure by itself.
    EXPECT_FALSE(Prepare(sector, Data(LessonType::Lesson, {1})));
    EXPECT_TRUE(sector->InstantiateFailed());
}

// Main manager with sub k for character k (inactive subs too, hierarchy order).
class AdvanceSectorTest : public LessonSectorTest {
protected:
    // Builds the scene but does not prepare it, so a test can add more objects first. Build(2)
    // gives Main the children Frame, Sub0 and Sub1, each sub with one main activity and one
    // set-up; Build(0) leaves only Frame.
    LessonAdvanceSector* Build(int subs) {
        sector = GameObject::Create("Advance")->AddComponent<LessonAdvanceSector>();
        main = Add<Core::ActivityManager>("Main", sector->transform());
        Add<PlainActivity>("Frame", main->transform());
        for (int k = 0; k < subs; ++k) {
            auto* sub = Add<Core::ActivityManager>("Sub" + std::to_string(k), main->transform());
            auto* activity = Add<RecordingActivity>("Teach", sub->transform());
            activity->main = true;
            subActivities.push_back(activity);
            subSetups.push_back(Add<RecordingSetup>("Setup", sub->transform()));
            // The parameter hides the member of the same name, so this-> is needed to reach the
            // list.
            this->subs.push_back(sub);
        }
        return sector;
    }

    // Null or empty until Build has run. Index k is the same sub in all three lists, which lets a
    // test match a manager with its activity and set-up.
    LessonAdvanceSector* sector = nullptr;
    Core::ActivityManager* main = nullptr;
    std::vector<Core::ActivityManager*> subs;
    std::vector<RecordingActivity*> subActivities;
    std::vector<RecordingSetup*> subSetups;
};

TEST_F(AdvanceSectorTest, AReviewOfPositionTwoPreparesAndRunsOnlySubTwo) {
    Build(3);
    // Position 2 of the three IDs is character 13, so sub 2 is the only one to be prepared. The
    // other two are switched off and must receive neither a set-up call nor a character.
    ASSERT_TRUE(Prepare(sector, Data(LessonType::LessonAdvance, {11, 12, 13}, 2)));
    EXPECT_FALSE(subs[0]->gameObject()->activeSelf());
    EXPECT_FALSE(subs[1]->gameObject()->activeSelf());
    EXPECT_TRUE(subs[2]->gameObject()->activeSelf());
    EXPECT_TRUE(subSetups[0]->ids.empty());
    EXPECT_THAT(subSetups[2]->ids, ElementsAre(13));
    EXPECT_THAT(subActivities[2]->characters, ElementsAre(13));
    EXPECT_TRUE(subActivities[1]->characters.empty());
    EXPECT_EQ(subs[2]->CurrentCharacterId(), 13);
    // The state shows that a skipped sub is not even initialised, which an empty character list
    // alone would not prove.
    EXPECT_EQ(subActivities[0]->State(), Core::Activity::ActivityState::NotInitialize);

    std::vector<int> reported;
    bool finished = false;
    sector->StartSector([&] { finished = true; }, [&](int id, bool) { reported.push_back(id); });
    EXPECT_THAT(reported, ElementsAre(13));
    EXPECT_TRUE(finished);
    EXPECT_EQ(subActivities[0]->State(), Core::Activity::ActivityState::NotInitialize) << "no other sub ran";
}

TEST_F(AdvanceSectorTest, TheNestedManagersBehavioursReportTheirCharactersToTheLesson) {
    Build(2);
    auto* first = Add<Core::ActivityManagerBehaviour>("Part0", main->transform());
    auto* hidden = Add<Core::ActivityManagerBehaviour>("Part1", main->transform());
    // Hidden before the preparation, as the sector only listens to the behaviours that are active.
    hidden->gameObject()->SetActive(false);
    ASSERT_TRUE(Prepare(sector, Data(LessonType::LessonAdvance, {11, 12})));
    std::vector<std::pair<int, bool>> reported;
    sector->StartSector([] {}, [&](int id, bool useSkip) { reported.emplace_back(id, useSkip); });
    // The events are raised by hand. Part0 comes first but reports 12, the second character, so
    // the ID must come from the event and not from the position. Character 99 is not in the
    // lesson, so it could only come from the hidden behaviour.
    first->OnMainActivityFinish.Invoke(12, true);
    hidden->OnMainActivityFinish.Invoke(99, true);
    // Contains is used because the run itself may add reports of its own to the list.
    EXPECT_THAT(reported, ::testing::Contains(std::make_pair(12, true))) << "the skip flag is passed on";
    EXPECT_THAT(reported, ::testing::Not(::testing::Contains(std::make_pair(99, true)))) << "only the active behaviours are the sector's";
}

TEST_F(AdvanceSectorTest, TheMainFlowAndASubNameWhatRunsNow) {
    Build(2);
    ASSERT_TRUE(Prepare(sector, Data(LessonType::LessonAdvance, {11, 12})));
    // Without a review position, sub k gets the character at position k: 11 goes to sub 0 and 12
    // to sub 1.
    EXPECT_THAT(subSetups[0]->ids, ElementsAre(11));
    EXPECT_THAT(subSetups[1]->ids, ElementsAre(12));
    std::string id, type;
    int character = 0;
    sector->GetCurrentActivityInfo(id, type, character);
    // Searching backwards from position 0 can only match at the very start, so this is a prefix
    // test. No sub is running yet, and the main flow answers.
    EXPECT_EQ(id.rfind("mainFlow-", 0), 0u) << id;
    subs[1]->BeginActivity(nullptr, nullptr);
    // The sub's run ended inside its begin; a sub still running answers for itself.
    EXPECT_EQ(sector->CurrentSubActivityManager(), nullptr);
}

TEST_F(AdvanceSectorTest, AResumedLessonAdvanceDropsItsTwoLearntPositions) {
    Build(0);
    auto* tap = Add<GeneralTapActivity>("Tap", sector->transform());
    for (int l = 0; l < 5; ++l) {
        // Each icon gets a parent of its own, because dropping a position switches off that parent
        // and not the icon alone.
        auto* iconParent = GameObject::Create("IconParent" + std::to_string(l), sector->transform());
        IconCharacterPair pair;
        pair.Icon = GameObject::Create("Icon", iconParent->transform());
        pair.Character = GameObject::Create("Character", sector->transform());
        Add<engine::TextMesh>("Label", pair.Character->transform());
        sector->CharacterPairs.push_back(pair);
        tap->tapObjects.push_back(Add<GeneralTapObject>("Tap" + std::to_string(l), tap->transform()));
    }
    auto* animalHolder = Add<LessonAnimalHolder>("Animal0", sector->transform());
    // The holder is given its animal directly, so no load is involved; the test can then see the
    // holder let go of it.
    animalHolder->InitializeAnimal(GameObject::Create("Kesh")->AddComponent<LessonAnimal>());
    sector->CharacterPairs[0].relatedAnimal = animalHolder->gameObject();
    // A related object without a holder has no animal to unload. It is moved far away instead, to
    // 1000 on each axis.
    auto* prop = GameObject::Create("Animal1", sector->transform());
    sector->CharacterPairs[1].relatedAnimal = prop;
    // The first argument is the character's ID. With 1 and 2 learnt, positions 0 and 1 of the
    // lesson are the ones to drop.
    characters->characterDatas.emplace_back(1, 100, false, 1);
    characters->characterDatas.emplace_back(2, 100, false, 1);
    ContinueStudyUtility::InResumeMode = true;

    ASSERT_TRUE(Prepare(sector, Data(LessonType::LessonAdvance, {1, 2, 3, 4, 5})));
    for (int l = 0; l < 5; ++l) {
        const auto& pair = sector->CharacterPairs[static_cast<std::size_t>(l)];
        // Positions 0 and 1 lose their icon parent, while 2, 3 and 4 keep it, with the icon shown
        // and the character still hidden.
        EXPECT_EQ(pair.Icon->transform()->parent()->gameObject()->activeSelf(), l >= 2) << l;
        if (l >= 2) {
            EXPECT_TRUE(pair.Icon->activeSelf()) << l;
            EXPECT_FALSE(pair.Character->activeSelf()) << l;
        }
        EXPECT_EQ(tap->tapObjects[static_cast<std::size_t>(l)]->IsDisabledForever(), l < 2) << l;
    }
    EXPECT_EQ(animalHolder->Animal(), nullptr) << "the animal of a holder is unloaded";
    EXPECT_EQ(prop->transform()->position(), (Vector3{1000, 1000, 1000}));
    // Five tap objects less two learnt ones leaves three. With two objects disabled for good, a
    // target of five could not be reached.
    EXPECT_EQ(tap->overrideCorrectTapCount, 3);
    EXPECT_EQ(tap->remainingCorrectTapCount, 3);
}

TEST_F(AdvanceSectorTest, AResumeOutsideTheAdvanceTypesShowsLearntCharactersAndLogsTheType) {
    Build(0);
    IconCharacterPair pair;
    pair.Icon = GameObject::Create("Icon", GameObject::Create("IconParent", sector->transform())->transform());
    pair.Character = GameObject::Create("Character", sector->transform());
    auto* label = Add<engine::TextMesh>("Label", pair.Character->transform());
    // The list stores a copy, but its pointers lead to the same objects, so the local pair can
    // still be used for the checks.
    sector->CharacterPairs.push_back(pair);
    characters->characterDatas.emplace_back(12, 100, false, 1);
    ContinueStudyUtility::InResumeMode = false;
    // Character 12 is learnt, so position 0 swaps its icon for the character and fills the label
    // from the dictionary. The second ID has no pair, and the preparation must cope with that.
    ASSERT_TRUE(Prepare(sector, Data(LessonType::Lesson, {12, 13})));
    EXPECT_FALSE(pair.Icon->activeSelf());
    EXPECT_TRUE(pair.Character->activeSelf());
    EXPECT_EQ(label->text(), "小");
    EXPECT_FALSE(log().Contains(engine::LogType::Error, "Unexpected lesson type.")) << "not resuming";

    // The same sector is prepared again with only the resume flag changed. The log keeps earlier
    // lines, so the check that the error is absent had to come before this point.
    ContinueStudyUtility::InResumeMode = true;
    ASSERT_TRUE(Prepare(sector, Data(LessonType::Lesson, {12, 13})));
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "Unexpected lesson type."));
}

// Sector content whose activities send timeline events; the last activities speak first.
TEST_F(LessonSectorTest, TheLastCommonStateIsReadFromTheLastActivitiesBackwards) {
    using E = Core::QLTimelineEvent;
    struct Event {
        E type;
        const char* param;
    };
    struct Case {
        const char* what;
        std::vector<std::vector<Event>> activities;  // "connect" as a lone event of type PlaySound
        SectorLastCommonState expected;
    };
    // Lets the table write {} for a field that no event speaks about. The order is board, camera,
    // mask, tobrik, nubo.
    const auto state = [](std::optional<bool> board, std::optional<Vector3> camera, std::optional<bool> mask,
                          std::optional<bool> tobrik, std::optional<bool> nubo) {
        return SectorLastCommonState{board, camera, mask, tobrik, nubo};
    };
    // A missing third number becomes 0, so "2.5,1" gives (2.5, 1, 0), and a fourth is ignored.
    // Show, hide and the jump names are matched whatever their case. In the last row connect-cards
    // fixes the four flags to false, even though the earlier activity showed the board, and only
    // the camera is taken from further back.
    const std::vector<Case> cases = {
        {"two numbers", {{{E::MoveCamera, "2.5,1"}}}, state({}, Vector3{2.5f, 1, 0}, {}, {}, {})},
        {"four numbers", {{{E::MoveCamera, "1,2,3,4"}}}, state({}, Vector3{1, 2, 3}, {}, {}, {})},
        {"jump in in capitals", {{{E::PlayTobrikAnimation, "JUMPIN"}}}, state({}, {}, {}, true, {})},
        {"jump out", {{{E::PlayNuboAnimation, "jumpOut"}}}, state({}, {}, {}, {}, false)},
        {"another animation says nothing", {{{E::PlayTobrikAnimation, "wave"}}}, state({}, {}, {}, {}, {})},
        {"board and mask", {{{E::MoveTeachingBoard, "Show"}, {E::ShowDarkMash, "hide"}}}, state(true, {}, false, {}, {})},
        {"the later activity wins", {{{E::MoveCamera, "1,1,1"}}, {{E::MoveCamera, "2,2,2"}}}, state({}, Vector3{2, 2, 2}, {}, {}, {})},
        {"within an activity the later event wins", {{{E::MoveCamera, "1,1,1"}, {E::MoveCamera, "3,3,3"}}},
         state({}, Vector3{3, 3, 3}, {}, {}, {})},
        {"a last connect-cards activity, the camera from before it",
         {{{E::MoveCamera, "3,4,5"}, {E::MoveTeachingBoard, "show"}}, {{E::PlaySound, "connect"}}},
         state(false, Vector3{3, 4, 5}, false, false, false)},
    };
    for (const Case& c : cases) {
        auto* sector = GameObject::Create("Sector")->AddComponent<LessonSector>();
        auto* manager = Add<Core::ActivityManager>("Manager", sector->transform());
        for (const auto& events : c.activities) {
            // The marker is recognised by its text alone and replaces the whole activity, so no
            // plain step is added for it.
            if (events.size() == 1 && std::string(events[0].param) == "connect") {
                Add<ConnectCardsActivity>("Connect", manager->transform());
                continue;
            }
            auto* activity = Add<PlainActivity>("Step", manager->transform());
            for (const Event& e : events) {
                // The events sit on children of the activity, one object each, in the order of the
                // table; that order decides which of two camera moves is the later one.
                auto* behaviour = Add<LessonUtilsHolderBehaviour>("Event", activity->transform());
                behaviour->eventType = e.type;
                behaviour->param = e.param;
            }
        }
        // Read without any preparation: the state comes from the hierarchy as it stands.
        EXPECT_EQ(sector->GetLastCommonState(), c.expected) << c.what;
        // Removed at once, so that no sector of an earlier case is left in the scene for the next
        // one.
        engine::DestroyImmediate(sector->gameObject());
    }
}

TEST_F(LessonSectorTest, ACustomLastCommonStateIsTakenWithoutReadingTheActivities) {
    auto* sector = GameObject::Create("Sector")->AddComponent<LessonSector>();
    auto* manager = Add<Core::ActivityManager>("Manager", sector->transform());
    auto* behaviour = Add<LessonUtilsHolderBehaviour>("Event", Add<PlainActivity>("Step", manager->transform())->transform());
    behaviour->eventType = Core::QLTimelineEvent::MoveCamera;
    // A decoy: if the activities were read after all, the camera would come out as (9, 9, 9)
    // instead of (1, 2, 4).
    behaviour->param = "9,9,9";
    sector->customLastCommonState = true;
    sector->lastCommonState = LastStateConfig{true, Vector3{1, 2, 4}, false, true, false};
    const SectorLastCommonState expected{true, Vector3{1, 2, 4}, false, true, false};
    EXPECT_EQ(sector->GetLastCommonState(), expected);
    // All five fields hold a value. A false counts as filled, as only an empty optional is
    // missing.
    EXPECT_TRUE(expected.HasFilled());
}

TEST_F(LessonSectorTest, FillWhenEmptyTakesOnlyTheMissingFields) {
    SectorLastCommonState mine{true, std::nullopt, std::nullopt, false, std::nullopt};
    const SectorLastCommonState other{false, Vector3{1, 1, 1}, true, true, std::nullopt};
    // Board and tobrik keep their own values, although the other state says the opposite; camera
    // and mask are taken over. Nubo is empty on both sides and stays so, which is why HasFilled is
    // still false.
    mine.FillWhenEmpty(other);
    EXPECT_EQ(mine, (SectorLastCommonState{true, Vector3{1, 1, 1}, true, false, std::nullopt}));
    EXPECT_FALSE(mine.HasFilled());
}

// A reset activity from a content file, in a lesson scene with a camera.
class ResetSceneActivityTest : public LessonSectorTest {
protected:
    // The fields text is pasted into the file as it is, so it must be a complete JSON object, "{}"
    // for the defaults. The activity comes back initialised and can be started directly.
    ResetSceneActivity* Load(const std::string& fields) {
        // Content files are read once: each reset has a file of its own.
        const std::string path = "Test/Reset" + std::to_string(++loads);
        WriteResource(path + ".prefab.json", R"({"root": {"name": "Branch", "components": [{"type": "ActivityManager"}],
          "children": [{"name": "Reset", "components": [{"type": "ResetSceneActivity", "fields": )" + fields + "}]}]}}");
        engine::ContentErrors errors;
        const auto file = engine::ContentFiles::LoadPrefab(path, &errors);
        EXPECT_TRUE(file) << errors.ToString();
        auto* root = file->Build();
        auto* reset = root->transform()->Find("Reset")->gameObject()->GetComponent<ResetSceneActivity>();
        reset->InitializeActivity();
        return reset;
    }
    void SetUp() override {
        LessonSectorTest::SetUp();
        utils = GameObject::Create("LessonUtils")->AddComponent<LessonUtils>();
        eye = GameObject::Create("Camera");
        // Position and size start away from the reset's default target, (0, 0) at size 5, so a
        // reset that did nothing would be noticed.
        eye->transform()->SetPosition({3, 3, -10});
        // The camera is assigned before Initialize, so the utilities already have it when they set
        // themselves up.
        utils->mainCamera = eye->AddComponent<engine::Camera>();
        utils->mainCamera->SetOrthographicSize(7);
        utils->Initialize();
    }
    // Unlike the recording activities, a full reset needs frames to finish. The result is false
    // when it has not finished within a second.
    bool Run(ResetSceneActivity* reset) {
        bool finished = false;
        reset->StartActivity([&](Core::IActivity*) { finished = true; });
        RunUntil([&] { return finished; }, 1.0f);
        return finished;
    }

    LessonUtils* utils = nullptr;
    GameObject* eye = nullptr;
    int loads = 0;
};

TEST_F(ResetSceneActivityTest, WithDisableInNormalLogicItFinishesAtOnceUnlessASkipRunsIt) {
    auto* reset = Load(R"({"_disableInNormalLogic": true})");
    bool finished = false;
    // Started directly and not through Run, since no frame may pass before the finish.
    reset->StartActivity([&](Core::IActivity*) { finished = true; });
    EXPECT_TRUE(finished) << "normal play: at once";
    EXPECT_EQ(eye->transform()->position().x, 3) << "and without resetting the scene";

    auto* skipped = Load(R"({"_disableInNormalLogic": true})");
    int fadeOuts = 0;
    // Setting this callback is what makes the run a skip; the disable flag in the file then no
    // longer cuts it short. The counter shows that it is called exactly once.
    skipped->SetupSkipCallback([&] { ++fadeOuts; });
    ASSERT_TRUE(Run(skipped));
    RunFor(0.05f);
    EXPECT_EQ(fadeOuts, 1);
    EXPECT_EQ(eye->transform()->position().x, 0) << "a skip runs the whole reset";
}

TEST_F(ResetSceneActivityTest, WithoutACustomStateTheCameraGoesToTheOriginAtSizeFive) {
    struct Case {
        const char* what;
        const char* fields;
        // The third number is the orthographic size and not a depth: {1, -2, 6} stands for x 1, y
        // -2 and size 6.
        Vector3 camera;
    };
    const Case cases[] = {
        {"default", "{}", {0, 0, 5}},
        {"custom", R"({"_customCommonState": true, "_targetCommonState": {"CameraPosition": [1, -2, 6]}})", {1, -2, 6}},
    };
    for (const Case& c : cases) {
        // Put back for each case, as the one before has moved the camera and changed its size.
        eye->transform()->SetPosition({3, 3, -10});
        utils->mainCamera->SetOrthographicSize(7);
        ASSERT_TRUE(Run(Load(c.fields))) << c.what;
        RunFor(0.05f);
        EXPECT_EQ(eye->transform()->position().x, c.camera.x) << c.what;
        EXPECT_EQ(eye->transform()->position().y, c.camera.y) << c.what;
        EXPECT_FLOAT_EQ(utils->mainCamera->orthographicSize(), c.camera.z) << c.what;
    }
}

}  // namespace
}  // namespace TB::QL::Lesson
