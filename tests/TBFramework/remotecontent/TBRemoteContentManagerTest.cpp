/*
 * Runs TBRemoteContentManager against a local backend that serves a pack, and judges a run by
 * three records held side by side: the handle's status and result, the ordered UI calls in
 * Script(), and the backend's request counts. A test starts an operation, Await steps it to its
 * end, and the script's answer, retry and closeError play the user. The manager, the Addressables
 * cache, the script and the log outlive a single operation, so tests with several runs clear,
 * restart or compare with an earlier count. Later tests cover initialisation, blocking forms and
 * the choice of UI.
 */
#include "TBFramework/remotecontent/TBRemoteContentManager.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <condition_variable>
#include <utility>

#include "RemoteContentTestSupport.h"
#include "TBFramework/remotecontent/TBRemoteContentUIGeneric.h"
#include "TBFramework/remotecontent/TaskSaveGuard.h"
#include "engine/core/CancellationToken.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TextAsset.h"
#include "TBFramework/TBBase/RuntimeData/TBBaseData.h"
#include "engine/file/FileReader.h"
#include "engine/serialization/PrefabFile.h"

namespace TB::Common::RemoteContent::testing {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using Answer = UIScript::Answer;

using TBRemoteContentManagerTest = RemoteContentTest;

// Gives the size in decimal megabytes with six decimals, so a pack of 1234 bytes reads "Request
// 0.001234". The expected call lists compare whole strings, so the arithmetic here has to give the
// same digits as the size the UI is handed.
std::string RequestLine(const std::string& pack) {
    return "Request " + engine::FormatNumber(static_cast<float>(pack.size()) / 1000000.0f, "F6");
}

TEST_F(TBRemoteContentManagerTest, APackNotOnDiskIsAskedForDownloadedWithProgressAndThenFoundOnDisk) {
    auto handle = TBRemoteContentManager::PrepareContentForLoadAsync(std::vector<std::string>{PackLabel});
    bool completed = false;
    // The handler is added after the operation has begun. It misses nothing, because the call
    // returns with the loading view as its one step so far.
    handle.OnComplete() += [&](TBAsyncOperationHandle<AssetLoadingResult>) { completed = true; };
    EXPECT_THAT(Script().calls, ElementsAre("Loading")) << "the first step happens before the call returns";
    Await(handle);
    EXPECT_TRUE(completed);
    ASSERT_EQ(handle.Status(), TBAsyncOperationStatus::Succeeded) << MessageOf(handle.OperationException());
    EXPECT_EQ(handle.Result(), AssetLoadingResult(true, false));
    // The first Hide takes the loading view away before the question is put; the second closes the
    // progress view once the pack has arrived.
    EXPECT_THAT(Script().calls, ElementsAre("Loading", "Hide", RequestLine(pack), "Progress", "Hide"));
    ASSERT_FALSE(Script().progress.empty());
    EXPECT_EQ(handle.Progress(), Script().progress.back());
    EXPECT_EQ(Requests("/content/pack.bundle"), 1);
    EXPECT_TRUE(log().Contains("Not initialized,  waiting until initialization is done."));
    EXPECT_TRUE(log().Contains("Content requires to download bundle of " + engine::FormatNumber(static_cast<float>(pack.size()) / 1e6f, "") +
                               "Mb. Content: \n " + PackLabel));
    EXPECT_TRUE(log().Contains("Downloading dependencies for asset..."));

    // This run names two addresses instead of the label. Both lie in the pack just fetched, so the
    // list, cleared first, stops after the loading view.
    Script().calls.clear();
    auto again = TBRemoteContentManager::PrepareContentForLoadAsync(std::vector<std::string>{BoardKey, StarKey});
    Await(again);
    EXPECT_EQ(again.Result(), AssetLoadingResult(true, false));
    EXPECT_THAT(Script().calls, ElementsAre("Loading", "Hide")) << "no request for content on disk";
    EXPECT_TRUE(log().Contains(std::string("Content already downloaded and ready to load. Content: \n ") + BoardKey + "\n " + StarKey));

    auto onDisk = TBRemoteContentManager::VerifyContentOnDiskAsync(std::string(BoardKey));
    Await(onDisk);
    EXPECT_TRUE(onDisk.Result());
    auto prefab = TBRemoteContentManager::LoadContentAsync<engine::PrefabFile>(BoardKey, true);
    Await(prefab);
    ASSERT_NE(prefab.Result(), nullptr);
    // A load under the wrong type succeeds with a null result, so a caller has to test the result
    // as well as the status.
    auto notAText = TBRemoteContentManager::LoadContentAsync<engine::TextAsset>(BoardKey, false);
    Await(notAText);
    EXPECT_EQ(notAText.Status(), TBAsyncOperationStatus::Succeeded);
    EXPECT_EQ(notAText.Result(), nullptr) << "an address of another kind loads nothing";
    auto board = TBRemoteContentManager::InstantiateAsync(BoardKey);
    Await(board);
    ASSERT_NE(board.Result(), nullptr);
    EXPECT_EQ(board.Result()->name(), "Board(Clone)");
    // Two things were handed out, the board instance and the prefab. The load of the wrong kind
    // gave nothing to release, so these two releases bring the count of loaded assets to 0.
    TBRemoteContentManager::Release(board.Result());
    TBRemoteContentManager::Release(prefab.Result());
    EXPECT_EQ(engine::Addressables::LoadedAssetCount(), 0);
    EXPECT_EQ(TBRemoteContentManager::ActiveTaskCount(), 0) << "ended operations leave no cancellation source behind";
    EXPECT_EQ(Requests("/content/pack.bundle"), 1);
}

// Declining is an answer and not an error: the status is Succeeded and OnFailed stays quiet, so a
// caller learns that the content is absent from the false first flag of the result.
TEST_F(TBRemoteContentManagerTest, ADeclinedDownloadSucceedsWithNothingAndShowsNoProgress) {
    Script().answer = Answer::Decline;
    auto handle = TBRemoteContentManager::PrepareContentForLoadAsync(std::string(BoardKey));
    bool failed = false;
    handle.OnFailed() += [&](TBAsyncOperationHandle<AssetLoadingResult>) { failed = true; };
    Await(handle);
    EXPECT_EQ(handle.Status(), TBAsyncOperationStatus::Succeeded);
    EXPECT_EQ(handle.Result(), AssetLoadingResult(false, false));
    EXPECT_FALSE(failed);
    EXPECT_THAT(Script().calls, ElementsAre("Loading", "Hide", RequestLine(pack)));
    EXPECT_EQ(Requests("/content/pack.bundle"), 0);
}

// Unlike the prepare call, a load has to deliver an asset, so here the same refusal ends in Failed
// with TBRemoteContentDeclinedError. That error is kept apart from real failures: it reaches
// neither the error view nor the error log.
TEST_F(TBRemoteContentManagerTest, ALoadAfterADeclinedDownloadNeitherDownloadsNorShowsAnError) {
    Script().answer = Answer::Decline;
    auto handle = TBRemoteContentManager::LoadContentAsync<engine::PrefabFile>(BoardKey, true);
    Await(handle);
    EXPECT_EQ(handle.Status(), TBAsyncOperationStatus::Failed);
    EXPECT_EQ(handle.Result(), nullptr);
    EXPECT_EQ(MessageOf(handle.OperationException()), TBRemoteContentDeclinedError().what());
    EXPECT_THAT(Script().calls, ElementsAre("Loading", "Hide", RequestLine(pack)));
    EXPECT_FALSE(log().Contains("Something went wrong"));
    EXPECT_EQ(Requests("/content/pack.bundle"), 0) << "nothing the user declined is downloaded";
}

TEST_F(TBRemoteContentManagerTest, ADownloadSentToTheBackgroundKeepsReportingAndEndsWithoutHide) {
    // The backend holds the download for 0.3 s, which leaves time for progress updates to arrive
    // after the user has sent it to the background.
    Serve({.failDownloads = 0, .stallSeconds = 0.3});
    Script().answer = Answer::Background;
    auto handle = TBRemoteContentManager::PrepareContentForLoadAsync(std::string(BoardKey));
    Await(handle);
    // The second flag records the move to the background; the first still says that the content is
    // ready.
    EXPECT_EQ(handle.Result(), AssetLoadingResult(true, true));
    EXPECT_THAT(Script().calls, ElementsAre("Loading", "Hide", RequestLine(pack), "Progress"));
    EXPECT_GE(Script().progress.size(), 2u) << "updates go on after the move to the background";
}

// A download the network broke off (here a backend that refuses with 503) is not failed at once:
// its error offers a retry, which downloads again with its progress; closed instead, the
// operation fails once, nothing more is shown, and closing disposes the UI.
TEST_F(TBRemoteContentManagerTest, ADownloadTheNetworkBrokeOffOffersARetryUntilTheErrorIsClosed) {
    // With a count of 1 the first download is refused and the retry gets through, which makes the
    // two requests checked below.
    Serve({.failDownloads = 1, .stallSeconds = 0});
    auto handle = TBRemoteContentManager::PrepareContentForLoadAsync(std::string(BoardKey));
    // The backend answers in real time, so frames are stepped until the error view has handed over
    // its retry callback, for at most 10 s.
    ASSERT_TRUE(StepUntilRealTime([] { return static_cast<bool>(Script().retry); }, 10));
    EXPECT_FALSE(handle.IsDone()) << "it waits for the answer";
    EXPECT_EQ(Script().failureKind, "Network");
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "The download failed; a retry is offered. Error : \n"));
    // The callback is taken out of the script before it runs, so the script no longer holds a used
    // one and a further failure would have to set its own.
    std::exchange(Script().retry, {})();
    Await(handle);
    EXPECT_EQ(handle.Result(), AssetLoadingResult(true, false));
    // After the error come Progress and Hide alone. The retry relies on the consent already given
    // and does not ask again.
    EXPECT_THAT(Script().calls, ElementsAre("Loading", "Hide", RequestLine(pack), "Progress", "Hide", "Error with a retry", "Progress", "Hide"));
    EXPECT_EQ(Requests("/content/pack.bundle"), 2);

    // A fresh script drops the recorded calls along with the old callbacks, so the wait for
    // closeError below cannot be met by one left from the first run.
    Script() = UIScript();
    Serve({.failDownloads = -1, .stallSeconds = 0});
    // The first run left the pack in the cache. Without this the second would find it on disk and
    // never reach the refusing backend.
    engine::Addressables::ClearCache();
    auto refused = TBRemoteContentManager::PrepareContentForLoadAsync(std::string(BoardKey));
    ASSERT_TRUE(StepUntilRealTime([] { return static_cast<bool>(Script().closeError); }, 10));
    Script().closeError();
    Await(refused);
    ASSERT_EQ(refused.Status(), TBAsyncOperationStatus::Failed);
    // The result can be read on a failed handle too, and says that nothing was made ready.
    EXPECT_EQ(refused.Result(), AssetLoadingResult(false, false));
    EXPECT_THAT(MessageOf(refused.OperationException()), ::testing::HasSubstr("was refused"));
    EXPECT_EQ(TBRemoteContentManager::FailureKind(refused.OperationException()), engine::ContentFailure::Network);
    EXPECT_THAT(Script().calls, ElementsAre("Loading", "Hide", RequestLine(pack), "Progress", "Hide", "Error with a retry", "Dispose"))
        << "the error is shown once";
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "Something went wrong, cancelling tasks. Error : \n"));
    EXPECT_EQ(TBRemoteContentManager::ActiveTaskCount(), 0);
    EXPECT_TRUE(engine::Addressables::CachedBundles().empty());
}

