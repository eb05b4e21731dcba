#include "engine/net/WebRequest.h"

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <limits>
#include <mutex>
#include <thread>
#include <unordered_map>

#include "engine/diagnostics/Debug.h"
#include "engine/core/Runtime.h"
#include "engine/core/StaticState.h"
#include "engine/io/AtomicFile.h"
#include "engine/net/CurlLibrary.h"
#include "engine/text/UriEscape.h"
#include "engine/text/Utf.h"
#include "engine/threading/MainThreadRunner.h"

namespace engine {

namespace detail {

// One transfer. Described on the main thread, then owned by the transport thread, which maps curl
// and makes the handle from the description, until it is posted back to the main thread's runner
// (whose queue orders that hand-over); only the progress atomics are shared while it runs.
struct WebTransfer {
    // The description, set by Send.
    std::string url;
    long timeoutSeconds = 0;
    int stallSeconds = 0;  // 0: no stall check
    bool allowHttpsToHttp = true;
    std::string trustedCertificates;  // PEM; empty: the system's
    bool post = false;       // `body` goes as the POST body
    bool multipart = false;  // `sections` go as a multipart POST body
    std::vector<MultipartFormSection> sections;
    std::vector<std::string> headerLines;

    // Set on the transport thread when the handle is made.
    const CurlLibrary* curl = nullptr;
    CURL* easy = nullptr;
    curl_slist* headerList = nullptr;
    curl_mime* mime = nullptr;
    std::vector<uint8_t> body;
    char errorBuffer[CURL_ERROR_SIZE] = {};

    // Written by the transport thread.
    CURLcode result = CURLE_OK;
    long status = 0;
    std::string effectiveUrl;  // after redirects
    std::string statusLine;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string received;
    bool tooLarge = false;         // the body passed maxSize and was cut there
    std::string fileError;         // writing the download file failed
    uint64_t headerBytes = 0;      // of the current response, status line included
    bool headersTooLarge = false;  // they passed MaxResponseHeadersSize and were cut there
    bool headersEnded = false;     // the current response's blank line has arrived
    bool connected = false;        // a server was reached (curl's primary address is known)
    std::string setupError;        // no handle could be made: curl is missing or refused
    bool redirectStatus = false;   // the current response is a 3xx
    bool downgradeRefused = false; // it redirected from https to http, which was not allowed
    bool stalled = false;          // fewer than StallBytes moved in stallSeconds
    uint64_t stallMark = 0;        // bytes moved when the stall clock last started
    std::chrono::steady_clock::time_point stallSince;

    // Set before the transfer starts.
    uint64_t maxSize = 0;
    AtomicFile::PendingWrite file;  // open when the body goes to a file

    std::atomic<float> upload{0.0f};
    std::atomic<float> download{0.0f};
    std::atomic<uint64_t> bytes{0};
    std::atomic<uint64_t> uploaded{0};  // request body bytes sent

    // Where the finished transfer goes; taken by the transport thread when it posts.
    std::shared_ptr<MainThreadRunner> replyTo;
    // Main thread only: the request to publish to, cleared when it no longer wants the result.
    WebRequest* owner = nullptr;

