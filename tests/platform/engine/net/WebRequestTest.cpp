/*
 * Drives WebRequest end to end against servers running in the same process on the loopback
 * address. Handlers run on server threads, where they record what arrived in a mutex-guarded Seen
 * or hold at a Gate, while the test thread steps engine frames. Results of a finished transfer
 * become visible in a frame, so a test has to keep stepping to see them, and sleeping alone shows
 * nothing. A second, raw socket server supplies answers that are not valid HTTP. The later tests
 * cover limits, deadlines, redirects, headers, and the transport's start and reset.
 */
#include "engine/net/WebRequest.h"

#include <gmock/gmock.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/StaticState.h"
#include "engine/io/AtomicFile.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/LoopbackServer.h"

using engine::WebRequest;
using ::testing::HasSubstr;

namespace {

// Holds a handler until the test lets it go (or a safety time-out passes).
class Gate {
public:
    // The flag changes under the mutex so that a waiter cannot miss the wake-up between testing it
    // and going to sleep. Once open the gate stays open, and later calls to Wait() return at once.
    void Open() {
        {
            std::lock_guard lock(_mutex);
            _open = true;
        }
        _changed.notify_all();
    }
    // Returns both when the gate opens and when ten seconds have passed, without saying which. The
    // limit keeps a failed test from leaving a server thread blocked for good.
    void Wait() {
        std::unique_lock lock(_mutex);
        _changed.wait_for(lock, std::chrono::seconds(10), [this] { return _open; });
    }
    // Called by a handler before it waits. Tests poll arrived() to learn that the request has
    // really reached the server, which no fixed sleep could promise.
    void Arrive() {
        {
            std::lock_guard lock(_mutex);
            ++_arrived;
        }
        _changed.notify_all();
    }
    int arrived() {
        std::lock_guard lock(_mutex);
        return _arrived;
    }

private:
    std::mutex _mutex;
    std::condition_variable _changed;
    bool _open = false;
    int _arrived = 0;
};

// A loopback server below HTTP, for answers no HTTP server would give: every connection gets
// the same bytes, whatever it asked, and is then closed.
class RawReplyServer {
public:
    // The port is left at 0, so the kernel picks a free one and getsockname reads it back into the
    // same address. If a call fails, _port stays 0. The thread starts last because Serve() uses
    // the listener.
    explicit RawReplyServer(std::string reply) : _reply(std::move(reply)) {
        _listener = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof(address);
        if (::bind(_listener, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0 && ::listen(_listener, 8) == 0 &&
            ::getsockname(_listener, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
            _port = ntohs(address.sin_port);
        }
        _thread = std::thread([this] { Serve(); });
    }
    // The order matters: shutdown makes the blocked accept return an error, which ends Serve(),
    // and the descriptor is closed after the join. Closing it earlier could let its number be
    // reused while the thread still accepts on it.
    ~RawReplyServer() {
        ::shutdown(_listener, SHUT_RDWR);  // ends the accept
        _thread.join();
        ::close(_listener);
    }
    // The object owns a descriptor and a thread that holds its address, so a copy would close the
    // descriptor twice and a move would leave the thread pointing at the old object.
    RawReplyServer(const RawReplyServer&) = delete;
    RawReplyServer& operator=(const RawReplyServer&) = delete;

    std::string Url() const { return "http://127.0.0.1:" + std::to_string(_port) + "/"; }

private:
    // Serves one connection at a time, so a second client waits in the listen backlog until the
    // first has closed. It ends when accept fails, which the destructor brings about.
    void Serve() {
        for (;;) {
            const int client = ::accept(_listener, nullptr, nullptr);
            if (client < 0) return;
            // The whole request first: closing on unread bytes would reset the connection.
            std::string request;
            char buffer[4096];
            // The blank line ends the request headers and may be split across reads, so the search
            // covers the whole text gathered so far. A request body is not waited for, which suits
            // the GET requests sent here.
            while (request.find("\r\n\r\n") == std::string::npos) {
                const ssize_t got = ::recv(client, buffer, sizeof(buffer), 0);
                if (got <= 0) break;
                request.append(buffer, static_cast<size_t>(got));
            }
            for (size_t sent = 0; sent < _reply.size();) {
                // send may take part of the buffer, hence the offset. MSG_NOSIGNAL turns writing
                // to a closed connection into an error return; otherwise SIGPIPE would end the
                // whole test process. That happens when the client cuts off a reply that is too
                // long.
                const ssize_t wrote = ::send(client, _reply.data() + sent, _reply.size() - sent, MSG_NOSIGNAL);
                if (wrote <= 0) break;  // the client gave up
                sent += static_cast<size_t>(wrote);
            }
            ::shutdown(client, SHUT_WR);
            // The write side is already shut, which tells the client the reply is over. Reading on
            // until the client closes avoids a reset that could destroy reply bytes it has not
            // read yet.
            while (::recv(client, buffer, sizeof(buffer), 0) > 0) {
            }
            ::close(client);
        }
    }

    std::string _reply;
    int _listener = -1;
    int _port = 0;
    std::thread _thread;
};

// What the server saw of the last request.
struct Seen {
    // Empty until a handler calls Record(), which tests use as proof that no recorded request
    // arrived.
    std::string method;
    std::string contentType;
    std::string body;
    httplib::Headers headers;
    httplib::MultipartFormDataMap files;
};

// Registers routes that each misbehave in one particular way, so a test picks its scenario by
// path. The handlers capture the fixture and use its gate and seen from server threads, so they
// must have finished before the fixture is destroyed.
class WebRequestTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto& server = http.server();
        server.Get("/hello", [this](const httplib::Request& req, httplib::Response& res) {
            Record(req);
            res.status = 201;
            res.set_header("X-Reply", "yes");
            // Without an X-Name header the value is empty and the body is "hello " with its
            // trailing space, the text several tests expect.
            res.set_content("hello " + req.get_header_value("X-Name"), "text/plain");
        });
        server.Get("/redirect", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/hello"); });
        server.Get(R"(/status/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
            // The path supplies the status, and the body is the same for each of them, so tests
            // can show that error answers keep their body.
            res.status = std::stoi(req.matches[1]);
            res.set_content("no such page", "text/plain");
        });
        server.Post("/echo", [this](const httplib::Request& req, httplib::Response& res) {
            Record(req);
            res.set_content("ok", "text/plain");
        });
        server.Get("/held", [this](const httplib::Request&, httplib::Response& res) {
            // Arrive comes before Wait, so once a test sees the count it knows this handler is
            // held, or about to be.
            gate.Arrive();
            gate.Wait();
            res.set_content("late", "text/plain");
        });
        // Half of a body of known length, then the rest once the gate opens.
        server.Get("/half", [this](const httplib::Request&, httplib::Response& res) {
            res.set_content_provider(2 * HalfSize, "application/octet-stream",
                                     [this](size_t offset, size_t, httplib::DataSink& sink) {
                                         // The provider is called again with the offset reached so
                                         // far. The first call at 0 sends 65536 bytes at once; the
                                         // second, at 65536 of 131072, waits for the gate. The
                                         // announced length ends the body.
                                         if (offset == HalfSize) gate.Wait();
                                         const std::string half(HalfSize, 'x');
                                         return sink.write(half.data(), half.size());
                                     });
        });
        // The same without a length: sent in chunks.
        server.Get("/chunked", [this](const httplib::Request&, httplib::Response& res) {
            res.set_chunked_content_provider("text/plain", [this](size_t offset, httplib::DataSink& sink) {
                // The first call sends the five bytes of "first". The next call has offset 5,
                // reports its arrival, and ends the body once released, since a chunked body has
                // no length to end it.
                if (offset > 0) {
                    gate.Arrive();
                    gate.Wait();
                    sink.done();
                    return true;
                }
                return sink.write("first", 5);
            });
        });
        // A gigabyte, announced or not, that a hostile server streams for as long as it is read.
        for (const bool announced : {true, false}) {
            // The flag is captured by value because the handlers outlive this loop. Both routes
            // share the same block writer and differ in whether a Content-Length goes out.
            server.Get(announced ? "/gigabyte" : "/endless", [announced](const httplib::Request&, httplib::Response& res) {
                auto provider = [](size_t offset, httplib::DataSink& sink) {
                    static const std::string block(64 * 1024, 'x');
                    // 16384 blocks of 64 KiB make up the gigabyte, so the stream is finite even if
                    // a client were to read it all.
                    if (offset >= Gigabyte) {
                        sink.done();
                        return true;
                    }
                    return sink.write(block.data(), block.size());
                };
                if (announced) {
                    res.set_content_provider(Gigabyte, "application/octet-stream",
                                             [provider](size_t offset, size_t, httplib::DataSink& sink) {
                                                 return provider(offset, sink);
                                             });
                } else {
                    res.set_chunked_content_provider("application/octet-stream", provider);
                }
            });
        }
        // A body of known length that comes a byte every TrickleInterval: never still for long,
        // and whole only after TrickleBytes of them.
        server.Get("/trickle", [](const httplib::Request&, httplib::Response& res) {
            res.set_content_provider(TrickleBytes, "application/octet-stream", [](size_t, size_t, httplib::DataSink& sink) {
                std::this_thread::sleep_for(TrickleInterval);
                return sink.write("t", 1);
            });
        });
        // One header line of n bytes, or n header lines of 100 bytes.
        server.Get(R"(/header-line/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
            res.set_header("X-Big", std::string(std::stoul(req.matches[1]), 'h'));
            res.set_content("small body", "text/plain");
        });
        server.Get(R"(/header-lines/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
            for (unsigned long i = 0; i < std::stoul(req.matches[1]); ++i) {
                const std::string name = "X-Line-" + std::to_string(i);
                // The 4 covers ": " and the line ending. For "X-Line-0" the name takes 8 bytes and
                // the value 88, so the line is 8 + 2 + 88 + 2 = 100 bytes, and n lines add up to
                // 100 * n.
                res.set_header(name, std::string(100 - name.size() - 4, 'h'));  // "name: value\r\n"
            }
            res.set_content("small body", "text/plain");
        });
        server.Get("/go", [](const httplib::Request& req, httplib::Response& res) {
            res.status = 302;
            // The query value is already percent-decoded here, so "bad%20host" reaches the
            // Location header with a real space in it.
            res.set_header("Location", req.get_param_value("to"));
        });
        server.Get("/loop", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/loop"); });
        // Reads the upload only once the gate opens.
        server.Post("/sink", [this](const httplib::Request&, httplib::Response& res, const httplib::ContentReader& reader) {
            gate.Wait();
            size_t total = 0;
            // Taking a ContentReader means the body has not been read when the handler starts, so
            // holding the gate really holds the upload. The bytes are counted and not stored;
            // returning true asks for more.
            reader([&total](const char*, size_t length) {
                total += length;
                return true;
            });
            res.set_content(std::to_string(total), "text/plain");
        });
        http.Start();
    }

