#include <gmock/gmock.h>

#include <exception>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "../../downloads/DownloaderStandIn.h"
#include "../KitFixture.h"
#include "app/activities/ActivityManager.h"
#include "app/data/CharacterDictionary.h"
#include "app/data/CharactersData.h"
#include "app/data/LessonConfigsContainer.h"
#include "app/data/RuntimeDataManager.h"
#include "app/data/StorageData.h"
#include "app/downloads/LessonAssetsPathUtil.h"
#include "app/downloads/RemoteContentsManager.h"
#include "app/lesson/ILessonSetup.h"
#include "app/lesson/LessonFlowDataCreator.h"
#include "app/lesson/LessonTester.h"
#include "app/lesson/LessonUtilsHolder.h"
#include "app/lesson/activities/CharacterActivity.h"
#include "app/lesson/modularized/ChoosePathActivity.h"
#include "app/lesson/modularized/ChoosePathObject.h"
#include "app/lesson/modularized/LessonModularizedAssetsDataHolder.h"
#include "app/lesson/modularized/LessonModularizedConfigs.h"
#include "app/lesson/modularized/LessonModularizedFlowController.h"
#include "app/lesson/modularized/LessonModularizedMainFlow.h"
#include "app/lesson/modularized/LessonModularizedReviewDataHolder.h"
#include "app/lesson/modularized/LessonModularizedSector.h"
#include "app/lesson/modularized/LessonModularizedSubFlow.h"
#include "app/lesson/modularized/ModularizedChoosePath.h"
#include "app/lesson/modularized/ModularizedReview.h"
#include "app/lesson/modularized/ReviewBase.h"
#include "app/lesson/modularized/SingleCharacterModularizedSector.h"
#include "app/lesson/modularized/ModularizedTeaching.h"
#include "app/lesson/modularized/TeachingModule.h"
#include "app/lesson/modularized/TeachingModuleTester.h"
#include "engine/core/Resources.h"
#include "engine/testing/LogCapture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/diagnostics/Debug.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/text/Format.h"
#include "engine/serialization/TypeRegistry.h"
#include "engine/text/Json.h"

namespace TB::QL::Lesson::Modularized {
namespace {

using Core::DownloadContents::RemoteContentsManager;
using engine::GameObject;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// What every sub-flow copy saw, across the copies (each is destroyed after its run).
struct SubFlowJournal {
    // A function-local static, so the list outlives the copies that write to it. It also outlives
    // a test, which is why SetUp clears it.
    static std::vector<int>& Characters() {
        static std::vector<int> seen;
        return seen;
    }
};

// The sub flow's main activity: notes its character and finishes as it starts.
class NotingActivity : public CharacterActivity {
public:
    // Writes to the journal when the character is handed over, not when the activity starts. A
    // test can therefore see an entry after preparation alone.
    void SetCharacter(const Character& value) override { SubFlowJournal::Characters().push_back(value.ID); }

protected:
    bool IsMainActivityProperty() const override { return true; }
    // Finishes within its own start, so a sub flow made of this activity costs no playing time.
    void DoStart() override { DoFinish(); }
    ENGINE_DERIVED_FIELDS(CharacterActivity)
};

// A review kind that keeps what it was given.
class KeepingReview : public ReviewBase {
public:
    std::map<int, std::string> configs;
    // Keeps its own copy of the map and ignores the lesson number, so a test can compare what
    // arrived.
    void SetConfigs(int, const std::map<int, std::string>& value) override { configs = value; }
    engine::Task<void> Load() override { co_return; }
    void Clear() override {}
    ENGINE_FIELDS()
};

// Serves the modularized lesson's content as the remote-content manager would: the board, the
// lesson's configuration, one assets record per character and the review; `missing` addresses
// are not there. Released objects are destroyed.
class ModularizedContent : public TB::QL::testing::DownloaderStandIn {
public:
    using TB::QL::testing::DownloaderStandIn::InstantiateContentsAsync;
    using TB::QL::testing::DownloaderStandIn::ReleaseContent;
    // The lesson's characters. They decide the rows of the configuration and which per-character
    // assets exist.
    std::vector<std::string> rows;
    // Addresses to answer with null; a test fills this before the load that is meant to fail.
    std::set<std::string> missing;
    std::vector<LessonModularizedReviewData> reviewRows;
    std::vector<std::string> requested;
    // Counts the release calls, which lets tests check that loaded content is given back once and
    // not twice.
    int released = 0;
    // Off by default, so a lesson's review content is absent unless a test asks for it.
    bool withReview = false;

