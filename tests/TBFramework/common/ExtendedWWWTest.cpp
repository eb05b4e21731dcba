#include "TBFramework/common/ExtendedWWW.h"

#include <gmock/gmock.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "engine/testing/EngineTest.h"
#include "engine/testing/LoopbackServer.h"

namespace {

class ExtendedWWWTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        server.server().set_keep_alive_max_count(1);
        server.server().Get("/hello", [](const httplib::Request&, httplib::Response& res) { res.set_content("hello", "text/plain"); });
        // Holds every request until the test lets go: an address that never answers.
        server.server().Get("/silent", [this](const httplib::Request&, httplib::Response& res) {
            ++held;
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
            while (!release && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(std::chrono::milliseconds(2));
            res.set_content("late", "text/plain");
        });
        server.Start();
    }
    void TearDown() override {
        release = true;
        server.Stop();
        EngineTest::TearDown();
    }

    std::atomic<bool> release{false};
    std::atomic<int> held{0};
    engine::testing::LoopbackServer server{12};
};

TEST_F(ExtendedWWWTest, AFinishedDownloadIsDoneWithItsBytes) {
    TBCommon::ExtendedWWW download(server.Url("/hello"));
    ASSERT_TRUE(StepUntilRealTime([&] { return download.isDone(); }));
    EXPECT_EQ(download.Error(), "");
    EXPECT_EQ(std::string(download.Bytes().begin(), download.Bytes().end()), "hello");
    EXPECT_EQ(download.retries, 0);
}

TEST_F(ExtendedWWWTest, AnAddressThatNeverAnswersTimesOutAfterNineAttempts) {
    TBCommon::ExtendedWWW download(server.Url("/silent"));
    float polled = 0.0f;
    bool done = false;
    while (!done && polled < 40.0f) {
        Step(0.1f);
        polled += 0.1f;
        done = download.isDone();
    }
    ASSERT_TRUE(done);
    EXPECT_EQ(download.Error(), "Timed out");
    EXPECT_EQ(download.retries, 8);
    EXPECT_NEAR(polled, 27.0f, 1.0f);  // each attempt ends at the first poll past 3 s
}

}  // namespace
