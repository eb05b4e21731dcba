// The development backend's one-time subscription body: any text is refused (empty answer) or
// answered with a JSON success, and the follow record of any open id is JSON.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

#include "FuzzSupport.h"
#include "WeChatBackend.h"

using quillora::fuzz::Require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(quillora::fuzz::Text(data, size));
    devbackend::WeChatBackend backend(".");
    const std::string answer = backend.Subscribe(text);
    if (!answer.empty()) Require(nlohmann::json::parse(answer)["code"] == 0, "an accepted subscription answers code 0");
    Require(nlohmann::json::accept(backend.FollowRecord(text)), "a follow record is JSON for any open id");
    return 0;
}
