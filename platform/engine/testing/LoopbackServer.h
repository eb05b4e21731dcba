#pragma once

#include <httplib.h>

#include <memory>
#include <string>
#include <string_view>
#include <thread>

namespace engine::testing {

// A real HTTP server on 127.0.0.1 for one test, on a free port, serving from its own thread.
// Routes go on server() before Start; Stop (or destruction) ends it.
//
// An https server answers with a certificate for 127.0.0.1 made for it alone, signed by itself;
// requests trust it once the test hands certificatePem() to WebRequest::SetTrustedCertificates.
class LoopbackServer {
public:
    enum class Protocol { Http, Https };

    // `threads` is how many requests may be handled (or held) at once.
    explicit LoopbackServer(int threads = 8, Protocol protocol = Protocol::Http);
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    httplib::Server& server() { return *_server; }

    // Binds, starts serving and returns once the server accepts connections.
    void Start();
    // Stops serving and joins the thread; handlers still running must be let go first.
    void Stop();

    int port() const { return _port; }
    // "http://127.0.0.1:PORT" (or "https://…") followed by the path (and query).
    std::string Url(std::string_view pathAndQuery = "/") const;
    // The https server's certificate in PEM; empty for http.
    const std::string& certificatePem() const { return _certificatePem; }

    // A loopback port that was free a moment ago and that nothing listens on.
    static int ClosedPort();

private:
    Protocol _protocol;
    std::string _certificatePem;
    std::unique_ptr<httplib::Server> _server;
    std::thread _listener;
    int _port = 0;
};

}  // namespace engine::testing
