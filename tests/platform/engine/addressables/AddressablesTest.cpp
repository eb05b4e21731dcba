/*
 * Runs the addressable content client against a local server and checks downloads, the disk cache,
 * reference counts and errors. The fixture builds a bundle in memory, derives a catalogue with its
 * size and SHA-256, serves both and configures Addressables with the server's address. Tests start
 * tasks and step frames until they end. Bad downloads are made by serving something other than the
 * catalogue describes. Restart() stands for a new run: the cache on disk stays, but Addressables
 * has to be configured again. Server handlers run beside the test, so their shared state is behind
 * a mutex.
 */
#include "engine/addressables/Addressables.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <map>
#include <mutex>
#include <string>

#include "engine/addressables/ContentBundle.h"
#include "engine/addressables/ContentCatalog.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TextAsset.h"
#include "engine/io/AtomicFile.h"
#include "engine/net/WebRequest.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/serialization/PrefabFile.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/LoopbackServer.h"

namespace {

namespace fs = std::filesystem;
using engine::Addressables;
using engine::ContentBundle;
using engine::ContentCatalog;
using engine::GameObject;

// The content server: files by path, each answered whole, cut short, changed, refused (503),
// missing (404), held after its first half, or redirected to another address.
class ContentServer {
public:
    enum class Answer { Whole, Cut, Corrupt, Refused, Missing, Held, Redirected };
    using Protocol = engine::testing::LoopbackServer::Protocol;

    explicit ContentServer(Protocol protocol = Protocol::Http) : _http(8, protocol) {
        _http.server().Get(R"(/content/(.+))", [this](const httplib::Request& request, httplib::Response& response) {
            const std::string name = request.matches[1];
            std::string body;
            Answer answer = Answer::Whole;
            {
                // Body and answer are copied under the lock and used after it is released, so a
                // Put made meanwhile cannot change a reply that is being built.
                std::lock_guard lock(_mutex);
                // Counted before the lookup, so a request that ends in 404 counts too.
                ++_requests[name];
                const auto it = _files.find(name);
                if (it == _files.end()) {
                    response.status = 404;
                    return;
                }
                body = it->second;
                answer = _answers.count(name) ? _answers[name] : Answer::Whole;
            }
            switch (answer) {
                case Answer::Whole: response.set_content(body, "application/octet-stream"); break;
                case Answer::Refused: response.status = 503; response.set_content("busy", "text/plain"); break;
                case Answer::Missing: response.status = 404; response.set_content("gone", "text/plain"); break;
                // For a redirect the stored bytes are not content but the address to send the
                // client to.
                case Answer::Redirected: response.status = 302; response.set_header("Location", body); break;
                // Changes one byte in the middle and leaves the length as it was, so the size
                // still agrees with the catalogue and only the hash gives it away.
                case Answer::Corrupt: body[body.size() / 2] ^= 0x55; response.set_content(body, "application/octet-stream"); break;
                case Answer::Cut:
                case Answer::Held:
                    // The full length is announced, so a client can tell that a body which ends
                    // early is incomplete.
                    response.set_content_provider(body.size(), "application/octet-stream",
                                                  [this, body, answer](size_t offset, size_t, httplib::DataSink& sink) {
                                                      // The provider is called again with the offset
                                                      // reached so far. For 101 bytes the first call sends
                                                      // 50; the second has offset 50 and either drops the
                                                      // connection or waits and then sends the other 51.
                                                      if (offset > 0) {
                                                          if (answer == Answer::Cut) return false;  // the connection drops
                                                          HoldUntilOpen();
                                                      }
                                                      const size_t half = offset == 0 ? body.size() / 2 : body.size() - offset;
                                                      return sink.write(body.data() + offset, half);
                                                  });
                    break;
            }
        });
        _http.Start();
    }
    ~ContentServer() {
        // Released first, because a handler waiting in HoldUntilOpen could otherwise keep the
        // server busy for up to ten seconds while it stops.
        Open();
        _http.Stop();
    }

    // Replaces the bytes and the answer under that name but leaves its request count, so counts
    // run through the whole test.
    void Put(const std::string& name, std::string bytes, Answer answer = Answer::Whole) {
        std::lock_guard lock(_mutex);
        _files[name] = std::move(bytes);
        _answers[name] = answer;
    }
    // A name that was never asked for reads as 0, since the map creates the entry.
    int Requests(const std::string& name) {
        std::lock_guard lock(_mutex);
        return _requests[name];
    }
    std::string Url() const { return _http.Url("/content"); }
    const std::string& certificatePem() const { return _http.certificatePem(); }
    void Stop() {
        Open();
        _http.Stop();
    }
    // True once a held answer has sent its first half and begun to wait. It is not set back, so it
    // tells of the first hold only.
    bool Holding() {
        std::lock_guard lock(_mutex);
        return _holding;
    }
    // Nothing closes it again: after this, later held answers go through without waiting.
    void Open() {
        {
            std::lock_guard lock(_mutex);
            _open = true;
        }
        _changed.notify_all();
    }

private:
    void HoldUntilOpen() {
        std::unique_lock lock(_mutex);
        _holding = true;
        // The predicate is checked before waiting, so an Open that came earlier is not missed. The
        // time limit lets the handler finish even if no test opens it.
        _changed.wait_for(lock, std::chrono::seconds(10), [this] { return _open; });
    }

