/*
 * Runs UserDataService against real save files while the account signs in, switches child and logs
 * out. The account raises the change, the service writes or merges the affected files, and the
 * results are read from RuntimeDataManager and from disk. Runtime data and account are shared
 * static state, so each test writes its files first, then signs in, then calls Load. The id "0"
 * stands for the player who is not signed in.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "ProgressSyncFixture.h"
#include "app/data/RuntimeDataManager.h"
#include "app/data/SaveDataManager.h"
#include "app/data/UserDataService.h"
#include "app/core/QLPlayerPrefsHelper.h"

namespace TB::QL {
namespace {

using namespace DataManagement;
using GameManagement::Service::UserDataService;

class UserDataServiceTest : public ProgressSyncFixture {
protected:
    // A child's file holding lessons, a report and characters.
    void WriteChild(const std::string& kidId, int progressLesson, std::vector<CharacterData> characters) {
        // SaveRuntimeDataAs takes no data, it writes what the runtime holds at that moment. The
        // new child therefore has to be filled in before the save, and it stays the runtime data
        // after this helper returns.
        auto data = NewChild();
        data->Lesson->UpdateLessonState(progressLesson, LessonData::Type::Unlock, true);
        data->Character->characterDatas = std::move(characters);
        ASSERT_TRUE(UserDataService().SaveRuntimeDataAs(kidId));
    }
    // Goes to the file and past the service, so a check sees what was written and not what is in
    // memory. The result stays empty when there is no file for the id.
    static std::optional<SaveData> Read(const std::string& kidId) {
        std::optional<SaveData> data;
        SaveDataManager::Load(kidId, data);
        return data;
    }
};

TEST_F(UserDataServiceTest, LoadSaveAndSwitchChild) {
    WriteChild("1001", 3, {{1, 500, false, 1}});
    WriteChild("1002", 6, {{2, 700, false, 1}});
    SignIn(1001);
    UserDataService service;
    std::vector<std::string> reasons;
    service.OnKidChanged.Add(engine::Delegate<void(std::string)>([&](std::string reason) { reasons.push_back(reason); }));
    service.Load();
    EXPECT_EQ(RuntimeDataManager::ProgressLessonID(), 3);
    // Changed in memory and not saved here, so finding it in the file later proves that the switch
    // wrote the child being left.
    RuntimeDataManager::CurrentCharactersData()->SetCharacterToLearned(9);

    Account::TBAccount::Instance()->SetActiveKid(1002);
    EXPECT_EQ(service.CurrentActiveKidId(), "1002");
    EXPECT_EQ(RuntimeDataManager::ProgressLessonID(), 6);
    EXPECT_TRUE(Read("1001")->CharactersData->IsLearned(9));  // written before the switch
    EXPECT_EQ(reasons, (std::vector<std::string>{"SwitchKid"}));

    // The same id again skips the update but still raises OnKidChanged, which takes the count from
    // 1 to 2. A listener cannot take the event as proof that the id changed.
    service.DoUserDataChangeLogic("1002");
    EXPECT_TRUE(log().Contains("newKidId is the same as _currentActiveKidId(1002), don't update."));
    EXPECT_EQ(reasons.size(), 2u);
}

// The game state is not saved: it follows the loaded child's progress, at start and at a switch,
// so a child who has finished the tutorial lesson is not sent back into the tutorial by a restart.
TEST_F(UserDataServiceTest, TheGameStateFollowsTheLoadedChildsTutorial) {
    WriteChild("1001", 2, {});
    // Child 1001 is still the runtime data after WriteChild, so lesson 1 can be moved on to Review
    // and the file written a second time.
    RuntimeDataManager::LessonsData()->UpdateLessonState(1, LessonData::Type::Review, true);
    ASSERT_TRUE(UserDataService().SaveRuntimeDataAs("1001"));
    WriteChild("1002", 1, {});
    // Starts from the opposite of the expected state, so the check after Load fails if Load leaves
    // the state alone.
    RuntimeDataManager::CurrentGameState = GameState::Tutorial;
    SignIn(1001);
    UserDataService service;
    service.Load();
    EXPECT_FALSE(RuntimeDataManager::IsInTutorial()) << "a restart after the tutorial lesson";
    Account::TBAccount::Instance()->SetActiveKid(1002);
    EXPECT_TRUE(RuntimeDataManager::IsInTutorial()) << "the other child has not played it";
    Account::TBAccount::Instance()->SetActiveKid(1001);
    EXPECT_FALSE(RuntimeDataManager::IsInTutorial());
}

TEST_F(UserDataServiceTest, LoginTakesOverOfflineProgressOnlyWhenTheChildIsBehind) {
    // The offline file stands at lesson 6. A child at 9 is ahead and keeps 9; a child at 4 is
    // behind and gets 6, in memory and in its file.
    for (const auto& [childLesson, expectTakeover] : std::vector<std::pair<int, bool>>{{9, false}, {4, true}}) {
        WriteChild("1001", childLesson, {});
        WriteChild("0", 6, {{5, 500, false, 1}});
        UserDataService service;
        service.Load();
        ASSERT_EQ(RuntimeDataManager::ProgressLessonID(), 6);
        SignIn(1001);
        EXPECT_EQ(RuntimeDataManager::ProgressLessonID(), expectTakeover ? 6 : childLesson);
        EXPECT_EQ(Read("1001")->ProgressLessonID, expectTakeover ? 6 : childLesson);
        // The next round has to load as "0" again. If 1001 stayed signed in, Load would bring up
        // its lesson 4 and the assertion of 6 would stop the test.
        Account::TBAccount::Instance()->LogOut();
        SaveDataManager::DeleteData("0");
    }
}

TEST_F(UserDataServiceTest, LogoutWritesTheChildAndStartsOver) {
    WriteChild("1001", 5, {{1, 500, false, 1}});
    SignIn(1001);
    UserDataService service;
    service.Load();
    RuntimeDataManager::CurrentCharactersData()->SetCharacterToLearned(3);
    Account::TBAccount::Instance()->LogOut();
    EXPECT_EQ(service.CurrentActiveKidId(), "0");
    EXPECT_EQ(RuntimeDataManager::ProgressLessonID(), 0);
    EXPECT_TRUE(RuntimeDataManager::IsInTutorial());
    // The fresh start exists in memory alone; logging out writes no file for "0".
    EXPECT_FALSE(Read("0").has_value());
    EXPECT_TRUE(Read("1001")->CharactersData->IsLearned(3));
}

TEST_F(UserDataServiceTest, AnotherChildsBackupIsMergedIntoItsFile) {
    WriteChild("1002", 7, {{1, 500, false, 1}, {2, 500, false, 1}});
    StorageData downloaded;
    downloaded.Character = std::make_shared<CharactersData>();
    // Nobody is signed in, so 1002 is not the active child and Save has to work on its file.
    // Character 1 is only in the file and stays at 500, character 2 is in both and ends at the
    // downloaded 800, character 3 is only in the download and is added with 600. The lessons are
    // not set in the download, so progress 7 survives.
    downloaded.Character->characterDatas = {{2, 800, true, 1}, {3, 600, false, 1}};
    ASSERT_TRUE(UserDataService().Save("1002", downloaded));
    auto file = Read("1002");
    ASSERT_TRUE(file.has_value());
    EXPECT_EQ(file->ProgressLessonID, 7);  // lessons stay
    EXPECT_EQ(file->CharactersData->GetCharacterData(1).proficiency, 500);
    EXPECT_EQ(file->CharactersData->GetCharacterData(2).proficiency, 800);
    EXPECT_EQ(file->CharactersData->GetCharacterData(3).proficiency, 600);
}

TEST_F(UserDataServiceTest, ASecondRefreshStillAnswersItsCaller) {
    SignIn();
    UserDataService service;
    int answered = 0;
    service.RefreshUserData([&] { ++answered; });
    // Asked while the first refresh is still running. Both callbacks are owed an answer, yet the
    // result is handled, and logged, once.
    service.RefreshUserData([&] { ++answered; });
    EXPECT_TRUE(service.IsFetchingData());
    ASSERT_TRUE(StepUntilRealTime([&] { return answered == 2; }, 5.0));  // the service answers in real time
    EXPECT_EQ(log().Count("HandleOnUserDataRefreshed, result is True."), 1);
    EXPECT_FALSE(service.IsFetchingData());
}

TEST_F(UserDataServiceTest, FirstLaunchDateIsWrittenOnce) {
    UserDataService first;
    const std::string date = QLPlayerPrefsHelper::GetString(UserDataService::FirstLaunchDateKey);
    ASSERT_FALSE(date.empty());
    // Two days move the calendar date whatever the hour of the run, so a second write of the key
    // could not go unnoticed.
    clockShift = std::chrono::hours(48);
    UserDataService second;
    EXPECT_EQ(QLPlayerPrefsHelper::GetString(UserDataService::FirstLaunchDateKey), date);
}

}  // namespace
}  // namespace TB::QL
