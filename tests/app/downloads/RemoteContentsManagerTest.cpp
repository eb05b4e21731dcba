/*
 * Tests the bookkeeping of RemoteContentsManager: which addresses are on disk, which are being
 * downloaded, and how the list is stored as text in the player preferences. A scripted downloader
 * takes the place of the real one, so a test starts a preparation, looks at the state while it is
 * open, then completes it with a chosen answer. The manager is static, and the fixture installs a
 * new downloader before each test. Where calls wait for one another, or a disk check is running,
 * RunFor steps the engine until they have finished.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "DownloaderStandIn.h"
#include "TBFramework/testmode/TBBaseTestMode.h"
#include "app/core/QLLogger.h"
#include "app/core/QLPlayerPrefsHelper.h"
#include "app/downloads/RemoteContentsManager.h"
#include "engine/testing/EngineTest.h"

namespace TB::QL::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr const char* Mark = RemoteContentsManager::RemoteContentsPlayerPrefsMark;

// Downloads that the test answers one by one; the disk answers from a set.
class ScriptedDownloader : public DownloaderStandIn {
public:
    engine::Task<bool> VerifyContentOnDisk(const std::vector<std::string>& addresses) override {
        // Addresses are compared as exact strings, and an empty list counts as on disk because
        // all_of is true for no elements.
        return engine::Task<bool>::FromResult(std::all_of(addresses.begin(), addresses.end(), [this](const std::string& a) {
            return std::find(onDisk->begin(), onDisk->end(), a) != onDisk->end();
        }));
    }
    engine::Task<AssetLoadingResult> PrepareContents(const std::vector<std::string>& addresses) override {
        // Each call adds one entry to both vectors, so prepared[i] is the request that pending[i]
        // answers.
        prepared->push_back(addresses);
        pending->emplace_back();
        // The task stays open until the test completes its source. Sources are reached through the
        // vector each time, since a later call may make the vector grow and move them.
        return pending->back().GetTask();
    }
    // Shared with the fixture, because the manager takes ownership of the downloader and the test
    // still has to read the requests and answer them.
    std::shared_ptr<std::vector<std::vector<std::string>>> prepared = std::make_shared<std::vector<std::vector<std::string>>>();
    std::shared_ptr<std::vector<engine::TaskCompletionSource<AssetLoadingResult>>> pending =
        std::make_shared<std::vector<engine::TaskCompletionSource<AssetLoadingResult>>>();
    std::shared_ptr<std::vector<std::string>> onDisk = std::make_shared<std::vector<std::string>>();
};

class RemoteContentsManagerTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The app logger prints in test mode, so the door's lines can be asserted on.
        Base::TBBaseTestMode::Instance()->SetEnabled(true);
        QLLogger::Initialize();
        auto owned = std::make_unique<ScriptedDownloader>();
        // The shares are taken before the move below, after which owned is null.
        prepared = owned->prepared;
        pending = owned->pending;
        onDisk = owned->onDisk;
        RemoteContentsManager::SetDownloader(std::move(owned));
    }
    static int NextAttempt(const std::string& accessPoint) {
        // Holds the number of the next attempt, counted separately for each access point; 1 means
        // that none has been counted yet.
        return QLPlayerPrefsHelper::GetInt("Addressable_" + accessPoint + "_TryCount", 1);
    }
    std::shared_ptr<std::vector<std::vector<std::string>>> prepared;
    std::shared_ptr<std::vector<engine::TaskCompletionSource<AssetLoadingResult>>> pending;
    std::shared_ptr<std::vector<std::string>> onDisk;
};

TEST_F(RemoteContentsManagerTest, TheStoredListIsEachAddressFollowedBySemicolonAndReadsBackWithoutEmptyPieces) {
    struct Case {
        const char* name;
        std::string text;
        std::vector<std::string> entries;
        std::string rewritten;
    };
    const std::vector<Case> cases = {
        {"empty", "", {}, ""},
        {"two entries", "Lesson/Animals/Vandel;MiniGame/GamePrefabs/MiniGame_ShootEgg;",
         {"Lesson/Animals/Vandel", "MiniGame/GamePrefabs/MiniGame_ShootEgg"},
         "Lesson/Animals/Vandel;MiniGame/GamePrefabs/MiniGame_ShootEgg;"},
        {"an empty piece between separators", "a;;b;", {"a", "b"}, "a;b;"},
        {"no final separator", "a;b", {"a", "b"}, "a;b;"},
        {"only separators", ";;;", {}, ""},
        {"a repeated entry", "a;b;a;", {"a", "b"}, "a;b;"},
        {"case and normalisation are kept apart", "Lesson/A;lesson/a;Assets/QLAssets/ResourcesAddressable/Lesson/A.prefab;",
         {"Lesson/A", "lesson/a", "Assets/QLAssets/ResourcesAddressable/Lesson/A.prefab"},
         "Lesson/A;lesson/a;Assets/QLAssets/ResourcesAddressable/Lesson/A.prefab;"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QLPlayerPrefsHelper::SetString(Mark, c.text);
        // The disk has every expected entry, so the check drops nothing and the result shows the
        // parsing alone.
        onDisk->assign(c.entries.begin(), c.entries.end());
        RemoteContentsManager::VerifyAllPlayerPrefs();
        RunFor(0.1f);
        // The list read from the text replaces the one in memory. If it were added to it, entries
        // of the rounds before would still show up here.
        EXPECT_EQ(RemoteContentsManager::ContentsOnDisk(), c.entries);
        // Reading also stores the cleaned text: "a;;b;" comes back as "a;b;", and "a;b;a;" keeps
        // the first "a" only.
        EXPECT_EQ(QLPlayerPrefsHelper::GetString(Mark), c.rewritten);
    }
}

TEST_F(RemoteContentsManagerTest, AnAddressHoldingASemicolonIsKeptInMemoryButNeverCorruptsTheStoredList) {
    RemoteContentsManager::AddContentsToPlayerPrefs({"a", "Lesson/b;c", "d"});
    EXPECT_THAT(RemoteContentsManager::ContentsOnDisk(), ElementsAre("a", "Lesson/b;c", "d"));
    EXPECT_TRUE(RemoteContentsManager::IsContentOnDisk("Lesson/b;c"));
    // Stored as it is, "Lesson/b;c" would be read back as the two entries "Lesson/b" and "c", so
    // it is left out of the text.
    EXPECT_EQ(QLPlayerPrefsHelper::GetString(Mark), "a;d;");
    EXPECT_TRUE(log().Contains(engine::LogType::Warning, "'Lesson/b;c' holds ';' and is not stored"));

    *onDisk = {"a", "d", "Lesson/b", "c"};
    // Both halves are on the scripted disk, so the disk check would keep them if they had reached
    // the stored text. The whole address is lost with this reload, as it lived in memory alone.
    RemoteContentsManager::VerifyAllPlayerPrefs();
    RunFor(0.1f);
    EXPECT_THAT(RemoteContentsManager::ContentsOnDisk(), ElementsAre("a", "d")) << "no stray \"Lesson/b\" and \"c\"";
}

TEST_F(RemoteContentsManagerTest, TheLaunchCheckDropsEntriesMissingOnDiskAndSaysSo) {
    QLPlayerPrefsHelper::SetString(Mark, "Lesson/Animals/Vandel;Lesson/Background/Beach_01;");
    *onDisk = {"Lesson/Background/Beach_01"};
    RemoteContentsManager::VerifyAllPlayerPrefs();
    RunFor(0.1f);
    EXPECT_FALSE(RemoteContentsManager::IsContentOnDisk("Lesson/Animals/Vandel"));
    EXPECT_TRUE(RemoteContentsManager::IsContentOnDisk("Lesson/Background/Beach_01"));
    EXPECT_TRUE(log().Contains("Lesson/Animals/Vandel is not on disk, removing from PlayerPrefs."));
    // The stored text loses the entry with the next save.
    RemoteContentsManager::AddContentsToPlayerPrefs({});
    // Adding an empty list leaves the entries alone but still saves, which brings the text in line
    // with memory.
    EXPECT_EQ(QLPlayerPrefsHelper::GetString(Mark), "Lesson/Background/Beach_01;");
}

TEST_F(RemoteContentsManagerTest, ListedOrEmptyRequestsPassAtOnceWithoutCountingAnAttempt) {
    RemoteContentsManager::AddContentsToPlayerPrefs({"a", "b"});
    // The loop variable is a copy on purpose: PrepareContents removes the addresses already listed
    // from the vector it is given, so both lists end up empty.
    for (std::vector<std::string> list : {std::vector<std::string>{}, std::vector<std::string>{"a", "b"}}) {
        auto preparing = RemoteContentsManager::PrepareContents(list, "Hub");
        // Complete without a step of the engine: with nothing left to fetch, the downloader is not
        // asked.
        ASSERT_TRUE(preparing.IsCompleted());
        EXPECT_EQ(preparing.Result(), AssetLoadingResult(true, false));
        EXPECT_THAT(list, IsEmpty());
    }
    EXPECT_THAT(*prepared, IsEmpty());
    EXPECT_EQ(NextAttempt("Hub"), 1);
}

TEST_F(RemoteContentsManagerTest, EachOutcomeRecordsTheListAndRaisesTheUpdateOnlyOnSuccess) {
    struct Case {
        const char* name;
        AssetLoadingResult answer;
        bool recorded;
    };
    const std::vector<Case> cases = {
        {"declined", {false, false}, false},
        {"downloaded with the progress on screen", {true, false}, true},
        {"downloaded in the background", {true, true}, true},
    };
    int updates = 0;
    // Kept in a variable because Remove at the end needs the same handler. The event outlives this
    // test, and the handler refers to a local counter.
    const engine::Event<>::Handler counter([&updates] { ++updates; });
    RemoteContentsManager::OnDownloadContentsUpdate().Add(counter);
    int attempt = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Takes out what the round before may have recorded; a listed "x" would pass at once and
        // never reach the downloader.
        RemoteContentsManager::RemoveContentsToPlayerPrefs({"x"});
        updates = 0;
        std::vector<std::string> list{"a-listed", "x"};
        // Listing an address directly does not raise the event: the declined round adds "a-listed"
        // after the reset and still expects 0 updates.
        RemoteContentsManager::AddContentsToPlayerPrefs({"a-listed"});
        auto preparing = RemoteContentsManager::PrepareContents(list, "Lesson_8");
        EXPECT_THAT(list, ElementsAre("x")) << "the caller's list keeps what this call downloads";
        EXPECT_TRUE(RemoteContentsManager::IsDownloading("x"));
        // The attempt is counted when the download starts, whatever its answer will be. The
        // declined round counts too, so the expected values are 2, 3 and 4.
        EXPECT_EQ(NextAttempt("Lesson_8"), ++attempt);
        pending->back().TrySetResult(c.answer);
        // The answer runs the rest of the call at once, so no RunFor is needed when a call waits
        // for its own download alone.
        ASSERT_TRUE(preparing.IsCompleted());
        EXPECT_EQ(preparing.Result(), c.answer);
        EXPECT_FALSE(RemoteContentsManager::IsDownloading());
        EXPECT_EQ(RemoteContentsManager::IsContentOnDisk("x"), c.recorded);
        EXPECT_EQ(updates, c.recorded ? 1 : 0);
        EXPECT_EQ(QLPlayerPrefsHelper::GetString(Mark), c.recorded ? "a-listed;x;" : "a-listed;");
    }
    RemoteContentsManager::OnDownloadContentsUpdate().Remove(counter);
}

TEST_F(RemoteContentsManagerTest, AnOverlappingRequestDownloadsOnlyWhatIsNewAndHearsTheRunningDownloadsOutcome) {
    std::vector<std::string> first{"A", "B"};
    auto one = RemoteContentsManager::PrepareContents(first, "One");
    std::vector<std::string> second{"B", "C"};
    auto two = RemoteContentsManager::PrepareContents(second, "Two");
    std::vector<std::string> third{"B"};
    auto three = RemoteContentsManager::PrepareContents(third, "Three");
    // Three calls lead to two requests: {A, B} for the first, {C} for the second, and none for the
    // third, whose only address is already on its way.
    ASSERT_EQ(prepared->size(), 2u);
    EXPECT_THAT((*prepared)[1], ElementsAre("C")) << "B is not fetched twice";
    EXPECT_THAT(third, IsEmpty());
    EXPECT_EQ(NextAttempt("Three"), 1) << "nothing of its own to download";
    EXPECT_FALSE(three.IsCompleted()) << "told apart from a decline: it waits for the download it overlaps";

    (*pending)[1].TrySetResult(AssetLoadingResult(true, false));
    // A call succeeds when its own part and the downloads it overlaps have both ended, so the
    // second one still depends on the first.
    EXPECT_FALSE(two.IsCompleted()) << "C is there, B still coming";
    (*pending)[0].TrySetResult(AssetLoadingResult(true, false));
    RunFor(0.1f);
    for (auto* task : {&one, &two, &three}) {
        ASSERT_TRUE(task->IsCompleted());
        EXPECT_EQ(task->Result(), AssetLoadingResult(true, false));
    }
    // The order is that in which downloads ended, not in which they were asked for. C was answered
    // first, and B appears once although three calls wanted it.
    EXPECT_THAT(RemoteContentsManager::ContentsOnDisk(), ElementsAre("C", "A", "B"));
}

TEST_F(RemoteContentsManagerTest, AnOverlappingRequestFailsWhenTheDownloadItWaitsForIsDeclined) {
    std::vector<std::string> first{"A"};
    auto one = RemoteContentsManager::PrepareContents(first, "One");
    std::vector<std::string> second{"A"};
    auto two = RemoteContentsManager::PrepareContents(second, "Two");
    (*pending)[0].TrySetResult(AssetLoadingResult(false, false));
    // The second call started no download of its own, so this single answer decides both: the
    // refusal is passed on and "A" is not asked for again.
    RunFor(0.1f);
    ASSERT_TRUE(two.IsCompleted());
    EXPECT_EQ(two.Result(), AssetLoadingResult(false, false));
    EXPECT_FALSE(RemoteContentsManager::IsContentOnDisk("A"));
}

TEST_F(RemoteContentsManagerTest, TheCallersListMayBeGoneBeforeTheDownloadIsAnswered) {
    std::optional<engine::Task<AssetLoadingResult>> preparing;
    {
        std::vector<std::string> list{"A", "B"};
        preparing = RemoteContentsManager::PrepareContents(list, "Console");
        // Spoils the list before it goes out of scope, so a call still reading the caller's vector
        // would record "overwritten" or touch freed memory.
        list.assign({"overwritten"});
    }
    pending->back().TrySetResult(AssetLoadingResult(true, false));
    ASSERT_TRUE(preparing->IsCompleted());
    EXPECT_EQ(preparing->Result(), AssetLoadingResult(true, false));
    EXPECT_THAT(RemoteContentsManager::ContentsOnDisk(), ElementsAre("A", "B")) << "recorded from the call's own copy";
    EXPECT_FALSE(RemoteContentsManager::IsDownloading());
}

TEST_F(RemoteContentsManagerTest, AnErrorInsideThePreparationEndsTheCallWithItAndFreesTheAddresses) {
    std::vector<std::string> list{"A"};
    auto preparing = RemoteContentsManager::PrepareContents(list, "One");
    // An exception differs from a decline: the task still completes, but Result() throws the error
    // where a decline returns {false, false}.
    pending->back().TrySetException(std::make_exception_ptr(std::runtime_error("broken")));
    ASSERT_TRUE(preparing.IsCompleted());
    EXPECT_THROW(preparing.Result(), std::runtime_error);
    // The address must be released on this path too, or later requests for "A" would wait for a
    // download that has already ended.
    EXPECT_FALSE(RemoteContentsManager::IsDownloading("A"));
    EXPECT_FALSE(RemoteContentsManager::IsContentOnDisk("A"));
}

TEST_F(RemoteContentsManagerTest, ClearingTheStoredKeyKeepsTheListInMemory) {
    RemoteContentsManager::AddContentsToPlayerPrefs({"a"});
    RemoteContentsManager::ClearRemoteContentsPlayerPrefs();
    // The text and the list in memory may differ from here on: a save would write "a" again, while
    // a launch check would read the missing text.
    EXPECT_FALSE(QLPlayerPrefsHelper::HasKey(Mark));
    EXPECT_TRUE(RemoteContentsManager::IsContentOnDisk("a"));
}

}  // namespace
}  // namespace TB::QL::testing