    // Answers at once with a completed task. Content that is not there comes back as a null object
    // inside a successful task, not as an exception, so the caller has to notice the null.
    engine::Task<GameObject*> InstantiateContentsAsync(const std::string& address, engine::Transform* parent) override {
        requested.push_back(address);
        GameObject* made = missing.count(address) ? nullptr : Make(address);
        if (made && parent) made->transform()->SetParent(parent, false);
        return engine::Task<GameObject*>::FromResult(made);
    }
    // Counts the call before looking at the pointer, so releasing null would be counted as well.
    void ReleaseContent(GameObject* instance) override {
        ++released;
        if (instance) engine::Destroy(instance);
    }

private:
    // Compares the address with paths built by the same helpers and formats the lesson code
    // offers, always for lesson 1. An address that matches nothing gives null, just like a missing
    // one.
    GameObject* Make(const std::string& address) {
        const auto type = LessonType::LessonModularized;
        if (address == engine::Format(ModularizedChoosePath::AddressFormat, "Default")) return Board();
        if (address == LessonAssetsPathUtil::GetLessonConfigPath(type, 1)) {
            auto* configs = GameObject::Create("Configs")->AddComponent<LessonModularizedConfigs>();
            configs->introType = IntroType::None;
            configs->endingType = EndingType::None;
            for (const auto& row : rows) configs->excelData.push_back({row, row, false, {}});
            // Gives each character row a default entry, so both lists have the same length.
            configs->chooseCharacterAssets.resize(rows.size());
            return configs->gameObject();
        }
        // Without the flag this address matches none of the later branches either and ends as
        // null; that is how the test of a missing review gets its failure.
        if (address == engine::Format(ModularizedReview::AddressFormat, "Photo") && withReview)
            return GameObject::Create("ReviewContent")->AddComponent<KeepingReview>()->gameObject();
        if (address == LessonAssetsPathUtil::GetReviewConfigPath(type, 1)) {
            auto* holder = GameObject::Create("Review")->AddComponent<LessonModularizedReviewDataHolder>();
            holder->data = reviewRows;
            return holder->gameObject();
        }
        // Each row has an address of its own, so one character's assets can be missing while the
        // other's still load.
        for (const auto& row : rows) {
            if (address != LessonAssetsPathUtil::GetCharacterConfigPath(type, 1, row)) continue;
            auto* holder = GameObject::Create("Assets_" + row)->AddComponent<LessonModularizedAssetsDataHolder>();
            holder->data.characterName = row;
            return holder->gameObject();
        }
        return nullptr;
    }

