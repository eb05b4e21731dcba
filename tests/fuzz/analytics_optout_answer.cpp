// The backend's answer to the analytics opt-out: any text confirms the opt-out only when it is a
// JSON object whose "code" is the integer 0, and never with an error or another status.
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "TBFramework/TBAnalytics/RemoteOptOutManager.h"

using TB::Analytics::RemoteOptOutManager;
using quillora::fuzz::Require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(quillora::fuzz::Text(data, size));
    std::string why;
    const bool confirmed = RemoteOptOutManager::IsConfirmed(false, 200, text, &why);
    Require(confirmed || !why.empty(), "a refused answer says why");
    if (confirmed) Require(text.find("code") != std::string::npos, "a confirmation carries its code");
    Require(!RemoteOptOutManager::IsConfirmed(true, 200, text), "a transport error never confirms");
    Require(!RemoteOptOutManager::IsConfirmed(false, 503, text), "another status never confirms");
    return 0;
}
