#include "engine/testing/LoopbackServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <chrono>
#include <stdexcept>

namespace engine::testing {
namespace {

struct KeyDelete {
    void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct CertificateDelete {
    void operator()(X509* certificate) const { X509_free(certificate); }
};

// A P-256 key and a certificate for the address 127.0.0.1, valid for a day, signed with the key.
std::unique_ptr<httplib::Server> MakeTlsServer(std::string& pem) {
    std::unique_ptr<EVP_PKEY, KeyDelete> key(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"));
    std::unique_ptr<X509, CertificateDelete> certificate(X509_new());
    if (!key || !certificate) throw std::runtime_error("LoopbackServer: no key or certificate could be made");
    X509* cert = certificate.get();
    // The field counts from zero: 2 means X.509 v3, the version that allows the extensions added
    // below.
    X509_set_version(cert, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
    // Back-dated by a minute, so that the certificate is already valid at the first handshake.
    X509_gmtime_adj(X509_getm_notBefore(cert), -60);
    X509_gmtime_adj(X509_getm_notAfter(cert), 24 * 60 * 60);
    X509_set_pubkey(cert, key.get());
    X509_NAME* name = X509_get_subject_name(cert);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
    X509_set_issuer_name(cert, name);
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, cert, cert, nullptr, nullptr, 0);
    // A client that connects to an address matches it against the IP entry of the alternative
    // name, and CA:TRUE lets it take this certificate itself as its trust root.
    for (const auto& [id, value] : {std::pair{NID_subject_alt_name, "IP:127.0.0.1"}, std::pair{NID_basic_constraints, "critical,CA:TRUE"}}) {
        X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, id, value);
        if (!extension) throw std::runtime_error("LoopbackServer: the certificate's extension cannot be made");
        X509_add_ext(cert, extension, -1);
        // X509_add_ext adds a copy, so this one is still ours to free.
        X509_EXTENSION_free(extension);
    }
    if (X509_sign(cert, key.get(), EVP_sha256()) <= 0) throw std::runtime_error("LoopbackServer: the certificate cannot be signed");
    BIO* out = BIO_new(BIO_s_mem());
    PEM_write_bio_X509(out, cert);
    char* data = nullptr;
    const long length = BIO_get_mem_data(out, &data);
    // data points into the BIO's own memory, so the text has to be copied before the BIO is freed.
    pem.assign(data, static_cast<size_t>(length));
    BIO_free(out);
    // The server's context holds its own references to both.
    auto server = std::make_unique<httplib::SSLServer>(cert, key.get());
    if (!server->is_valid()) throw std::runtime_error("LoopbackServer: the TLS server cannot be set up");
    return server;
}

}  // namespace

LoopbackServer::LoopbackServer(int threads, Protocol protocol) : _protocol(protocol) {
    _server = protocol == Protocol::Https ? MakeTlsServer(_certificatePem) : std::make_unique<httplib::Server>();
    // The server calls this when it starts to listen and then owns the pool. A handler that blocks
    // holds one of the threads, so a test needs more threads than it has handlers blocked at once.
    _server->new_task_queue = [threads] { return new httplib::ThreadPool(static_cast<size_t>(threads)); };
    _server->set_tcp_nodelay(true);  // else every answer waits out a delayed ACK
}

LoopbackServer::~LoopbackServer() { Stop(); }

void LoopbackServer::Start() {
    if (_listener.joinable()) return;
    // Binding here rather than on the thread makes the port known when Start returns. The wait
    // below keeps a Stop right after Start from coming before the listen loop runs.
    _port = _server->bind_to_any_port("127.0.0.1");
    _listener = std::thread([this] { _server->listen_after_bind(); });
    while (!_server->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

void LoopbackServer::Stop() {
    // Once joined, the thread is no longer joinable, so a second Stop, such as the destructor's,
    // does nothing.
    if (!_listener.joinable()) return;
    _server->stop();
    _listener.join();
}

std::string LoopbackServer::Url(std::string_view pathAndQuery) const {
    return (_protocol == Protocol::Https ? "https://127.0.0.1:" : "http://127.0.0.1:") + std::to_string(_port) +
           std::string(pathAndQuery);
}

int LoopbackServer::ClosedPort() {
    const int probe = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    int port = 0;
    // The port in the address is still 0, which asks the system for a free one, and getsockname
    // reads back which it chose. If either call fails, the result stays 0.
    if (::bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0 &&
        ::getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
        port = ntohs(address.sin_port);
    }
    ::close(probe);  // bound but never listening, and now closed
    return port;
}

}  // namespace engine::testing