    // A shelf with its book template, each book 2 units square.
    static GameObject* Board() {
        auto* board = GameObject::Create("Board");
        auto* shelf = GameObject::Create("Shelf", board->transform())->AddComponent<ChoosePathActivity>();
        shelf->playHintVoOnStart = false;
        shelf->playReward = false;
        auto* book = GameObject::Create("Book", shelf->transform());
        book->AddComponent<engine::BoxCollider2D>();
        book->AddComponent<TBCommon::TBRaycastReceiver>();
        book->AddComponent<Core::TapChecker>();
        auto* object = book->AddComponent<ChoosePathObject>();
        object->visual = GameObject::Create("Visual", book->transform())->transform();
        object->signature = GameObject::Create("Signature", object->visual);
        // The shelf holds one template book. The books the tests tap are made from it during
        // preparation, one per character of the lesson.
        shelf->tapObjectReference = object;
        return board;
    }
};

// A modularized lesson (id 1) of the characters 一 and 二, its sector built as the content does.
class ModularizedFlowTest : public Lesson::testing::KitTest {
protected:
    void SetUp() override {
        KitTest::SetUp();
        // The journal is static and would otherwise still hold the characters of the previous
        // test.
        SubFlowJournal::Characters().clear();
        engine::TypeRegistry::Register<NotingActivity>("NotingActivity");
        engine::TypeRegistry::Register<KeepingReview>("KeepingReview");
        CharacterDictionary dictionary;
        // 三 is in the dictionary but not in the lesson, so the test of names can tell a character
        // that merely exists from one the lesson teaches.
        dictionary.characters = {Character(1, "一", "一", "yi-1", 1, "一", {}, {}), Character(2, "二", "二", "e-4r", 2, "二", {}, {}),
                                 Character(3, "三", "三", "sa-1n", 3, "三", {}, {})};
        WriteResource("CharacterAssets/CharacterDictionary.json", engine::Json::ToJson(dictionary));
        LessonConfigsContainer catalogue;
        // Lesson 1 has the characters 1 and 2. The lesson tester's entry gets its character list
        // from this catalogue, while the other tests pass theirs through Data.
        catalogue.lessonConfigs.emplace_back(1, LessonInfo{LessonType::LessonModularized, 1, {1, 2}, "BGM_Lesson"},
                                             std::vector<LessonConfigsAction>{}, 1, std::vector<LessonConfigsTask>{}, 1);
        WriteResource("Lesson/LessonConfigs.json", engine::Json::ToJson(catalogue));
        auto data = std::make_shared<DataManagement::StorageData>();
        data->Character = std::make_shared<DataManagement::CharactersData>();
        DataManagement::RuntimeDataManager::StorageData = data;
        auto owned = std::make_unique<ModularizedContent>();
        // Ownership moves to the manager just below; this plain pointer stays for setting up rows
        // and reading counts, and must not be used once the downloader is replaced.
        content = owned.get();
        content->rows = {"一", "二"};
        RemoteContentsManager::SetDownloader(std::move(owned));

        // The sector is built as a tree: it holds the controller, which holds the utilities, the
        // main flow and the sub flow. The references between them are set by hand.
        sector = GameObject::Create("Sector")->AddComponent<LessonModularizedSector>();
        auto* controllerObject = GameObject::Create("FlowController", sector->transform());
        controller = controllerObject->AddComponent<LessonModularizedFlowController>();
        sector->flowController = controller;
        sector->utilsHolder = GameObject::Create("UtilsHolder", controllerObject->transform())->AddComponent<LessonUtilsHolder>();

        auto* mainObject = GameObject::Create("MainFlow", controllerObject->transform());
        mainFlow = mainObject->AddComponent<LessonModularizedMainFlow>();
        mainFlow->activityManager = mainObject->AddComponent<Core::ActivityManager>();
        mainFlow->choosePath = GameObject::Create("ChoosePath", mainObject->transform())->AddComponent<ModularizedChoosePath>();
        controller->mainFlow = mainFlow;

        auto* subObject = GameObject::Create("SubFlow", controllerObject->transform());
        subFlow = subObject->AddComponent<LessonModularizedSubFlow>();
        subFlow->activityManager = subObject->AddComponent<Core::ActivityManager>();
        // The sub flow is a template with this one activity. Each copy brings its own, and the
        // copy's character reaches the journal through it.
        GameObject::Create("Meet", subObject->transform())->AddComponent<NotingActivity>();
        controller->subFlow = subFlow;
    }
    void TearDown() override {
        // The downloader is set statically and would otherwise stay in place after this test. From
        // here on `content` is no longer valid.
        RemoteContentsManager::SetDownloader(nullptr);
        KitTest::TearDown();
    }

    // The run data of lesson 1 with both characters; a test that needs another selection changes
    // the result before passing it on.
    SectorRunData Data() const {
        SectorRunData data;
        data.LessonType = LessonType::LessonModularized;
        data.LessonIndex = 1;
        data.CharacterArray = {1, 2};
        data.Utils = utils;
        return data;
    }