    engine::testing::LoopbackServer _http;
    std::mutex _mutex;  // guards everything below
    std::condition_variable _changed;
    std::map<std::string, std::string> _files;
    std::map<std::string, Answer> _answers;
    std::map<std::string, int> _requests;
    bool _holding = false;
    bool _open = false;
};

// Keys are what callers ask for, and the catalogue maps them to paths inside the bundle: this one
// leads to Lesson/Board.prefab.json.
constexpr const char* BoardKey = "Assets/QLAssets/ResourcesAddressable/Lesson/Board.prefab";
constexpr const char* StarKey = "Assets/QLAssets/ResourcesAddressable/Pictures/Star.svg";
constexpr const char* SceneKey = "Scenes/Garden";
// A label, not a key: the catalogue puts it on the board and the star but not on the scene.
constexpr const char* PackLabel = "Lesson Pack 02";

class AddressablesTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Publish(Pack("board"));
    }

    // The bundle "pack": a board prefab with a nested cell from the same bundle, a picture and a scene.
    static std::string Pack(const std::string& cellName) {
        // `cellName` goes into the board's JSON only. Another name gives other bytes and so
        // another hash, under the same keys, which is how tests make a newer version of the
        // bundle.
        return ContentBundle::Write({
            {"Lesson/Board.prefab.json",
             R"({"root": {"name": "Board", "children": [{"prefab": "Lesson/Cell", "name": ")" + cellName + R"("}]}})"},
            {"Lesson/Cell.prefab.json", R"({"root": {"name": "Cell", "components": [{"type": "BoxCollider2D"}]}})"},
            {"Pictures/Star.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\"/>"},
            {"Scenes/Garden.scene.json", R"({"roots": [{"name": "Tree"}, {"prefab": "Lesson/Cell"}]})"},
        });
    }

    // A catalogue of the pack, as the pack's bytes are.
    static engine::ContentCatalogRecord CatalogOf(const std::string& pack) {
        engine::ContentCatalogRecord record;
        record.version = 1;
        // Size and hash are taken from the bytes given here, so serving any other bytes under this
        // record makes the download fail its check.
        record.bundles.push_back({"pack", "pack.bundle", static_cast<std::int64_t>(pack.size()), ContentBundle::Sha256(pack), {}});
        record.entries.push_back({BoardKey, engine::ContentKind::Prefab, "pack", "Lesson/Board.prefab.json", {PackLabel}});
        record.entries.push_back({StarKey, engine::ContentKind::Text, "pack", "Pictures/Star.svg", {PackLabel}});
        record.entries.push_back({SceneKey, engine::ContentKind::Scene, "pack", "Scenes/Garden.scene.json", {}});
        return record;
    }
    // Serves a catalogue of the pack and the pack, as `answer` says.
    void Publish(const std::string& pack, ContentServer::Answer answer = ContentServer::Answer::Whole) {
        Publish(CatalogOf(pack), pack, answer);
    }
    // Takes the record separately, so that a test can publish one that disagrees with the pack.
    void Publish(const engine::ContentCatalogRecord& record, const std::string& pack,
                 ContentServer::Answer answer = ContentServer::Answer::Whole) {
        server.Put("catalog.json", ContentCatalog::Write(record));
        server.Put("pack.bundle", pack, answer);
        // Follows the bytes really served, not the size the record claims.
        packSize = static_cast<std::int64_t>(pack.size());
        // Comes last, when both files are already on the server. The second value is the cache
        // folder; it is left empty here, and tests ask CacheFolder() where it is.
        Addressables::Configure({server.Url(), {}});
    }

    template <class T>
    T Await(const engine::Task<T>& task) {
        // Real time, because the answer comes over a real connection. EXPECT is used since ASSERT
        // cannot return from a function that gives a value.
        EXPECT_TRUE(StepUntilRealTime([&] { return task.IsCompleted(); }, 10)) << "the task did not complete";
        if constexpr (!std::is_void_v<T>) return task.Result();
        else task.Result();
    }

    // The error a task failed with.
    template <class T>
    std::string FailureOf(const engine::Task<T>& task) {
        EXPECT_TRUE(StepUntilRealTime([&] { return task.IsCompleted(); }, 10)) << "the task did not complete";
        // A task that succeeded gives a marker text, so a comparison with an expected error fails
        // readably.
        if (!task.IsFaulted()) return "(it did not fail)";
        try {
            // The stored exception can only be read by throwing it again and catching it by type.
            std::rethrow_exception(task.Exception());
        } catch (const std::exception& error) {
            return error.what();
        }
        return "(not an error)";
    }
    // Its kind.
    template <class T>
    engine::ContentFailure KindOf(const engine::Task<T>& task) {
        EXPECT_TRUE(StepUntilRealTime([&] { return task.IsCompleted(); }, 10)) << "the task did not complete";
        EXPECT_TRUE(task.IsFaulted());
        // The exception is asked for only if there is one; the expectation above has already
        // marked the test as failed otherwise.
        return engine::AddressablesError::FailureOf(task.IsFaulted() ? task.Exception() : nullptr);
    }
    // Compared as names, so a mismatch prints words instead of raw enum values.
    static std::string Name(engine::ContentFailure failure) { return std::string(engine::EnumNames::Name(failure)); }
    // The file is named by the hash of its content inside a folder named after the bundle. This is
    // the path of the "board" version only.
    fs::path CachedPack() const { return Addressables::CacheFolder() / "pack" / (ContentBundle::Sha256(Pack("board")) + ".bundle"); }

    // Every file of the cache folder with its bytes.
    std::map<std::string, std::string> CacheFiles() {
        std::map<std::string, std::string> files;
        // With an error code, a cache folder that does not exist gives an empty map instead of an
        // exception.
        std::error_code error;
        for (const auto& file : fs::recursive_directory_iterator(Addressables::CacheFolder(), error)) {
            if (!file.is_regular_file()) continue;
            std::string bytes;
            engine::AtomicFile::Read(file.path(), bytes);
            files[fs::relative(file.path(), Addressables::CacheFolder()).string()] = bytes;
        }
        return files;
    }

    ContentServer server;
    std::int64_t packSize = 0;
};