    WebTransfer() = default;
    WebTransfer(const WebTransfer&) = delete;
    WebTransfer& operator=(const WebTransfer&) = delete;
    ~WebTransfer() {
        if (easy) curl->easy_cleanup(easy);  // never inside the multi handle by now
        if (mime) curl->mime_free(mime);
        if (headerList) curl->slist_free_all(headerList);
    }
};

}  // namespace detail

namespace {

using detail::WebTransfer;

constexpr const char* AbortedError = "Request aborted";
constexpr long MaxRedirects = 32;

// curl refuses a header line longer than its own buffer before the header callback sees it;
// with our limit no higher, such a line is past ours too.
static_assert(WebRequest::MaxResponseHeadersSize <= CURL_MAX_HTTP_HEADER);

std::string_view TrimLine(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r' || text.back() == '\n'))
        text.remove_suffix(1);
    return text;
}

bool IsTokenChar(char c) {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) return true;
    return std::string_view("!#$%&'*+-.^_`|~").find(c) != std::string_view::npos;
}

bool IsHttpAddress(std::string_view url) {
    const auto scheme = url.substr(0, std::min(url.find(':'), url.size()));
    return Utf::EqualsIgnoreCaseAscii(scheme, "http") || Utf::EqualsIgnoreCaseAscii(scheme, "https");
}

std::string NetworkErrorText(const WebTransfer& transfer) {
    if (!transfer.setupError.empty()) return transfer.setupError;
    if (transfer.stalled)
        return "Request stalled: fewer than " + std::to_string(WebRequest::StallBytes) + " bytes moved in " +
               std::to_string(transfer.stallSeconds) + " s";
    if (transfer.downgradeRefused) return "Redirected from https to http, which this request does not allow";
    if (transfer.tooLarge || transfer.result == CURLE_FILESIZE_EXCEEDED)
        return "Response exceeds the limit of " + std::to_string(transfer.maxSize) + " bytes";
    // curl calls a header line too long for its buffer "out of memory"; body bytes need no buffer.
    if (transfer.headersTooLarge || (transfer.result == CURLE_OUT_OF_MEMORY && !transfer.headersEnded))
        return "Response headers exceed the limit of " + std::to_string(WebRequest::MaxResponseHeadersSize) + " bytes";
    if (!transfer.fileError.empty()) return "Cannot write the download: " + transfer.fileError;
    switch (transfer.result) {
        case CURLE_COULDNT_CONNECT: return "Cannot connect to destination host";
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_RESOLVE_PROXY: return "Cannot resolve destination host";
        case CURLE_OPERATION_TIMEDOUT: return "Request timeout";
        case CURLE_URL_MALFORMAT:
        case CURLE_UNSUPPORTED_PROTOCOL:
            // Only an address refused before any server was reached is the caller's; after that
            // it came from the server: a redirect's target, or an answer curl took for HTTP/0.9.
            if (!transfer.connected) return "Malformed URL";
            if (transfer.result == CURLE_URL_MALFORMAT) return "Redirected to a malformed address";
            if (!IsHttpAddress(transfer.effectiveUrl)) return "Redirected to an address that is not http or https";
            return "The server's answer is not HTTP";
        case CURLE_WEIRD_SERVER_REPLY: return "The server's answer is not HTTP";
        case CURLE_SEND_ERROR: return "Failed to send data";
        case CURLE_RECV_ERROR:
        case CURLE_GOT_NOTHING:
        case CURLE_PARTIAL_FILE: return "Failed to receive data";
        case CURLE_TOO_MANY_REDIRECTS: return "Redirect limit of " + std::to_string(MaxRedirects) + " exceeded";
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_CONNECT_ERROR: return "Unable to complete SSL connection";
        default: break;
    }
    if (transfer.errorBuffer[0] != '\0') return transfer.errorBuffer;
    return transfer.curl->easy_strerror(transfer.result);
}

// The kind of a network error, told from the same facts as its text.
WebRequest::Failure FailureOf(const WebTransfer& transfer) {
    using Failure = WebRequest::Failure;
    if (!transfer.setupError.empty()) return Failure::Local;
    if (transfer.stalled) return Failure::Connection;
    if (transfer.downgradeRefused) return Failure::Redirect;
    if (transfer.tooLarge || transfer.headersTooLarge || transfer.result == CURLE_FILESIZE_EXCEEDED) return Failure::TooLarge;
    if (transfer.result == CURLE_OUT_OF_MEMORY && !transfer.headersEnded) return Failure::TooLarge;
    if (!transfer.fileError.empty()) return Failure::Local;
    switch (transfer.result) {
        case CURLE_URL_MALFORMAT:
        case CURLE_UNSUPPORTED_PROTOCOL:
            if (!transfer.connected) return Failure::Local;
            if (transfer.result == CURLE_URL_MALFORMAT || !IsHttpAddress(transfer.effectiveUrl)) return Failure::Redirect;
            return Failure::NotHttp;
        case CURLE_TOO_MANY_REDIRECTS: return Failure::Redirect;
        case CURLE_WEIRD_SERVER_REPLY: return Failure::NotHttp;
        case CURLE_WRITE_ERROR: return Failure::Local;
        default: return Failure::Connection;
    }
}

bool StartsWithIgnoreCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && Utf::EqualsIgnoreCaseAscii(text.substr(0, prefix.size()), prefix);
}

// A Location of a redirect that leaves https for http: an absolute http address (a relative or
// scheme-relative one keeps the scheme it came from).
bool IsDowngrade(const WebTransfer& transfer, std::string_view location) {
    if (!StartsWithIgnoreCase(location, "http:")) return false;
    char* current = nullptr;
    return transfer.curl->easy_getinfo(transfer.easy, CURLINFO_EFFECTIVE_URL, &current) == CURLE_OK && current &&
           StartsWithIgnoreCase(current, "https:");
}

// --- transfer callbacks (transport thread) ----------------------------------------------------