    // The sector's preparation; the failure's text when it failed.
    std::optional<std::string> Prepare() { return Prepare(sector); }
    // Runs the steps in the order the sector needs: PreInitialize with the run data, then
    // DoInstantiate, then Initialize. Gives nothing on success and the exception's text on
    // failure, so a test can tell a failed preparation from a finished one.
    std::optional<std::string> Prepare(LessonSectorBase* prepared) {
        prepared->PreInitialize(Data());
        bool done = false;
        std::optional<std::string> failure;
        // The lambda takes its state as arguments and captures nothing. Arguments are copied into
        // the coroutine's frame, while captures would live in the lambda object, which is gone
        // after this statement although the coroutine still runs.
        prepared->StartCoroutine([](LessonSectorBase* s, bool* finished, std::optional<std::string>* error) -> engine::Routine {
            // An exception from either step is turned into text here. The finished flag is set
            // after the block, so a failure ends the wait below just as success does.
            try {
                co_await s->DoInstantiate();
                co_await s->Initialize();
            } catch (const std::exception& e) {
                *error = e.what();
            }
            *finished = true;
        }(prepared, &done, &failure));
        EXPECT_TRUE(RunUntil([&] { return done; }, 5.0f)) << "the preparation must end";
        return failure;
    }

    // Gives null until preparation has loaded the board.
    ChoosePathActivity* Shelf() const { return mainFlow->choosePath->Activity(); }
    // Checks for the shelf before asking whether it takes taps, so it can be polled at any time
    // after the fixture is built.
    bool BoardReady() const { return Shelf() && Shelf()->AllowTap(); }

