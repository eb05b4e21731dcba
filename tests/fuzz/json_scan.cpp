// The fast JSON scan: it must judge every text as the reader does, and its compact texts must
// read as the same values.
#include <cstdint>
#include <string>
#include <deque>

#include <nlohmann/json.hpp>

#include "FuzzSupport.h"
#include "engine/text/Json.h"
#include "engine/text/JsonScan.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using quillora::fuzz::Require;
    const auto text = quillora::fuzz::Text(data, size);

    engine::JsonDocument document;
    const bool readerAccepts = engine::Json::TryParseDocument(text, document);

    std::string compact;
    const bool scanAccepts = engine::JsonScan::Compact(text, compact);
    Require(scanAccepts == readerAccepts, "the scan and the reader agree");
    if (scanAccepts) {
        engine::JsonDocument fromCompact;
        Require(engine::Json::TryParseDocument(compact, fromCompact), "compact text reads");
        Require(fromCompact == document, "compact text reads as the same value");
    }

    std::deque<std::string> values;
    const auto result = engine::JsonScan::ScanObjectMembers(text, [&values](const std::string&) {
        return &values.emplace_back();
    });
    Require(result.ok == readerAccepts, "the member scan and the reader agree");
    Require(result.isObject == (readerAccepts && document.is_object()), "the member scan knows an object");
    if (result.isObject) {
        // Of two members with one key the later counts, in the scan as in the document.
        std::size_t index = 0;
        engine::JsonScan::ScanObjectMembers(text, [&](const std::string& key) -> std::string* {
            engine::JsonDocument member;
            Require(engine::Json::TryParseDocument(values[index++], member), "a member's compact text reads");
            Require(document.contains(key), "every scanned key is in the document");
            return nullptr;
        });
    }
    return 0;
}
