/*
 * Follows single requests from creation to their one answer, or to none if they are stopped,
 * against a loopback server that records what it receives. The fixture subscribes to answers and
 * restarts before set-up, so the tests compare three views: the recorded responses, the request's
 * own state and what reached the server. Two clocks matter. Transfers need real time, which
 * StepUntil and Settle give with little or no game time, while the stall timer needs game time,
 * which StepGameTime gives. Tests wait for the server's side first and move the game clock
 * afterwards.
 */
#include "TBFramework/TBBase/Networking/TBWebRequest.h"

#include <gmock/gmock.h>

#include "TBFramework/TBBase/Networking/TBWebRequestManager.h"
#include "TBFramework/TBBase/Networking/TBWebRequestTestServer.h"
#include "TBFramework/testmode/TBBaseTestMode.h"
#include "engine/core/Time.h"
#include "engine/net/WebRequest.h"

using TB::Base::TBBaseTestMode;
using TB::Base::TBBaseTestModeForcedRegion;
using TB::Base::TBWebRequest;
using TB::Base::TBWebRequestManager;
using TB::Base::TBWebRequestResponseData;
using TB::Base::TBWebRequestState;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

class TBWebRequestTest : public TB::Base::testing::TBWebRequestFixture {
protected:
    // Creates the request with a recorder of its answers and restarts subscribed before set-up.
    std::shared_ptr<TBWebRequest> Create(std::shared_ptr<TBWebRequest::Configuration> configuration,
                                         int attemptsLimit = 3) {
        // The callback runs before the request is set up. An answer given during creation is
        // therefore heard, and the attempts limit is in place before an automatic start.
        return TBWebRequest::Create(std::move(configuration), [this, attemptsLimit](TBWebRequest& r) {
            r.RequestAttemptsLimit = attemptsLimit;
            // Keeps a copy of the record, so a test can read it after the request has finished or
            // been dropped.
            r.OnRequestDone.Add([this](const TBWebRequestResponseData& response) { responses.push_back(response); });
            r.OnRequestWillRestart.Add([this](int attempts) { restarts.push_back(attempts); });
        });
    }
    std::shared_ptr<TBWebRequest> Get(const std::string& pathAndQuery, std::map<std::string, std::string> headers = {}) {
        return Create(std::make_shared<TBWebRequest::GetRequestConfiguration>(server.Url(pathAndQuery), std::move(headers)));
    }

    // Each answer adds one entry, so the size tells a single answer from a repeated one. Tests
    // that loop over cases clear it per case.
    std::vector<TBWebRequestResponseData> responses;
    // Holds the number passed with each restart: 1 for the first restart, 2 for the second.
    std::vector<int> restarts;
};

TEST_F(TBWebRequestTest, GetDeliversOneRecordOfTheResponse) {
    auto configuration = std::make_shared<TBWebRequest::GetRequestConfiguration>(
        server.Url("/echo?a=1"), std::map<std::string, std::string>{{"x-app-api-version", "1"}});
    configuration->CustomData = "CN";
    auto request = Create(configuration);
    EXPECT_EQ(request->RequestState(), TBWebRequestState::Pending);
    ASSERT_TRUE(StepUntil([&] { return !responses.empty(); }));
    // Waits on after the first answer so that a second one, if sent, would be caught by the size
    // check.
    Settle(50);
    ASSERT_EQ(responses.size(), 1u);

    const auto& r = responses[0];
    EXPECT_EQ(r.ResponseCode, 200);
    EXPECT_EQ(r.RequestUrl, server.Url("/echo?a=1"));
    EXPECT_FALSE(r.HasError);
    EXPECT_EQ(r.ErrorMessage, "");
    EXPECT_EQ(r.ResponseHeaders.at("X-Reply"), "yes");
    EXPECT_EQ(r.UriData.AbsoluteUri(), server.Url("/echo?a=1"));
    EXPECT_EQ(r.TextData(), "echo");
    EXPECT_EQ(std::string(r.BinaryData().begin(), r.BinaryData().end()), "echo");
    EXPECT_EQ(r.CustomData, "CN");
    // Has to hold before the next check, which dereferences the client request.
    ASSERT_TRUE(r.WebRequest);
    // The body is held once: text and bytes are views of the client request's buffer.
    EXPECT_EQ(&r.TextData(), &r.WebRequest->text());
    EXPECT_EQ(static_cast<const void*>(r.BinaryData().data()), static_cast<const void*>(r.TextData().data()));
    EXPECT_EQ(request->RequestState(), TBWebRequestState::Completed);
    EXPECT_EQ(request->RequestAttempts(), 1);

    const auto seen = server.Echoed();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].method, "GET");
    EXPECT_EQ(seen[0].target, "/echo?a=1");
    EXPECT_EQ(seen[0].headers.find("x-app-api-version")->second, "1");
    EXPECT_TRUE(log().Contains("<color=teal>TBWebRequestInternal</color>: Request done. Url: " + server.Url("/echo?a=1") +
                               " | ResponseCode: 200"));
    // Completion has given the slot back; a request that kept it would hold up later ones.
    EXPECT_EQ(TBWebRequestManager::Instance()->RunningRequestsCount(), 0);

    request->StartRequest();  // a second start of a finished request does nothing
    Settle(50);
    EXPECT_EQ(server.Echoed().size(), 1u);
}