// Other failures show their error at once, without a retry: a pack that arrives otherwise than
// the catalogue says, and a download that cannot be made, which fails before it is offered.
TEST_F(TBRemoteContentManagerTest, AFailureARetryCannotMendIsShownWithoutOne) {
    using engine::ContentFailure;
    // The sizes are chosen so that a single limit refuses each of the last two cases. 5,000,000
    // bytes exceed a setting of 1 MB, which is 1,000,000 bytes. 2^50 bytes, about 1.13e15, stay
    // below a setting of 2,000,000,000 MB, which is 2e15 bytes, so there the free space has to
    // refuse.
    const struct {
        const char* name;
        std::int64_t claimedSize;  // 0: the pack's own
        const char* settings;      // the local settings' TBRemoteContentSettings
        ContentFailure failure;
        bool asked;
    } cases[] = {
        {"a damaged pack", 0, "{}", ContentFailure::Damaged, true},
        {"a pack larger than the settings allow", 5000000, R"({"maxPackSizeInMb": 1})", ContentFailure::NoSpace, false},
        {"a pack larger than the free space", std::int64_t{1} << 50, R"({"maxPackSizeInMb": 2000000000})", ContentFailure::NoSpace, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        Script() = UIScript();
        // The calls are read through the recording UI, so it is registered again after the restart
        // and before the manager is used.
        Base::TBBaseReflectionHelper::Register<ITBRemoteContentUI, RecordingUI>("RecordingUI");
        const auto settings = dataPath() / "settings.json";
        ASSERT_TRUE(engine::AtomicFile::Write(settings, std::string(R"({"TBRemoteContentSettings": )") + c.settings + "}"));
        // The path has to be in place before the prepare call, since that call initialises the
        // manager and the download policy is taken from the settings then.
        Base::TBBaseData::SetLocalSettingsPath(settings.string());
        std::string served = pack;
        // Flipping one bit in the middle keeps the length, so the size still agrees with the
        // catalogue and the hash alone gives the damage away.
        if (c.failure == ContentFailure::Damaged) served[served.size() / 2] ^= 0x20;
        // The record is made from the undamaged pack. For the size cases only the number in the
        // catalogue is raised, and the served file stays as it is, because the refusal comes
        // before any download.
        auto record = CatalogOf(pack);
        if (c.claimedSize > 0) record.bundles[0].size = c.claimedSize;
        ASSERT_TRUE(engine::AtomicFile::Write(RemoteFolder() / "catalog.json", engine::ContentCatalog::Write(record)));
        ASSERT_TRUE(engine::AtomicFile::Write(RemoteFolder() / "pack.bundle", served));
        Serve(devbackend::RemoteContentBackend::Faults());
        // Taken as a baseline, so that requests made by an earlier case do not count against this
        // one.
        const int fetched = Requests("/content/pack.bundle");
        auto handle = TBRemoteContentManager::PrepareContentForLoadAsync(std::string(BoardKey));
        Await(handle);
        ASSERT_EQ(handle.Status(), TBAsyncOperationStatus::Failed);
        EXPECT_EQ(Script().failureKind, engine::EnumNames::Name(c.failure));
        if (c.asked) {
            EXPECT_THAT(Script().calls, ElementsAre("Loading", "Hide", RequestLine(pack), "Progress", "Hide", "Error"));
        } else {
            EXPECT_THAT(Script().calls, ElementsAre("Loading", "Hide", "Error")) << "refused before the child is asked";
            EXPECT_EQ(Requests("/content/pack.bundle"), fetched);
        }
    }
}

// Content an instantiation finds missing from the cache (its pack was damaged there, and
// removed) is asked for before it is fetched again; declined, nothing is fetched or shown.
TEST_F(TBRemoteContentManagerTest, AnInstantiationOfContentTheCacheLostAsksBeforeFetchingIt) {
    // Fills the cache with a whole pack first, so that there is a file to damage.
    auto prepared = TBRemoteContentManager::PrepareContentForLoadAsync(std::string(BoardKey));
    Await(prepared);
    ASSERT_EQ(prepared.Result(), AssetLoadingResult(true, false));
    // The cached file is named by the SHA-256 of the pack, in a folder with the bundle's name.
    // After a flip its bytes no longer match its own name.
    const fs::path cached = engine::Addressables::CacheFolder() / "pack" / (engine::ContentBundle::Sha256(pack) + ".bundle");
    // An ASSERT that fails in here leaves the lambda and not the test, and for that the lambda has
    // to return void.
    const auto flip = [&cached] {
        std::string bytes;
        ASSERT_TRUE(engine::FileReader::Read(cached, bytes));
        bytes[bytes.size() / 2] ^= 0x20;
        ASSERT_TRUE(engine::AtomicFile::Write(cached, bytes));
    };
    // Accept has to come first. Its run fetches a whole pack again, which the second flip then
    // damages; two flips of the same file would cancel out and restore it.
    for (const Answer answer : {Answer::Accept, Answer::Decline}) {
        SCOPED_TRACE(answer == Answer::Accept ? "accepted" : "declined");
        flip();
        Script().calls.clear();
        Script().answer = answer;
        auto board = TBRemoteContentManager::InstantiateAsync(BoardKey);
        Await(board);
        // Index 2 follows "Loading" and "Hide". With fewer calls recorded, at() throws instead of
        // reading past the end.
        EXPECT_EQ(Script().calls.at(2), RequestLine(pack)) << "asked first";
        if (answer == Answer::Accept) {
            ASSERT_EQ(board.Status(), TBAsyncOperationStatus::Succeeded) << MessageOf(board.OperationException());
            EXPECT_EQ(board.Result()->name(), "Board(Clone)");
            TBRemoteContentManager::Release(board.Result());
        } else {
            EXPECT_EQ(board.Status(), TBAsyncOperationStatus::Failed);
            EXPECT_EQ(MessageOf(board.OperationException()), TBRemoteContentDeclinedError().what());
            EXPECT_EQ(std::count(Script().calls.begin(), Script().calls.end(), "Error"), 0);
        }
    }
    // One request is the prepare at the start and one the accepted repeat; the declined run adds
    // none.
    EXPECT_EQ(Requests("/content/pack.bundle"), 2);
}

// The settings set what downloads may do; a limit that would refuse every pack is refused.
TEST_F(TBRemoteContentManagerTest, TheSettingsSetTheDownloadPolicy) {
    // The setting counts decimal megabytes: 50 gives 50,000,000 bytes. Left out, it stands at
    // 2000, or 2,000,000,000 bytes, and a 0 falls back to the same value. Redirects from HTTPS to
    // HTTP stay forbidden unless the settings allow them.
    const struct {
        const char* settings;
        std::int64_t maxBundleBytes;
        bool allowHttpsToHttp;
    } cases[] = {
        {"{}", 2000000000, false},
        {R"({"maxPackSizeInMb": 50, "allowHttpsToHttpRedirects": true})", 50000000, true},
        {R"({"maxPackSizeInMb": 0})", 2000000000, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.settings);
        // The policy is set during initialisation, so each case needs a manager that has not been
        // initialised yet.
        Restart();
        const auto settings = dataPath() / "settings.json";
        ASSERT_TRUE(engine::AtomicFile::Write(settings, std::string(R"({"TBRemoteContentSettings": )") + c.settings + "}"));
        Base::TBBaseData::SetLocalSettingsPath(settings.string());
        Serve(devbackend::RemoteContentBackend::Faults());
        auto initializing = TBRemoteContentManager::InitializeAsync();
        Await(initializing);
        EXPECT_EQ(engine::Addressables::downloadPolicy().maxBundleBytes, c.maxBundleBytes);
        EXPECT_EQ(engine::Addressables::downloadPolicy().allowHttpsToHttpRedirects, c.allowHttpsToHttp);
    }
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "The setting maxPackSizeInMb must be above 0; 2000 applies."));
}

