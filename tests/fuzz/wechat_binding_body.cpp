// The development backend's WeChat binding: any bind body (keyed right) and any ticket are
// answered with JSON whose code is a whole number, and nothing binds without a known token.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

#include "AccountRequest.h"
#include "FuzzSupport.h"
#include "WeChatBindingBackend.h"

using quillora::fuzz::Require;

// Builds a backend over three small account callbacks, then sends it the input as a bind body, a
// ticket and an open text for its other calls. The bind callback counts its calls in a local
// variable, which is how the run sees whether anything was bound.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(quillora::fuzz::Text(data, size));
    int bindings = 0;
    devbackend::WeChatBindingBackend backend(devbackend::WeChatBindingBackend::Accounts{
        [](const std::string& token) -> std::optional<std::string> {
            // The only known token is tok, which belongs to account acc; any other gives no
            // account.
            return token == "tok" ? std::optional<std::string>("acc") : std::nullopt;
        },
        [&bindings](const std::string&, const std::string&, bool) { return ++bindings, 0; },
        [](const std::string&) { return false; }});
    const auto code = [](const std::string& answer) {
        // With exceptions turned off, text that isn't JSON gives a discarded value, which is no
        // object, so the lambda returns false and doesn't throw. A code of 0 passes, while 0.5 or
        // "0" does not.
        const auto parsed = nlohmann::json::parse(answer, nullptr, false);
        return parsed.is_object() && parsed.contains("code") && parsed["code"].is_number_integer();
    };
    // The key hashes the path followed by the body, so it has to be computed anew for each input.
    const std::string key = devbackend::AccountRequest::Md5Hex("/s/wechat/bindByApp" + text);
    Require(code(backend.BindByApp("tok", key, text)), "a bind answer has a whole-number code");
    // Taken after the first call, which may have bound something; only a change from here on
    // counts against the unknown token.
    const int before = bindings;
    Require(code(backend.BindByApp("unknown", key, text)), "an unknown token is answered too");
    Require(bindings == before, "an unknown token binds nothing");
    Require(code(backend.Scan(text, text)), "any ticket's scan is answered");
    Require(code(backend.TicketState(text)), "any ticket's state is answered");
    Require(backend.Picture(text, "http://127.0.0.1:9").empty(), "no picture for a ticket never issued");
    return 0;
}