TEST_F(AddressablesTest, ABundleIsDownloadedWithItsProgressIntoTheCacheWhereTheNextRunFindsIt) {
    // A key or a label costs the whole bundle it lives in, so one prefab and the full label give
    // the same size.
    EXPECT_EQ(Await(Addressables::GetDownloadSizeAsync({BoardKey})), packSize);
    EXPECT_EQ(Await(Addressables::GetDownloadSizeAsync({PackLabel})), packSize);
    EXPECT_FALSE(Await(Addressables::IsCachedAsync({StarKey})));

    auto download = Addressables::DownloadDependenciesAsync({PackLabel});
    Await(download.task());
    EXPECT_TRUE(download.isDone());
    EXPECT_EQ(download.percentComplete(), 1.0f);
    EXPECT_EQ(download.status().downloadedBytes, packSize);
    EXPECT_EQ(download.status().totalBytes, packSize);
    EXPECT_EQ(Await(Addressables::GetDownloadSizeAsync({BoardKey, StarKey})), 0);
    const auto cached = Addressables::CachedBundles();
    ASSERT_EQ(cached.size(), 1u);
    EXPECT_EQ(cached[0].name, "pack");
    EXPECT_EQ(cached[0].size, packSize);
    // The reported path is the bundle's folder, not the file with the hash in its name.
    EXPECT_EQ(cached[0].path, Addressables::CacheFolder() / "pack");

    GameObject* board = Await(Addressables::InstantiateAsync(BoardKey));
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->name(), "Board(Clone)");
    // The nested cell carries the name given in the board's file, not the prefab's own name
    // "Cell".
    EXPECT_NE(board->transform()->Find("board"), nullptr);
    EXPECT_EQ(Await(Addressables::LoadTextAsync(StarKey))->text(), "<svg xmlns=\"http://www.w3.org/2000/svg\"/>");

    // A new run, with the server gone: the catalogue and the bundle come from the cache.
    server.Stop();
    Restart();
    // The address is that of the stopped server, so fetching the catalogue fails with a warning
    // and the kept one is used.
    Addressables::Configure({server.Url(), {}});
    EXPECT_EQ(Await(Addressables::GetDownloadSizeAsync({BoardKey})), 0);
    GameObject* again = Await(Addressables::InstantiateAsync(BoardKey));
    ASSERT_NE(again, nullptr);
    const auto* cell = again->transform()->Find("board");
    ASSERT_NE(cell, nullptr);
    EXPECT_NE(cell->gameObject()->GetComponent<engine::BoxCollider2D>(), nullptr) << "the nested prefab comes from the same bundle";
    // One fetch over both runs: neither loading the star nor the run without a server asked for
    // the bundle again.
    EXPECT_EQ(server.Requests("pack.bundle"), 1);
    EXPECT_TRUE(log().Contains(engine::LogType::Warning, "the content catalogue could not be fetched"));
}

