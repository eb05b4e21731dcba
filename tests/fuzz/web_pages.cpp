// Web pages as sites send them: the HTML the web view reads and the scripts it runs, page and app
// scripts alike, against a host that keeps what they do.
#include <cstdint>
#include <map>
#include <string>

#include "FuzzSupport.h"
#include "engine/text/Utf.h"
#include "sdk/webview/headless/WebPageDocument.h"
#include "sdk/webview/headless/WebPageScript.h"

namespace {

// Parses the input as a page, runs the scripts found in it, then runs the whole input as a script
// of its own. Host stands in for the web view: it keeps session items in a map, counts
// navigations, answers with a fixed location and title, and ignores the other calls. The scripts
// of one run share one WebPageScript and one Host, so an item stored by one can be read by the
// next. Both are built anew for each input.
struct Host : sdk::webview::WebPageHost {
    std::map<std::string, std::string> storage;
    int navigations = 0;
    std::optional<std::string> GetSessionItem(const std::string& key) override {
        const auto it = storage.find(key);
        return it == storage.end() ? std::nullopt : std::optional<std::string>(it->second);
    }
    void SetSessionItem(const std::string& key, std::string value) override {
        // Once 64 keys are stored, every write is dropped, even one to an existing key, until a
        // key is removed. This bounds the number of entries a looping script can create.
        if (storage.size() < 64) storage[key] = std::move(value);
    }
    void RemoveSessionItem(const std::string& key) override { storage.erase(key); }
    void ClearSession() override { storage.clear(); }
    std::string Location() override { return "https://www.tobrik.com/page"; }
    void Navigate(const std::string&) override { ++navigations; }
    std::string Title() override { return "title"; }
    void SetTitle(std::string) override {}
    void ConsoleLog(const std::string&) override {}
    void Close() override {}
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using quillora::fuzz::Require;
    const std::string text(quillora::fuzz::Text(data, size));

    // Only the parser gets sanitized text; the script run further down takes the raw bytes.
    const auto page = sdk::webview::WebPageDocument::Parse(engine::Utf::Sanitize(text));
    Require(engine::Utf::IsValid(page.text) && engine::Utf::IsValid(page.title), "what a page shows is valid UTF-8");

    // Declared before the script that is built on it, so it is also destroyed after it.
    Host host;
    sdk::webview::WebPageScript script(host);
    for (const auto& inline_ : page.scripts) script.Run(inline_);
    const auto result = script.Run(text);
    if (!result.ok) Require(!result.error.empty(), "a failed script says why");
    // Uses the same script object on purpose: a fresh one would not show damage left by the
    // earlier scripts.
    Require(script.Run("1 + 1").value == "2", "the page still runs scripts afterwards");
    return 0;
}