// Answering less than was given makes curl end the transfer with CURLE_WRITE_ERROR.
size_t OnBody(char* data, size_t size, size_t count, void* context) {
    auto* transfer = static_cast<WebTransfer*>(context);
    const size_t length = size * count;
    const uint64_t before = transfer->bytes.load(std::memory_order_relaxed);
    if (length > transfer->maxSize - before) {
        transfer->tooLarge = true;
        return 0;
    }
    if (transfer->file.IsOpen()) {
        if (!AtomicFile::Append(transfer->file, std::string_view(data, length), &transfer->fileError)) return 0;
    } else {
        transfer->received.append(data, length);
    }
    transfer->bytes.store(before + length, std::memory_order_relaxed);
    return length;
}

size_t OnHeader(char* data, size_t size, size_t count, void* context) {
    auto* transfer = static_cast<WebTransfer*>(context);
    const size_t length = size * count;
    const std::string_view line = TrimLine(std::string_view(data, length));
    const bool newResponse = line.starts_with("HTTP/");
    if (newResponse) {
        // After a redirect or a 100 Continue: only the last response counts.
        transfer->headers.clear();
        transfer->headerBytes = 0;
        transfer->headersEnded = false;
    }
    // Counted before anything is kept, so no more than the limit is.
    transfer->headerBytes += length;
    if (transfer->headerBytes > WebRequest::MaxResponseHeadersSize) {
        transfer->headersTooLarge = true;
        return 0;
    }
    if (newResponse) {
        transfer->statusLine = std::string(line);
        // "HTTP/1.1 302 Found": the code follows the first blank.
        const auto blank = line.find(' ');
        transfer->redirectStatus = blank != std::string_view::npos && line.size() > blank + 1 && line[blank + 1] == '3';
    } else if (line.empty()) {
        transfer->headersEnded = true;
    } else if (const auto colon = line.find(':'); colon != std::string_view::npos && colon > 0) {
        const std::string_view name = TrimLine(line.substr(0, colon));
        const std::string_view value = TrimLine(line.substr(colon + 1));
        // Refused before curl follows it: nothing is sent to the http address.
        if (transfer->redirectStatus && !transfer->allowHttpsToHttp && Utf::EqualsIgnoreCaseAscii(name, "Location") &&
            IsDowngrade(*transfer, value)) {
            transfer->downgradeRefused = true;
            return 0;
        }
        transfer->headers.emplace_back(std::string(name), std::string(value));
    }
    return length;
}

int OnProgress(void* context, curl_off_t downloadTotal, curl_off_t downloaded, curl_off_t uploadTotal,
               curl_off_t uploaded) {
    auto* transfer = static_cast<WebTransfer*>(context);
    if (downloadTotal > 0)
        transfer->download.store(std::min(1.0f, static_cast<float>(downloaded) / static_cast<float>(downloadTotal)));
    if (uploadTotal > 0)
        transfer->upload.store(std::min(1.0f, static_cast<float>(uploaded) / static_cast<float>(uploadTotal)));
    if (uploaded > 0) transfer->uploaded.store(static_cast<uint64_t>(uploaded), std::memory_order_relaxed);
    return 0;
}

// Transport thread: makes the transfer's curl handle from its description; false, with the
// transfer failed, when curl refuses.
bool MakeHandle(const CurlLibrary* curl, WebTransfer& transfer) {
    transfer.curl = curl;
    CURL* easy = curl->easy_init();
    if (!easy) {
        transfer.setupError = "Unable to create the transfer";
        transfer.result = CURLE_FAILED_INIT;
        return false;
    }
    transfer.easy = easy;
    curl->easy_setopt(easy, CURLOPT_URL, transfer.url.c_str());
    // An announced length above the limit fails before any of the body is read.
    curl->easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(std::min<uint64_t>(
                                                          transfer.maxSize, std::numeric_limits<curl_off_t>::max())));
    curl->easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl->easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl->easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);  // several threads; no SIGALRM for time-outs
    curl->easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl->easy_setopt(easy, CURLOPT_MAXREDIRS, MaxRedirects);
    curl->easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer.errorBuffer);
    curl->easy_setopt(easy, CURLOPT_WRITEFUNCTION, &OnBody);
    curl->easy_setopt(easy, CURLOPT_WRITEDATA, &transfer);
    curl->easy_setopt(easy, CURLOPT_HEADERFUNCTION, &OnHeader);
    curl->easy_setopt(easy, CURLOPT_HEADERDATA, &transfer);
    curl->easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
    curl->easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, &OnProgress);
    curl->easy_setopt(easy, CURLOPT_XFERINFODATA, &transfer);
    // However the bytes trickle in: the stall timers above this layer restart on every byte.
    curl->easy_setopt(easy, CURLOPT_TIMEOUT, transfer.timeoutSeconds);
    if (transfer.post) {
        static const char empty = '\0';
        const void* data = transfer.body.empty() ? static_cast<const void*>(&empty) : transfer.body.data();
        curl->easy_setopt(easy, CURLOPT_POST, 1L);
        curl->easy_setopt(easy, CURLOPT_POSTFIELDS, data);
        curl->easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(transfer.body.size()));
    } else if (transfer.multipart) {
        transfer.mime = curl->mime_init(easy);
        for (const auto& section : transfer.sections) {
            curl_mimepart* part = curl->mime_addpart(transfer.mime);
            curl->mime_name(part, section.name.c_str());
            curl->mime_data(part, reinterpret_cast<const char*>(section.data.data()), section.data.size());
            if (!section.fileName.empty()) curl->mime_filename(part, section.fileName.c_str());
            if (!section.contentType.empty()) curl->mime_type(part, section.contentType.c_str());
        }
        curl->easy_setopt(easy, CURLOPT_MIMEPOST, transfer.mime);
    }
    if (!transfer.trustedCertificates.empty()) {
        curl_blob authorities{transfer.trustedCertificates.data(), transfer.trustedCertificates.size(), CURL_BLOB_COPY};
        curl->easy_setopt(easy, CURLOPT_CAINFO_BLOB, &authorities);
    }
    for (const auto& line : transfer.headerLines) transfer.headerList = curl->slist_append(transfer.headerList, line.c_str());
    if (transfer.headerList) curl->easy_setopt(easy, CURLOPT_HTTPHEADER, transfer.headerList);
    return true;
}

