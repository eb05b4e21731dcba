/*
 * Puts the pages backend on a loopback HTTP server and checks what a client gets for known names,
 * unknown names and names that try to leave the folder. Each test builds the backend on one folder
 * of the repository's content, mounts it before the server starts, walks a table of paths and
 * stops the server at the end.
 */
#include "ParentsCenterPagesBackend.h"

#include <gtest/gtest.h>

#include <httplib.h>

#include "engine/testing/LoopbackServer.h"

namespace {

// The repository's parents' center pages, served as the development backend serves them.
TEST(ParentsCenterPagesBackendTest, ServesTheCentersPagesAndNothingOutsideTheirFolder) {
    devbackend::ParentsCenterPagesBackend backend(std::string(QUILLORA_SOURCE_DIR) + "/content/Backend/pages/mycenter");
    engine::testing::LoopbackServer server;
    backend.Mount(server.server());
    server.Start();
    httplib::Client client("127.0.0.1", server.port());
    struct Case {
        const char* path;
        int status;
        const char* contains;
    };
    // Names are matched with their case, so help is served while Help gets the same 404 as a page
    // that does not exist.
    for (const Case& c : {Case{"/mycenter/help", 200, "帮助中心"}, Case{"/mycenter/news-1", 200, "NewsPageLinkTap"},
                          Case{"/mycenter/missing", 404, "no such page"}, Case{"/mycenter/..%2Fprivacy", 404, ""},
                          Case{"/mycenter/Help", 404, "no such page"}, Case{"/mycenter/news-icon.png", 200, "PNG"},
                          Case{"/mycenter/missing.png", 404, "no such page"}}) {
        auto answer = client.Get(c.path);
        // A null result means no HTTP answer came back, so the test stops here before reading
        // through it.
        ASSERT_TRUE(answer) << c.path;
        EXPECT_EQ(answer->status, c.status) << c.path;
        EXPECT_NE(answer->body.find(c.contains), std::string::npos) << c.path << ": " << answer->body;
    }
    server.Stop();
}

TEST(ParentsCenterPagesBackendTest, ThePrivacyPagesAnswerOnlyUnderTheirSuffix) {
    devbackend::ParentsCenterPagesBackend backend(std::string(QUILLORA_SOURCE_DIR) + "/content/Backend/pages/privacy", "/privacy/", ".html");
    engine::testing::LoopbackServer server;
    backend.Mount(server.server());
    server.Start();
    httplib::Client client("127.0.0.1", server.port());
    // The suffix is part of the address: policy without it is unknown, and .html with no name
    // before it is refused too.
    for (const auto& [path, status] : {std::pair{"/privacy/policy.html", 200}, std::pair{"/privacy/third-party-sdks.html", 200},
                                       std::pair{"/privacy/policy", 404}, std::pair{"/privacy/.html", 404}}) {
        auto answer = client.Get(path);
        ASSERT_TRUE(answer) << path;
        EXPECT_EQ(answer->status, status) << path;
    }
    server.Stop();
}

}  // namespace
