/*
 * Drives a web view against an HTTP server on the loopback interface and checks what the view
 * reports. The request handlers run on the server's threads and note request headers, while the
 * view's events append lines to one journal that the tests compare in order. A typical test starts
 * a load, steps frames until the view has stopped loading, and then reads the journal, the page
 * and the history. The journal keeps growing until a test clears it, so a test that compares it
 * twice clears it in between.
 */
#include "sdk/webview/headless/HeadlessWebView.h"

#include <gmock/gmock.h>

#include <mutex>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/LoopbackServer.h"

namespace sdk::webview {
namespace {

using ::testing::ElementsAre;

class HeadlessWebViewTest : public engine::testing::EngineTest {
protected:
    // The handlers are registered before the server starts, and the event listeners are attached
    // before the first frame, so no request or event of a test can come too early to be recorded.
    void SetUp() override {
        EngineTest::SetUp();
        auto& http = server.server();
        http.Get("/a", [this](const httplib::Request& request, httplib::Response& response) {
            Seen(request);
            // The first link is relative and resolves against /a to /b. The second uses the view's
            // own scheme, so a click on it must not reach the server.
            response.set_content("<title>A</title><a href='b'>to B</a><a href='webview://home?from=a'>close</a>", "text/html");
        });
        http.Get("/b", [this](const httplib::Request& request, httplib::Response& response) {
            Seen(request);
            // Path=/ makes the cookie apply to the whole site, so a later request for /a carries
            // it although /b set it.
            response.set_header("Set-Cookie", "session=42; Path=/; Expires=Wed, 21 Oct 2037 07:28:00 GMT");
            response.set_content("<title>B</title><a href='/c'>to C</a>", "text/html");
        });
        http.Get("/c", [this](const httplib::Request& request, httplib::Response& response) {
            Seen(request);
            // The title stands before the script, so document.title is already C when the script
            // puts it into the address.
            response.set_content("<title>C</title><script>sessionStorage.setItem('seen', 'c');"
                                 "location.href = 'webview://loaded?page=' + document.title;</script>",
                                 "text/html");
        });
        // The redirect does not call Seen, so one load of /moved adds a single entry to the header
        // lists, that of the /a request it leads to.
        http.Get("/moved", [](const httplib::Request&, httplib::Response& response) { response.set_redirect("/a"); });
        http.Get("/missing", [](const httplib::Request&, httplib::Response& response) {
            response.status = 404;
            response.set_content("<title>Not found</title>", "text/html");
        });
        server.Start();
        auto* host = engine::GameObject::Create("WebView");
        view = host->AddComponent<HeadlessWebView>();
        view->OnPageStarted.Add([this](std::string url) { journal.push_back("started " + Path(url)); });
        view->OnPageFinished.Add(
            [this](int status, std::string url) { journal.push_back("finished " + std::to_string(status) + " " + Path(url)); });
        view->OnPageErrorReceived.Add(
            [this](int code, std::string) { journal.push_back("error " + std::to_string(code)); });
        view->OnMessageReceived.Add([this](WebViewMessage message) { journal.push_back("message " + message.RawMessage); });
        // One frame passes before the test body runs; the first test relies on it when it expects
        // a user agent to be there already.
        Step();
    }
    // Strips the server's address so that journal lines stay the same wherever the server listens.
    // rfind with position 0 matches only a prefix; an address of another host comes back whole.
    std::string Path(const std::string& url) const {
        const std::string base = server.Url("");
        return url.rfind(base, 0) == 0 ? url.substr(base.size()) : url;
    }
    // Adds one entry to both lists for each request, an empty string where the header is absent,
    // so equal indexes belong to the same request.
    void Seen(const httplib::Request& request) {
        std::lock_guard lock(mutex);
        userAgents.push_back(request.get_header_value("User-Agent"));
        cookies.push_back(request.get_header_value("Cookie"));
    }
    bool LoadAndWait(const std::string& path) {
        view->Load(server.Url(path));
        return WaitForLoad();
    }
    // Waits in real time because the answer comes from other threads, not from stepped frames.
    // Once loading has ended, the comma expression runs one more frame and yields true; if the
    // wait fails, && skips that frame and the result is false.
    bool WaitForLoad() {
        return StepUntilRealTime([this] { return !view->IsLoading(); }) && (Step(), true);
    }