    // The gate opens first, or a handler still held would sit out its ten seconds. The server is
    // stopped last, after the engine's own teardown.
    void TearDown() override {
        gate.Open();
        EngineTest::TearDown();
        http.Stop();
    }

    std::string Url(const std::string& path) const { return http.Url(path); }

    // Runs on a server thread and overwrites the earlier record, so just the latest request is
    // kept. Everything is copied because the request object belongs to the server.
    void Record(const httplib::Request& req) {
        std::lock_guard lock(seenMutex);
        seen.method = req.method;
        seen.contentType = req.get_header_value("Content-Type");
        seen.body = req.body;
        seen.headers = req.headers;
        seen.files = req.files;
    }
    // Returns a copy, so the caller can inspect it without holding the lock while handlers go on.
    Seen LastSeen() {
        std::lock_guard lock(seenMutex);
        return seen;
    }

    // Stepping is part of the wait, since isDone() changes in a frame. Callers assert the result
    // so that they do not examine a request that ran out of time.
    bool SendAndWait(const std::shared_ptr<WebRequest>& request) {
        request->Send();
        return StepUntilRealTime([&] { return request->isDone(); });
    }

    static constexpr size_t HalfSize = 64 * 1024;
    static constexpr size_t TrickleBytes = 40;
    static constexpr std::chrono::milliseconds TrickleInterval{50};  // 2 s for the whole body
    static constexpr size_t Gigabyte = size_t{1} << 30;
    engine::testing::LoopbackServer http;
    Gate gate;
    std::mutex seenMutex;  // guards seen
    Seen seen;
};