    ModularizedContent* content = nullptr;
    LessonModularizedSector* sector = nullptr;
    LessonModularizedFlowController* controller = nullptr;
    LessonModularizedMainFlow* mainFlow = nullptr;
    LessonModularizedSubFlow* subFlow = nullptr;
};

TEST_F(ModularizedFlowTest, EachChosenBookRunsThatCharactersSubFlowInAFreshCopyAndTheBoardEndsTheSector) {
    ASSERT_EQ(Prepare(), std::nullopt);
    // The intro and ending kinds are None in the configuration, yet the module list still has
    // three entries, with the choose path in the middle.
    EXPECT_EQ(mainFlow->moduleList.size(), 3u) << "intro, choose path, ending";
    EXPECT_EQ(mainFlow->moduleList[1], mainFlow->choosePath);
    EXPECT_FALSE(subFlow->gameObject()->activeSelf()) << "the template never runs itself";
    ASSERT_EQ(Shelf()->ChoosePathObjects().size(), 2u);
    // Two books stand 3.7 units apart around the middle, so at -1.85 and 1.85. The taps below use
    // the same numbers.
    EXPECT_NEAR(Shelf()->ChoosePathObjects()[0]->transform()->localPosition().x, -1.85f, 1e-4f);
    EXPECT_NEAR(Shelf()->ChoosePathObjects()[1]->transform()->localPosition().x, 1.85f, 1e-4f);

    std::vector<std::pair<int, bool>> learnt;
    bool finished = false;
    // The second callback gets the character's id and whether it was skipped, and is recorded in
    // the order of the calls.
    sector->StartSector([&] { finished = true; }, [&](int id, bool skipped) { learnt.emplace_back(id, skipped); });
    EXPECT_EQ(controller->CurrentState(), LessonModularizedFlowController::State::InMainFlow);
    std::string id, type;
    int character = 0;
    controller->GetCurrentActivityInfo(id, type, character);
    EXPECT_THAT(id, ::testing::StartsWith("mainFlow-"));
    // -1 stands for no character: the main flow is not tied to one.
    EXPECT_EQ(character, -1);

    // The second book first: the order is the child's.
    ASSERT_TRUE(RunUntil([&] { return BoardReady(); }, 5.0f));
    // The book at x = 1.85 is the second, 二, whose id is 2.
    Tap({1.85f, 0, 0});
    ASSERT_TRUE(RunUntil([&] { return learnt.size() == 1; }, 5.0f));
    EXPECT_THAT(SubFlowJournal::Characters(), ElementsAre(2));
    // The character is reported before the board takes taps again, so the next tap has to wait for
    // this.
    ASSERT_TRUE(RunUntil([&] { return BoardReady(); }, 5.0f)) << "the board resumes after the sub flow";
    EXPECT_EQ(controller->SubFlowInstance(), nullptr) << "the copy is gone";
    EXPECT_TRUE(Shelf()->ChoosePathObjects()[1]->signature->activeSelf()) << "the done book shows its mark";
    EXPECT_FALSE(finished);

    Tap({-1.85f, 0, 0});
    // No further tap is needed: with both books done the board ends by itself, and the sector with
    // it.
    ASSERT_TRUE(RunUntil([&] { return finished; }, 8.0f));
    EXPECT_THAT(learnt, ElementsAre(std::pair{2, false}, std::pair{1, false}));
    EXPECT_THAT(SubFlowJournal::Characters(), ElementsAre(2, 1)) << "each copy is set up for its own character only";
    // The controller still names the last sub flow's character after the lesson has ended.
    EXPECT_EQ(controller->CurrentSubFlowCharacter(), "一");
}

TEST_F(ModularizedFlowTest, AMissingLessonConfigurationFailsThePreparationSoTheLessonEnds) {
    // Has to be set before Prepare, because the configuration is loaded during preparation.
    content->missing.insert(LessonAssetsPathUtil::GetLessonConfigPath(LessonType::LessonModularized, 1));
    const auto failure = Prepare();
    ASSERT_TRUE(failure.has_value()) << "reported as a failure, not as a normal end";
    // The failure names the asset that could not be loaded, so the cause can be read from the
    // message alone.
    EXPECT_THAT(*failure, HasSubstr("LessonModularizedConfigs_1.asset"));
    EXPECT_EQ(content->released, 0) << "nothing was loaded to release";
}

TEST_F(ModularizedFlowTest, ASubFlowWhoseCharacterAssetsAreMissingEndsTheLessonWithoutMarkingIt) {
    // Preparation still succeeds without these assets; their absence takes effect when the book
    // for 一 is chosen.
    content->missing.insert(LessonAssetsPathUtil::GetCharacterConfigPath(LessonType::LessonModularized, 1, "一"));
    ASSERT_EQ(Prepare(), std::nullopt);
    std::vector<std::pair<int, bool>> learnt;
    bool finished = false;
    sector->StartSector([&] { finished = true; }, [&](int id, bool skipped) { learnt.emplace_back(id, skipped); });
    ASSERT_TRUE(RunUntil([&] { return BoardReady(); }, 5.0f));
    Tap({-1.85f, 0, 0});
    ASSERT_TRUE(RunUntil([&] { return finished; }, 8.0f)) << "the lesson ends instead of waiting behind the cover";
    // The lesson ends, but the character whose sub flow could not run is not reported as learnt.
    EXPECT_TRUE(learnt.empty());
    EXPECT_EQ(controller->SubFlowInstance(), nullptr);
    EXPECT_TRUE(SubFlowJournal::Characters().empty()) << "nothing of the copy ran";
}

TEST_F(ModularizedFlowTest, AChosenTextIsFoundAmongTheLessonsCharactersOrGivesZero) {
    // Starts at -1, so the 0 expected after the failed search must have been written by it.
    int id = -1;
    // The run data alone is enough for this search; nothing has to be loaded or started.
    sector->PreInitialize(Data());
    EXPECT_TRUE(controller->GetCharacterIdByName("二", id));
    EXPECT_EQ(id, 2);
    EXPECT_FALSE(controller->GetCharacterIdByName("三", id)) << "三 is not one of the lesson's characters";
    EXPECT_EQ(id, 0);
}

TEST_F(ModularizedFlowTest, TrySkipDoesNothingBeforeTheMainFlowStarts) {
    ASSERT_EQ(Prepare(), std::nullopt);
    // Preparation leaves the controller in Ready, where a skip is ignored and must not change the
    // state.
    controller->TrySkipCurrentFlow();
    EXPECT_EQ(controller->CurrentState(), LessonModularizedFlowController::State::Ready);
    bool finished = false;
    sector->StartSector([&] { finished = true; }, nullptr);
    // The same call now finds the main flow running and ends it, which ends the sector without a
    // tap. Starting with a null second callback is allowed here.
    controller->TrySkipCurrentFlow();
    EXPECT_TRUE(RunUntil([&] { return finished; }, 2.0f)) << "a skip in the main flow ends it";
}

// The review's data map: a character reviewed twice fails the whole load, reported.
TEST_F(ModularizedFlowTest, AReviewWithACharacterTwiceFailsItsLoad) {
    auto* review = GameObject::Create("Review")->AddComponent<ModularizedReview>();
    // Both rows have the id 1 with different words. The map is keyed by id, so the second row is a
    // clash and not an addition.
    content->reviewRows = {{1, "一个"}, {1, "一天"}};
    engine::Task<void> load = review->Load(1);
    // Waits for completion, which a failed task reaches too; whether it failed is asked
    // separately.
    ASSERT_TRUE(RunUntil([&] { return load.IsCompleted(); }, 2.0f));
    EXPECT_TRUE(load.IsFaulted());
    EXPECT_FALSE(review->Loaded());
    EXPECT_EQ(content->released, 1) << "the review data is released all the same";
}

// Started directly (direct-run mode) a review is due: it runs first with the configured words,
// and its end starts the main flow; a review whose content is missing is left out.
TEST_F(ModularizedFlowTest, ADueReviewRunsBeforeTheMainFlowAndAMissingOneIsLeftOut) {
    // This flag is static and outlives the fixture, so the test sets it back to false at its end.
    DataManagement::RuntimeDataManager::EditorDirectRunMode = true;
    auto* reviewObject = GameObject::Create("Review", sector->transform());
    // Attached before Prepare, because preparation loads the review and decides whether it runs.
    sector->review = reviewObject->AddComponent<ModularizedReview>();
    sector->review->activityManager = reviewObject->AddComponent<Core::ActivityManager>();
    // The review's own activity finishes as soon as it starts, so the review ends without input.
    GameObject::Create("Close", reviewObject->transform())->AddComponent<NotingActivity>();
    // The rows are not in the order of their ids. The review receives them as a map from id to
    // word, so their order plays no part.
    content->reviewRows = {{2, "二月"}, {1, "一个"}};
    content->withReview = true;
    ASSERT_EQ(Prepare(), std::nullopt);
    ASSERT_TRUE(sector->ReviewRuns());
    auto* kept = dynamic_cast<KeepingReview*>(sector->review->ReviewCache());
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->configs, (std::map<int, std::string>{{1, "一个"}, {2, "二月"}}));
    sector->StartSector([] {}, nullptr);
    // Nothing is tapped or skipped here: the end of the review alone has to start the main flow.
    EXPECT_TRUE(RunUntil([&] { return controller->CurrentState() == LessonModularizedFlowController::State::InMainFlow; }, 2.0f));
    EXPECT_FALSE(reviewObject->activeSelf()) << "hidden when it ends";
    DataManagement::RuntimeDataManager::EditorDirectRunMode = false;
}

TEST_F(ModularizedFlowTest, AReviewWithoutItsContentIsLeftOutAndTheLessonGoesOn) {
    DataManagement::RuntimeDataManager::EditorDirectRunMode = true;
    sector->review = GameObject::Create("Review", sector->transform())->AddComponent<ModularizedReview>();
    // The review's rows can be loaded, but its content cannot because withReview stays false. The
    // review's load fails while the lesson's preparation still succeeds.
    content->reviewRows = {{1, "一个"}};
    ASSERT_EQ(Prepare(), std::nullopt);
    EXPECT_FALSE(sector->ReviewRuns());
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "ModularizedReview: the review of lesson 1 failed to load"));
    sector->StartSector([] {}, nullptr);
    // No waiting is needed: without a review the main flow starts within StartSector itself.
    EXPECT_EQ(controller->CurrentState(), LessonModularizedFlowController::State::InMainFlow);
    DataManagement::RuntimeDataManager::EditorDirectRunMode = false;
}