TEST_F(AddressablesTest, TwoDownloadsOfOneBundleAtOnceFetchItOnceAndBothSucceed) {
    auto first = Addressables::DownloadDependenciesAsync({BoardKey});
    // Started before any frame is stepped, and for another key of the same bundle, so it finds the
    // first download still under way.
    auto second = Addressables::DownloadDependenciesAsync({StarKey});
    Await(first.task());
    Await(second.task());
    EXPECT_FALSE(first.task().IsFaulted());
    EXPECT_FALSE(second.task().IsFaulted());
    EXPECT_EQ(second.status().downloadedBytes, packSize) << "the waiting download counts the bundle it waited for";
    EXPECT_EQ(server.Requests("pack.bundle"), 1);
    EXPECT_NE(Await(Addressables::InstantiateAsync(BoardKey)), nullptr);
}

// What the server does with the bundle, a part of the error text that has to follow, and the kind
// of failure callers can act on.
struct BadDownload {
    ContentServer::Answer answer;
    const char* error;
    engine::ContentFailure failure;
};

class AddressablesBadDownloadTest : public AddressablesTest, public ::testing::WithParamInterface<BadDownload> {};

TEST_P(AddressablesBadDownloadTest, LeavesTheCacheAsItWasAndFailsWithTheReason) {
    // The cache holds the pack of an earlier catalogue.
    Await(Addressables::DownloadDependenciesAsync({BoardKey}).task());
    const auto before = CacheFiles();
    ASSERT_EQ(before.count("pack/" + ContentBundle::Sha256(Pack("board")) + ".bundle"), 1u);

    // A held answer stalls: half of it, then nothing for longer than the (short) stall time.
    engine::WebRequest::SetDefaultTimeout(1);
    // The same keys now need a bundle with another hash, so the cached one no longer serves and a
    // download has to start.
    Publish(Pack("newer board"), GetParam().answer);
    auto download = Addressables::DownloadDependenciesAsync({BoardKey});
    const std::string failure = FailureOf(download.task());
    EXPECT_THAT(failure, ::testing::StartsWith("Addressables: the bundle 'pack' "));
    EXPECT_THAT(failure, ::testing::HasSubstr(GetParam().error));
    EXPECT_EQ(Name(KindOf(download.task())), Name(GetParam().failure));
    EXPECT_TRUE(download.isDone());
    EXPECT_TRUE(download.status().failed);
    if (GetParam().answer == ContentServer::Answer::Held || GetParam().answer == ContentServer::Answer::Cut) {
        // Both sides halve with integer division, so they agree for odd sizes too: of 1001 bytes,
        // 500 arrive.
        EXPECT_EQ(download.status().downloadedBytes, packSize / 2) << "the bytes that did arrive";
        EXPECT_NEAR(download.percentComplete(), 0.5f, 0.01f);
    }
    // The catalogue is left out on both sides because it is meant to change. All else must match
    // byte for byte, which covers the old bundle and also rules out partial files left behind.
    auto after = CacheFiles();
    after.erase("catalog.json");
    auto kept = before;
    kept.erase("catalog.json");
    EXPECT_EQ(after, kept) << "only the newer catalogue came in";
    EXPECT_EQ(Await(Addressables::GetDownloadSizeAsync({BoardKey})), packSize);
    // Instantiating tries the download itself and has to report the same reason, not a bare
    // loading error.
    EXPECT_THAT(FailureOf(Addressables::InstantiateAsync(BoardKey)), ::testing::HasSubstr(GetParam().error));
}

// Refused (503) and Missing (404) share one text but not one kind: a busy server counts as
// Network, while a file the catalogue names and the server lacks counts as Catalog. The "1 s" in
// the stall text is the timeout set in the test.
INSTANTIATE_TEST_SUITE_P(
    Answers, AddressablesBadDownloadTest,
    ::testing::Values(
        BadDownload{ContentServer::Answer::Cut, "could not be downloaded from http://127.0.0.1:", engine::ContentFailure::Network},
        BadDownload{ContentServer::Answer::Held, "Request stalled: fewer than 1024 bytes moved in 1 s", engine::ContentFailure::Network},
        BadDownload{ContentServer::Answer::Corrupt, "is corrupt: its SHA-256 is ", engine::ContentFailure::Damaged},
        BadDownload{ContentServer::Answer::Refused, "was refused by http://127.0.0.1:", engine::ContentFailure::Network},
        BadDownload{ContentServer::Answer::Missing, "was refused by http://127.0.0.1:", engine::ContentFailure::Catalog}));

