// The engine's JSON reader, writer and records: any text either reads, and then writes back to
// a text that reads as the same value, or is refused with a short printable reason; a record
// read straight from the text is the record the document reader makes of it, and both report
// the same values they could not take and the same keys named twice; a record that keeps unknown
// members writes back a text that reads as itself.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "FuzzSupport.h"
#include "engine/text/Json.h"
#include "engine/text/Utf.h"

namespace {

struct Inner {
    int id = 0;
    std::string name;
    std::vector<float> weights;
};
ENGINE_JSON_RECORD(Inner, id, name, weights)

struct Outer {
    // Each field has a different shape for the readers to agree on: scalars, a nested record,
    // lists, a list of lists, an optional and a pointer. Inner is reached directly, through a
    // vector and through a pointer.
    bool flag = false;
    std::int64_t big = 0;
    // Holds 0 to 255, so 256 is a well-formed JSON number that does not fit here.
    std::uint8_t small = 0;
    double ratio = 0;
    std::string text;
    Inner inner;
    std::vector<Inner> list;
    std::vector<std::vector<int>> grid;
    std::optional<std::vector<std::uint16_t>> maybe;
    std::shared_ptr<Inner> shared;
};
// The checks compare records through ToJson, so a field left out of this list would go unchecked.
ENGINE_JSON_RECORD(Outer, flag, big, small, ratio, text, inner, list, grid, maybe, shared)

struct KeptInner {
    int id = 0;
    engine::JsonUnknownMembers unknownMembers;
};
// The second argument names the member that takes the leftovers; the fields proper follow it.
ENGINE_JSON_RECORD_KEEPING_UNKNOWN(KeptInner, unknownMembers, id)

struct Kept {
    std::string text;
    std::vector<KeptInner> list;
    std::shared_ptr<KeptInner> shared;
    engine::JsonUnknownMembers unknownMembers;
};
// Outer's flag or grid is an unknown member here: from {"flag":true,"text":"a"} Kept reads text
// and keeps flag aside.
ENGINE_JSON_RECORD_KEEPING_UNKNOWN(Kept, unknownMembers, text, list, shared)

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using quillora::fuzz::Require;
    const auto text = quillora::fuzz::Text(data, size);

    engine::JsonDocument document;
    std::string error;
    // Filled by this first parse and compared again with every report further down.
    std::vector<std::string> repeated;
    if (!engine::Json::TryParseDocument(text, document, &error, &repeated)) {
        Require(repeated.empty(), "a refused text names no repeated key");
        Require(!error.empty() && error.size() < 400, "a refusal says why, briefly");
        Require(engine::Utf::IsValid(error), "a refusal is valid UTF-8");
    } else {
        for (const bool pretty : {false, true}) {
            std::string writeError;
            const std::string written = engine::Json::Dump(document, pretty, &writeError);
            Require(writeError.empty(), "what the reader accepts the writer writes");
            engine::JsonDocument again;
            Require(engine::Json::TryParseDocument(written, again), "written text reads back");
            // NaN is not equal to itself, so a document holding one would fail the comparison even
            // after a faithful round trip.
            Require(again == document || written.find("NaN") != std::string::npos, "written text reads as the same value");
        }
    }

    Outer record;
    std::vector<std::string> mistyped;
    const bool read = engine::Json::FromJson(text, record, nullptr, &mistyped);
    {
        Outer throughDocument;
        std::vector<std::string> documentMistyped;
        // The lambda always returns true, so documentRead is simply whether the text gave an
        // object. The fields are visited only then, filling throughDocument and documentMistyped
        // on the way.
        const bool documentRead = document.is_object() && [&] {
            engine::detail::JsonFieldReader fields(document, &documentMistyped);
            EngineJsonVisitFields(fields, throughDocument);
            return true;
        }();
        Require(read == documentRead, "the straight read accepts what the document reader accepts");
        if (read) {
            // Comparing the written texts covers nested records and what the pointer leads to,
            // with no equality operator on the structs.
            Require(engine::Json::ToJson(record) == engine::Json::ToJson(throughDocument),
                    "the straight read makes the document reader's record");
            Require(mistyped == documentMistyped, "both readers name the same mistyped fields");
        }
    }
    for (const bool drop : {false, true}) {
        Outer reported;
        engine::JsonReadReport report;
        report.dropDamagedElements = drop;
        // Neither asking for a report nor dropping damaged elements may change whether the text is
        // accepted.
        Require(engine::Json::FromJson(text, reported, nullptr, report) == read, "a report changes what reads");
        if (!read) {
            Require(report.issues.empty(), "a failed read reports nothing");
            // Without a successful read there is no object for the field reader below to visit.
            continue;
        }
        Outer throughDocument;
        engine::JsonReadReport documentReport;
        // The trail needs the same drop setting as the straight read, or the two records and issue
        // lists could differ.
        engine::detail::JsonReadTrail trail(drop);
        engine::detail::JsonFieldReader fields(document, nullptr, &trail);
        EngineJsonVisitFields(fields, throughDocument);
        trail.MoveTo(documentReport.issues);
        Require(engine::Json::ToJson(reported) == engine::Json::ToJson(throughDocument),
                "with a report the straight read makes the document reader's record");
        Require(report.issues == documentReport.issues, "both readers report the same issues");
        Require(report.repeatedKeys == repeated, "a report names the keys the document found named twice");
        // Dropping may remove elements the plain read kept, so only the pass with drop false must
        // match the first record.
        Require(drop || engine::Json::ToJson(reported) == engine::Json::ToJson(record), "a report alone changes no record");
        for (const auto& issue : report.issues) {
            Require(engine::Utf::IsValid(issue.path) && issue.path.size() < 200, "an issue names a place, briefly");
        }
    }
    if (read) {
        const std::string json = engine::Json::ToJson(record);
        Outer copy;
        Require(engine::Json::FromJson(json, copy), "a record's text reads back");
        // Compared with the record's own text, not the input, which may hold members Outer doesn't
        // know, other spacing or another key order.
        Require(engine::Json::ToJson(copy) == json, "a record round-trips byte for byte");

        Kept kept;
        // The same input is read into a record with fewer fields, so what Outer takes as fields
        // must survive here as unknown members.
        Require(engine::Json::FromJson(text, kept), "a record that keeps unknown members reads what others read");
        Kept throughDocument;
        engine::detail::JsonFieldReader fields(document);
        EngineJsonVisitFields(fields, throughDocument);
        const std::string keptJson = engine::Json::ToJson(kept);
        Require(keptJson == engine::Json::ToJson(throughDocument), "both readers keep the same unknown members");
        Kept keptCopy;
        // Had the unknown members been lost or reordered on the second read, the two texts would
        // differ.
        Require(engine::Json::FromJson(keptJson, keptCopy) && engine::Json::ToJson(keptCopy) == keptJson,
                "what keeps unknown members round-trips byte for byte");
    }
    return 0;
}