// --- the transport thread -------------------------------------------------------------------

class Transport;
Transport& TheTransport();

// One thread runs every transfer on a curl multi handle, and maps curl for them when it starts
// (milliseconds of loading), so a sender never waits for the library. It never touches the world:
// a finished transfer is posted to the runner of the frame loop that sent it (WebRequestDelivery).
class Transport {
public:
    ~Transport() { Shutdown(); }

    // False, with the reason in `error`, once the thread has found that curl cannot be used.
    bool Enqueue(std::shared_ptr<WebTransfer> transfer, std::string& error) {
        std::lock_guard lock(_mutex);
        if (!_libraryError.empty()) {
            error = _libraryError;
            return false;
        }
        _incoming.push_back(std::move(transfer));
        if (!_thread.joinable()) {
            _startAsked = true;
            // Mapping curl and its TLS stack holds the process's memory map for milliseconds:
            // while the loop draws its first frame, that waits for the second. Each send asks
            // (a start is done once), so a runtime gone before its second frame strands none.
            if (Runtime* runtime = Runtime::Current(); runtime && runtime->holdingFirstFrame())
                runtime->AfterFirstFrame([] { TheTransport().Start(); });
            else
                StartLocked();
        }
        WakeUp();
        return true;
    }

    void Cancel(const std::shared_ptr<WebTransfer>& transfer) {
        std::lock_guard lock(_mutex);
        std::erase(_incoming, transfer);
        if (!_thread.joinable()) return;
        if (_libraryError.empty()) _cancelled.push_back(transfer);
        WakeUp();
    }

    // Stops the thread and drops every transfer that has not been posted back.
    void Shutdown() {
        {
            std::lock_guard lock(_mutex);
            _startAsked = false;
            if (!_thread.joinable()) {
                _incoming.clear();
                return;
            }
            _stop = true;
            WakeUp();
        }
        _thread.join();
        std::lock_guard lock(_mutex);
        _incoming.clear();
        _cancelled.clear();
        if (_multi) _curl->multi_cleanup(_multi);
        _multi = nullptr;
        _curl = nullptr;
        _libraryError.clear();
    }

private:
    // Main thread, once the first frame is drawn; nothing when a shutdown came in between.
    void Start() {
        std::lock_guard lock(_mutex);
        if (_startAsked && !_thread.joinable()) StartLocked();
    }

    // With _mutex held.
    void StartLocked() {
        _stop = false;
        _thread = std::thread([this] { Run(); });
    }

    // With _mutex held. Until the thread has its multi handle there is nothing to wake: it looks
    // at the queues and the stop flag once it has made it.
    void WakeUp() {
        if (_multi) _curl->multi_wakeup(_multi);
    }