// Checks that cancelling takes effect at once for the task count, while the handle itself still
// has to be stepped to its end, and that the cache afterwards is fit for a new download.
TEST_F(TBRemoteContentManagerTest, KillAllTasksStopsAStalledDownloadWithoutATornFileAndARetryFetchesItWhole) {
    // A stall of 600 s is far longer than the waits in this test, so the cancellation is what ends
    // the download.
    Serve({.failDownloads = 0, .stallSeconds = 600});
    auto handle = TBRemoteContentManager::PrepareContentForLoadAsync(std::string(BoardKey));
    // The threshold lies a little under one half because half of an odd length does: 500 of 1001
    // bytes is 0.4995.
    ASSERT_TRUE(StepUntilRealTime([] { return !Script().progress.empty() && Script().progress.back() >= 0.49f; }, 10))
        << "half of the bundle arrives, then the backend holds the rest";
    EXPECT_EQ(TBRemoteContentManager::ActiveTaskCount(), 1);
    TBRemoteContentManager::KillAllTasks();
    EXPECT_TRUE(log().Contains("Cancelling all running tasks."));
    EXPECT_EQ(TBRemoteContentManager::ActiveTaskCount(), 0);
    Await(handle);
    EXPECT_EQ(handle.Status(), TBAsyncOperationStatus::Failed);
    EXPECT_EQ(MessageOf(handle.OperationException()), engine::OperationCanceledError().what());
    EXPECT_THAT(Script().calls, ElementsAre("Loading", "Hide", RequestLine(pack), "Progress", "Dispose"))
        << "a cancelled download is not hidden, and a stop on quit shows no error";
    // Given an error code, the iterator becomes the end iterator when the cache folder does not
    // exist, and the loop is skipped instead of throwing.
    std::error_code error;
    for (const auto& file : fs::recursive_directory_iterator(engine::Addressables::CacheFolder(), error)) {
        EXPECT_FALSE(file.path().extension() == ".bundle") << "no part of the bundle is kept: " << file.path();
    }

    // The new download needs a backend without the stall, or it would be held at the half again.
    Serve(devbackend::RemoteContentBackend::Faults());
    auto retry = TBRemoteContentManager::PrepareContentForLoadAsync(std::string(BoardKey));
    Await(retry);
    EXPECT_EQ(retry.Result(), AssetLoadingResult(true, false));
    std::string kept;
    ASSERT_TRUE(engine::FileReader::Read(engine::Addressables::CacheFolder() / "pack" / (engine::ContentBundle::Sha256(pack) + ".bundle"), kept));
    EXPECT_EQ(kept, pack);
}