TEST_F(TBWebRequestTest, HttpAndNetworkErrorsEndTheRequestAtOnce) {
    Get("/status/404");
    ASSERT_TRUE(StepUntil([&] { return responses.size() == 1; }));
    EXPECT_EQ(responses[0].ResponseCode, 404);
    EXPECT_TRUE(responses[0].HasError);
    EXPECT_EQ(responses[0].ErrorMessage, "HTTP/1.1 404 Not Found");
    // An HTTP error still carries the body the server sent with it.
    EXPECT_EQ(responses[0].TextData(), "status");
    EXPECT_TRUE(log().Contains(engine::LogType::Error,
                               "<color=teal>TBWebRequestInternal</color>: <color=red>IsNetworkError: False | IsHttpError: "
                               "True | ErrorInfo: HTTP/1.1 404 Not Found | Url: " +
                                   server.Url("/status/404") + "</color>"));

    // Nothing is expected to listen on this loopback port, so the connection fails and no HTTP
    // status exists; the record then has code 0, not the -1 of a failed set-up.
    Create(std::make_shared<TBWebRequest::GetRequestConfiguration>("http://127.0.0.1:1/refused"));
    ASSERT_TRUE(StepUntil([&] { return responses.size() == 2; }));
    EXPECT_EQ(responses[1].ResponseCode, 0);
    EXPECT_TRUE(responses[1].HasError);
    EXPECT_EQ(responses[1].ErrorMessage, "Cannot connect to destination host");
    EXPECT_TRUE(log().Contains("IsNetworkError: True | IsHttpError: False | ErrorInfo: Cannot connect to destination host"));
    // Neither kind of error uses up further attempts; restarts are for stalls.
    EXPECT_TRUE(restarts.empty());
}

