#pragma once

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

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
        _server.Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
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
        _port = _server.bind_to_any_port("127.0.0.1");
        _thread = std::thread([this] { _server.listen_after_bind(); });
        while (!_server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    ~LoopbackRegionServer() {
        {
            std::lock_guard lock(_mutex);
            _stopping = true;
        }
        _changed.notify_all();
        _server.stop();
        _thread.join();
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

    int port() const { return _port; }
    // A base address of the form the fetcher expects: scheme, host, path, "?".
    std::string BaseUrl(const std::string& path = "/") const {
        return "http://127.0.0.1:" + std::to_string(_port) + path + "?";
    }

    // A loopback port on which nothing listens, so a connection is refused.
    static int ClosedPort() {
        const int probe = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof(address);
        int port = 0;
        if (::bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0 &&
            ::getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
            port = ntohs(address.sin_port);
        }
        ::close(probe);  // bound but never listening, and now closed
        return port;
    }

private:
    httplib::Server _server;
    std::thread _thread;
    int _port = 0;
    mutable std::mutex _mutex;  // guards everything below
    std::condition_variable _changed;
    Script _script;
    std::vector<std::string> _targets;
    bool _released = false;
    bool _stopping = false;
};

}  // namespace TB::Base::testing
