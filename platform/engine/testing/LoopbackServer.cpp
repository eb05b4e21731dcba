#include "engine/testing/LoopbackServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>

namespace engine::testing {

LoopbackServer::LoopbackServer(int threads) {
    _server.new_task_queue = [threads] { return new httplib::ThreadPool(static_cast<size_t>(threads)); };
    _server.set_tcp_nodelay(true);  // else every answer waits out a delayed ACK
}

LoopbackServer::~LoopbackServer() { Stop(); }

void LoopbackServer::Start() {
    if (_listener.joinable()) return;
    _port = _server.bind_to_any_port("127.0.0.1");
    _listener = std::thread([this] { _server.listen_after_bind(); });
    while (!_server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

void LoopbackServer::Stop() {
    if (!_listener.joinable()) return;
    _server.stop();
    _listener.join();
}

std::string LoopbackServer::Url(std::string_view pathAndQuery) const {
    return "http://127.0.0.1:" + std::to_string(_port) + std::string(pathAndQuery);
}

int LoopbackServer::ClosedPort() {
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

}  // namespace engine::testing