    void Run() {
        std::string libraryError;
        const CurlLibrary* curl = CurlLibrary::Get(libraryError);
        CURLM* multi = curl ? curl->multi_init() : nullptr;
        if (curl && !multi) libraryError = "Unable to create the transfer";
        // Loading curl set up its TLS library, which registered its own clean-up to run at exit.
        // Registered after it, this runs before it: the thread ends, and the TLS library frees what
        // it keeps for the thread, while that library is still set up (else that state leaks).
        if (curl) [[maybe_unused]] static const bool stopsAtExit = std::atexit([] { TheTransport().Shutdown(); }) == 0;
        // Transport thread only: the transfers inside the multi handle.
        std::unordered_map<CURL*, std::shared_ptr<WebTransfer>> active;
        std::vector<std::shared_ptr<WebTransfer>> incoming, cancelled, finished;
        {
            std::lock_guard lock(_mutex);
            _curl = curl;
            _multi = multi;
            // Without curl, what came so far fails with the reason, and later sends fail at once.
            if (!multi) {
                _libraryError = libraryError;
                incoming.swap(_incoming);
                _cancelled.clear();
            }
        }
        if (!multi) {
            for (auto& transfer : incoming) {
                transfer->setupError = libraryError;
                transfer->result = CURLE_FAILED_INIT;
                PostBack(std::move(transfer));
            }
            return;
        }
        for (;;) {
            {
                std::lock_guard lock(_mutex);
                if (_stop) break;
                incoming.swap(_incoming);
                cancelled.swap(_cancelled);
            }
            for (auto& transfer : cancelled) {
                if (transfer->easy && active.erase(transfer->easy) > 0) curl->multi_remove_handle(multi, transfer->easy);
            }
            cancelled.clear();
            for (auto& transfer : incoming) {
                if (!MakeHandle(curl, *transfer)) {
                    finished.push_back(std::move(transfer));
                } else if (curl->multi_add_handle(multi, transfer->easy) == CURLM_OK) {
                    transfer->stallSince = std::chrono::steady_clock::now();
                    active.emplace(transfer->easy, std::move(transfer));
                } else {
                    transfer->result = CURLE_FAILED_INIT;
                    finished.push_back(std::move(transfer));
                }
            }
            incoming.clear();

            int running = 0;
            curl->multi_perform(multi, &running);
            int left = 0;
            while (CURLMsg* message = curl->multi_info_read(multi, &left)) {
                if (message->msg != CURLMSG_DONE) continue;
                const auto found = active.find(message->easy_handle);
                if (found == active.end()) continue;
                auto transfer = std::move(found->second);
                active.erase(found);
                transfer->result = message->data.result;
                curl->easy_getinfo(transfer->easy, CURLINFO_RESPONSE_CODE, &transfer->status);
                char* effective = nullptr;
                if (curl->easy_getinfo(transfer->easy, CURLINFO_EFFECTIVE_URL, &effective) == CURLE_OK && effective)
                    transfer->effectiveUrl = effective;
                char* server = nullptr;
                transfer->connected = curl->easy_getinfo(transfer->easy, CURLINFO_PRIMARY_IP, &server) == CURLE_OK &&
                                      server && *server;
                curl->multi_remove_handle(multi, transfer->easy);
                finished.push_back(std::move(transfer));
            }
            EndStalled(curl, multi, active, finished);
            for (auto& transfer : finished) PostBack(std::move(transfer));
            finished.clear();
            curl->multi_poll(multi, nullptr, 0, StallCheckMilliseconds, nullptr);
        }
        for (auto& [easy, transfer] : active) curl->multi_remove_handle(multi, easy);
    }

    static void PostBack(std::shared_ptr<WebTransfer> transfer);

    // The longest wait between two looks at the transfers' stall clocks.
    static constexpr int StallCheckMilliseconds = 250;

    // Transport thread: ends the transfers that moved fewer than StallBytes within their stall
    // time, as if curl had timed them out.
    static void EndStalled(const CurlLibrary* curl, CURLM* multi, std::unordered_map<CURL*, std::shared_ptr<WebTransfer>>& active,
                           std::vector<std::shared_ptr<WebTransfer>>& finished) {
        const auto now = std::chrono::steady_clock::now();
        for (auto it = active.begin(); it != active.end();) {
            WebTransfer& transfer = *it->second;
            const uint64_t moved = transfer.bytes.load(std::memory_order_relaxed) + transfer.uploaded.load(std::memory_order_relaxed);
            if (transfer.stallSeconds <= 0 || moved >= transfer.stallMark + WebRequest::StallBytes) {
                transfer.stallMark = moved;
                transfer.stallSince = now;
            } else if (now - transfer.stallSince >= std::chrono::seconds(transfer.stallSeconds)) {
                transfer.stalled = true;
                transfer.result = CURLE_OPERATION_TIMEDOUT;
                curl->easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &transfer.status);
                char* effective = nullptr;
                if (curl->easy_getinfo(transfer.easy, CURLINFO_EFFECTIVE_URL, &effective) == CURLE_OK && effective)
                    transfer.effectiveUrl = effective;
                transfer.connected = true;
                curl->multi_remove_handle(multi, transfer.easy);
                finished.push_back(std::move(it->second));
                it = active.erase(it);
                continue;
            }
            ++it;
        }
    }

    std::mutex _mutex;  // guards _incoming, _cancelled, _stop, _curl, _multi, _libraryError and _thread
    std::vector<std::shared_ptr<WebTransfer>> _incoming, _cancelled;
    bool _stop = false;
    bool _startAsked = false;  // a transfer waits for the thread to start
    std::string _libraryError;  // curl cannot be used: the thread has ended
    const CurlLibrary* _curl = nullptr;
    CURLM* _multi = nullptr;
    std::thread _thread;
};