// The second call joins the initialisation already under way. The catalogue is therefore requested
// once and the log lines appear once, yet both callbacks run.
TEST_F(TBRemoteContentManagerTest, CallersThatInitialiseTogetherShareOneInitialisation) {
    int completions = 0;
    auto first = TBRemoteContentManager::InitializeAsync([&] { ++completions; });
    auto second = TBRemoteContentManager::InitializeAsync([&] { ++completions; });
    Await(first);
    Await(second);
    EXPECT_TRUE(first.IsCompletedSuccessfully());
    EXPECT_TRUE(second.IsCompletedSuccessfully());
    EXPECT_EQ(completions, 2);
    EXPECT_TRUE(TBRemoteContentManager::Initialized());
    EXPECT_EQ(Requests("/content/catalog.json"), 1);
    EXPECT_EQ(log().Count("Not initialized,  waiting until initialization is done."), 1);
    EXPECT_EQ(log().Count("Initialization is done."), 1);
    EXPECT_NE(TaskSaveGuard::Current(), nullptr);
    // No Await follows: on an initialised manager the callback runs inside the call, so the count
    // is 3 as soon as it returns.
    auto later = TBRemoteContentManager::InitializeAsync([&] { ++completions; });
    EXPECT_TRUE(later.IsCompletedSuccessfully()) << "once initialised, at once";
    EXPECT_EQ(completions, 3);
}

