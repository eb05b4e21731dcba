#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sdk::webview {

// What a page's scripts reach outside themselves. The web view gives one per page.
class WebPageHost {
public:
    virtual ~WebPageHost() = default;
    // sessionStorage: kept per origin for as long as the web view lives.
    virtual std::optional<std::string> GetSessionItem(const std::string& key) = 0;
    virtual void SetSessionItem(const std::string& key, std::string value) = 0;
    virtual void RemoveSessionItem(const std::string& key) = 0;
    virtual void ClearSession() = 0;
    // location.href, and what assigning it (or location.assign) asks for.
    virtual std::string Location() = 0;
    virtual void Navigate(const std::string& address) = 0;
    virtual std::string Title() = 0;
    virtual void SetTitle(std::string title) = 0;
    virtual void ConsoleLog(const std::string& line) = 0;
    // window.close()
    virtual void Close() = 0;
};

// The scripts of one page, in the small part of JavaScript that the pages of this app use:
// statements `var`/`let`/`const`, `function` declarations and expressions, `if`/`else`, `return`;
// string, number, boolean, null and object literals, `+`, `===`, `!==`, `!`, member access and
// calls; the globals `window`, `location` (href, assign), `sessionStorage` (setItem, getItem,
// removeItem, clear), `document.title`, `console.log`, `JSON.stringify`/`JSON.parse`,
// `new CustomEvent(type, {detail})`, `window.addEventListener` and `window.dispatchEvent`.
// Anything else ends the run with an error as a browser would report it ("SyntaxError: ...",
// "ReferenceError: ... is not defined", "TypeError: ..."). Runs are bounded in length, steps and
// call depth. Main thread only.
class WebPageScript {
public:
    static constexpr std::size_t MaxSourceLength = 256 * 1024;
    static constexpr int MaxCallDepth = 24;
    static constexpr int MaxSteps = 200000;

    struct Result {
        bool ok = true;
        std::string value;  // a string as it is, undefined as "", anything else as JSON
        std::string error;
    };
    struct DispatchedEvent {
        std::string type;
        std::string detail;  // as a string, or JSON
    };

    explicit WebPageScript(WebPageHost& host);
    ~WebPageScript();
    WebPageScript(const WebPageScript&) = delete;
    WebPageScript& operator=(const WebPageScript&) = delete;

    // Runs a script in the page's global scope; what it declares stays for later scripts.
    Result Run(std::string_view source);

    // Every window event dispatched in this page, in order.
    const std::vector<DispatchedEvent>& DispatchedEvents() const;
    // A function the page's scripts declared.
    bool HasFunction(const std::string& name) const;

private:
    struct Realm;
    std::unique_ptr<Realm> _realm;
};

}  // namespace sdk::webview
