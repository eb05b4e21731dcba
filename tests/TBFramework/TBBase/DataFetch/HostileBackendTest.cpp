// The backend configuration fetch against a backend that misbehaves on purpose: an answer that
// never ends, one that trickles in a byte at a time, one with a header of 8 MB, one with a NUL
// byte before a tail of more data, and one nested far too deep. Each fetch must fail cleanly,
// with memory bounded by the answer size limit, so the start-up goes on as it does offline.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include <sys/resource.h>

#include "DataFetchTestSupport.h"
#include "TBFramework/TBBase/DataFetch/TBBaseDataFetcher.h"
#include "TBFramework/TBBase/TBBase.h"
#include "engine/net/WebRequest.h"
#include "engine/testing/LoopbackServer.h"

namespace TB::Base {
namespace {

using ::testing::ElementsAre;

long PeakResidentKilobytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

class HostileBackendTest : public testing::DataFetchTest {
protected:
    void SetUp() override {
        DataFetchTest::SetUp();
        auto& server = http.server();
        server.Get("/endless/", [](const httplib::Request&, httplib::Response& res) {
            res.set_chunked_content_provider("application/json", [](size_t offset, httplib::DataSink& sink) {
                static const std::string filler(64 * 1024, ' ');
                if (offset == 0) return sink.write("{\"code\":0,\"pad\":\"", 17);
                return sink.write(filler.data(), filler.size());  // until the client hangs up
            });
        });
        // A byte every 20 ms keeps a stall timer at bay; it ends when the client hangs up.
        server.Get("/trickle/", [](const httplib::Request&, httplib::Response& res) {
            res.set_content_provider(1 << 20, "application/json", [](size_t, size_t, httplib::DataSink& sink) {
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
                return sink.write(" ", 1);
            });
        });
        server.Get("/bigheader/", [](const httplib::Request&, httplib::Response& res) {
            res.set_header("X-Padding", std::string(8 << 20, 'p'));
            res.set_content("{\"code\":0}", "application/json");
        });
        server.Get("/nul/", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(std::string("{\"code\":0}\0{\"gameData\":{\"region\":\"China\"}}", 42), "application/json");
        });
        server.Get("/deep/", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("{\"code\":0,\"gameData\":" + std::string(40000, '[') + std::string(40000, ']') + "}",
                            "application/json");
        });
        http.Start();
    }
    void TearDown() override {
        DataFetchTest::TearDown();  // drops the transport's connections first
        http.Stop();
    }

    // Both regions ask the same misbehaving path.
    void PointAt(const std::string& path) {
        const std::string base = http.Url(path + "?");
        WriteResource("TBBase/TBBaseDataFetcherUrls.json",
                      R"({"CNDataUrlBaseProduction": ")" + base + R"(", "USDataUrlBaseProduction": ")" + base + R"("})");
    }

    engine::testing::LoopbackServer http;
};

struct Misbehaviour {
    const char* path;
    const char* logged;  // what the log says of it
    int deadline = 0;    // seconds the test gives every request; 0: the web layer's default
};

// Names the case by its path, not by the record's bytes.
void PrintTo(const Misbehaviour& misbehaviour, std::ostream* out) { *out << misbehaviour.path; }

class HostileBackendCaseTest : public HostileBackendTest, public ::testing::WithParamInterface<Misbehaviour> {};

TEST_P(HostileBackendCaseTest, TheFetchFailsCleanlyWithBoundedMemory) {
    PointAt(GetParam().path);
    if (GetParam().deadline > 0) engine::WebRequest::SetDefaultTimeout(GetParam().deadline);
    std::vector<std::string> completes;
    std::vector<int> failures;
    TBBaseDataFetcher* fetcher = TBBaseDataFetcher::Instance();
    fetcher->OnDataFetchComplete.Add([&](std::string text) { completes.push_back(text); });
    fetcher->OnDataFetchFailure.Add([&](int code) { failures.push_back(code); });
    const long before = PeakResidentKilobytes();

    fetcher->FetchData(false);
    ASSERT_TRUE(WaitFor([&] { return !completes.empty() || !failures.empty(); }, 30.0)) << log().Dump();

    EXPECT_TRUE(completes.empty()) << "no part of a broken answer is handed on";
    EXPECT_THAT(failures, ElementsAre(-1));
    EXPECT_TRUE(log().Contains(GetParam().logged)) << log().Dump();
    EXPECT_LT(PeakResidentKilobytes() - before, 512 * 1024) << "memory grows by the answer limit, not the stream";
}

INSTANTIATE_TEST_SUITE_P(Answers, HostileBackendCaseTest,
                         ::testing::Values(Misbehaviour{"/endless/", "Response exceeds the limit of 16777216 bytes"},
                                           Misbehaviour{"/trickle/", "ErrorInfo: Request timeout", 1},
                                           Misbehaviour{"/bigheader/", "Response headers exceed the limit of 102400 bytes"},
                                           Misbehaviour{"/nul/", "a NUL byte is not JSON text at byte 10"},
                                           Misbehaviour{"/deep/", "nesting is deeper than 512 levels"}),
                         [](const auto& info) { return std::string(info.param.path).substr(1, std::string(info.param.path).size() - 2); });

}  // namespace
}  // namespace TB::Base