TEST_F(WebRequestTest, GetSendsHeadersAndPublishesStatusHeadersAndBody) {
    auto request = WebRequest::Get(Url("/hello"));
    ASSERT_TRUE(request->SetRequestHeader("X-Name", "Mei"));
    ASSERT_TRUE(SendAndWait(request));

    EXPECT_EQ(request->method(), "GET");
    EXPECT_EQ(request->url(), Url("/hello"));
    // The handler's 201 is less common than 200, so a value made up on the client side would not
    // match.
    EXPECT_EQ(request->responseCode(), 201);
    EXPECT_FALSE(request->isNetworkError());
    EXPECT_FALSE(request->isHttpError());
    EXPECT_EQ(request->error(), "");
    EXPECT_EQ(request->text(), "hello Mei");
    EXPECT_EQ(request->data().size(), 9u);
    EXPECT_EQ(request->GetResponseHeaders().at("X-Reply"), "yes");
    // Looked up in lower case although the server sent "X-Reply": header names ignore case.
    EXPECT_EQ(request->GetResponseHeader("x-reply"), "yes");
    EXPECT_EQ(request->GetResponseHeader("Content-Type"), "text/plain");
    // A request without a body has nothing to upload, yet its progress still ends at 1.
    EXPECT_FLOAT_EQ(request->uploadProgress(), 1.0f);
    EXPECT_FLOAT_EQ(request->downloadProgress(), 1.0f);
    EXPECT_EQ(LastSeen().method, "GET");
}

TEST_F(WebRequestTest, RedirectsAreFollowedAndOnlyTheFinalResponseCounts) {
    auto request = WebRequest::Get(Url("/redirect"));
    ASSERT_TRUE(SendAndWait(request));
    EXPECT_EQ(request->responseCode(), 201);
    EXPECT_EQ(request->text(), "hello ");
    // Location belongs to the intermediate 302 and must not leak into the final headers. A header
    // that is absent reads as an empty string.
    EXPECT_EQ(request->GetResponseHeader("Location"), "");
    // url() keeps the address the caller asked for; effectiveUrl() gives the one that answered.
    EXPECT_EQ(request->url(), Url("/redirect"));
    EXPECT_EQ(request->effectiveUrl(), Url("/hello")) << "where the answer came from";
}