    engine::testing::LoopbackServer server;
    HeadlessWebView* view = nullptr;
    std::vector<std::string> journal;
    std::mutex mutex;  // guards the two lists below, written on the server's threads
    std::vector<std::string> userAgents, cookies;
};

TEST_F(HeadlessWebViewTest, LoadsPagesOverHttpWithItsUserAgentAndKeepsBackAndForwardState) {
    EXPECT_FALSE(view->GetUserAgent().empty()) << "known from the first frame on";
    // Set before the load, since the request made by the load has to carry the extended text.
    view->SetUserAgent(view->GetUserAgent() + "/tobrik-com.tobrik.quillora-1.0.0");
    ASSERT_TRUE(LoadAndWait("/a"));
    EXPECT_THAT(journal, ElementsAre("started /a", "finished 200 /a"));
    ASSERT_NE(view->Page(), nullptr);
    EXPECT_EQ(view->Page()->title, "A");
    EXPECT_EQ(userAgents.at(0), view->GetUserAgent());

    ASSERT_TRUE(view->ClickLink("to B"));
    ASSERT_TRUE(WaitForLoad());
    EXPECT_EQ(view->Url(), server.Url("/b"));
    EXPECT_TRUE(view->CanGoBack());
    EXPECT_FALSE(view->CanGoForward());
    view->GoBack();
    ASSERT_TRUE(WaitForLoad());
    EXPECT_EQ(view->Page()->title, "A");
    EXPECT_TRUE(view->CanGoForward());
    // Going back requests /a again, so the last recorded header is from that second visit. The
    // first visit came before /b had set the cookie.
    EXPECT_EQ(cookies.back(), "session=42") << "the cookie jar answers with what the site set";
    view->GoForward();
    ASSERT_TRUE(WaitForLoad());
    EXPECT_EQ(view->Page()->title, "B");

    // Returning to /a first puts /b ahead again; without that, the check that a new page drops the
    // forward pages would prove nothing.
    view->GoBack();
    ASSERT_TRUE(WaitForLoad());
    ASSERT_TRUE(LoadAndWait("/moved"));
    EXPECT_EQ(view->Url(), server.Url("/a")) << "where the redirect led";
    EXPECT_FALSE(view->CanGoForward()) << "a new page drops the pages ahead";

    HeadlessWebView::ClearCookies();
    EXPECT_EQ(HeadlessWebView::CookieCount(), 0);
}

TEST_F(HeadlessWebViewTest, AnUnreachableAddressIsAnErrorAndAnHttpErrorIsAPageWithItsStatus) {
    view->Load("http://127.0.0.1:" + std::to_string(engine::testing::LoopbackServer::ClosedPort()) + "/");
    ASSERT_TRUE(WaitForLoad());
    // The size is asserted first because the next check indexes entry 1, the one after the start
    // of the load.
    ASSERT_EQ(journal.size(), 2u);
    EXPECT_EQ(journal[1], "error " + std::to_string(static_cast<int>(WebViewErrorCode::Connect)));
    EXPECT_EQ(view->Page(), nullptr) << "no blank page counts as loaded";

    journal.clear();
    ASSERT_TRUE(LoadAndWait("/missing"));
    EXPECT_THAT(journal, ElementsAre("started /missing", "finished 404 /missing"));

    journal.clear();
    // Both addresses are turned down before any page starts, so the journal holds no started line,
    // and one frame delivers both errors in the order of the calls.
    view->Load("ftp://files.example/a");
    view->Load("not an address");
    Step();
    EXPECT_THAT(journal, ElementsAre("error " + std::to_string(static_cast<int>(WebViewErrorCode::UnsupportedScheme)),
                                     "error " + std::to_string(static_cast<int>(WebViewErrorCode::BadUrl))));
}

TEST_F(HeadlessWebViewTest, NavigationsToItsSchemeReachTheAppAsMessagesAndLoadNothing) {
    ASSERT_TRUE(LoadAndWait("/a"));
    journal.clear();
    ASSERT_TRUE(view->ClickLink("close"));
    Step();
    EXPECT_THAT(journal, ElementsAre("message webview://home?from=a"));
    EXPECT_EQ(view->Url(), server.Url("/a"));

    journal.clear();
    ASSERT_TRUE(LoadAndWait("/c"));
    // The message falls between start and finish. Navigating to the view's scheme does not break
    // off the load of /c, which still finishes with 200.
    EXPECT_THAT(journal, ElementsAre("started /c", "message webview://loaded?page=C", "finished 200 /c"))
        << "a page's own script runs as it loads";
    EXPECT_EQ(view->SessionItem("seen"), "c");

    // Added with a capital and used in lower case below, so the scheme has to match regardless of
    // case.
    view->AddUrlScheme("Quillora");
    journal.clear();
    view->Load("quillora://open");
    Step();
    EXPECT_THAT(journal, ElementsAre("message quillora://open"));
}

TEST_F(HeadlessWebViewTest, ScriptsOfTheAppRunInThePageAndAnswerAFrameLater) {
    std::vector<WebViewResultPayload> results;
    auto keep = [&](WebViewResultPayload payload) { results.push_back(payload); };
    view->EvaluateJavaScript("1 + 1", keep);
    Step();
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].ResultCode, WebViewResultPayload::NoPage);