TEST_F(TBRemoteContentManagerTest, AFailedInitialisationFailsEveryCallerWaitingOnItAndCanBeTriedAgain) {
    // This is valid JSON but not a catalogue, since bundles is a number where a list belongs. The
    // fault lies in the built-in file, so the backend plays no part in the failure.
    WriteResource("ContentCatalog.json", "{\"version\": 1, \"bundles\": 7}");
    int completions = 0;
    auto first = TBRemoteContentManager::InitializeAsync([&] { ++completions; });
    auto second = TBRemoteContentManager::InitializeAsync([&] { ++completions; });
    Await(first);
    Await(second);
    EXPECT_TRUE(first.IsFaulted());
    EXPECT_TRUE(second.IsFaulted()) << "a caller waiting on a failed initialisation learns of it";
    EXPECT_THAT(MessageOf(second.Exception()), ::testing::HasSubstr("built-in content catalogue"));
    // The callbacks run on success alone; a caller has to look at the task itself to learn of a
    // failure.
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(TBRemoteContentManager::Initialized());
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "Initialization failed: "));

    // With the file gone the next attempt succeeds, so a built-in catalogue may be absent but not
    // malformed, and an earlier failure is not held against a new call.
    fs::remove(contentPath() / "Resources" / "ContentCatalog.json");
    auto retry = TBRemoteContentManager::InitializeAsync([&] { ++completions; });
    Await(retry);
    EXPECT_TRUE(retry.IsCompletedSuccessfully()) << MessageOf(retry.Exception());
    EXPECT_EQ(completions, 1);
}