TEST_F(AddressablesTest, ACancelledDownloadFailsAsCancelledAndKeepsNothingOfTheBundle) {
    Publish(Pack("board"), ContentServer::Answer::Held);
    auto download = Addressables::DownloadDependenciesAsync({BoardKey});
    // Waits for both ends, the server holding and the client having counted bytes, so that the
    // cancel falls in the middle of the transfer.
    ASSERT_TRUE(StepUntilRealTime([&] { return server.Holding() && download.status().downloadedBytes > 0; }));
    EXPECT_FALSE(download.isDone());
    EXPECT_GT(download.percentComplete(), 0.0f);
    EXPECT_LT(download.percentComplete(), 1.0f);
    download.Cancel();
    EXPECT_EQ(FailureOf(download.task()), "Addressables: the download of the bundle 'pack' was cancelled");
    // Lets the waiting handler finish now instead of at its time limit.
    server.Open();
    EXPECT_TRUE(Addressables::CachedBundles().empty());
    // Partial downloads are staged here under bundle name and hash; a cancel has to remove the
    // file as well.
    EXPECT_FALSE(fs::exists(Addressables::CacheFolder() / ".staging" / ("pack-" + ContentBundle::Sha256(Pack("board")) + ".bundle")));
}

TEST_F(AddressablesTest, ReleaseByReferenceCountFreesTheAssetOnce) {
    auto first = Await(Addressables::LoadTextAsync(StarKey));
    auto second = Await(Addressables::LoadTextAsync(StarKey));
    EXPECT_EQ(first, second);
    EXPECT_EQ(Addressables::ReferenceCount(StarKey), 2);
    // A weak pointer watches the asset while the test's own strong ones are dropped, so from here
    // on only the references held by Addressables keep it alive.
    std::weak_ptr<const engine::TextAsset> watched = first;
    first.reset();
    second.reset();
    // The temporary from lock() ends with this statement, so it does not affect the expiry checks
    // that follow. The count goes from 2 to 1 here and to 0 with the second release.
    EXPECT_TRUE(Addressables::Release(watched.lock()));
    EXPECT_FALSE(watched.expired()) << "one reference still holds it";
    EXPECT_EQ(Addressables::LoadedAssetCount(), 1);
    EXPECT_TRUE(Addressables::Release(watched.lock()));
    EXPECT_TRUE(watched.expired());
    EXPECT_EQ(Addressables::LoadedAssetCount(), 0);
    // Made by hand and never loaded by key, so there is no reference to give back: the answer is
    // false, with a warning.
    EXPECT_FALSE(Addressables::Release(std::make_shared<const engine::TextAsset>("Star", "")));
    EXPECT_TRUE(log().Contains(engine::LogType::Warning, "Release of an asset that holds no reference"));

    GameObject* one = Await(Addressables::InstantiateAsync(BoardKey));
    GameObject* two = Await(Addressables::InstantiateAsync(BoardKey, engine::Vector3(1, 2, 3), engine::Quaternion::identity()));
    EXPECT_EQ(two->transform()->position(), engine::Vector3(1, 2, 3));
    EXPECT_EQ(Addressables::ReferenceCount(BoardKey), 2);
    EXPECT_TRUE(Addressables::ReleaseInstance(one));
    EXPECT_TRUE(Addressables::ReleaseInstance(two));
    // The instance was already given back, so it must not lower the count a second time.
    EXPECT_FALSE(Addressables::ReleaseInstance(two));
    EXPECT_EQ(Addressables::ReferenceCount(BoardKey), 0);
    // The released objects are looked for only after a frame has passed.
    Step();
    EXPECT_EQ(GameObject::Find("Board(Clone)"), nullptr);
}

TEST_F(AddressablesTest, UnknownKeysAndUnreachableContentFailWithClearErrors) {
    EXPECT_EQ(FailureOf(Addressables::LoadPrefabAsync("Lesson/Nowhere")),
              "Addressables: unknown key 'Lesson/Nowhere': no entry or label of the content catalogue has it");
    EXPECT_EQ(Name(KindOf(Addressables::LoadPrefabAsync("Lesson/Nowhere"))), "UnknownKey") << "the server's catalogue lacks it";
    // One unknown key fails the whole request, even beside a known one.
    EXPECT_EQ(FailureOf(Addressables::GetDownloadSizeAsync({BoardKey, "Lesson/Nowhere"})),
              "Addressables: unknown key 'Lesson/Nowhere': no entry or label of the content catalogue has it");
    EXPECT_EQ(FailureOf(Addressables::LoadTextAsync(BoardKey)), std::string("Addressables: the key '") + BoardKey + "' is a Prefab, not a Text");

    // Offline at the first start (nothing kept in its cache): no catalogue came, so no remote key is known.
    Restart();
    // Nothing listens on this port, and the cache folder is a new one, so the catalogue kept by
    // the first part of the test cannot step in.
    Addressables::Configure({"http://127.0.0.1:" + std::to_string(engine::testing::LoopbackServer::ClosedPort()) + "/content",
                             fs::path(engine::Application::persistentDataPath()) / "FirstStartCache"});
    EXPECT_THAT(FailureOf(Addressables::LoadPrefabAsync(BoardKey)), ::testing::HasSubstr("unknown key"));
    // The text speaks of an unknown key as before, but the kind differs: without a catalogue the
    // key may well exist, so the failure counts as Network.
    EXPECT_EQ(Name(KindOf(Addressables::LoadPrefabAsync(BoardKey))), "Network") << "the server could not be reached";
    EXPECT_TRUE(log().Contains(engine::LogType::Warning, "the content catalogue could not be fetched"));

    // A server whose catalogue cannot be used, and nothing kept.
    Restart();
    // The bundle name climbs out of its folder, which makes the whole catalogue unusable.
    server.Put("catalog.json", R"({"version": 1, "bundles": [{"name": "../up"}]})");
    Addressables::Configure({server.Url(), fs::path(engine::Application::persistentDataPath()) / "BrokenCatalogueCache"});
    EXPECT_THAT(FailureOf(Addressables::LoadPrefabAsync(BoardKey)), ::testing::HasSubstr("cannot be used"));
    EXPECT_EQ(Name(KindOf(Addressables::LoadPrefabAsync(BoardKey))), "Catalog");
}