Transport& TheTransport() {
    static Transport transport;
    return transport;
}

void RegisterReset() {
    static const StaticStateReset reset("engine::WebRequest", [] { TheTransport().Shutdown(); });
}

}  // namespace

// Publishes a finished transfer on the main thread.
struct WebRequestDelivery {
    static void Deliver(WebTransfer& transfer) {
        if (WebRequest* owner = transfer.owner) owner->Complete(transfer);
    }
};

// Transport thread. Refused once the frame loop that sent the transfer has gone: the transfer
// is then dropped here.
void Transport::PostBack(std::shared_ptr<WebTransfer> transfer) {
    const auto replyTo = std::move(transfer->replyTo);
    if (replyTo) replyTo->Post([transfer = std::move(transfer)] { WebRequestDelivery::Deliver(*transfer); });
}

// --- WebRequest -------------------------------------------------------------------------------

namespace {
int inFlight = 0;  // requests holding a transfer; main thread only

int& DefaultTimeoutSetting() {  // main thread only
    static int seconds = WebRequest::DefaultTimeout;
    static const StaticStateReset reset("engine::WebRequest::DefaultTimeout", [] { seconds = WebRequest::DefaultTimeout; });
    return seconds;
}

std::string& TrustedCertificates() {  // main thread only
    static std::string pem;
    static const StaticStateReset reset("engine::WebRequest::TrustedCertificates", [] { pem.clear(); });
    return pem;
}
}  // namespace

int WebRequest::InFlight() { return inFlight; }

void WebRequest::SetDefaultTimeout(int seconds) { DefaultTimeoutSetting() = std::max(1, seconds); }

int WebRequest::defaultTimeout() { return DefaultTimeoutSetting(); }

void WebRequest::StopTransport() { TheTransport().Shutdown(); }

void WebRequest::SetTrustedCertificates(std::string pem) { TrustedCertificates() = std::move(pem); }

WebRequest::WebRequest(std::string method, std::string url) : _method(std::move(method)), _url(std::move(url)) {}

WebRequest::~WebRequest() {
    if (_transfer) {
        TheTransport().Cancel(_transfer);
        ReleaseTransfer();
    }
}

std::shared_ptr<WebRequest> WebRequest::Get(std::string url) {
    return std::shared_ptr<WebRequest>(new WebRequest("GET", std::move(url)));
}

std::shared_ptr<WebRequest> WebRequest::Post(std::string url, std::string formBody) {
    std::shared_ptr<WebRequest> request(new WebRequest("POST", std::move(url)));
    request->_bodyKind = BodyKind::Form;
    request->_body.assign(formBody.begin(), formBody.end());
    request->_contentType = "application/x-www-form-urlencoded";
    return request;
}

std::shared_ptr<WebRequest> WebRequest::PostForm(std::string url,
                                                 const std::vector<std::pair<std::string, std::string>>& fields) {
    std::string body;
    for (const auto& [name, value] : fields) {
        if (!body.empty()) body += '&';
        body += UriEscape::WwwFormEncode(name) + "=" + UriEscape::WwwFormEncode(value);
    }
    return Post(std::move(url), std::move(body));
}

std::shared_ptr<WebRequest> WebRequest::PostRaw(std::string url, std::vector<uint8_t> body, std::string contentType) {
    std::shared_ptr<WebRequest> request(new WebRequest("POST", std::move(url)));
    request->_bodyKind = BodyKind::Raw;
    request->_body = std::move(body);
    request->_contentType = contentType.empty() ? "application/octet-stream" : std::move(contentType);
    return request;
}

std::shared_ptr<WebRequest> WebRequest::PostMultipart(std::string url, std::vector<MultipartFormSection> sections) {
    std::shared_ptr<WebRequest> request(new WebRequest("POST", std::move(url)));
    request->_bodyKind = BodyKind::Multipart;
    request->_sections = std::move(sections);
    return request;
}

