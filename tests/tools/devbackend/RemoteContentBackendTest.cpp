#include "RemoteContentBackend.h"

#include <gmock/gmock.h>

#include <httplib.h>

#include <chrono>
#include <thread>

#include "engine/io/AtomicFile.h"
#include "engine/testing/EngineTest.h"

namespace {

using RemoteContentBackendTest = engine::testing::EngineTest;

TEST_F(RemoteContentBackendTest, ServesTheFilesOfItsFolderAndNothingOutsideIt) {
    const auto folder = contentPath() / "Remote";
    ASSERT_TRUE(engine::AtomicFile::Write(folder / "catalog.json", "{}"));
    ASSERT_TRUE(engine::AtomicFile::Write(folder / "pack.bundle", std::string("QLBUNDLE\0\1", 10)));
    ASSERT_TRUE(engine::AtomicFile::Write(contentPath() / "secret.txt", "not content"));
    const devbackend::RemoteContentBackend backend(folder);

    httplib::Server server;
    backend.Mount(server);
    const int port = server.bind_to_any_port("127.0.0.1");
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
    EXPECT_FALSE(backend.Find("../secret.txt", bytes, type));
    EXPECT_FALSE(backend.Find("/etc/passwd", bytes, type));

    server.stop();
    listener.join();
}

}  // namespace