TEST_F(TBWebRequestTest, PostShapesAsTheServerSeesThem) {
    using Post = TBWebRequest::PostRequestConfiguration;
    const std::map<std::string, std::string> headers{{"X-Token", "t"}};
    // The content type asked for is honoured only when the body has something other than white
    // space. The blank case is sent as a form, yet its two characters still reach the server
    // unchanged.
    const struct {
        const char* name;
        std::shared_ptr<Post> configuration;
        std::string contentType;
        std::string body;
    } cases[] = {
        {"empty body: a plain form POST", std::make_shared<Post>(server.Url("/echo"), "", "application/json"),
         "application/x-www-form-urlencoded", ""},
        {"blank body: a plain form POST", std::make_shared<Post>(server.Url("/echo"), headers, " \t", "application/json"),
         "application/x-www-form-urlencoded", " \t"},
        {"body: raw UTF-8 with its type", std::make_shared<Post>(server.Url("/echo"), headers, R"({"字":1})", "application/json"),
         "application/json", R"({"字":1})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The server's list keeps growing over the cases, so each waits for one more entry than it
        // found: the second case starts at 1 and waits for 2.
        const size_t before = server.Echoed().size();
        Create(c.configuration);
        ASSERT_TRUE(StepUntil([&] { return server.Echoed().size() == before + 1; }));
        const auto seen = server.Echoed().back();
        EXPECT_EQ(seen.method, "POST");
        EXPECT_EQ(seen.contentType, c.contentType);
        EXPECT_EQ(seen.body, c.body);
    }
    EXPECT_EQ(server.Echoed().back().headers.find("X-Token")->second, "t");

    // Sections take the multipart constructor, and the section name becomes the key of the file on
    // the server.
    Create(std::make_shared<Post>(server.Url("/echo"), headers,
                                  std::vector<engine::MultipartFormSection>{engine::MultipartFormSection("image", "abc")}));
    ASSERT_TRUE(StepUntil([&] { return server.Echoed().size() == 4; }));
    const auto multipart = server.Echoed().back();
    EXPECT_THAT(multipart.contentType, HasSubstr("multipart/form-data"));
    ASSERT_EQ(multipart.files.count("image"), 1u);
    EXPECT_EQ(multipart.files.find("image")->second.content, "abc");
    // The server records a request before it replies, so the answers can lag behind Echoed() and
    // need a wait of their own.
    ASSERT_TRUE(StepUntil([&] { return responses.size() == 4; }));
    for (const auto& r : responses) EXPECT_EQ(r.ResponseCode, 200);
}

// Set-up failures are reported from inside Create, with no frame run, as a record with code -1 and
// an empty ErrorMessage; the reason goes to the log. The request ends in state None, and a later
// start must not send it.
TEST_F(TBWebRequestTest, RequestsThatCannotBeMadeAnswerAFailureRecordDuringCreation) {
    struct Case {
        const char* name;
        std::shared_ptr<TBWebRequest::Configuration> configuration;
        // Kept apart from the configured Url because the two can differ: the blank address of two
        // spaces is reported as an empty string, while the log shows it as configured.
        std::string requestUrl;
        std::string exception;
    };
    auto put = std::make_shared<TBWebRequest::Configuration>();
    put->Url = server.Url("/echo");
    put->RequestType = "PUT";
    put->CustomData = "tag";
    // Has the type string of a POST but is a plain Configuration, so there is no body to take;
    // set-up has to notice this instead of assuming the derived class.
    auto postWithoutBody = std::make_shared<TBWebRequest::Configuration>();
    postWithoutBody->Url = server.Url("/echo");
    postWithoutBody->RequestType = "POST";
    const Case cases[] = {
        {"PUT", put, server.Url("/echo"), "Unsupported request type \"PUT\""},
        {"bad host", std::make_shared<TBWebRequest::GetRequestConfiguration>("http://bad host/x"), "http://bad host/x",
         "host could not be parsed"},
        {"bad port", std::make_shared<TBWebRequest::GetRequestConfiguration>("http://127.0.0.1:70000/"),
         "http://127.0.0.1:70000/", "invalid port"},
        {"blank url", std::make_shared<TBWebRequest::GetRequestConfiguration>("  "), "", "blank"},
        {"bad header",
         std::make_shared<TBWebRequest::GetRequestConfiguration>(server.Url("/echo"),
                                                                 std::map<std::string, std::string>{{"Bad Name", "x"}}),
         server.Url("/echo"), "not allowed"},
        {"POST without a POST configuration", postWithoutBody, server.Url("/echo"), "PostRequestConfiguration"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        responses.clear();
        // Clears the log so that a message of an earlier case cannot satisfy this one.
        log().Clear();
        auto request = Create(c.configuration);
        ASSERT_EQ(responses.size(), 1u) << "heard through the creation callback";
        const auto& r = responses[0];
        EXPECT_EQ(r.ResponseCode, -1);
        EXPECT_TRUE(r.HasError);
        EXPECT_EQ(r.ErrorMessage, "");
        EXPECT_EQ(r.RequestUrl, c.requestUrl);
        // The caller's tag comes back on failures too: the PUT case carries one, the others
        // compare the default value.
        EXPECT_EQ(r.CustomData, c.configuration->CustomData);
        EXPECT_TRUE(r.TextData().empty());
        EXPECT_TRUE(r.ResponseHeaders.empty());
        EXPECT_EQ(request->RequestState(), TBWebRequestState::None);
        EXPECT_TRUE(log().Contains(engine::LogType::Error, "Error Configuring Web Request For Url: " +
                                                               c.configuration->Url + " | Exception: "));
        EXPECT_TRUE(log().Contains(c.exception));
        request->StartRequest();
    }
    // Checked once after the loop: had a failed request or its extra start sent anything, it would
    // have had time to arrive by now.
    Settle(100);
    EXPECT_TRUE(server.Echoed().empty()) << "nothing was sent";
    EXPECT_EQ(TBWebRequestManager::Instance()->RunningRequestsCount(), 0);
}

TEST_F(TBWebRequestTest, TheUriOfAFailureRecordIsTheConfiguredAddress) {
    auto configuration = std::make_shared<TBWebRequest::Configuration>();
    // The unsupported type makes set-up fail, so nothing is sent. The parsed address has its host
    // in lower case, while path and query stay as they were.
    configuration->Url = "https://Example.com/a?b=1";
    configuration->RequestType = "PATCH";
    Create(configuration);
    ASSERT_EQ(responses.size(), 1u);
    EXPECT_EQ(responses[0].UriData.AbsoluteUri(), "https://example.com/a?b=1");
}

TEST_F(TBWebRequestTest, ForcedRegionAddsItsParameterFirst) {
    TBBaseTestMode::Instance()->SetForcedRegion(TBBaseTestModeForcedRegion::GB);
    // The parameter goes in front of the existing ones. A value already given is replaced, not
    // repeated (us becomes gb), escapes such as %20 stay escaped, and an address without a query
    // gains one.
    const struct {
        const char* pathAndQuery;
        const char* sent;
    } cases[] = {
        {"/echo?a=1", "/echo?forcedregion=gb&a=1"},
        {"/echo?forcedregion=us&b=x%20y", "/echo?forcedregion=gb&b=x%20y"},
        {"/echo", "/echo?forcedregion=gb"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pathAndQuery);
        responses.clear();
        Get(c.pathAndQuery);
        ASSERT_TRUE(StepUntil([&] { return responses.size() == 1; }));
        EXPECT_EQ(server.Echoed().back().target, c.sent);
        // The record keeps both addresses: RequestUrl is what the caller configured, UriData is
        // what was sent.
        EXPECT_EQ(responses[0].RequestUrl, server.Url(c.pathAndQuery)) << "the configured address, unchanged";
        EXPECT_EQ(responses[0].UriData.AbsoluteUri(), server.Url(c.sent));
        EXPECT_TRUE(log().Contains("<color=teal>TBWebRequestInternal</color>: Added \"forcedregion\" parameter with a value "
                                   "of \"gb\" to the request: " +
                                   server.Url(c.sent)));
    }

    // The region belongs to the shared instance and is read for each new request, so clearing it
    // is enough for the next one to go out unchanged.
    TBBaseTestMode::Instance()->SetForcedRegion(TBBaseTestModeForcedRegion::None);
    responses.clear();
    Get("/echo?a=1");
    ASSERT_TRUE(StepUntil([&] { return responses.size() == 1; }));
    EXPECT_EQ(server.Echoed().back().target, "/echo?a=1");
}

TEST_F(TBWebRequestTest, AMalformedQueryFailsSetUpOnlyWhenARegionIsForced) {
    TBBaseTestMode::Instance()->SetForcedRegion(TBBaseTestModeForcedRegion::DE);
    // Adding the parameter means taking the query apart, and the repeated name fails there. The
    // answer is present without a frame having run, so the failure comes from creation.
    Get("/echo?a=1&a=2");
    ASSERT_EQ(responses.size(), 1u);
    EXPECT_EQ(responses[0].ResponseCode, -1);
    EXPECT_TRUE(log().Contains("given twice"));
}

// The held path sends no bytes, so each attempt stalls. The limits grow by 4 s per attempt, 8, 12
// and 16 s; the first two stalls restart the request and the third ends it.
TEST_F(TBWebRequestTest, StallsRestartWithGrowingTimeOutsThenTheLastOneIsAnError) {
    auto request = Get("/hold/1");
    ASSERT_TRUE(StepUntil([&] { return server.Arrivals().size() == 1; }));

    // Game time from now until the next restart or answer, in 0.1 s frames.
    const auto stallTime = [&] {
        // Compares with the count at the call, so the same lambda can time each attempt. The 30 s
        // cap ends the loop if neither a restart nor an answer comes.
        const size_t restartsBefore = restarts.size();
        float elapsed = 0.0f;
        while (restarts.size() == restartsBefore && responses.empty() && elapsed < 30.0f) {
            Step(0.1f);
            elapsed += 0.1f;
        }
        return elapsed;
    };
    // The tolerance covers one 0.1 s frame, as the limit is noticed on a frame, plus rounding and
    // the small amount of game time that passed while waiting for the arrival.
    EXPECT_NEAR(stallTime(), 8.0f, 0.15f);
    EXPECT_THAT(restarts, ElementsAre(1));
    EXPECT_TRUE(log().Contains("Request timed out and will restart. Restart count: 1. Url: " + server.Url("/hold/1")));
    ASSERT_TRUE(StepUntil([&] { return server.Arrivals().size() == 2; })) << "a fresh client request is sent";
    EXPECT_EQ(TBWebRequestManager::Instance()->RunningRequestsCount(), 1) << "it keeps its slot";

    EXPECT_NEAR(stallTime(), 12.0f, 0.15f);
    EXPECT_THAT(restarts, ElementsAre(1, 2));
    // Waits until the new attempt is at the server before timing it. These waits use very short
    // frames and so barely use up the next limit.
    ASSERT_TRUE(StepUntil([&] { return server.Arrivals().size() == 3; }));

    EXPECT_TRUE(responses.empty());
    EXPECT_NEAR(stallTime(), 16.0f, 0.15f);
    ASSERT_EQ(responses.size(), 1u);
    EXPECT_THAT(restarts, ElementsAre(1, 2)) << "no more than three attempts";
    const auto& r = responses[0];
    EXPECT_TRUE(r.HasError) << "a stalled last attempt is no success";
    EXPECT_EQ(r.ErrorMessage, "Request timed out after 3 attempts");
    EXPECT_EQ(r.ResponseCode, 0);
    EXPECT_TRUE(r.TextData().empty());
    EXPECT_EQ(r.RequestUrl, server.Url("/hold/1"));
    EXPECT_EQ(request->RequestAttempts(), 3);
    EXPECT_EQ(request->RequestState(), TBWebRequestState::Timeout);
    EXPECT_EQ(request->Request(), nullptr) << "released";
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "Request timed out after 3 attempts. Url: " + server.Url("/hold/1")));
    EXPECT_EQ(TBWebRequestManager::Instance()->RunningRequestsCount(), 0);

    // Three handlers are still held at the server, one per attempt. Letting them go now shows that
    // their answers no longer reach the recorder.
    server.ReleaseAll();
    Settle(100);
    EXPECT_EQ(responses.size(), 1u) << "the late answers of abandoned attempts are not heard";
    EXPECT_EQ(server.Arrivals().size(), 3u);
}

