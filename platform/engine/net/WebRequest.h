#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/AsyncOperation.h"
#include "engine/net/MultipartFormSection.h"

namespace engine {

namespace detail {
struct WebTransfer;
}

// One HTTP request on libcurl, which the transport thread maps when the first request is sent
// (CurlLibrary), so the sender never waits for it to load.
// Made by a factory, configured, then sent once. Every request has a deadline: it must be done
// within timeout() seconds of Send, however its bytes trickle in
// (DefaultTimeout for answers kept in memory, DefaultDownloadTimeout for downloads to a file,
// or what SetTimeout says); past it the request ends as the network error "Request timeout".
//
// Threads: every member is for the main thread. The transfer runs on one transport thread
// shared by all requests; when it ends, the transport posts its final state (status, headers,
// body, error) to the MainThreadRunner that was current at Send, which publishes it in the next
// frame, all at once, so readers never see half a response. Only the progress values move in
// between: they are atomics the transport updates as bytes go out and come in. A request sent
// in a frame loop that has gone by then is never completed.
//
// Progress: uploadProgress / downloadProgress are the sent / received share of a body whose
// size is known (a request body always is; a response body when it has a Content-Length). A
// size that is unknown or zero reads 0 until the request is done, then 1. Both read 1 once a
// response has been received in full; after a network error or an abort they keep the last
// value reached. bytesReceived counts the body bytes that have arrived, known size or not, so
// a caller can tell a transfer that moves from one that stalls.
//
// Stall: a download to a file must keep moving. One that moves fewer than StallBytes (body bytes
// in, request bytes out) in stallTimeout() seconds (the default timeout unless SetStallTimeout
// says otherwise) ends as the network error "Request stalled: fewer than 1024 bytes moved in N s",
// so a server that trickles a byte now and then cannot hold it for the hours its deadline allows.
// Answers kept in memory need no stall time: their deadline is as short.
//
// Redirects are followed to http and https addresses only. A request may also refuse to be
// redirected from https to http (SetAllowHttpsToHttpRedirect), which then ends it as the network
// error "Redirected from https to http, which this request does not allow".
//
// Size: an answer may hold at most maxResponseSize bytes of body (DefaultMaxResponseSize for
// answers kept in memory, DefaultMaxDownloadSize for downloads to a file), and each response
// at most MaxResponseHeadersSize bytes of status line and headers. A Content-Length above the
// limit, or a body or headers that grow past theirs, end the request at once as a network
// error that names the limit, having kept no more than it.
class WebRequest {
public:
    // Configuration-style answers (backend data, privacy texts, account replies).
    static constexpr uint64_t DefaultMaxResponseSize = 16ull << 20;
    // Content streamed to a file (pictures, audio, packages).
    static constexpr uint64_t DefaultMaxDownloadSize = 2ull << 30;
    static constexpr uint64_t MaxResponseHeadersSize = 100u << 10;
    // Seconds. An API call or configuration answer that has not arrived within a minute is not
    // coming; the caller's offline path serves better than more waiting.
    static constexpr int DefaultTimeout = 60;
    // A content pack of the largest size at 128 KiB/s (about 1 Mbit/s): some 4.5 hours.
    static constexpr int DefaultDownloadTimeout = static_cast<int>(DefaultMaxDownloadSize / (128u << 10));

    // Fewer bytes than this moving in a stall time is a stall.
    static constexpr uint64_t StallBytes = 1024;

    // Why a request ended as a network error.
    enum class Failure {
        None,        // no network error (an HTTP error status is none either)
        Connection,  // could not connect or resolve, the connection broke, timed out or stalled
        Aborted,     // Abort, or the request went before it was done
        Redirect,    // a redirect that is refused or cannot be followed
        TooLarge,    // the body or the headers passed their limit
        NotHttp,     // the server's answer is not HTTP
        Local,       // on this side: a malformed address, the download file, no transfer library
    };

    static std::shared_ptr<WebRequest> Get(std::string url);
    // A form POST whose body is `formBody`, already url-encoded ("a=1&b=2"), sent as
    // application/x-www-form-urlencoded. An empty body makes a plain, empty form POST.
    static std::shared_ptr<WebRequest> Post(std::string url, std::string formBody = {});
    // A form POST of fields, each name and value encoded with UriEscape::WwwFormEncode.
    static std::shared_ptr<WebRequest> PostForm(std::string url,
                                                const std::vector<std::pair<std::string, std::string>>& fields);
    // A POST of raw bytes with their content type (application/octet-stream when empty).
    static std::shared_ptr<WebRequest> PostRaw(std::string url, std::vector<uint8_t> body, std::string contentType);
    // A multipart/form-data POST of the sections, in order.
    static std::shared_ptr<WebRequest> PostMultipart(std::string url, std::vector<MultipartFormSection> sections);

    // How many requests have been sent and are still waiting for their answer, in this process.
    // Main thread only.
    static int InFlight();
    // The deadline, in seconds (at least 1), of answers kept in memory that set none of their
    // own, for requests sent from now on; downloads keep DefaultDownloadTimeout. A run's setting
    // (and a test's short one); a StaticState reset restores DefaultTimeout. Main thread only.
    static void SetDefaultTimeout(int seconds);
    static int defaultTimeout();
    // Ends the transport thread, waiting for it (and for curl, should it still be loading), and
    // drops the transfers not yet answered; the next Send starts it again. A process calls it
    // before it exits: the exit tears the TLS library down, and a thread still setting that
    // library up would crash in it. Main thread only.
    static void StopTransport();
    // PEM certificates of the authorities that https requests sent from now on trust, in place of
    // the system's (a test's own loopback authority); empty restores the system's. A StaticState
    // reset restores them too. Main thread only.
    static void SetTrustedCertificates(std::string pem);