TEST_F(TBRemoteContentManagerTest, AStuckInitialisationFailsItsCallersOnceItsTimeIsUp) {
    // The server is declared before the mutex, the condition and the flag its handler captures by
    // reference, so it would be destroyed after them. The Stop at the end of the test ends its
    // work while they still exist.
    engine::testing::LoopbackServer held;
    std::mutex mutex;
    std::condition_variable released;
    bool open = false;
    held.server().Get("/content/catalog.json", [&](const httplib::Request&, httplib::Response& response) {
        std::unique_lock lock(mutex);
        // The predicate makes the wait end at once if the flag is already set, and ignores
        // spurious wakeups. The 20 s bound keeps a handler that is not released from blocking the
        // server for good.
        released.wait_for(lock, std::chrono::seconds(20), [&] { return open; });
        response.status = 404;
    });
    held.Start();
    engine::Addressables::Configure({held.Url("/content"), {}});
    auto first = TBRemoteContentManager::InitializeAsync();
    auto second = TBRemoteContentManager::InitializeAsync();
    // Runs 91 s, one second past the limit of 90 s that the message names.
    RunFor(TBRemoteContentManager::InitializationTimeLimit + 1.0f, 10.0f);
    EXPECT_TRUE(first.IsFaulted());
    EXPECT_TRUE(second.IsFaulted());
    EXPECT_THAT(MessageOf(first.Exception()), ::testing::HasSubstr("did not finish within 90 s"));
    {
        // The flag is changed under the lock, so the handler cannot check it, miss the change and
        // then sleep through the notification.
        std::lock_guard lock(mutex);
        open = true;
    }
    released.notify_all();
    held.Stop();
}