bool WebRequest::SetUrl(std::string url) {
    if (_sent) return false;
    _url = std::move(url);
    return true;
}

bool WebRequest::SetRequestHeader(std::string_view name, std::string_view value, std::string* error) {
    const auto refuse = [error](std::string why) {
        if (error) *error = std::move(why);
        return false;
    };
    if (_sent) return refuse("Request headers cannot be set once the request has been sent");
    if (name.empty()) return refuse("Cannot set a request header with an empty name");
    if (!std::all_of(name.begin(), name.end(), IsTokenChar))
        return refuse("Cannot set request header \"" + std::string(name) + "\": the name holds a character that is not allowed");
    for (const char c : value) {
        if (c == '\r' || c == '\n')
            return refuse("Cannot set request header \"" + std::string(name) + "\": the value holds a line break");
        const auto byte = static_cast<unsigned char>(c);
        if ((byte < 0x20 && c != '\t') || byte == 0x7F)
            return refuse("Cannot set request header \"" + std::string(name) + "\": the value holds a control character");
    }
    for (auto& [existing, existingValue] : _requestHeaders) {
        if (Utf::EqualsIgnoreCaseAscii(existing, name)) {
            existingValue = std::string(value);
            return true;
        }
    }
    _requestHeaders.emplace_back(std::string(name), std::string(value));
    return true;
}

std::string WebRequest::GetRequestHeader(std::string_view name) const {
    for (const auto& [existing, value] : _requestHeaders)
        if (Utf::EqualsIgnoreCaseAscii(existing, name)) return value;
    return {};
}

std::string WebRequest::GetResponseHeader(std::string_view name) const {
    for (const auto& [existing, value] : _responseHeaders)
        if (Utf::EqualsIgnoreCaseAscii(existing, name)) return value;
    return {};
}

void WebRequest::SetTimeout(int seconds) {
    if (!_sent) _timeoutSeconds = std::max(1, seconds);
}

int WebRequest::timeout() const {
    if (_timeoutSeconds > 0) return _timeoutSeconds;
    return _downloadFile.empty() ? defaultTimeout() : DefaultDownloadTimeout;
}

void WebRequest::SetMaxResponseSize(uint64_t bytes) {
    if (!_sent) _maxResponseSize = std::max<uint64_t>(1, bytes);
}

void WebRequest::SetStallTimeout(int seconds) {
    if (!_sent) _stallSeconds = std::max(0, seconds);
}

int WebRequest::stallTimeout() const {
    if (_stallSeconds >= 0) return _stallSeconds;
    return _downloadFile.empty() ? 0 : defaultTimeout();
}

void WebRequest::SetAllowHttpsToHttpRedirect(bool allow) {
    if (!_sent) _allowHttpsToHttpRedirect = allow;
}

uint64_t WebRequest::maxResponseSize() const {
    if (_maxResponseSize > 0) return _maxResponseSize;
    return _downloadFile.empty() ? DefaultMaxResponseSize : DefaultMaxDownloadSize;
}

bool WebRequest::SetDownloadFile(std::filesystem::path path) {
    if (_sent) return false;
    _downloadFile = std::move(path);
    return true;
}

uint64_t WebRequest::bytesReceived() const {
    if (!_done && _transfer) return _transfer->bytes.load(std::memory_order_relaxed);
    return _bytesReceived;
}

float WebRequest::uploadProgress() const {
    if (!_done && _transfer) return _transfer->upload.load();
    return _uploadProgress;
}

float WebRequest::downloadProgress() const {
    if (!_done && _transfer) return _transfer->download.load();
    return _downloadProgress;
}

AsyncOperation WebRequest::SendWebRequest() {
    if (!_operation.IsValid()) _operation = AsyncOperation(std::make_shared<AsyncOperation::State>());
    Send();
    if (_done) _operation.Finish();
    return _operation;
}

