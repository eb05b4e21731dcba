// The WeChat user backend's answers (the follow record, the subscription's answer) and the
// popup picture's address: any text either reads into a record that writes back to a text read as
// the same one, or is refused; a picture file name taken from an address never leaves the cache's
// folder.
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "TBFramework/TBBase/Caching/TBBaseCacher.h"
#include "TBFramework/TBWeChat/TBWeChatData.h"
#include "engine/text/Json.h"

using quillora::fuzz::Require;

namespace {

template <class Record>
void RoundTrip(const std::string& text) {
    Record record;
    if (!engine::Json::FromJson(text, record)) return;
    const std::string written = engine::Json::ToJson(record);
    Record again;
    Require(engine::Json::FromJson(written, again), "a written record reads again");
    Require(engine::Json::ToJson(again) == written, "a written record reads as the same one");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(quillora::fuzz::Text(data, size));
    RoundTrip<TB::WeChat::TBWeChatUserData>(text);
    RoundTrip<TB::WeChat::TBWeChatSendOpenIDAndURLToBackendResponseData>(text);
    if (const auto name = TB::WeChat::TBWeChatDataUtils::PopupImageFileName(text)) {
        const std::string plain = TB::Base::TBBaseCacher::UnescapeFileName(*name);
        Require(!plain.empty() && plain.find_first_of("/\\") == std::string::npos && plain.find("..") == std::string::npos,
                "a picture's file name stays one entry of the cache folder");
    }
    return 0;
}