// Ties the shipped catalogue to the shipped file: the size reported for the label has to equal the
// file's length in decimal megabytes, so 2,500,000 bytes would give 2.5. A pack replaced without
// its catalogue entry fails here if the length changed.
TEST_F(TBRemoteContentManagerTest, TheShippedPacksAreMeasuredThroughTheDevelopmentBackend) {
    const fs::path shipped = fs::path(QUILLORA_SOURCE_DIR) / "content" / "Remote";
    Serve(shipped, devbackend::RemoteContentBackend::Faults());
    auto size = TBRemoteContentManager::GetDownloadSizeAsync({"Lesson Pack 02"});
    Await(size);
    ASSERT_EQ(size.Status(), TBAsyncOperationStatus::Succeeded) << MessageOf(size.OperationException());
    EXPECT_FLOAT_EQ(size.Result(), static_cast<float>(fs::file_size(shipped / "lesson-pack-02.bundle")) / 1e6f);
}

TEST_F(TBRemoteContentManagerTest, TheBlockingFormsDownloadAndLoadWithoutAFrame) {
    // This call has to fetch the pack itself, as nothing was prepared, and it does so without
    // asking the user.
    engine::GameObject* board = TBRemoteContentManager::Instantiate(BoardKey);
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->name(), "Board(Clone)");
    std::vector<std::string> each;
    const auto texts = TBRemoteContentManager::LoadContent<engine::TextAsset>(
        std::vector<std::string>{StarKey}, [&](const std::shared_ptr<const engine::TextAsset>& text) { each.push_back(text->name()); });
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_THAT(each, ElementsAre("Star"));
    // Compares pointers: a second load of the same address returns the asset that is already
    // loaded, not a copy.
    EXPECT_EQ(TBRemoteContentManager::LoadContent<engine::TextAsset>(StarKey), texts[0]);
    EXPECT_FALSE(TBRemoteContentManager::Initialized()) << "the blocking forms leave the manager's initialisation to it";
    EXPECT_TRUE(Script().calls.empty()) << "and show nothing";
    TBRemoteContentManager::Release(board);
    // The text was loaded twice, once in a list and once alone, so it is released twice although
    // both loads returned the same object.
    TBRemoteContentManager::Release(texts[0]);
    TBRemoteContentManager::Release(texts[0]);
    EXPECT_EQ(engine::Addressables::LoadedAssetCount(), 0);
}

