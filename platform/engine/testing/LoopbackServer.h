#pragma once

#include <httplib.h>

#include <string>
#include <string_view>
#include <thread>

namespace engine::testing {

// A real HTTP server on 127.0.0.1 for one test, on a free port, serving from its own thread.
// Routes go on server() before Start; Stop (or destruction) ends it.
class LoopbackServer {
public:
    // `threads` is how many requests may be handled (or held) at once.
    explicit LoopbackServer(int threads = 8);
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    httplib::Server& server() { return _server; }

    // Binds, starts serving and returns once the server accepts connections.
    void Start();
    // Stops serving and joins the thread; handlers still running must be let go first.
    void Stop();

    int port() const { return _port; }
    // "http://127.0.0.1:PORT" followed by the path (and query).
    std::string Url(std::string_view pathAndQuery = "/") const;

    // A loopback port that was free a moment ago and that nothing listens on.
    static int ClosedPort();

private:
    httplib::Server _server;
    std::thread _listener;
    int _port = 0;
};

}  // namespace engine::testing