TEST_F(TBWebRequestTest, WithOneAttemptTheFirstStallEndsTheRequest) {
    Create(std::make_shared<TBWebRequest::GetRequestConfiguration>(server.Url("/hold/1")), 1);
    ASSERT_TRUE(StepUntil([&] { return server.Arrivals().size() == 1; }));
    // Just short of the 8 s limit; the further second takes it to 8.5 s and past it. With a limit
    // of one attempt the stall gives an answer and no restart.
    StepGameTime(7.5f);
    EXPECT_TRUE(responses.empty());
    StepGameTime(1.0f);
    ASSERT_EQ(responses.size(), 1u);
    EXPECT_TRUE(restarts.empty());
    EXPECT_TRUE(responses[0].HasError);
    EXPECT_EQ(responses[0].ErrorMessage, "Request timed out after 1 attempt");
}

TEST_F(TBWebRequestTest, TheStallTimerRunsOnScaledTime) {
    Get("/hold/1");
    ASSERT_TRUE(StepUntil([&] { return server.Arrivals().size() == 1; }));
    engine::Time::SetTimeScale(0.0f);
    // At scale 0 even 20 s of frames add nothing to the timer.
    StepGameTime(20.0f);
    EXPECT_TRUE(restarts.empty());
    engine::Time::SetTimeScale(2.0f);
    // At scale 2 these 4.5 s count as 9, past the first limit of 8. The second attempt then has 12
    // s, so just one restart is seen.
    StepGameTime(4.5f);
    EXPECT_THAT(restarts, ElementsAre(1));
    // The scale is static and would otherwise stay at 2. The one check that can leave the test
    // early stands before the scale is changed.
    engine::Time::SetTimeScale(1.0f);
}