TEST_F(WebRequestTest, StatusesFrom400AreHttpErrorsWithTheStatusLine) {
    // 399 and 404 lie on either side of the boundary at 400. The 399 answer carries no Location
    // header, so there is nothing to follow and it ends as a plain success.
    const struct {
        int status;
        bool httpError;
        const char* error;
    } cases[] = {
        {399, false, ""},
        {404, true, "HTTP/1.1 404 Not Found"},
        {500, true, "HTTP/1.1 500 Internal Server Error"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        auto request = WebRequest::Get(Url("/status/" + std::to_string(c.status)));
        ASSERT_TRUE(SendAndWait(request));
        EXPECT_EQ(request->responseCode(), c.status);
        EXPECT_EQ(request->isHttpError(), c.httpError);
        // An answer with an error status still means the network worked, so the two error flags
        // stay separate, and the body remains readable.
        EXPECT_FALSE(request->isNetworkError());
        EXPECT_EQ(request->error(), c.error);
        EXPECT_EQ(request->text(), "no such page");
    }
}

TEST_F(WebRequestTest, RefusedConnectionIsANetworkError) {
    const int closedPort = engine::testing::LoopbackServer::ClosedPort();
    // A result of 0 means there is no port to test with, so the test stops here.
    ASSERT_NE(closedPort, 0);
    auto request = WebRequest::Get("http://127.0.0.1:" + std::to_string(closedPort) + "/");
    ASSERT_TRUE(SendAndWait(request));
    EXPECT_TRUE(request->isNetworkError());
    EXPECT_FALSE(request->isHttpError());
    // No answer arrived, so there is no status, and the failure kind says where it went wrong.
    EXPECT_EQ(request->responseCode(), 0);
    EXPECT_EQ(request->error(), "Cannot connect to destination host");
    EXPECT_EQ(request->failure(), WebRequest::Failure::Connection);
}

TEST_F(WebRequestTest, AddressesThatCannotBeSentAreNetworkErrors) {
    // A text without a scheme, a well-formed address of another protocol, and an empty one. None
    // makes Get fail on the spot: the request is sent as usual and finishes with the error, so
    // callers have one place to look.
    for (const std::string url : {"not an address", "ftp://127.0.0.1/file", ""}) {
        SCOPED_TRACE(url);
        auto request = WebRequest::Get(url);
        ASSERT_TRUE(SendAndWait(request));
        EXPECT_TRUE(request->isNetworkError());
        EXPECT_EQ(request->error(), "Malformed URL");
        EXPECT_EQ(request->failure(), WebRequest::Failure::Local);
    }
}

TEST_F(WebRequestTest, PostBodiesAsTheServerSeesThem) {
    // The zero byte and 0xFF show that the body travels by length and is neither cut at the zero
    // nor treated as text.
    const std::vector<uint8_t> raw{'{', '"', 'a', '"', ':', 0, 0xFF, '}'};
    // Post sends its string as given, so "%20" stays as it is. PostForm encodes its fields: the
    // space in "Li Wei" becomes "+", "&" becomes "%26" and "=" becomes "%3D", so that a value
    // cannot be read as a further field.
    const struct {
        const char* name;
        std::function<std::shared_ptr<WebRequest>(const std::string&)> make;
        std::string contentType;
        std::string body;
    } cases[] = {
        {"form", [](const std::string& url) { return WebRequest::Post(url, "a=1&b=two%20words"); },
         "application/x-www-form-urlencoded", "a=1&b=two%20words"},
        {"empty form", [](const std::string& url) { return WebRequest::Post(url); }, "application/x-www-form-urlencoded", ""},
        {"form fields",
         [](const std::string& url) { return WebRequest::PostForm(url, {{"name", "Li Wei"}, {"q", "a&b=c"}}); },
         "application/x-www-form-urlencoded", "name=Li+Wei&q=a%26b%3Dc"},
        {"raw", [&raw](const std::string& url) { return WebRequest::PostRaw(url, raw, "application/json"); },
         "application/json", std::string(raw.begin(), raw.end())},
        {"raw, header wins",
         [&raw](const std::string& url) {
             auto request = WebRequest::PostRaw(url, raw, "application/json");
             // The lower-case name must replace the type given to PostRaw. Treating it as a
             // different header would send two, which the count of Content-Type below would show.
             request->SetRequestHeader("content-type", "text/x-custom");
             return request;
         },
         "text/x-custom", std::string(raw.begin(), raw.end())},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto request = c.make(Url("/echo"));
        ASSERT_TRUE(SendAndWait(request));
        ASSERT_EQ(request->responseCode(), 200);
        const Seen s = LastSeen();
        EXPECT_EQ(s.method, "POST");
        EXPECT_EQ(s.contentType, c.contentType);
        EXPECT_EQ(s.body, c.body);
        EXPECT_EQ(s.headers.count("Content-Type"), 1u);
        // curl can add "Expect: 100-continue" to a POST by itself and then pause for the server's
        // consent; the request must go out without it.
        EXPECT_EQ(s.headers.count("Expect"), 0u);
    }
}

TEST_F(WebRequestTest, MultipartPostCarriesFieldsAndFiles) {
    const std::vector<uint8_t> picture{0x89, 'P', 'N', 'G', 0, 1, 2};
    auto request = WebRequest::PostMultipart(
        Url("/echo"), {engine::MultipartFormSection("lesson", "汉字"),
                       engine::MultipartFormSection("picture", picture, "stroke.png", "image/png")});
    ASSERT_TRUE(SendAndWait(request));
    ASSERT_EQ(request->responseCode(), 200);
    const Seen s = LastSeen();
    // The boundary that follows is not fixed, so the test checks the text before it.
    EXPECT_THAT(s.contentType, HasSubstr("multipart/form-data; boundary="));
    ASSERT_EQ(s.files.count("lesson"), 1u);
    EXPECT_EQ(s.files.find("lesson")->second.content, "汉字");
    // An empty file name is what sets a plain field apart from an uploaded file. The field's text
    // is not ASCII and must arrive unchanged.
    EXPECT_EQ(s.files.find("lesson")->second.filename, "");
    ASSERT_EQ(s.files.count("picture"), 1u);
    const auto& file = s.files.find("picture")->second;
    EXPECT_EQ(file.content, std::string(picture.begin(), picture.end()));
    EXPECT_EQ(file.filename, "stroke.png");
    EXPECT_EQ(file.content_type, "image/png");
}

TEST_F(WebRequestTest, DownloadProgressOfAKnownLengthMovesWhileTheBodyArrives) {
    auto request = WebRequest::Get(Url("/half"));
    request->Send();
    // Sent without SendAndWait because the state of interest is the middle of the transfer. The
    // server is holding the second half, so the request cannot finish before the gate opens.
    ASSERT_TRUE(StepUntilRealTime([&] { return request->downloadProgress() > 0.0f; }));
    // 65536 of the 131072 announced bytes have arrived.
    EXPECT_NEAR(request->downloadProgress(), 0.5f, 0.01f);
    EXPECT_FALSE(request->isDone());
    EXPECT_EQ(request->responseCode(), 0) << "nothing but progress shows before the end";
    EXPECT_TRUE(request->data().empty());
    EXPECT_FLOAT_EQ(request->uploadProgress(), 0.0f) << "no body: 0 until done";
    gate.Open();
    ASSERT_TRUE(StepUntilRealTime([&] { return request->isDone(); }));
    EXPECT_FLOAT_EQ(request->downloadProgress(), 1.0f);
    EXPECT_FLOAT_EQ(request->uploadProgress(), 1.0f);
    EXPECT_EQ(request->data().size(), 2 * HalfSize);
}

TEST_F(WebRequestTest, DownloadProgressOfAnUnknownLengthIsZeroUntilDone) {
    auto request = WebRequest::Get(Url("/chunked"));
    request->Send();
    // The first chunk is in once the handler waits for the gate.
    ASSERT_TRUE(StepUntilRealTime([&] { return gate.arrived() == 1; }));
    // The handler has written its chunk, but the client may not have read it yet. The pause lets
    // it arrive and the step publishes any progress, so the zero below is not just a matter of
    // looking too early.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    Step();
    EXPECT_FLOAT_EQ(request->downloadProgress(), 0.0f);
    EXPECT_FALSE(request->isDone());
    gate.Open();
    ASSERT_TRUE(StepUntilRealTime([&] { return request->isDone(); }));
    EXPECT_FLOAT_EQ(request->downloadProgress(), 1.0f);
    EXPECT_EQ(request->text(), "first");
}

TEST_F(WebRequestTest, BytesReceivedMoveWhileABodyOfUnknownLengthArrives) {
    auto request = WebRequest::Get(Url("/chunked"));
    request->Send();
    // Five is the length of "first". The count moves even though no share of the whole can be
    // given.
    ASSERT_TRUE(StepUntilRealTime([&] { return request->bytesReceived() == 5; }));
    EXPECT_FALSE(request->isDone());
    EXPECT_FLOAT_EQ(request->downloadProgress(), 0.0f) << "the share stays unknown";
    gate.Open();
    ASSERT_TRUE(StepUntilRealTime([&] { return request->isDone(); }));
    EXPECT_EQ(request->bytesReceived(), 5u);
}

// On Linux ru_maxrss is in kilobytes and records the highest use so far. It does not fall again,
// so a difference of two readings tells how far the peak was pushed up, not what is in use now.
long PeakResidentKilobytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// A gigabyte, announced by Content-Length or streamed without one, is cut at the limit: the
// request fails saying so, and memory grows by the limit at most, not by the stream.
TEST_F(WebRequestTest, AnAnswerPastTheLimitFailsAndKeepsNoMoreThanTheLimit) {
    // Each route runs with the default limit and with 1 MiB. The announced body could be refused
    // from its Content-Length; the other can be caught just by counting what arrives. Both must
    // give the same error.
    const struct {
        const char* path;
        uint64_t limit;  // 0: the default
    } cases[] = {{"/gigabyte", 0}, {"/endless", 0}, {"/gigabyte", 1 << 20}, {"/endless", 1 << 20}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.path) + " limit " + std::to_string(c.limit));
        const long before = PeakResidentKilobytes();
        auto request = WebRequest::Get(Url(c.path));
        if (c.limit > 0) request->SetMaxResponseSize(c.limit);
        // Read back from the request so that the same checks serve the default and the explicit
        // limit.
        const uint64_t limit = request->maxResponseSize();
        EXPECT_EQ(limit, c.limit > 0 ? c.limit : WebRequest::DefaultMaxResponseSize);
        ASSERT_TRUE(SendAndWait(request));
        EXPECT_TRUE(request->isNetworkError());
        EXPECT_EQ(request->error(), "Response exceeds the limit of " + std::to_string(limit) + " bytes");
        EXPECT_LE(request->data().size(), limit);
        EXPECT_LE(request->bytesReceived(), limit);
        // The bound is 256 MiB, a quarter of the stream, which leaves room for the rest of the
        // process but not for keeping the whole answer.
        EXPECT_LT(PeakResidentKilobytes() - before, 256 * 1024) << "memory stays bounded";
    }
}

