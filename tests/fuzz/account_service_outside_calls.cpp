// The development account service's outside-account calls (login with a bound Huawei or Xiaomi
// account, binding and unbinding) on any body: every answer is the service's envelope with a
// whole-number code, whatever the sign-in text holds, and nothing throws.
#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "AccountBackend.h"
#include "FuzzSupport.h"
#include "GameDataBackend.h"

using quillora::fuzz::Require;

namespace {

constexpr const char* Token = "fuzz-token";

devbackend::AccountBackend& Backend() {
    static const std::unique_ptr<devbackend::AccountBackend> backend = [] {
        const devbackend::TestAccount account{"fuzz-account", Token, {1001}, "13800138000"};
        std::string error;
        auto opened = devbackend::AccountBackend::Open(quillora::fuzz::ScratchFolder() / "accounts", &account,
                                                       [](const std::string&) {}, error);
        Require(opened != nullptr, "the service opens on a fresh folder");
        return opened;
    }();
    return *backend;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto body = nlohmann::ordered_json::parse(quillora::fuzz::Text(data, size), nullptr, false);
    if (!body.is_object()) return 0;  // the service refuses those before they reach a call
    for (const char* path : {"/account/mobile-login-register-bind", "/account/udc-login-register-bind", "/account/bind",
                             "/account/unbind"}) {
        std::string token;
        const auto answer = nlohmann::json::parse(Backend().Handle(path, body, Token, "http://127.0.0.1", token), nullptr, false);
        Require(answer.is_object() && answer.contains("code") && answer["code"].is_number_integer(),
                "every answer is an envelope with a code");
        Require(token.empty() || answer["code"] == 0 || answer["code"] == 3000, "only a login brings a token");
    }
    return 0;
}