// A one-character review runs that character's sub flow alone, reports no character, and its
// configuration is released once however often it is cleared.
TEST_F(ModularizedFlowTest, TheReviewSectorRunsOneSubFlowMarksNothingAndReleasesOnce) {
    auto* review = GameObject::Create("ReviewSector")->AddComponent<SingleCharacterModularizedSector>();
    review->_utilsHolder = GameObject::Create("UtilsHolder", review->transform())->AddComponent<LessonUtilsHolder>();
    auto* flowObject = GameObject::Create("SubFlow", review->transform());
    review->_subFlow = flowObject->AddComponent<LessonModularizedSubFlow>();
    review->_subFlow->activityManager = flowObject->AddComponent<Core::ActivityManager>();
    GameObject::Create("Meet", flowObject->transform())->AddComponent<NotingActivity>();
    SectorRunData data = Data();
    // A review sector handles a single character, so the two from Data are replaced.
    data.CharacterArray = {2};
    review->PreInitialize(data);
    bool prepared = false;
    // Prepare would pre-initialize with both characters, so the same steps are run here with the
    // changed data. As there, the arguments are copied into the coroutine's frame.
    review->StartCoroutine([](SingleCharacterModularizedSector* s, bool* done) -> engine::Routine {
        co_await s->DoInstantiate();
        co_await s->Initialize();
        *done = true;
    }(review, &prepared));
    ASSERT_TRUE(RunUntil([&] { return prepared; }, 5.0f));
    // The character is handed over during preparation, before the sector starts.
    EXPECT_THAT(SubFlowJournal::Characters(), ElementsAre(2));
    bool finished = false;
    bool reported = false;
    review->StartSector([&] { finished = true; }, [&](int, bool) { reported = true; });
    EXPECT_TRUE(RunUntil([&] { return finished; }, 2.0f));
    EXPECT_FALSE(reported) << "a review marks no character again";
    std::string id, type;
    int character = 0;
    review->GetCurrentActivityInfo(id, type, character);
    // The reported id holds the reviewed character's id, 2, between the prefix and the rest.
    EXPECT_THAT(id, ::testing::StartsWith("characterReview-2-"));

    // Releases are compared with the count at this point, so earlier ones do not matter.
    const int before = content->released;
    review->Clear();
    EXPECT_EQ(content->released, before + 2) << "the character's assets and the lesson's configuration";
    // Destroying the sector after Clear must not release the same content a second time.
    engine::DestroyImmediate(review->gameObject());
    EXPECT_EQ(content->released, before + 2) << "nothing left to release";
}