TEST_F(WebRequestTest, ADownloadStreamsToItsFileWhichChangesOnlyWhenAllOfItArrived) {
    const auto file = dataPath() / "content" / "picture.bin";
    auto download = WebRequest::Get(Url("/half"));
    ASSERT_TRUE(download->SetDownloadFile(file));
    // Choosing a file also switches the size limit to the larger purpose-made default for
    // downloads.
    EXPECT_EQ(download->maxResponseSize(), WebRequest::DefaultMaxDownloadSize);
    // Opened ahead of sending, so /half delivers both halves without a pause.
    gate.Open();
    ASSERT_TRUE(SendAndWait(download));
    EXPECT_FALSE(download->isNetworkError()) << download->error();
    EXPECT_TRUE(download->data().empty()) << "the body went to the file, not to memory";
    std::string written;
    ASSERT_TRUE(engine::AtomicFile::Read(file, written));
    EXPECT_EQ(written, std::string(2 * HalfSize, 'x'));

    // A download that fails leaves the earlier file and no temporary behind.
    auto failing = WebRequest::Get(Url("/endless"));
    failing->SetDownloadFile(file);
    // The endless stream passes 65536 bytes quickly, so this download fails after part of it has
    // already been received.
    failing->SetMaxResponseSize(HalfSize);
    ASSERT_TRUE(SendAndWait(failing));
    EXPECT_TRUE(failing->isNetworkError());
    ASSERT_TRUE(engine::AtomicFile::Read(file, written));
    EXPECT_EQ(written.size(), 2 * HalfSize);
    // Counts the directory entries: exactly one means that the partial download left nothing
    // beside the earlier file.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(file.parent_path()), {}), 1);

    // So does one that the server refuses: its error page is not the file.
    auto refused = WebRequest::Get(Url("/status/404"));
    refused->SetDownloadFile(file);
    ASSERT_TRUE(SendAndWait(refused));
    EXPECT_TRUE(refused->isHttpError());
    ASSERT_TRUE(engine::AtomicFile::Read(file, written));
    // The size is still that of the first download, so the short "no such page" body did not
    // replace it.
    EXPECT_EQ(written.size(), 2 * HalfSize);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(file.parent_path()), {}), 1);
}

TEST_F(WebRequestTest, UploadProgressMovesWhileTheServerHoldsTheBody) {
    // Larger than the loopback socket buffers, so part of it must wait for the server.
    const size_t size = 48u * 1024 * 1024;
    auto request = WebRequest::PostRaw(Url("/sink"), std::vector<uint8_t>(size, 7), "application/octet-stream");
    request->Send();
    ASSERT_TRUE(StepUntilRealTime([&] { return request->uploadProgress() > 0.0f; }));
    // Gives the client time to fill the socket buffers and come to a halt. With the server not
    // reading, progress must then stand somewhere strictly between 0 and 1.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_GT(request->uploadProgress(), 0.0f);
    EXPECT_LT(request->uploadProgress(), 1.0f);
    EXPECT_FALSE(request->isDone());
    gate.Open();
    // Moving 48 MiB can take longer than the usual wait, so this one has its own limit of 20
    // seconds.
    ASSERT_TRUE(StepUntilRealTime([&] { return request->isDone(); }, 20.0));
    EXPECT_EQ(request->responseCode(), 200);
    // The server answers with the number of bytes it counted, which shows that the upload arrived
    // whole.
    EXPECT_EQ(request->text(), std::to_string(size));
    EXPECT_FLOAT_EQ(request->uploadProgress(), 1.0f);
}

TEST_F(WebRequestTest, AbortEndsTheRequestAtOnceAndALateAnswerIsIgnored) {
    auto request = WebRequest::Get(Url("/held"));
    auto operation = request->SendWebRequest();
    ASSERT_TRUE(StepUntilRealTime([&] { return gate.arrived() == 1; }));
    request->Abort();
    // No frame is stepped between Abort() and these checks: unlike a normal finish, an abort takes
    // effect immediately, for the request and for its operation.
    EXPECT_TRUE(request->isDone());
    EXPECT_TRUE(operation.isDone());
    EXPECT_TRUE(request->isNetworkError());
    EXPECT_EQ(request->error(), "Request aborted");

    gate.Open();
    // Leaves time for the released handler to answer, and the frames after it would publish that
    // answer if the transfer were still attached to the request.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    for (int i = 0; i < 5; ++i) Step();
    EXPECT_EQ(request->responseCode(), 0);
    EXPECT_EQ(request->text(), "");
    EXPECT_EQ(request->error(), "Request aborted");

    auto never = WebRequest::Get(Url("/hello"));
    never->Abort();
    EXPECT_TRUE(never->isDone());
    // Abort before Send already finishes the request, so this call must do nothing. Of the two
    // routes used here just /hello records, so an empty method below proves it was not reached.
    never->Send();
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    Step();
    EXPECT_EQ(never->error(), "Request aborted");
    EXPECT_EQ(LastSeen().method, "") << "an aborted request is never sent";
}