// The cache is trusted only as far as it was checked: a bundle whose bytes changed (one byte,
// with its size and modification time as they were) is found damaged, in the same run and in
// a later one, removed and fetched again.
TEST_F(AddressablesTest, ADamagedCachedBundleIsFoundRemovedAndFetchedAgain) {
    Await(Addressables::DownloadDependenciesAsync({BoardKey}).task());
    ASSERT_TRUE(fs::exists(CachedPack()));
    // Flips the lowest bit of one byte near the end, then restores the modification time. Size and
    // time match the earlier file, so only reading the content again can show the change.
    const auto flipOneByte = [this] {
        const auto modified = fs::last_write_time(CachedPack());
        std::string bytes;
        ASSERT_TRUE(engine::AtomicFile::Read(CachedPack(), bytes));
        bytes[bytes.size() - 3] ^= 0x01;
        // Opened for update, so the existing file is written in place and not replaced by a new
        // one.
        std::FILE* file = std::fopen(CachedPack().c_str(), "r+b");
        ASSERT_NE(file, nullptr);
        std::fwrite(bytes.data(), 1, bytes.size(), file);
        std::fclose(file);
        fs::last_write_time(CachedPack(), modified);
    };
    for (const bool laterRun : {false, true}) {
        SCOPED_TRACE(laterRun ? "in a later run" : "in the same run");
        if (laterRun) {
            Restart();
            Addressables::Configure({server.Url(), {}});
        }
        flipOneByte();
        // Asking for the size is enough to find the damage: the file is removed and the full size
        // is due again.
        EXPECT_EQ(Await(Addressables::GetDownloadSizeAsync({BoardKey})), packSize) << "damaged: to be downloaded again";
        EXPECT_FALSE(fs::exists(CachedPack()));
        EXPECT_TRUE(log().Contains(engine::LogType::Warning, "the cached bundle 'pack' is damaged (its SHA-256 is "));
        GameObject* board = Await(Addressables::InstantiateAsync(BoardKey));
        ASSERT_NE(board, nullptr) << "fetched again and loaded";
        Addressables::ReleaseInstance(board);
        EXPECT_EQ(Await(Addressables::GetDownloadSizeAsync({BoardKey})), 0);
    }
    // Whole, in a later run: checked and kept.
    Restart();
    Addressables::Configure({server.Url(), {}});
    EXPECT_TRUE(Await(Addressables::IsCachedAsync({BoardKey})));
    // One fetch at the start and one for each round of the loop make 3; the last restart found a
    // whole file and added none.
    EXPECT_EQ(server.Requests("pack.bundle"), 3);
}


TEST_F(AddressablesTest, WaitForCompletionWaitsForADownloadWithoutFrames) {
    auto download = Addressables::DownloadDependenciesAsync({BoardKey});
    // No frame is stepped in this test. The call itself has to bring the task to its end, within
    // ten seconds.
    ASSERT_TRUE(Addressables::WaitForCompletion(download.task(), 10));
    EXPECT_FALSE(download.task().IsFaulted());
    auto prefab = Addressables::LoadPrefabAsync(BoardKey);
    ASSERT_TRUE(Addressables::WaitForCompletion(prefab, 10));
    // The board and its nested cell make 2.
    EXPECT_EQ(prefab.Result()->objectCount(), 2);
}

TEST_F(AddressablesTest, ASceneLoadsByKeyAndGoesWithItsFile) {
    // An empty scene that stays loaded, so the garden is added beside it and can be unloaded
    // again.
    engine::SceneManager::Register("Start", [](engine::Scene) {});
    engine::SceneManager::LoadScene("Start");
    Step();
    const engine::Scene garden = Await(Addressables::LoadSceneAsync(SceneKey, engine::LoadSceneMode::Additive));
    EXPECT_EQ(garden.name(), "Garden");
    // The plain Tree and the nested Cell prefab are both roots.
    ASSERT_EQ(garden.rootCount(), 2);
    EXPECT_EQ(garden.GetRootGameObjects()[0]->name(), "Tree");
    EXPECT_EQ(Addressables::ReferenceCount(SceneKey), 1);
    Await(Addressables::UnloadSceneAsync(garden));
    EXPECT_FALSE(garden.isLoaded());
    EXPECT_EQ(Addressables::ReferenceCount(SceneKey), 0);
}