    ASSERT_TRUE(LoadAndWait("/a"));
    // Four scripts are queued before one frame. Their results follow the earlier NoPage one, so
    // index 1 is setItem, 2 the added function, 3 the hello call and 4 the failing call.
    view->EvaluateJavaScript("sessionStorage.setItem('data','{\"HasToolbar\":true}');", keep);
    view->AddJavaScript("function hello(n) { return 'hi ' + n; }", keep);
    view->EvaluateJavaScript("hello('there')", keep);
    view->EvaluateJavaScript("goodbye()", keep);
    EXPECT_EQ(results.size(), 1u) << "not yet";
    Step();
    ASSERT_EQ(results.size(), 5u);
    EXPECT_EQ(results[3].Data, "hi there");
    EXPECT_EQ(results[4].ResultCode, WebViewResultPayload::ScriptError);
    EXPECT_EQ(results[4].Data, "ReferenceError: goodbye is not defined");
    EXPECT_NE(results[2].Identifier, results[3].Identifier);

    // sessionStorage belongs to the origin, so the next page of the site reads it.
    ASSERT_TRUE(view->ClickLink("to B"));
    ASSERT_TRUE(WaitForLoad());
    // RunPageScript hands back its result directly, with no frame to wait for.
    EXPECT_EQ(view->RunPageScript("sessionStorage.getItem('data')").value, "{\"HasToolbar\":true}");
    EXPECT_FALSE(view->RunPageScript("hello('x')").ok) << "added scripts belong to their page";
}

TEST_F(HeadlessWebViewTest, TheBackKeyGoesBackThenAsksToClose) {
    int asked = 0;
    view->OnShouldClose = [&] {
        ++asked;
        return true;
    };
    view->Show();
    ASSERT_TRUE(LoadAndWait("/a"));
    ASSERT_TRUE(view->ClickLink("to B"));
    ASSERT_TRUE(WaitForLoad());
    // With /b showing and /a behind it, the first press only goes back. The second finds no
    // history left and asks OnShouldClose, whose true lets the view hide.
    engine::Input::InjectKeyPress(engine::KeyCode::Escape);
    Step();
    ASSERT_TRUE(WaitForLoad());
    EXPECT_EQ(view->Page()->title, "A");
    EXPECT_EQ(asked, 0);
    engine::Input::InjectKeyPress(engine::KeyCode::Escape);
    Step();
    EXPECT_EQ(asked, 1);
    EXPECT_FALSE(view->IsShowing());

    view->TerminateContentProcess();
    int terminated = 0;
    // The listener is added after the process was ended and is still told, because the event is
    // raised during the next frame and not inside the call.
    view->OnWebContentProcessTerminated.Add([&] { ++terminated; });
    Step();
    EXPECT_EQ(terminated, 1);
    EXPECT_EQ(view->Page(), nullptr);
}

}  // namespace
}  // namespace sdk::webview
