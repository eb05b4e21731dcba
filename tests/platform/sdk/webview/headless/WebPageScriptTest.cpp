/*
 * Runs scripts against an in-memory host and checks their values, their effects and their errors,
 * then checks the HTML reader and the message parser on their own. What a script does to the world
 * around it goes through FakeHost, which stores session items and notes navigations, console lines
 * and closes. Within a test one WebPageScript runs all scripts, so variables, functions and
 * listeners of one Run are there for the next, and the order of the cases matters.
 */
#include "sdk/webview/headless/WebPageScript.h"

#include <gmock/gmock.h>

#include <map>
#include <string>
#include <vector>

#include "sdk/webview/headless/WebPageDocument.h"
#include "sdk/webview/WebViewMessage.h"

namespace sdk::webview {
namespace {

using ::testing::ElementsAre;

// Stands in for the web view. Navigations are only noted: Location keeps answering the same
// address, so a script that navigates does not change what location.href reads later.
struct FakeHost : WebPageHost {
    std::map<std::string, std::string> storage;
    std::vector<std::string> navigations, console;
    std::string title = "Page";
    int closes = 0;
    // A key that was never stored gives nullopt, which a script sees as null; a stored empty
    // string stays distinct from that.
    std::optional<std::string> GetSessionItem(const std::string& key) override {
        const auto it = storage.find(key);
        return it == storage.end() ? std::nullopt : std::optional<std::string>(it->second);
    }
    void SetSessionItem(const std::string& key, std::string value) override { storage[key] = std::move(value); }
    void RemoveSessionItem(const std::string& key) override { storage.erase(key); }
    void ClearSession() override { storage.clear(); }
    std::string Location() override { return "https://www.tobrik.com/help"; }
    void Navigate(const std::string& address) override { navigations.push_back(address); }
    std::string Title() override { return title; }
    void SetTitle(std::string text) override { title = std::move(text); }
    void ConsoleLog(const std::string& line) override { console.push_back(line); }
    void Close() override { ++closes; }
};

TEST(WebPageScriptTest, EvaluatesTheScriptsOfThePagesAndAnswersTheirValue) {
    // Declared before the page, which works on it by reference, so the host is also destroyed
    // after it.
    FakeHost host;
    WebPageScript page(host);
    // Values are compared in printed form: strings without quotes, objects as JSON, null as the
    // word null, and undefined or no value at all as an empty string. The cases about x.nested and
    // x.missing read the x that an earlier case declared.
    const struct {
        const char* script;
        const char* value;
    } cases[] = {
        {"1 + 2", "3"},
        {"'a' + 1 + true", "a1true"},
        {"0.1 + 0.2", "0.30000000000000004"},
        {"var x = {a: 'b', 'n': 2, nested: {ok: true}}; x", R"({"a":"b","n":2,"nested":{"ok":true}})"},
        {"x.nested.ok === true", "true"},
        {"x.missing", ""},
        {"!x.missing", "true"},
        {"'中文'.length", "2"},
        {"function twice(s) { return s + s; } twice('ab')", "abab"},
        {"if (twice('') === '') { 'empty' } else { 'full' }", "empty"},
        {"JSON.parse('{\"list\":[1,\"two\"]}').list[1]", "two"},
        {"JSON.stringify({SafeArea: '(x:0.00)', HasToolbar: false})", R"js({"SafeArea":"(x:0.00)","HasToolbar":false})js"},
        {"document.title = 'Help'; document.title", "Help"},
        {"location.href", "https://www.tobrik.com/help"},
        {"null", "null"},
        {"// nothing but a comment", ""},
    };
    for (const auto& c : cases) {
        const auto result = page.Run(c.script);
        EXPECT_TRUE(result.ok) << c.script << ": " << result.error;
        EXPECT_EQ(result.value, c.value) << c.script;
    }
    EXPECT_TRUE(page.HasFunction("twice")) << "declarations stay for later scripts";
}

TEST(WebPageScriptTest, ReachesSessionStorageNavigationAndWindowEventsThroughItsHost) {
    FakeHost host;
    WebPageScript page(host);
    ASSERT_TRUE(page.Run("sessionStorage.setItem('data','{\"a\":1}');").ok);
    EXPECT_EQ(host.storage["data"], "{\"a\":1}");
    EXPECT_EQ(page.Run("sessionStorage.getItem('data')").value, "{\"a\":1}");
    EXPECT_EQ(page.Run("sessionStorage.getItem('none')").value, "null");

    // The listener does two things, so the test can see the event both from inside the script,
    // through heard, and from outside, through the host's navigations.
    ASSERT_TRUE(page.Run("var heard = ''; window.addEventListener('AppNotify', function (e) { heard = e.detail; "
                         "location.href = 'webview://heard?detail=' + e.detail; });")
                    .ok);
    ASSERT_TRUE(page.Run("function notify2H5(msg) {const event = new CustomEvent('AppNotify', {detail: msg,});"
                         "window.dispatchEvent(event);}")
                    .ok);
    // One call runs the whole chain: notify2H5 builds the event, dispatchEvent calls the listener,
    // and the listener sets heard and navigates. The page also keeps the event in its own list.
    ASSERT_TRUE(page.Run("notify2H5('sessionStorage=dataUpdated')").ok);
    EXPECT_EQ(page.Run("heard").value, "sessionStorage=dataUpdated");
    ASSERT_EQ(page.DispatchedEvents().size(), 1u);
    EXPECT_EQ(page.DispatchedEvents()[0].type, "AppNotify");
    EXPECT_EQ(page.DispatchedEvents()[0].detail, "sessionStorage=dataUpdated");
    // The detail goes into the address as it is, including its equals sign.
    EXPECT_THAT(host.navigations, ElementsAre("webview://heard?detail=sessionStorage=dataUpdated"));

    // location.assign ends in the same Navigate as setting href, and the arguments of console.log
    // arrive as one line joined by spaces.
    page.Run("window.location.assign('/next'); console.log('a', 1, null); window.close()");
    EXPECT_EQ(host.navigations.back(), "/next");
    EXPECT_THAT(host.console, ElementsAre("a 1 null"));
    EXPECT_EQ(host.closes, 1);
}

TEST(WebPageScriptTest, ReportsErrorsAsABrowserWouldAndStaysBounded) {
    FakeHost host;
    WebPageScript page(host);
    // The script is a std::string here because some cases are built at run time. The last one is
    // blank and one character over the limit, so nothing but its length can make it fail. In the
    // case before it each call of d doubles eight characters to 16, 32 and on, until the length
    // limit stops it.
    const struct {
        std::string script;
        const char* error;
    } cases[] = {
        {"nope", "ReferenceError: nope is not defined"},
        {"var a = 1; a()", "TypeError: a is not a function"},
        {"undefined.x", "TypeError: Cannot read properties of undefined (reading 'x')"},
        {"x = => 1", "SyntaxError: Unexpected token '>'"},
        {"'open", "SyntaxError: unterminated string"},
        {"return 1", "SyntaxError: Illegal return statement"},
        {"new Map()", "TypeError: Map is not a constructor"},
        {"function f() { return f(); } f()", "RangeError: Maximum call stack size exceeded"},
        {std::string(200, '(') + "1" + std::string(200, ')'), "SyntaxError: the script nests too deeply"},
        {"var o = {}; o.self = o; JSON.stringify(o)", "TypeError: cyclic or too deep object value"},
        {"function d(s) { return s + s; } d(d(d(d(d(d(d(d(d(d(d(d(d(d(d(d(d(d('abcdefgh'))))))))))))))))))",
         "RangeError: Invalid string length"},
        {std::string(WebPageScript::MaxSourceLength + 1, ' '), "RangeError: a script of"},
    };
    for (const auto& c : cases) {
        const auto result = page.Run(c.script);
        // Cut to 40 characters so that a failure of the oversized script does not flood the log.
        EXPECT_FALSE(result.ok) << c.script.substr(0, 40);
        // Compares only the beginning, since a message may go on after the expected text, as the
        // one about the script's length does.
        EXPECT_EQ(result.error.rfind(c.error, 0), 0u) << result.error;
    }
    EXPECT_TRUE(page.Run("1").ok) << "the page goes on after an error";
}

TEST(WebPageDocumentTest, ReadsTitleLinksScriptsAndTextAndPassesOverTheRest) {
    // The markup mixes upper-case tags, attributes with single, double and no quotes, and an
    // address inside a comment. The text between script tags has to be kept raw, so the <b> in it
    // must not be read as a tag.
    const auto page = WebPageDocument::Parse(
        "<!DOCTYPE html><html><head><TITLE>Privacy &amp; you</TITLE><style>p { color: red; }</style>"
        "<script src=\"/app.js\"></script><script>var a = '<b>';</script></head>"
        "<body><!-- <a href='hidden'>no</a> --><h1>Our policy</h1><p>We keep &lt;nothing&gt;&#33;</p>"
        "<a class=x href='webview://home'><b>Close</b></a> <A HREF=/next>Next &#x1F600;</A><a href=\"broken");
    EXPECT_EQ(page.title, "Privacy & you");
    ASSERT_EQ(page.scripts.size(), 1u) << "a script with a src is not fetched";
    EXPECT_EQ(page.scripts[0], "var a = '<b>';");
    ASSERT_EQ(page.links.size(), 2u) << "a link cut off by the end of the page is dropped";
    EXPECT_EQ(page.links[0].href, "webview://home");
    EXPECT_EQ(page.links[0].text, "Close");
    EXPECT_EQ(page.links[1].href, "/next");
    // The hexadecimal reference is decoded to one character beyond the 16-bit range; the decimal
    // &#33; above becomes the exclamation mark in the text.
    EXPECT_EQ(page.links[1].text, "Next 😀");
    // Title, style, script and comment leave nothing in the text, and pieces from different
    // elements are separated by one space.
    EXPECT_EQ(page.text, "Our policy We keep <nothing>! Close Next 😀");
}

TEST(WebViewMessageTest, ReadsSchemePathAndDecodedArguments) {
    // The scheme is lowered while RawMessage keeps the spelling it came with. The argument without
    // a name is left out, which makes two entries, and the fragment is cut off before the
    // arguments are read, or token would end in #frag.
    const auto message = WebViewMessage::Parse("WebView://weblogin?token=a%2Bb&empty&=x&token=c%20d#frag");
    ASSERT_TRUE(message);
    EXPECT_EQ(message->Scheme, "webview");
    EXPECT_EQ(message->Path, "weblogin");
    EXPECT_EQ(message->Args.at("token"), "c d") << "a key given twice keeps its last value";
    EXPECT_EQ(message->Args.at("empty"), "");
    EXPECT_EQ(message->Args.size(), 2u);
    EXPECT_EQ(message->RawMessage, "WebView://weblogin?token=a%2Bb&empty&=x&token=c%20d#frag");

    // These fail for different reasons: no separator, an empty scheme, a scheme that begins with a
    // digit, and a message over the length limit.
    for (const std::string& bad : {std::string("no scheme"), std::string("://x"), std::string("1a://x"),
                                  "webview://" + std::string(WebViewMessage::MaxLength, 'x')}) {
        // A new string for each input, so an error left by the one before cannot satisfy the
        // check.
        std::string error;
        EXPECT_FALSE(WebViewMessage::Parse(bad, &error)) << bad.substr(0, 20);
        EXPECT_FALSE(error.empty());
    }
}

}  // namespace
}  // namespace sdk::webview