TEST_F(AddressablesTest, ClearingTheCacheKeepsTheBundlesInUse) {
    auto star = Await(Addressables::LoadTextAsync(StarKey));
    EXPECT_FALSE(Addressables::ClearCache());
    // Asked for the board, but the star in use lives in the same bundle, so the bundle stays.
    EXPECT_FALSE(Await(Addressables::ClearDependencyCacheAsync({BoardKey})));
    EXPECT_EQ(Addressables::CachedBundles().size(), 1u);
    Addressables::Release(star);
    EXPECT_TRUE(Await(Addressables::ClearDependencyCacheAsync({PackLabel})));
    EXPECT_TRUE(Addressables::CachedBundles().empty());
    EXPECT_EQ(Await(Addressables::GetDownloadSizeAsync({BoardKey})), packSize);
}

TEST_F(AddressablesTest, RemovingACacheFolderKeepsTheOneInUseAndReachesNothingOutsideTheCache) {
    auto star = Await(Addressables::LoadTextAsync(StarKey));
    std::string error;
    EXPECT_FALSE(Addressables::RemoveCachedFolder(Addressables::CacheFolder() / "pack", &error));
    EXPECT_THAT(error, ::testing::HasSubstr("the content '" + std::string(StarKey) + "' in use comes from it"));
    // `pack/..` leads back to the cache folder itself, so the path has to be resolved before it is
    // judged.
    EXPECT_FALSE(Addressables::RemoveCachedFolder(Addressables::CacheFolder() / "pack" / "..", &error)) << "the cache itself";
    EXPECT_THAT(error, ::testing::HasSubstr("is not inside the cache folder"));
    EXPECT_EQ(Addressables::CachedBundles().size(), 1u);

    Addressables::Release(star);
    error.clear();
    EXPECT_TRUE(Addressables::RemoveCachedFolder(Addressables::CacheFolder() / "pack", &error)) << error;
    EXPECT_TRUE(Addressables::CachedBundles().empty());
    EXPECT_EQ(Await(Addressables::LoadTextAsync(StarKey))->text(), "<svg xmlns=\"http://www.w3.org/2000/svg\"/>")
        << "a later load fetches the bundle again";
}

// A download that cannot be made is refused before anything is fetched: a bundle larger than
// the policy lets one be, or more than the cache folder's free space.
TEST_F(AddressablesTest, AnAbsurdBundleSizeIsRefusedBeforeAnythingIsFetched) {
    const std::string pack = Pack("board");
    // Each row can trip one check only. A size of 2^60 lies under its limit of 2^62, so free space
    // must refuse it; the real size fits on the disk but exceeds a limit of 100 bytes.
    const struct {
        const char* name;
        std::int64_t size;
        std::int64_t limit;
        const char* error;
        engine::ContentFailure failure;
    } cases[] = {
        {"larger than the free space", std::int64_t{1} << 60, std::int64_t{1} << 62, "has ", engine::ContentFailure::NoSpace},
        {"larger than a bundle may be", static_cast<std::int64_t>(pack.size()), 100, "more than the 100 bytes a bundle may have",
         engine::ContentFailure::NoSpace},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto record = CatalogOf(pack);
        // Only the claimed size changes, while the served pack stays real. A refusal therefore
        // rests on the catalogue alone.
        record.bundles[0].size = c.size;
        Publish(record, pack);
        Addressables::SetDownloadPolicy({c.limit, false});
        EXPECT_EQ(Await(Addressables::GetDownloadSizeAsync({BoardKey})), c.size) << "measured as the catalogue says";
        auto checking = Addressables::CheckDownloadAsync({BoardKey});
        EXPECT_THAT(FailureOf(checking), ::testing::HasSubstr(c.error));
        EXPECT_EQ(Name(KindOf(checking)), Name(c.failure));
        auto download = Addressables::DownloadDependenciesAsync({BoardKey});
        EXPECT_EQ(Name(KindOf(download.task())), Name(c.failure));
    }
    // Checks and downloads in both rounds were refused without a single request for the bundle.
    EXPECT_EQ(server.Requests("pack.bundle"), 0);
    // Back to the default policy; with the limit of 100 bytes still set, the real pack would be
    // refused as well.
    Addressables::SetDownloadPolicy({});
    Publish(pack);
    auto fits = Addressables::CheckDownloadAsync({BoardKey});
    ASSERT_TRUE(StepUntilRealTime([&] { return fits.IsCompleted(); }, 10));
    EXPECT_FALSE(fits.IsFaulted()) << "a pack of its real size fits";
}