// Bytes arriving are progress, also when the answer announces no length.
TEST_F(TBWebRequestTest, ATransferThatKeepsMovingNeverTimesOut) {
    using Server = TB::Base::testing::TBWebRequestTestServer;
    for (const char* path : {"/drip", "/drip-chunked"}) {
        SCOPED_TRACE(path);
        responses.clear();
        restarts.clear();
        auto request = Get(path);
        // The server counts drips as a running total. The loop's end puts it back to this value;
        // without that, the second path would get its ten pieces at once and have no pauses to
        // test.
        const size_t dripped = server.Drips();
        for (size_t piece = 0; piece < Server::DripPieces; ++piece) {
            server.Drip();
            const uint64_t expected = (piece + 1) * Server::DripPieceSize;
            // The piece must have arrived before game time moves on, or two pauses could add up to
            // 12 s without progress. The client request may already be gone once the transfer is
            // complete, hence the null check.
            ASSERT_TRUE(StepUntil([&] { return !request->Request() || request->Request()->bytesReceived() >= expected; }));
            // Each pause stays below the 8 s limit. There is none after the last piece, which
            // gives nine pauses, 54 s.
            if (piece + 1 < Server::DripPieces) StepGameTime(6.0f);
        }
        ASSERT_TRUE(StepUntil([&] { return responses.size() == 1; }));
        EXPECT_TRUE(restarts.empty()) << "54 s in all, never 8 s without progress";
        EXPECT_FALSE(responses[0].HasError);
        EXPECT_EQ(responses[0].BinaryData().size(), 10000u);
        server.ResetDrips(dripped);
    }
}