// The teaching-module tester as its built-in resource makes it: an activity manager over the
// teaching module, whose copies of the scene's module it runs.
TeachingModuleTester* MakeTester(engine::Transform* parent = nullptr) {
    // The parent is null for a tester standing alone in the scene; the prefab factory passes the
    // one it is given.
    auto* root = GameObject::Create("TeachingModuleTester", parent);
    auto* tester = root->AddComponent<TeachingModuleTester>();
    tester->_activityManager = root->AddComponent<Core::ActivityManager>();
    tester->_utilsHolder = GameObject::Create("UtilsHolder", root->transform())->AddComponent<LessonUtilsHolder>();
    tester->_modularizedTeaching = GameObject::Create("Teaching", root->transform())->AddComponent<ModularizedTeaching>();
    // The teaching module shares the tester's utilities and has no holder of its own.
    tester->_modularizedTeaching->holder = tester->_utilsHolder;
    return tester;
}

// A template put in the scene to be tried: its name gives the character.
TeachingModule* SceneModule(const std::string& name) {
    // The activity below the module tells its copies apart from the original: whichever gets a
    // character leaves an entry in the journal.
    auto* module = GameObject::Create(name)->AddComponent<TeachingModule>();
    GameObject::Create("Meet", module->transform())->AddComponent<NotingActivity>();
    return module;
}

using TeachingModuleTesterTest = ModularizedFlowTest;

