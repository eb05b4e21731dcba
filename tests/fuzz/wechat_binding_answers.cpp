// The WeChat module's reading of the binding backend's answers: any text is bound or not, its
// bind answer names one of the two failure texts or none, and nothing throws.
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "TBFramework/TBWeChat/TBWeChatAccountBinding.h"

using quillora::fuzz::Require;
using TB::WeChat::TBWeChatDataAccountBindingRequestProcessor;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(quillora::fuzz::Text(data, size));
    TBWeChatDataAccountBindingRequestProcessor::IsBound(text);
    TBWeChatDataAccountBindingRequestProcessor::IsUnbound(text);
    const std::string key = TBWeChatDataAccountBindingRequestProcessor::BindingMessageKey(text);
    Require(key.empty() || key == "AccountAlreadyBindTextKey" || key == "BindingFailedTextKey", "a known message key");
    TB::WeChat::TBWeChatGetTempQRCodeResponseData answer;
    engine::Json::FromJson(text, answer);
    return 0;
}
