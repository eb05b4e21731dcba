// The WeChat module's section of the backend data: any text either reads into mini-program
// configurations that write back to a text reading as the same ones, or is refused and leaves
// the caller's record as it was.
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "TBFramework/TBWeChat/TBWeChat.h"
#include "engine/text/Json.h"

using TB::WeChat::TBWeChat;
using TB::WeChat::TBWeChatData;
using quillora::fuzz::Require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    TBWeChatData record;
    record.cmsDataVersion = "mark";
    if (!TBWeChat::TryParse(quillora::fuzz::Text(data, size), record)) {
        Require(record.cmsDataVersion == "mark" && record.miniProgramConfigs.empty(), "a refused text leaves the record as it was");
        return 0;
    }
    const std::string written = engine::Json::ToJson(record);
    TBWeChatData again;
    Require(TBWeChat::TryParse(written, again), "written configurations read again");
    Require(engine::Json::ToJson(again) == written, "written configurations read as the same ones");
    return 0;
}
