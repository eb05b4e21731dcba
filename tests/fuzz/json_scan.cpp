// The fast JSON scan: it must judge every text as the reader does, and its compact texts must
// read as the same values.
#include <cstdint>
#include <string>
#include <deque>
#include <vector>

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

    // The indexed reading and the tokenizer alone hand out the same members with the same
    // values and report the same result and error.
    std::deque<std::string> values;
    std::vector<std::string> keys;
    const auto scanWith = [&text](engine::JsonScan::Method method, std::deque<std::string>& into,
                                  std::vector<std::string>& keysInto) {
        return engine::JsonScan::ScanObjectMembers(
            text,
            [&](const std::string& key) -> std::string* {
                keysInto.push_back(key);
                // Every third member is only checked.
                if (keysInto.size() % 3 == 0) return nullptr;
                return &into.emplace_back("stale");
            },
            method);
    };
    const auto result = scanWith(engine::JsonScan::Method::Indexed, values, keys);
    for (const auto method : {engine::JsonScan::Method::IndexedPortable, engine::JsonScan::Method::Plain}) {
        std::deque<std::string> otherValues;
        std::vector<std::string> otherKeys;
        const auto other = scanWith(method, otherValues, otherKeys);
        Require(other.ok == result.ok && other.isObject == result.isObject && other.error == result.error,
                "every way of scanning reports alike");
        Require(otherKeys == keys && otherValues == values, "every way of scanning hands out the same members");
    }
    Require(result.ok == readerAccepts, "the member scan and the reader agree");
    Require(result.isObject == (readerAccepts && document.is_object()), "the member scan knows an object");
    if (result.isObject) {
        // Each value handed out reads as JSON, and each key is one of the document.
        for (const auto& value : values) {
            engine::JsonDocument member;
            Require(engine::Json::TryParseDocument(value, member), "a member's compact text reads");
        }
        for (const auto& key : keys) Require(document.contains(key), "every scanned key is in the document");
    }
    return 0;
}