void WebRequest::Send() {
    if (_sent || _done) return;
    _sent = true;
    auto replyTo = MainThreadRunner::Current();
    if (!replyTo) {
        MarkFailed("No running Runtime to deliver the response on", Failure::Local);
        return;
    }
    RegisterReset();

    auto transfer = std::make_shared<WebTransfer>();
    transfer->url = _url;
    transfer->timeoutSeconds = timeout();
    transfer->stallSeconds = stallTimeout();
    transfer->allowHttpsToHttp = _allowHttpsToHttpRedirect;
    transfer->trustedCertificates = TrustedCertificates();
    transfer->maxSize = maxResponseSize();
    if (!_downloadFile.empty()) {
        std::string error;
        if (!AtomicFile::Begin(_downloadFile, transfer->file, &error)) {
            MarkFailed("Cannot write the download: " + error, Failure::Local);
            return;
        }
    }

    std::vector<std::pair<std::string, std::string>> headers;
    if (_bodyKind == BodyKind::Form || _bodyKind == BodyKind::Raw) {
        transfer->post = true;
        transfer->body = std::move(_body);  // sent once; the request needs no copy
        headers.emplace_back("Content-Type", _contentType);
    } else if (_bodyKind == BodyKind::Multipart) {
        transfer->multipart = true;
        transfer->sections = std::move(_sections);
    }
    for (const auto& [name, value] : _requestHeaders) {
        const auto same = std::find_if(headers.begin(), headers.end(), [&, &name = name](const auto& h) { return Utf::EqualsIgnoreCaseAscii(h.first, name); });
        if (same != headers.end()) {
            same->second = value;
        } else {
            headers.emplace_back(name, value);
        }
    }
    // Bodies go at once: waiting for "100 Continue" only costs a round trip.
    if (_bodyKind != BodyKind::None && GetRequestHeader("Expect").empty()) headers.emplace_back("Expect", "");
    for (const auto& [name, value] : headers) {
        // "Name;" is curl's way to send a header with an empty value; "Name:" drops the header,
        // which is what an empty Expect means.
        std::string line = name + ": " + value;
        if (value.empty()) line = Utf::EqualsIgnoreCaseAscii(name, "Expect") ? name + ":" : name + ";";
        transfer->headerLines.push_back(std::move(line));
    }

    transfer->owner = this;
    transfer->replyTo = std::move(replyTo);
    _transfer = transfer;
    ++inFlight;
    std::string libraryError;
    if (!TheTransport().Enqueue(std::move(transfer), libraryError)) {
        ReleaseTransfer();  // the download's file goes with the transfer, untouched
        MarkFailed(libraryError, Failure::Local);
    }
}

void WebRequest::Abort() {
    if (_done) return;
    if (_transfer) {
        TheTransport().Cancel(_transfer);
        ReleaseTransfer();
    }
    _sent = true;
    MarkFailed(AbortedError, Failure::Aborted);
}

void WebRequest::ReleaseTransfer() {
    if (!_transfer) return;
    _uploadProgress = _transfer->upload.load();
    _downloadProgress = _transfer->download.load();
    _bytesReceived = _transfer->bytes.load(std::memory_order_relaxed);
    _transfer->owner = nullptr;
    _transfer.reset();
    --inFlight;
}

void WebRequest::MarkFailed(std::string error, Failure failure) {
    _done = true;
    _networkError = true;
    _failure = failure;
    _error = std::move(error);
    Finish();
}

void WebRequest::Complete(WebTransfer& transfer) {
    _responseCode = transfer.status;
    for (auto& [name, value] : transfer.headers) {
        const auto same = std::find_if(_responseHeaders.begin(), _responseHeaders.end(),
                                       [&, &name = name](const auto& h) { return Utf::EqualsIgnoreCaseAscii(h.first, name); });
        if (same != _responseHeaders.end()) {
            same->second += ", " + value;
        } else {
            _responseHeaders.emplace(std::move(name), std::move(value));
        }
    }
    _data = std::move(transfer.received);
    // A download becomes the file only when all of it arrived and the server answered with it
    // (an error status's body is its error page, not the file); otherwise the file is untouched.
    if (transfer.file.IsOpen()) {
        if (transfer.result == CURLE_OK && transfer.status < 400) {
            if (!AtomicFile::Commit(transfer.file, &transfer.fileError)) transfer.result = CURLE_WRITE_ERROR;
        } else {
            AtomicFile::Discard(transfer.file);
        }
    }
    const bool networkError = transfer.result != CURLE_OK;
    const std::string statusLine = transfer.statusLine;
    const std::string networkErrorText = networkError ? NetworkErrorText(transfer) : std::string();
    const Failure failure = networkError ? FailureOf(transfer) : Failure::None;
    if (!transfer.effectiveUrl.empty()) _effectiveUrl = std::move(transfer.effectiveUrl);
    ReleaseTransfer();
    _done = true;
    if (networkError) {
        _networkError = true;
        _failure = failure;
        _error = networkErrorText;
    } else {
        _uploadProgress = 1.0f;
        _downloadProgress = 1.0f;
        if (_responseCode >= 400) _error = statusLine.empty() ? "HTTP/1.1 " + std::to_string(_responseCode) : statusLine;
    }
    Finish();
}

void WebRequest::Finish() {
    if (_operation.IsValid()) _operation.Finish();
}

}  // namespace engine