// A server that sends a byte now and then never lets a transfer stall, so only the deadline ends
// it: the default of answers kept in memory (shortened here, as a run may), or the request's own.
// A download keeps its longer default, so a deadline meant for API calls does not cut it.
TEST_F(WebRequestTest, TheDeadlineEndsATricklingAnswerButADownloadKeepsItsOwn) {
    EXPECT_EQ(WebRequest::Get(Url("/trickle"))->timeout(), WebRequest::DefaultTimeout);
    // A static setting, so it reaches the requests made below that have no deadline of their own.
    // The built-in default is checked first, while it still applies.
    WebRequest::SetDefaultTimeout(1);
    const auto file = dataPath() / "trickled.bin";
    // The whole trickle takes 40 * 50 ms = 2 s, so a deadline of 1 s cuts it about halfway, while
    // the download default lets it finish.
    const struct {
        const char* name;
        bool download;
        int ownTimeout;  // 0: none set
        int timeout;
        bool cut;
    } cases[] = {
        {"in memory, the default", false, 0, 1, true},
        {"a download, the default", true, 0, WebRequest::DefaultDownloadTimeout, false},
        {"a download, its own", true, 1, 1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes what an earlier case wrote, so the check for existence speaks about this case
        // alone.
        std::filesystem::remove(file);
        auto request = WebRequest::Get(Url("/trickle"));
        if (c.download) request->SetDownloadFile(file);
        // The trickle moves too little to pass a download's stall check, which is another test's.
        if (c.download) request->SetStallTimeout(0);
        if (c.ownTimeout > 0) request->SetTimeout(c.ownTimeout);
        EXPECT_EQ(request->timeout(), c.timeout);
        request->Send();
        ASSERT_TRUE(StepUntilRealTime([&] { return request->isDone(); }, 20.0));
        if (c.cut) {
            EXPECT_TRUE(request->isNetworkError());
            EXPECT_EQ(request->error(), "Request timeout");
            // Some bytes but not all 40: the deadline measures total time, and a transfer that is
            // still moving gets no extension.
            EXPECT_GT(request->bytesReceived(), 0u) << "it was moving";
            EXPECT_LT(request->bytesReceived(), TrickleBytes);
            EXPECT_FALSE(std::filesystem::exists(file));
        } else {
            EXPECT_FALSE(request->isNetworkError()) << request->error();
            std::string written;
            ASSERT_TRUE(engine::AtomicFile::Read(file, written));
            EXPECT_EQ(written, std::string(TrickleBytes, 't'));
        }
    }
}

// Headers are bounded like bodies, and past the limit the request fails naming it: one line too
// long (which curl itself refuses, calling it out of memory), a status line that never ends, or
// too many lines (with more of them than curl's own limit, or fewer).
TEST_F(WebRequestTest, HeadersPastTheirLimitFailNamingIt) {
    const std::string limitError = "Response headers exceed the limit of " +
                                   std::to_string(WebRequest::MaxResponseHeadersSize) + " bytes";
    // A status line of 8 MiB with no line end, which the client cannot parse as a complete header
    // line. The raw server is needed because an HTTP library would not send such a thing.
    const RawReplyServer endlessStatus("HTTP/1.1 200 OK" + std::string(8 << 20, 'h'));
    // The sizes are 8388608 bytes in one line, 4000 * 100 = 400000 and 1500 * 100 = 150000 bytes
    // in many lines, and 90000 bytes in one. The last must pass, so the limit lies between about
    // 90000 and 150000 bytes.
    const struct {
        std::string url;
        bool cut;
    } cases[] = {
        {Url("/header-line/8388608"), true},
        {endlessStatus.Url(), true},
        {Url("/header-lines/4000"), true},
        {Url("/header-lines/1500"), true},
        {Url("/header-line/90000"), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        auto request = WebRequest::Get(c.url);
        ASSERT_TRUE(SendAndWait(request));
        if (c.cut) {
            EXPECT_TRUE(request->isNetworkError());
            EXPECT_EQ(request->error(), limitError);
        } else {
            EXPECT_FALSE(request->isNetworkError()) << request->error();
            // The accepted header must arrive whole and not be cut to fit.
            EXPECT_EQ(request->GetResponseHeader("X-Big").size(), 90000u);
            EXPECT_EQ(request->text(), "small body");
        }
    }
}

// A failure that comes from the server's answer names the answer, not the caller's address.
TEST_F(WebRequestTest, AnswersThatCannotBeFollowedSayWhy) {
    const RawReplyServer notHttp("Hello, this is no HTTP\r\n\r\n");
    using Failure = WebRequest::Failure;
    // The ftp address that counts as Local when the caller gives it counts as Redirect when a
    // server does, so code can tell a bad argument from a bad answer. The file address must be
    // refused as well, or a server could point the client at local files. The /loop route
    // redirects to itself and ends at the limit of 32.
    const struct {
        std::string url;
        std::string error;
        Failure failure;
    } cases[] = {
        {notHttp.Url(), "The server's answer is not HTTP", Failure::NotHttp},
        {Url("/go?to=" + notHttp.Url()), "The server's answer is not HTTP", Failure::NotHttp},
        {Url("/go?to=ftp://127.0.0.1/file"), "Redirected to an address that is not http or https", Failure::Redirect},
        {Url("/go?to=file:///etc/passwd"), "Redirected to an address that is not http or https", Failure::Redirect},
        {Url("/go?to=http://bad%20host/x"), "Redirected to a malformed address", Failure::Redirect},
        {Url("/loop"), "Redirect limit of 32 exceeded", Failure::Redirect},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        auto request = WebRequest::Get(c.url);
        ASSERT_TRUE(SendAndWait(request));
        EXPECT_TRUE(request->isNetworkError());
        EXPECT_EQ(request->error(), c.error);
        EXPECT_EQ(request->failure(), c.failure);
    }
}

// An https address may redirect to https anywhere; to http only where the request allows it, and
// a refused one never reaches the http address.
TEST_F(WebRequestTest, ARedirectFromHttpsToHttpIsFollowedOnlyWhereTheRequestAllowsIt) {
    engine::testing::LoopbackServer secure(8, engine::testing::LoopbackServer::Protocol::Https);
    secure.server().Get("/go", [](const httplib::Request& req, httplib::Response& res) {
        res.status = 302;
        res.set_header("Location", req.get_param_value("to"));
    });
    secure.server().Get("/secure-hello", [](const httplib::Request&, httplib::Response& res) { res.set_content("secure", "text/plain"); });
    secure.Start();
    // The loopback server presents its own certificate, so the client has to be told to trust it;
    // otherwise the TLS handshake would fail before a redirect could be seen.
    WebRequest::SetTrustedCertificates(secure.certificatePem());
    const std::string toHttp = secure.Url("/go?to=" + Url("/hello"));
    // The same redirect runs allowed and refused. The upper-case "HTTP" checks that the scheme is
    // compared without regard to case, and the relative address stays on https, so it is followed
    // even without permission.
    const struct {
        std::string url;
        bool allow;
        const char* error;  // empty: followed
        const char* text;
    } cases[] = {
        {toHttp, true, "", "hello "},
        {toHttp, false, "Redirected from https to http, which this request does not allow", ""},
        {secure.Url("/go?to=HTTP://127.0.0.1:" + std::to_string(http.port()) + "/hello"), false,
         "Redirected from https to http, which this request does not allow", ""},
        {secure.Url("/go?to=/secure-hello"), false, "", "secure"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url + (c.allow ? " (allowed)" : " (refused)"));
        {
            std::lock_guard lock(seenMutex);
            // The first case does reach /hello and records it. Clearing the record lets the
            // refused cases prove that nothing arrived.
            seen = Seen();
        }
        auto request = WebRequest::Get(c.url);
        request->SetAllowHttpsToHttpRedirect(c.allow);
        ASSERT_TRUE(SendAndWait(request));
        EXPECT_EQ(request->error(), c.error);
        EXPECT_EQ(request->text(), c.text);
        if (*c.error) {
            EXPECT_EQ(request->failure(), WebRequest::Failure::Redirect);
            // The error alone would not show this: the check confirms that the refusal came before
            // the http address was contacted.
            EXPECT_EQ(LastSeen().method, "") << "nothing went to the http address";
        }
    }
    // The transport's kept connections go first, so the server need not wait them out.
    WebRequest::StopTransport();
    secure.Stop();
}

// A download must keep moving: one whose server sends a byte a second, or half of it and then
// nothing, ends once its stall time passes with too little moved, keeping what came out of its
// file; one that moves enough within every stall time goes on to the end.
TEST_F(WebRequestTest, ADownloadThatMovesTooLittleInItsStallTimeEnds) {
    http.server().Get("/byte-a-second", [](const httplib::Request&, httplib::Response& res) {
        // One byte a second is far below the 1024 bytes the stall check asks for, and the full 100
        // bytes would take 100 seconds.
        res.set_content_provider(100, "application/octet-stream", [](size_t, size_t, httplib::DataSink& sink) {
            std::this_thread::sleep_for(std::chrono::seconds(1));
            return sink.write("b", 1);
        });
    });
    // 64 KiB every 200 ms, 512 KiB in all.
    http.server().Get("/steady", [](const httplib::Request&, httplib::Response& res) {
        // Eight blocks at 200 ms take about 1.6 s, longer than the 1 s stall time, but each second
        // moves roughly 320 KiB. The download passes because it keeps moving, not because it is
        // short.
        res.set_content_provider(8 * HalfSize, "application/octet-stream", [](size_t, size_t, httplib::DataSink& sink) {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            const std::string block(HalfSize, 's');
            return sink.write(block.data(), block.size());
        });
    });
    EXPECT_EQ(WebRequest::Get(Url("/hello"))->stallTimeout(), 0) << "answers in memory have their deadline";
    // Downloads take their stall time from this default, while their overall deadline stays at the
    // longer download value. The steady case would otherwise be cut at 1 s.
    WebRequest::SetDefaultTimeout(1);
    const auto file = dataPath() / "download.bin";
    const struct {
        const char* path;
        bool stalls;
    } cases[] = {{"/byte-a-second", true}, {"/half", true}, {"/steady", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        std::filesystem::remove(file);
        auto request = WebRequest::Get(Url(c.path));
        request->SetDownloadFile(file);
        EXPECT_EQ(request->stallTimeout(), 1) << "the default time-out";
        const auto started = std::chrono::steady_clock::now();
        ASSERT_TRUE(SendAndWait(request));
        if (c.stalls) {
            EXPECT_EQ(request->error(), "Request stalled: fewer than 1024 bytes moved in 1 s");
            EXPECT_EQ(request->failure(), WebRequest::Failure::Connection);
            // Well before the 100 seconds of the slow route and the ten seconds of the gate, so it
            // was the stall check that ended the transfer and not the server.
            EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5));
            EXPECT_FALSE(std::filesystem::exists(file));
        } else {
            EXPECT_FALSE(request->isNetworkError()) << request->error();
            EXPECT_EQ(std::filesystem::file_size(file), 8 * HalfSize);
        }
    }
    // Releases the /half handler, which may still be waiting although its client has gone.
    gate.Open();
}

TEST_F(WebRequestTest, TimeoutEndsAHeldRequestAsANetworkError) {
    auto request = WebRequest::Get(Url("/held"));
    // Unlike the trickling answer, nothing at all arrives here, so the deadline must fire without
    // received bytes to prompt it.
    request->SetTimeout(1);
    ASSERT_TRUE(SendAndWait(request));
    EXPECT_TRUE(request->isNetworkError());
    EXPECT_EQ(request->error(), "Request timeout");
}

TEST_F(WebRequestTest, InvalidHeadersAreRefusedWithAReason) {
    auto request = WebRequest::Get(Url("/hello"));
    // A line break in a value would end the header and let the rest go out as a header of its own,
    // here "Injected: 1". The value with a zero byte is built with an explicit length, since a
    // plain literal would stop at the zero.
    const struct {
        std::string name;
        std::string value;
        const char* reason;
    } refused[] = {
        {"", "x", "empty name"},
        {"Bad Name", "x", "name holds a character"},
        {"X:Y", "x", "name holds a character"},
        {"名字", "x", "name holds a character"},
        {"X-Split", "a\r\nInjected: 1", "line break"},
        {"X-Split", "a\nb", "line break"},
        {"X-Bell", std::string("a\x07", 2), "control character"},
        {"X-Nul", std::string("a\0b", 3), "control character"},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.name);
        std::string error;
        EXPECT_FALSE(request->SetRequestHeader(c.name, c.value, &error));
        EXPECT_THAT(error, HasSubstr(c.reason));
    }
    // A tab is a control character but is allowed inside a header value, and an empty value is
    // allowed although an empty name is not.
    EXPECT_TRUE(request->SetRequestHeader("X-Tabbed", "a\tb"));
    EXPECT_TRUE(request->SetRequestHeader("X-Empty", ""));
    EXPECT_TRUE(request->SetRequestHeader("X-Name", "first"));
    EXPECT_TRUE(request->SetRequestHeader("x-name", "second"));
    ASSERT_TRUE(SendAndWait(request));
    std::string error;
    // Once sent, the headers can no longer change, so a late one is refused with a reason and not
    // silently ignored.
    EXPECT_FALSE(request->SetRequestHeader("X-Late", "x", &error));
    EXPECT_THAT(error, HasSubstr("sent"));

    EXPECT_EQ(request->text(), "hello second");
    const Seen s = LastSeen();
    EXPECT_EQ(s.headers.count("X-Name"), 1u) << "names ignore case: the later value replaced the first";
    // The refused attempts were made on this same request, so this also shows that a refusal
    // leaves nothing behind and the request stays usable.
    EXPECT_EQ(s.headers.count("Injected"), 0u);
    ASSERT_EQ(s.headers.count("X-Tabbed"), 1u);
    EXPECT_EQ(s.headers.find("X-Tabbed")->second, "a\tb");
}