TEST_F(TeachingModuleTesterTest, TheLessonTestersModeBuildsTheTesterWhichRunsACopyOfTheScenesModuleAndNeverEnds) {
    // The path has to be registered before the creator runs, since the creator obtains the tester
    // from this resource.
    engine::Resources::RegisterPrefab(LessonTester::TeachingModuleTesterPath, [](engine::Transform* parent) { return MakeTester(parent)->gameObject(); });
    auto* lessonTester = GameObject::Create("LessonTester")->AddComponent<LessonTester>();
    lessonTester->Mode = LessonTestMode::TeachingModule;
    lessonTester->LessonType = LessonType::LessonModularized;
    lessonTester->LessonIndex = 1;
    LessonFlowDataCreator creator;
    const auto entries = creator.GetTesterLessonSectorData(*lessonTester);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_THAT(entries[0].CharacterArray, ElementsAre(1, 2));
    // The entry refers to the tester made by the factory above; the cast gives null if the mode
    // had picked another kind of sector.
    auto* tester = dynamic_cast<TeachingModuleTester*>(entries[0].Reference.get());
    ASSERT_NE(tester, nullptr);

    // Has to stand in the scene before Prepare, which searches for it and copies it.
    TeachingModule* original = SceneModule("TeachingModule_二");
    EXPECT_EQ(Prepare(tester), std::nullopt);
    EXPECT_EQ(tester->CharacterId(), 2) << "the character comes from the module's name";
    EXPECT_THAT(SubFlowJournal::Characters(), ElementsAre(2)) << "only the copy's activity, given the named character";
    TeachingModule* copy = tester->_modularizedTeaching->Module();
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, original);
    EXPECT_TRUE(copy->transform()->IsChildOf(tester->transform()));
    EXPECT_FALSE(original->gameObject()->activeSelf()) << "the scene's own module does not play beside its copy";

    bool finished = false;
    tester->StartSector([&] { finished = true; }, nullptr);
    // The copy's activity ends as soon as it starts, so a second is ample time for a wrongly
    // reported end to show.
    RunFor(1.0f);
    EXPECT_FALSE(finished) << "a try-out never reports an end";
    std::string id, type;
    int character = 0;
    tester->GetCurrentActivityInfo(id, type, character);
    EXPECT_EQ(character, 2);

    const int before = content->released;
    tester->Clear();
    // One release here, against two for the review sector, which also gives back a character's
    // assets.
    EXPECT_EQ(content->released, before + 1) << "the lesson's configuration";
    EXPECT_EQ(tester->_modularizedTeaching->Module(), nullptr);
    engine::DestroyImmediate(tester->gameObject());
    EXPECT_EQ(content->released, before + 1) << "nothing left to release";
}

TEST_F(TeachingModuleTesterTest, AMissingConfigurationFailsThePreparationAndAMissingModuleIsReported) {
    {
        content->missing.insert(LessonAssetsPathUtil::GetLessonConfigPath(LessonType::LessonModularized, 1));
        TeachingModuleTester* tester = MakeTester();
        // A module is present, so the missing configuration is the one reason for the failure.
        SceneModule("TeachingModule_一");
        engine::testing::LogCapture log;
        EXPECT_NE(Prepare(tester), std::nullopt) << "a configuration that cannot be loaded is a failure";
        EXPECT_TRUE(SubFlowJournal::Characters().empty());
        // The second half needs the configuration to load, so that the missing module is the only
        // thing wrong.
        content->missing.clear();
        engine::DestroyImmediate(tester->gameObject());
        // Removes the modules left in the scene, inactive ones included. A leftover would be found
        // by the second tester and defeat the check for a missing module.
        for (auto* module : GameObject::FindObjectsOfType<TeachingModule>(true)) engine::DestroyImmediate(module->gameObject());
    }
    TeachingModuleTester* tester = MakeTester();
    engine::testing::LogCapture log;
    // Unlike a missing configuration, a missing module does not fail the preparation: it is logged
    // and the character id stays at -1.
    EXPECT_EQ(Prepare(tester), std::nullopt);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "Cannot find TeachingModule in scene!"));
    EXPECT_EQ(tester->CharacterId(), -1);
    // Starting without a module and with null callbacks has to get through half a second of
    // running.
    tester->StartSector(nullptr, nullptr);
    RunFor(0.5f);
}

TEST(TeachingModuleTesterNames, TheCharacterIsTheSecondPartOfTheModulesName) {
    // The name is split at underscores and the second part is taken: a third part such as v2 is
    // ignored, and a name without an underscore gives an empty text.
    EXPECT_EQ(TeachingModuleTester::CharacterOfModuleName("TeachingModule_大"), "大");
    EXPECT_EQ(TeachingModuleTester::CharacterOfModuleName("Teaching_氵_v2"), "氵");
    EXPECT_EQ(TeachingModuleTester::CharacterOfModuleName("TeachingModule"), "");
}

}  // namespace
}  // namespace TB::QL::Lesson::Modularized
