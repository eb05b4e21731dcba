#include "RemoteContentBackend.h"

#include <gmock/gmock.h>

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "engine/io/AtomicFile.h"
#include "engine/testing/EngineTest.h"

namespace {

using RemoteContentBackendTest = engine::testing::EngineTest;

TEST_F(RemoteContentBackendTest, ServesTheFilesOfItsFolderAndNothingOutsideIt) {
    const auto folder = contentPath() / "Remote";
    ASSERT_TRUE(engine::AtomicFile::Write(folder / "catalog.json", "{}"));
    // The length is passed because the text holds a zero byte, where a plain literal would end: 8
    // letters, then \0 and \1, make 10 bytes.
    ASSERT_TRUE(engine::AtomicFile::Write(folder / "pack.bundle", std::string("QLBUNDLE\0\1", 10)));
    ASSERT_TRUE(engine::AtomicFile::Write(contentPath() / "secret.txt", "not content"));
    devbackend::RemoteContentBackend backend(folder);

    httplib::Server server;
    backend.Mount(server);
    // Binding comes before listening so that the port the system picked is known to the client.
    const int port = server.bind_to_any_port("127.0.0.1");
    // listen_after_bind blocks until the server is stopped, so it needs a thread; the loop below
    // waits until that thread has the server running.
    std::thread listener([&] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    httplib::Client client("127.0.0.1", port);

    auto catalog = client.Get("/content/catalog.json");
    ASSERT_TRUE(catalog);
    EXPECT_EQ(catalog->status, 200);
    EXPECT_EQ(catalog->body, "{}");
    EXPECT_EQ(catalog->get_header_value("Content-Type"), "application/json; charset=utf-8");
    auto bundle = client.Get("/content/pack.bundle");
    ASSERT_TRUE(bundle);
    EXPECT_EQ(bundle->body, std::string("QLBUNDLE\0\1", 10));
    for (const char* path : {"/content/../secret.txt", "/content/%2E%2E/secret.txt", "/content/missing.bundle", "/content/"}) {
        auto refused = client.Get(path);
        ASSERT_TRUE(refused) << path;
        EXPECT_EQ(refused->status, 404) << path;
    }
    std::string bytes, type;
    // Asked directly as well, without HTTP in between. The absolute path matters because joining
    // one to a folder with std::filesystem drops the folder and keeps the absolute path.
    EXPECT_FALSE(backend.Find("../secret.txt", bytes, type));
    EXPECT_FALSE(backend.Find("/etc/passwd", bytes, type));

    // Stopping makes listen_after_bind return, and only then can the join finish.
    server.stop();
    listener.join();
}

// A server of one backend on loopback, stopped with the test.
class Served {
public:
    // Returns once the server is running, so a client may be used straight away.
    explicit Served(devbackend::RemoteContentBackend& backend) : _backend(backend) {
        backend.Mount(_server);
        _port = _server.bind_to_any_port("127.0.0.1");
        _listener = std::thread([this] { _server.listen_after_bind(); });
        while (!_server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // The order counts: the backend stops first and lets go of the downloads it holds, then the
    // server stops listening, and the join can end.
    ~Served() {
        _backend.Stop();
        _server.stop();
        _listener.join();
    }
    httplib::Client Client() const { return httplib::Client("127.0.0.1", _port); }

private:
    // Not owned, and used in the destructor, so the backend must outlive this object.
    devbackend::RemoteContentBackend& _backend;
    httplib::Server _server;
    int _port = 0;
    std::thread _listener;
};

TEST_F(RemoteContentBackendTest, AnswersSizesAndRefusesTheFirstDownloadsItIsToldToFail) {
    const auto folder = contentPath() / "Remote";
    const std::string pack(1000, 'p');
    ASSERT_TRUE(engine::AtomicFile::Write(folder / "catalog.json", "{}"));
    ASSERT_TRUE(engine::AtomicFile::Write(folder / "pack.bundle", pack));
    // With two refusals to spend, the bundle's GETs answer 503, 503 and then 200. The HEAD and the
    // catalogue's GET come before them to show that neither uses one up.
    devbackend::RemoteContentBackend backend(folder, {.failDownloads = 2});
    Served served(backend);
    auto client = served.Client();

    auto head = client.Head("/content/pack.bundle");
    ASSERT_TRUE(head);
    EXPECT_EQ(head->status, 200);
    EXPECT_EQ(head->get_header_value("Content-Length"), "1000") << "a HEAD answers the size and spends no refusal";
    EXPECT_EQ(client.Get("/content/catalog.json")->status, 200) << "the catalogue is never refused";
    EXPECT_EQ(client.Get("/content/pack.bundle")->status, 503);
    EXPECT_EQ(client.Get("/content/pack.bundle")->status, 503);
    auto retried = client.Get("/content/pack.bundle");
    ASSERT_TRUE(retried);
    EXPECT_EQ(retried->status, 200);
    EXPECT_EQ(retried->body, pack);
}

// A stalled download sends half, then nothing; a trickling one half, then a byte a second; both
// until the backend stops, which drops their connections.
TEST_F(RemoteContentBackendTest, AStalledOrTricklingDownloadSendsHalfThenHoldsUntilTheBackendStops) {
    const auto folder = contentPath() / "Remote";
    const std::string pack(4000, 'p');
    ASSERT_TRUE(engine::AtomicFile::Write(folder / "pack.bundle", pack));
    const struct {
        const char* name;
        devbackend::RemoteContentBackend::Faults faults;
        std::size_t moreAfterTwoSeconds;  // bytes past the half, at most
    } cases[] = {
        {"stalled", {.stallSeconds = 600}, 0},
        {"trickling", {.trickle = true}, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        devbackend::RemoteContentBackend backend(folder, c.faults);
        // Held by pointer so that the server can be taken down in the middle of the loop's body,
        // while the download still waits.
        auto served = std::make_unique<Served>(backend);
        // The download thread writes received and ended while the test reads them, so both are
        // atomic. The plain whole is read only after the join, which orders the two threads.
        std::atomic<std::size_t> received = 0;
        std::atomic<bool> ended = false;
        bool whole = true;
        std::thread download([&] {
            auto client = served->Client();
            auto answer = client.Get("/content/pack.bundle", [&](const char*, std::size_t length) {
                received += length;
                return true;
            });
            whole = answer && answer->status == 200 && received == pack.size();
            ended = true;
        });
        // The limit turns a backend that never sends its half into a failed check instead of an
        // endless wait.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (received < pack.size() / 2 && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        EXPECT_GE(received, pack.size() / 2);
        // Long enough for a byte a second to show. Of 4000 bytes a stalled download stays at
        // exactly 2000, while a trickling one must be above 2000 and at most 2002.
        std::this_thread::sleep_for(std::chrono::milliseconds(2500));
        EXPECT_FALSE(ended) << "the rest is held";
        EXPECT_LE(received, pack.size() / 2 + c.moreAfterTwoSeconds);
        if (c.moreAfterTwoSeconds > 0) {
            EXPECT_GT(received, pack.size() / 2) << "a byte now and then";
        }
        // Must come before the join: the download thread sits in Get until its connection is
        // dropped, which for the stalled case would otherwise take up to 600 seconds.
        served.reset();
        download.join();
        EXPECT_FALSE(whole) << "stopping drops the held connection";
    }
}

}  // namespace