    ~WebRequest();  // a request still running is cancelled
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    const std::string& method() const { return _method; }
    const std::string& url() const { return _url; }
    // Where the answer came from after the redirects followed: url() until a response has arrived.
    const std::string& effectiveUrl() const { return _effectiveUrl.empty() ? _url : _effectiveUrl; }
    // Only before Send; answers false afterwards.
    bool SetUrl(std::string url);

    // Refuses (false, and `error` says why) an empty name, a name that is not an HTTP token,
    // a value with a line break or another control character, and any header once sent. A
    // header set twice (names ignore case) keeps the later value. An empty value is sent empty.
    bool SetRequestHeader(std::string_view name, std::string_view value, std::string* error = nullptr);
    // Empty when the header was not set.
    std::string GetRequestHeader(std::string_view name) const;

    // Seconds for the whole request, from Send to the last byte; at least 1. Only before Send.
    void SetTimeout(int seconds);
    // What SetTimeout said, else the default for where the body goes.
    int timeout() const;

    // Seconds in which a transfer must move StallBytes; 0 switches the check off. Only before Send.
    void SetStallTimeout(int seconds);
    // What SetStallTimeout said, else defaultTimeout() for a download to a file and 0 (none) for
    // an answer kept in memory.
    int stallTimeout() const;

    // Whether a redirect from an https address to an http one is followed (true by default).
    // Only before Send.
    void SetAllowHttpsToHttpRedirect(bool allow);
    bool allowsHttpsToHttpRedirect() const { return _allowHttpsToHttpRedirect; }

    // The most body bytes the answer may have; at least 1. Only before Send.
    void SetMaxResponseSize(uint64_t bytes);
    uint64_t maxResponseSize() const;
    // Streams the body to `path` instead of memory (data() stays empty): into a temporary beside
    // it that becomes `path` only once the whole answer has arrived without error (the body of a
    // status of 400 or more is an error page, not the file), so a failed, refused or aborted
    // download leaves `path` as it was. The limit becomes DefaultMaxDownloadSize unless
    // SetMaxResponseSize says otherwise. Only before Send; an empty path keeps memory.
    bool SetDownloadFile(std::filesystem::path path);
    const std::filesystem::path& downloadFile() const { return _downloadFile; }

    // Starts the transfer; later calls do nothing. Without a running Runtime (no current
    // MainThreadRunner) the request is done at once with a network error. Without libcurl it
    // fails with an error naming the library: in the next frame for the requests sent before the
    // transport found it missing, at once for the ones after.
    void Send();
    // Send, plus an operation that a routine can co_await; done when the request is.
    AsyncOperation SendWebRequest();
    // Ends the request at once as a network error "Request aborted" (also before Send);
    // nothing once it is done.
    void Abort();

    bool isSent() const { return _sent; }
    bool isDone() const { return _done; }
    float uploadProgress() const;
    float downloadProgress() const;
    // Body bytes received so far; moves while data flows, whether or not the size is known.
    uint64_t bytesReceived() const;
    // No complete response: could not connect, resolve, send or receive, timed out, aborted.
    bool isNetworkError() const { return _networkError; }
    // Which kind of network error; Failure::None without one.
    Failure failure() const { return _failure; }
    // A response with a status of 400 or more.
    bool isHttpError() const { return _done && !_networkError && _responseCode >= 400; }
    // 0 until a status has been received.
    int64_t responseCode() const { return _responseCode; }
    // Blank when none; for an HTTP error the status line ("HTTP/1.1 404 Not Found").
    const std::string& error() const { return _error; }
    // The final response's headers, names as sent; repeated headers are joined with ", ".
    const std::map<std::string, std::string>& GetResponseHeaders() const { return _responseHeaders; }
    // Names ignore case; empty when absent.
    std::string GetResponseHeader(std::string_view name) const;
    // The response body, held once: text() and data() are two views of one buffer.
    const std::string& text() const { return _data; }
    std::span<const uint8_t> data() const {
        return {reinterpret_cast<const uint8_t*>(_data.data()), _data.size()};
    }

private:
    enum class BodyKind { None, Form, Raw, Multipart };

    WebRequest(std::string method, std::string url);
    void Finish();
    void MarkFailed(std::string error, Failure failure);
    void Complete(detail::WebTransfer& transfer);
    void ReleaseTransfer();

    friend struct WebRequestDelivery;

    std::string _method;
    std::string _url;
    std::string _effectiveUrl;
    std::vector<std::pair<std::string, std::string>> _requestHeaders;
    BodyKind _bodyKind = BodyKind::None;
    std::vector<uint8_t> _body;
    std::string _contentType;
    std::vector<MultipartFormSection> _sections;
    int _timeoutSeconds = 0;  // 0: the default for where the body goes
    int _stallSeconds = -1;   // -1: the default for where the body goes
    bool _allowHttpsToHttpRedirect = true;
    uint64_t _maxResponseSize = 0;  // 0: the default for where the body goes
    std::filesystem::path _downloadFile;

    std::shared_ptr<detail::WebTransfer> _transfer;  // while the transport has it
    AsyncOperation _operation;

    bool _sent = false;
    bool _done = false;
    bool _networkError = false;
    Failure _failure = Failure::None;
    int64_t _responseCode = 0;
    std::string _error;
    std::map<std::string, std::string> _responseHeaders;
    std::string _data;  // the response body (bytes)
    float _uploadProgress = 0.0f;    // published with the final state
    float _downloadProgress = 0.0f;
    uint64_t _bytesReceived = 0;
};

}  // namespace engine