// A server that sends a byte now and then never lets the request stall, however much game time
// goes by; the deadline of the web layer ends the attempt instead, the request's own or the
// default, as a network error: answered at once, without a restart.
TEST_F(TBWebRequestTest, ADeadlineEndsATricklingRequestWithoutARestart) {
    // The request's own deadline is tried first, because the default, once lowered to 1, could end
    // that request as well.
    for (const bool own : {true, false}) {
        SCOPED_TRACE(own ? "its own deadline" : "the web layer's default");
        responses.clear();
        auto configuration = std::make_shared<TBWebRequest::GetRequestConfiguration>(server.Url("/trickle"));
        if (own) {
            configuration->Timeout = 1;
        } else {
            engine::WebRequest::SetDefaultTimeout(1);
        }
        auto request = Create(configuration);
        // Frames of 1/60 s: far more game time than the 8 s stall limit passes in the deadline.
        ASSERT_TRUE(StepUntilRealTime([&] { return !responses.empty(); }, 10.0));
        ASSERT_EQ(responses.size(), 1u);
        EXPECT_TRUE(responses[0].HasError);
        EXPECT_EQ(responses[0].ErrorMessage, "Request timeout");
        EXPECT_GT(responses[0].WebRequest->bytesReceived(), 0u) << "it was moving";
        EXPECT_TRUE(restarts.empty());
        EXPECT_EQ(request->RequestAttempts(), 1);
        // The web layer ended the attempt, so the request counts as completed with an error;
        // Timeout is the state after a stall on the last attempt.
        EXPECT_EQ(request->RequestState(), TBWebRequestState::Completed);
        EXPECT_TRUE(log().Contains("IsNetworkError: True | IsHttpError: False | ErrorInfo: Request timeout | Url: " +
                                   server.Url("/trickle")));
    }
}

