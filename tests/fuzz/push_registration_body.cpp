// The development backend's push registration, from any bytes: it answers every body with a
// JSON object and counts only the ones it accepts.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

#include "FuzzSupport.h"
#include "OutreachBackend.h"

using quillora::fuzz::Require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static devbackend::OutreachBackend backend(std::filesystem::path(QUILLORA_SOURCE_DIR) / "content" / "Backend", "", {});
    const int before = backend.PushRegistrations();
    int status = 0;
    const auto answer = nlohmann::json::parse(backend.HandlePushRegistration("application/json", "1",
                                                                             std::string(quillora::fuzz::Text(data, size)), status));
    Require(answer.is_object() && answer.contains("code"), "every answer has its code");
    Require((answer["code"] == 0) == (backend.PushRegistrations() == before + 1), "only an accepted body is counted");
    Require((answer["code"] == 0) == (status == 200), "the status follows the code");
    return 0;
}