// The blocking scene load fetches the scene's pack and loads it within the call, beside the
// loaded scenes or alone; an unknown address gives an invalid scene and changes nothing.
TEST_F(TBRemoteContentManagerTest, TheBlockingSceneLoadFetchesAndLoadsTheSceneWithinTheCall) {
    constexpr const char* SceneKey = "Assets/QLAssets/ResourcesAddressable/Scenes/Garden.scene";
    const std::string scenes = engine::ContentBundle::Write({{"Scenes/Garden.scene.json", R"({"roots": [{"name": "Tree"}]})"}});
    engine::ContentCatalogRecord record;
    record.version = 1;
    // The size and the hash are computed from the very bytes written below; a pack that differs
    // from its catalogue entry fails as damaged.
    record.bundles.push_back({"scenes", "scenes.bundle", static_cast<std::int64_t>(scenes.size()), engine::ContentBundle::Sha256(scenes), {}});
    // The address leads to the bundle "scenes" and from there to a path inside it, which has to
    // equal the name the scene was packed under above.
    record.entries.push_back({SceneKey, engine::ContentKind::Scene, "scenes", "Scenes/Garden.scene.json", {}});
    ASSERT_TRUE(engine::AtomicFile::Write(RemoteFolder() / "catalog.json", engine::ContentCatalog::Write(record)));
    ASSERT_TRUE(engine::AtomicFile::Write(RemoteFolder() / "scenes.bundle", scenes));
    Serve(devbackend::RemoteContentBackend::Faults());
    engine::SceneManager::Register("Start", [](engine::Scene) { engine::GameObject::Create("Door"); });
    engine::SceneManager::LoadScene("Start");
    // The start scene is loaded through a frame, so the step comes before the active scene is
    // read. The blocking load below needs none.
    Step();
    const engine::Scene start = engine::SceneManager::GetActiveScene();

    const engine::Scene garden = TBRemoteContentManager::LoadScene(SceneKey, engine::LoadSceneMode::Additive);
    ASSERT_TRUE(garden.IsValid());
    EXPECT_TRUE(garden.isLoaded()) << "loaded before the call returns, without a frame";
    EXPECT_EQ(garden.name(), "Garden");
    ASSERT_EQ(garden.rootCount(), 1);
    EXPECT_EQ(garden.GetRootGameObjects()[0]->name(), "Tree");
    EXPECT_TRUE(start.isLoaded()) << "additive: beside the start scene";
    EXPECT_EQ(engine::SceneManager::GetActiveScene(), start);
    EXPECT_FALSE(TBRemoteContentManager::Initialized());
    EXPECT_TRUE(Script().calls.empty()) << "nothing shown";

    // Without a mode the load is single. It takes the same address as the garden, yet yields a
    // scene of its own, so the earlier garden handle reports unloaded while this one is active.
    const engine::Scene alone = TBRemoteContentManager::LoadScene(SceneKey);
    ASSERT_TRUE(alone.IsValid());
    EXPECT_FALSE(start.isLoaded()) << "single: the other scenes are gone";
    EXPECT_FALSE(garden.isLoaded());
    EXPECT_EQ(engine::SceneManager::GetActiveScene(), alone);
    EXPECT_EQ(engine::GameObject::Find("Door"), nullptr);

    // Additive mode matters here: the scene loaded before has to survive the failed load.
    EXPECT_FALSE(TBRemoteContentManager::LoadScene("Assets/QLAssets/ResourcesAddressable/Scenes/None.scene", engine::LoadSceneMode::Additive).IsValid());
    EXPECT_TRUE(alone.isLoaded());
    Step();
}

// Inherits its whole behaviour, so that the type is the one thing that tells it from RecordingUI.
class SecondRecordingUI : public RecordingUI {};

TEST_F(TBRemoteContentManagerTest, OfTwoAppUIsTheFirstIsUsedWithOneWarning) {
    Base::TBBaseReflectionHelper::Register<ITBRemoteContentUI, SecondRecordingUI>("SecondRecordingUI");
    auto& ui = TBRemoteContentManager::UserInterface();
    // typeid compares the exact dynamic type. A dynamic_cast to RecordingUI would accept the
    // second class as well, because it derives from the first.
    EXPECT_EQ(typeid(ui), typeid(RecordingUI));
    // The choice is made once and kept: the second call returns the same object and adds no
    // further warning to the log.
    EXPECT_EQ(&TBRemoteContentManager::UserInterface(), &ui);
    EXPECT_EQ(log().Count("Warning, multiple implementations of custom remote content UI found, using RecordingUI"), 1);
}

using TBRemoteContentManagerUIChoiceTest = engine::testing::EngineTest;

// Stands on the plain engine fixture and registers the generic UI by itself, so no app UI competes
// with it.
TEST_F(TBRemoteContentManagerUIChoiceTest, WithoutAnAppUITheGenericOneIsUsed) {
    Base::TBBaseReflectionHelper::Register<ITBRemoteContentUI, TBRemoteContentUIGeneric>(TBRemoteContentUIGeneric::ClassName);
    EXPECT_NE(dynamic_cast<TBRemoteContentUIGeneric*>(&TBRemoteContentManager::UserInterface()), nullptr);
    EXPECT_FALSE(log().Contains("Warning, multiple implementations"));
}

}  // namespace
}  // namespace TB::Common::RemoteContent::testing
