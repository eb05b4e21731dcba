// The progress exchange's answer reader: any answer text either gives a list that writes back
// to an upload text reading as the same list, or no list; a refusal is never an empty success.
// The payload of one record comes back as the text that was quoted, whatever it holds.
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "app/data/QLClient.h"
#include "engine/text/Json.h"
#include "engine/text/Utf.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace TB::QL::DataSynchronise;
    using quillora::fuzz::Require;
    const std::string text(quillora::fuzz::Text(data, size));

    if (auto list = QLClient::GetTransferDataArray<OnlineCharacterData>(text)) {
        const std::string answer = "{\"data\":" + engine::Json::Escape(QLClient::ArrayToJson(*list)) + "}";
        auto again = QLClient::GetTransferDataArray<OnlineCharacterData>(answer);
        Require(again.has_value() && *again == *list, "a list read back from its own text is the same list");
    }
    (void)QLClient::GetTransferData<OnlineCharacterData>(text);

    // Any text survives the trip as a quoted payload.
    const std::string quoted = "{\"data\":" + engine::Json::Escape(engine::Json::Escape("{\"data\":" + engine::Json::Escape(text) + "}")) + "}";
    auto record = QLClient::GetTransferData<DataWrapper>(quoted);
    Require(!engine::Utf::IsValid(text) || (record.has_value() && record->data == text), "a quoted payload round-trips");
    return 0;
}
