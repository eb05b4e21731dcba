#pragma once

#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "engine/testing/EngineTest.h"
#include "engine/testing/LoopbackServer.h"

namespace TB::Base::testing {

// A loopback HTTP server for the request component's tests.
//   /echo            GET or POST: records what it saw, answers 200 "echo" with X-Reply: yes
//   /status/<code>   answers with that status
//   /hold/<n>        waits until Release(n) (or ReleaseAll), then answers "held <n>"
//   /drip            10 x 1000 bytes of known length; piece k goes out once Drip() was called k+1 times
//   /drip-chunked    the same without a length, in chunks
//   /trickle         1 MB of known length, a byte every 20 ms, until the client or the server ends it
class TBWebRequestTestServer {
public:
    struct Seen {
        std::string method;
        std::string target;  // path and query as sent
        httplib::Headers headers;
        std::string contentType;
        std::string body;
        httplib::MultipartFormDataMap files;
    };

    static constexpr size_t DripPieces = 10;
    static constexpr size_t DripPieceSize = 1000;

    TBWebRequestTestServer() {
        auto& server = _http.server();
        const auto echo = [this](const httplib::Request& req, httplib::Response& res) {
            {
                std::lock_guard lock(_mutex);
                _seen.push_back({req.method, req.target, req.headers, req.get_header_value("Content-Type"), req.body, req.files});
            }
            res.set_header("X-Reply", "yes");
            res.set_content("echo", "text/plain");
        };
        server.Get("/echo", echo);
        server.Post("/echo", echo);
        server.Get(R"(/status/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
            res.status = std::stoi(req.matches[1]);
            res.set_content("status", "text/plain");
        });
        server.Get(R"(/hold/(\d+))", [this](const httplib::Request& req, httplib::Response& res) {
            const int n = std::stoi(req.matches[1]);
            std::unique_lock lock(_mutex);
            _arrivals.push_back(n);
            _changed.notify_all();
            // The safety time-out only ends a test that forgot to release.
            _changed.wait_for(lock, std::chrono::seconds(20), [&] { return _releaseAll || _released.count(n) > 0; });
            res.set_content("held " + std::to_string(n), "text/plain");
        });
        const auto drip = [this](size_t offset, httplib::DataSink& sink) {
            const size_t piece = offset / DripPieceSize;
            if (piece >= DripPieces) {
                sink.done();
                return true;
            }
            {
                std::unique_lock lock(_mutex);
                _changed.wait_for(lock, std::chrono::seconds(20), [&] { return _releaseAll || _drips > piece; });
            }
            const std::string bytes(DripPieceSize, 'd');
            return sink.write(bytes.data(), bytes.size());
        };
        server.Get("/drip", [drip](const httplib::Request&, httplib::Response& res) {
            res.set_content_provider(DripPieces * DripPieceSize, "application/octet-stream",
                                     [drip](size_t offset, size_t, httplib::DataSink& sink) { return drip(offset, sink); });
        });
        server.Get("/drip-chunked", [drip](const httplib::Request&, httplib::Response& res) {
            res.set_chunked_content_provider("application/octet-stream", drip);
        });
        server.Get("/trickle", [this](const httplib::Request&, httplib::Response& res) {
            res.set_content_provider(1 << 20, "application/octet-stream", [this](size_t, size_t, httplib::DataSink& sink) {
                {
                    std::unique_lock lock(_mutex);
                    if (_changed.wait_for(lock, std::chrono::milliseconds(20), [&] { return _releaseAll; })) return false;
                }
                return sink.write("t", 1);
            });
        });
        _http.Start();
    }

    ~TBWebRequestTestServer() { Close(); }

    // Lets every held handler go and stops the server.
    void Close() {
        ReleaseAll();
        _http.Stop();
    }

    std::string Url(const std::string& pathAndQuery) const { return _http.Url(pathAndQuery); }

    void Release(int n) { Change([&] { _released.insert(n); }); }
    void ReleaseAll() { Change([&] { _releaseAll = true; }); }
    void Drip() { Change([&] { ++_drips; }); }
    size_t Drips() {
        std::lock_guard lock(_mutex);
        return _drips;
    }
    // For a second drip in one test.
    void ResetDrips(size_t drips) { Change([&] { _drips = drips; }); }

    std::vector<int> Arrivals() {
        std::lock_guard lock(_mutex);
        return _arrivals;
    }
    std::vector<Seen> Echoed() {
        std::lock_guard lock(_mutex);
        return _seen;
    }

private:
    void Change(const std::function<void()>& change) {
        {
            std::lock_guard lock(_mutex);
            change();
        }
        _changed.notify_all();
    }

    engine::testing::LoopbackServer _http{24};  // enough threads for every held request
    std::mutex _mutex;  // guards everything below
    std::condition_variable _changed;
    std::vector<Seen> _seen;
    std::vector<int> _arrivals;
    std::set<int> _released;
    bool _releaseAll = false;
    size_t _drips = 0;
};

// A fresh world and a server per test. Transfers need real time, stall timers need game time:
// StepUntil gives the first, StepGameTime the second.
class TBWebRequestFixture : public engine::testing::EngineTest {
protected:
    void TearDown() override {
        server.ReleaseAll();
        EngineTest::TearDown();  // drops the transport's connections
        server.Close();
    }

    bool StepUntil(const std::function<bool()>& predicate, double realSeconds = 5.0) {
        return StepUntilRealTime(predicate, realSeconds, 0.001f);
    }
    void StepGameTime(float seconds, float step = 0.1f) {
        for (float t = 0; t < seconds - step / 2; t += step) Step(step);
    }
    // Real time for the server and the transport to do what they will, with frames running.
    void Settle(int milliseconds = 100) { StepForRealTime(milliseconds / 1000.0, 0.0f); }

    TBWebRequestTestServer server;
};

}  // namespace TB::Base::testing
