#pragma once

#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "engine/testing/LoopbackServer.h"

namespace TB::Base::testing {

// A backend region on 127.0.0.1 for one test: answers GET requests on any path by a script,
// holding chosen answers until the test releases them, and records what it was asked.
class LoopbackRegionServer {
public:
    struct Reply {
        int status = 200;
        std::string body;
        bool hold = false;  // wait for Release before answering
    };
    // Called with the number of the request, counted from 1.
    using Script = std::function<Reply(int request)>;

    LoopbackRegionServer() {
        _http.server().Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
            Reply reply;
            {
                std::unique_lock lock(_mutex);
                _targets.push_back(request.target);
                reply = _script ? _script(static_cast<int>(_targets.size())) : Reply{200, R"({"code":0})"};
                if (reply.hold) {
                    // Bounded, so a test that forgets to release still ends.
                    _changed.wait_for(lock, std::chrono::seconds(20), [this] { return _released || _stopping; });
                }
            }
            response.status = reply.status;
            response.set_content(reply.body, "application/json");
        });
        _http.Start();
    }

    ~LoopbackRegionServer() {
        {
            std::lock_guard lock(_mutex);
            _stopping = true;
        }
        _changed.notify_all();
        _http.Stop();
    }

    LoopbackRegionServer(const LoopbackRegionServer&) = delete;
    LoopbackRegionServer& operator=(const LoopbackRegionServer&) = delete;

    void SetScript(Script script) {
        std::lock_guard lock(_mutex);
        _script = std::move(script);
        _released = false;
    }
    void Answer(std::string body, int status = 200) {
        SetScript([body = std::move(body), status](int) { return Reply{status, body}; });
    }
    void AnswerHeld(std::string body) {
        SetScript([body = std::move(body)](int) { return Reply{200, body, true}; });
    }
    // Lets every held answer go, and the ones held later too.
    void Release() {
        {
            std::lock_guard lock(_mutex);
            _released = true;
        }
        _changed.notify_all();
    }

    int RequestCount() const {
        std::lock_guard lock(_mutex);
        return static_cast<int>(_targets.size());
    }
    std::vector<std::string> Targets() const {
        std::lock_guard lock(_mutex);
        return _targets;
    }

    int port() const { return _http.port(); }
    // A base address of the form the fetcher expects: scheme, host, path, "?".
    std::string BaseUrl(const std::string& path = "/") const { return _http.Url(path + "?"); }

    static int ClosedPort() { return engine::testing::LoopbackServer::ClosedPort(); }

private:
    engine::testing::LoopbackServer _http;
    mutable std::mutex _mutex;  // guards everything below
    std::condition_variable _changed;
    Script _script;
    std::vector<std::string> _targets;
    bool _released = false;
    bool _stopping = false;
};

}  // namespace TB::Base::testing