TEST_F(TBWebRequestTest, AStoppedRequestNeverAnswers) {
    auto request = Get("/hold/1");
    ASSERT_TRUE(StepUntil([&] { return server.Arrivals().size() == 1; }));
    // Taken before the stop because Request() is null afterwards, and the test still needs to see
    // that the transfer was aborted.
    auto client = request->Request();
    request->StopRequest();
    EXPECT_EQ(request->RequestState(), TBWebRequestState::None);
    EXPECT_EQ(request->Request(), nullptr);
    EXPECT_TRUE(client->isDone()) << "the client request was aborted";
    EXPECT_EQ(TBWebRequestManager::Instance()->RunningRequestsCount(), 0);

    request->StartRequest();
    EXPECT_EQ(request->RequestState(), TBWebRequestState::None) << "a stopped request stays stopped";
    server.ReleaseAll();
    Settle(100);
    // Longer than any of the three stall limits, so a timer left running would show up as a
    // restart or an answer.
    StepGameTime(30.0f);
    EXPECT_TRUE(responses.empty());
    EXPECT_TRUE(restarts.empty());
    EXPECT_EQ(server.Arrivals().size(), 1u);
}

TEST_F(TBWebRequestTest, StoppingFromTheRestartEventEndsTheRequest) {
    auto request = Get("/hold/1");
    // Runs after the fixture's recorder, which was subscribed first, so the restart is still
    // recorded. The event comes before the next attempt is sent, which lets a handler call the
    // restart off.
    request->OnRequestWillRestart.Add([&](int) { request->StopRequest(); });
    ASSERT_TRUE(StepUntil([&] { return server.Arrivals().size() == 1; }));
    StepGameTime(8.5f);
    EXPECT_THAT(restarts, ElementsAre(1));
    EXPECT_EQ(request->RequestState(), TBWebRequestState::None);
    Settle(100);
    EXPECT_EQ(server.Arrivals().size(), 1u) << "not sent again";
    EXPECT_TRUE(responses.empty());
    EXPECT_EQ(TBWebRequestManager::Instance()->RunningRequestsCount(), 0);
}

TEST_F(TBWebRequestTest, ACallerMayDropItsRequestWhileItRuns) {
    // The recorder captures the fixture and not the request, so it does not keep it alive; the
    // request has to be owned elsewhere until it has answered.
    Get("/echo");  // the shared_ptr is dropped at once
    ASSERT_TRUE(StepUntil([&] { return responses.size() == 1; }));
    EXPECT_EQ(responses[0].ResponseCode, 200);
}

TEST_F(TBWebRequestTest, WithoutAutoStartTheRequestWaitsForStartRequest) {
    auto configuration = std::make_shared<TBWebRequest::GetRequestConfiguration>(server.Url("/echo"));
    // Has to be set before Create, which otherwise starts the request itself.
    configuration->AutoStart = false;
    auto request = Create(configuration);
    Settle(50);
    EXPECT_EQ(request->RequestState(), TBWebRequestState::None);
    EXPECT_TRUE(server.Echoed().empty());
    request->StartRequest();
    // The second start, made while the first is under way, must not send again; the wait after the
    // answer gives a duplicate time to arrive.
    request->StartRequest();
    ASSERT_TRUE(StepUntil([&] { return responses.size() == 1; }));
    Settle(50);
    EXPECT_EQ(server.Echoed().size(), 1u);
}

}  // namespace
