// What the platform modules take from outside: a page's share message (its first argument's
// value, taken from the raw text), the Huawei channel-tracking JSON and a native SDK's
// configuration as its stand-in reads it.
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "TBFramework/TBHuawei/TBHuawei.h"
#include "TBFramework/TBWeChat/TBWeChatWebViewListeners.h"
#include "sdk/signin/NativeReceiver.h"
#include "sdk/webview/WebViewMessage.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using quillora::fuzz::Require;
    const std::string text(quillora::fuzz::Text(data, size));

    if (const auto message = sdk::webview::WebViewMessage::Parse(text)) {
        const auto query = text.find('?');
        const auto equals = query == std::string::npos ? std::string::npos : text.find('=', query);
        const std::string key = equals == std::string::npos ? std::string() : text.substr(query + 1, equals - query - 1);
        const std::string value = TB::WeChat::TBWeChatWebViewCallbackListener::GetWebViewArgValueFromRawMessage(text, message->Path, key);
        Require(value.size() <= text.size(), "the value is taken from the message, never more");
    }

    TB::Huawei::TBHuaweiChannelTrackIdData track;
    (void)engine::Json::FromJson(text, track);

    sdk::signin::NativeReceiver receiver("fuzz", "ReceiverObjectName");
    if (receiver.Configure(text)) {
        Require(receiver.IsConfigured(), "a taken configuration is kept");
        (void)receiver.Value("ReceiverObjectName");
    } else {
        Require(!receiver.IsConfigured(), "a refused configuration is not kept");
    }
    return 0;
}