// Adds nothing to Behaviour; it gives the test a component on which to start a coroutine.
class Awaiter : public engine::Behaviour {};

engine::Routine AwaitRequest(std::shared_ptr<WebRequest> request, std::string* text, std::thread::id* thread) {
    // The shared pointer is taken by value and so lives in the coroutine frame, keeping the
    // request alive while suspended. The two output pointers must outlive the coroutine. The lines
    // after this one run when the request is done.
    co_await request->SendWebRequest();
    *text = request->text();
    *thread = std::this_thread::get_id();
}

TEST_F(WebRequestTest, CompletionIsPublishedOnTheMainThreadInAFrame) {
    auto request = WebRequest::Get(Url("/hello"));
    std::thread::id completedOn;
    auto operation = request->SendWebRequest();
    operation.completed().Add([&](engine::AsyncOperation) { completedOn = std::this_thread::get_id(); });
    // The server has long answered, but nothing shows until a frame runs.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    // 300 ms is ample for a loopback answer, so a request that still looks untouched shows that
    // the network thread does not publish results itself.
    EXPECT_FALSE(request->isDone());
    EXPECT_EQ(request->responseCode(), 0);
    EXPECT_TRUE(request->text().empty());
    // A single frame is enough to publish everything, and the completion callback runs within it
    // on the thread that steps.
    Step();
    EXPECT_TRUE(request->isDone());
    EXPECT_TRUE(operation.isDone());
    EXPECT_EQ(request->text(), "hello ");
    EXPECT_EQ(completedOn, std::this_thread::get_id());

    auto* host = engine::GameObject::Create("Host")->AddComponent<Awaiter>();
    std::string text;
    std::thread::id resumedOn;
    auto awaited = WebRequest::Get(Url("/hello"));
    host->StartCoroutine(AwaitRequest(awaited, &text, &resumedOn));
    // The coroutine writes the text and its thread id in one go, without suspending in between, so
    // text being set means resumedOn is set too.
    ASSERT_TRUE(StepUntilRealTime([&] { return !text.empty(); }));
    EXPECT_EQ(text, "hello ");
    EXPECT_EQ(resumedOn, std::this_thread::get_id());
}