// The cache's folders are the child's data: the owner's only, whatever the umask.
TEST_F(AddressablesTest, TheCacheFoldersAreTheOwnersOnly) {
    // With a umask of 0 nothing is masked off, so permissions asked for too widely would show up
    // on the folders.
    const mode_t previous = ::umask(0);
    Await(Addressables::DownloadDependenciesAsync({BoardKey}).task());
    ::umask(previous);
    // The umask belongs to the whole process. It is already restored at this point, before a
    // failed ASSERT could leave the test early.
    ASSERT_TRUE(fs::exists(CachedPack()));
    for (const fs::path& folder : {Addressables::CacheFolder(), CachedPack().parent_path()})
        EXPECT_EQ(fs::status(folder).permissions() & fs::perms::all, fs::perms::owner_all) << folder;
}

// A file where the cache folder belongs would fail every download for good: it is moved aside,
// kept as it was, and the folder made.
TEST_F(AddressablesTest, AFileWhereTheCacheFolderBelongsIsMovedAsideAndTheDownloadGoesOn) {
    // Puts a plain file at the very path of the cache folder, before the first download needs it.
    ASSERT_TRUE(engine::AtomicFile::Write(Addressables::CacheFolder(), "somebody's file"));
    Await(Addressables::DownloadDependenciesAsync({BoardKey}).task());
    EXPECT_TRUE(fs::is_directory(Addressables::CacheFolder()));
    EXPECT_TRUE(fs::exists(CachedPack()));
    std::string kept;
    ASSERT_TRUE(engine::AtomicFile::Read(fs::path(Addressables::CacheFolder().string() + ".moved-aside"), kept));
    EXPECT_EQ(kept, "somebody's file");
    EXPECT_TRUE(log().Contains(engine::LogType::Warning, "a file stood where the content cache folder belongs"));
}

// Downloads are redirected only to http and https addresses, and from https to http only where
// the policy allows it; a refused redirect leaves the cache as it was.
TEST_F(AddressablesTest, RedirectsOfDownloadsStayOnHttpAndLeaveHttpsOnlyWhereAllowed) {
    for (const char* target : {"file:///etc/passwd", "ftp://127.0.0.1/pack.bundle"}) {
        SCOPED_TRACE(target);
        Publish(Pack("board"));
        // Replaces the pack that Publish just served with a redirect, while the catalogue still
        // describes the real pack.
        server.Put("pack.bundle", target, ContentServer::Answer::Redirected);
        auto download = Addressables::DownloadDependenciesAsync({BoardKey});
        EXPECT_THAT(FailureOf(download.task()), ::testing::HasSubstr("Redirected to an address that is not http or https"));
        EXPECT_EQ(Name(KindOf(download.task())), "Catalog");
        EXPECT_TRUE(Addressables::CachedBundles().empty());
    }

    // The catalogue on https, its pack redirected to the http server.
    ContentServer secure(ContentServer::Protocol::Https);
    engine::WebRequest::SetTrustedCertificates(secure.certificatePem());
    const std::string pack = Pack("board");
    // Takes back the redirect left by the loop above, so the http server gives the real pack when
    // the https one points to it.
    server.Put("pack.bundle", pack);
    secure.Put("catalog.json", ContentCatalog::Write(CatalogOf(pack)));
    secure.Put("pack.bundle", server.Url() + "/pack.bundle", ContentServer::Answer::Redirected);
    const int before = server.Requests("pack.bundle");
    // The refused case runs first. Once the allowed one has put the pack into the cache, no
    // download and so no redirect would take place.
    for (const bool allowed : {false, true}) {
        SCOPED_TRACE(allowed ? "allowed" : "not allowed");
        Restart();
        // Given again for each new run, like the policy and the address below.
        engine::WebRequest::SetTrustedCertificates(secure.certificatePem());
        Addressables::SetDownloadPolicy({.allowHttpsToHttpRedirects = allowed});
        Addressables::Configure({secure.Url(), {}});
        auto download = Addressables::DownloadDependenciesAsync({BoardKey});
        // Waits without reading the result, because the task is expected to fail in one round and
        // succeed in the other.
        ASSERT_TRUE(StepUntilRealTime([&] { return download.task().IsCompleted(); }, 10));
        if (allowed) {
            EXPECT_FALSE(download.task().IsFaulted()) << FailureOf(download.task());
            EXPECT_TRUE(fs::exists(CachedPack()));
        } else {
            EXPECT_THAT(FailureOf(download.task()), ::testing::HasSubstr("Redirected from https to http"));
            EXPECT_EQ(Name(KindOf(download.task())), "Catalog");
            // The count is unchanged, so the redirect was refused before it was followed, not
            // after the bytes had come.
            EXPECT_EQ(server.Requests("pack.bundle"), before) << "nothing was asked of the http address";
        }
    }
    // `secure` is local and goes before the fixture does, so the client's transport is stopped
    // here, ahead of that server.
    engine::WebRequest::StopTransport();
    secure.Stop();
}

}  // namespace
