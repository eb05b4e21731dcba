// The account service's answers, the account section of the backend configuration and the
// phone-login SDK's messages: any text either reads into each record, which writes back to a
// text reading as the same record, or is refused.
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "TBFramework/TBAccount/API/TBAccountAPIResponse.h"
#include "TBFramework/TBAccount/API/TBAccountUserData.h"
#include "TBFramework/TBAccount/Core/Data/TBAccountData.h"
#include "TBFramework/TBAccount/UDC/Response/TBUDCResponses.h"
#include "engine/text/Json.h"

using quillora::fuzz::Require;

namespace {

template <class Record>
void RoundTrip(std::string_view text) {
    Record record;
    if (!engine::Json::FromJson(text, record)) return;
    const std::string written = engine::Json::ToJson(record);
    if (written.empty()) return;
    Record again;
    Require(engine::Json::FromJson(written, again), "a written record reads again");
    Require(engine::Json::ToJson(again) == written, "a written record reads as the same record");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto text = quillora::fuzz::Text(data, size);
    RoundTrip<TB::Account::API::TBAccountAPIResponse>(text);
    RoundTrip<TB::Account::API::TBAccountUserData>(text);
    RoundTrip<TB::Account::API::TBAccountExistData>(text);
    RoundTrip<TB::Account::Core::Data::TBAccountData>(text);
    RoundTrip<TB::Account::UDC::Core::Response::TBUDCErrorResponse>(text);
    RoundTrip<TB::Account::UDC::Core::Response::TBUDCLoginResponse>(text);
    return 0;
}