TEST_F(WebRequestTest, AResetDropsRunningTransfersAndTheNextRequestStillWorks) {
    auto held = WebRequest::Get(Url("/held"));
    held->Send();
    ASSERT_TRUE(StepUntilRealTime([&] { return gate.arrived() == 1; }));
    engine::StaticState::ResetAll();  // joins the transport thread
    for (int i = 0; i < 3; ++i) Step();
    // A reset drops the transfer without finishing the request: it gets neither a result nor an
    // error. Code waiting on isDone() across a reset would wait for good.
    EXPECT_FALSE(held->isDone());
    gate.Open();

    // Sent after the reset and without any setup, so the transport has to start again on demand.
    auto next = WebRequest::Get(Url("/hello"));
    ASSERT_TRUE(SendAndWait(next));
    EXPECT_EQ(next->responseCode(), 201);
    held.reset();  // a request of the old transport goes quietly
}

TEST_F(WebRequestTest, DroppingARunningRequestCancelsIt) {
    auto request = WebRequest::Get(Url("/held"));
    request->Send();
    ASSERT_TRUE(StepUntilRealTime([&] { return gate.arrived() == 1; }));
    // Drops the test's reference while the server still holds the answer. Opening the gate then
    // lets a reply come for a request that is gone, and the frames below must get through that.
    request.reset();
    gate.Open();
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    for (int i = 0; i < 3; ++i) Step();
    // Shows that the cancelled transfer left the transport in working order.
    auto next = WebRequest::Get(Url("/hello"));
    ASSERT_TRUE(SendAndWait(next));
    EXPECT_EQ(next->responseCode(), 201);
}

// While the app's loop draws its first frame the transport has not started: the request goes
// out as the second frame begins, and a one-frame run never maps the network library.
TEST_F(WebRequestTest, ARequestSentInTheLoopsFirstFrameGoesOutWithTheSecond) {
    std::shared_ptr<WebRequest> request;
    // The work runs in the Update phase of each frame, and the check on request keeps it to a
    // single send. Sending from inside RunLoop is the point: a send from the test body would not
    // happen during the loop's first frame.
    const auto sender = runtime().AddPhaseWork(engine::FramePhase::Update, [&] {
        if (request) return;
        request = WebRequest::Get(Url("/held"));
        request->Send();
    });
    engine::Runtime::LoopOptions loop;
    loop.clock = engine::Runtime::LoopClock::Stepped;
    // The loop returns after one frame, which leaves the request sent but the transport not yet
    // started.
    loop.maxFrames = 1;
    ASSERT_EQ(runtime().RunLoop(loop), 1);
    ASSERT_TRUE(request);
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    // The pause gives a transport that had started too early time to reach the handler, so a count
    // of zero is meaningful.
    EXPECT_EQ(gate.arrived(), 0);
    runtime().RemovePhaseWork(sender);
    // The next stepped frame serves as the second one, and the waiting request goes out without
    // being sent again.
    ASSERT_TRUE(StepUntilRealTime([&] { return gate.arrived() == 1; }));
    gate.Open();
    ASSERT_TRUE(StepUntilRealTime([&] { return request->isDone(); }));
    EXPECT_EQ(request->text(), "late");
}

// A reset while the start waits drops the waiting transfer; the next request still goes out.
TEST_F(WebRequestTest, AResetBeforeTheSecondFrameDropsTheWaitingRequest) {
    std::shared_ptr<WebRequest> first;
    const auto sender = runtime().AddPhaseWork(engine::FramePhase::Update, [&] {
        if (first) return;
        first = WebRequest::Get(Url("/held"));
        first->Send();
    });
    engine::Runtime::LoopOptions loop;
    loop.clock = engine::Runtime::LoopClock::Stepped;
    loop.maxFrames = 1;
    ASSERT_EQ(runtime().RunLoop(loop), 1);
    runtime().RemovePhaseWork(sender);
    // Called while the request is still queued and before a second frame could start the
    // transport.
    WebRequest::StopTransport();
    for (int i = 0; i < 3; ++i) Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(gate.arrived(), 0);
    // As with a reset during a running transfer, the dropped request stays unfinished, and the
    // zero count above shows that it did not reach the server in the later frames either.
    EXPECT_FALSE(first->isDone());
    auto next = WebRequest::Get(Url("/hello"));
    ASSERT_TRUE(SendAndWait(next));
    EXPECT_EQ(next->responseCode(), 201);
    first.reset();
}

}  // namespace
