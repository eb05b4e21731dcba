// Touch scripts of the runner (--touch-script).
#include <algorithm>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "engine/input/TouchScript.h"
#include "engine/text/Utf.h"

// Parses the input as a touch script and takes one of two paths. A refusal must come with a
// message fit for display and leave no events. An accepted script must keep to its limits, then
// survive being written by ToString and parsed again, with and without a byte-order mark.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using quillora::fuzz::Require;
    engine::TouchScript script;
    std::string error;
    if (!engine::TouchScript::TryParse(quillora::fuzz::Text(data, size), script, error)) {
        Require(!error.empty(), "a refusal says why");
        // The cast matters where char is signed: a UTF-8 byte such as 0xC3 would be negative there
        // and count as a control character. Tabs and line breaks are below 0x20 too, so the
        // message has to be a single line.
        Require(engine::Utf::IsValid(error) && error.find(engine::Utf::ByteOrderMark) == std::string::npos &&
                    std::none_of(error.begin(), error.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; }),
                "a refusal shows what it saw: no raw control, invalid or invisible bytes");
        Require(script.events().empty(), "a refused script holds no events");
        return 0;
    }
    Require(script.events().size() <= engine::TouchScript::MaxEvents, "the event limit holds");
    for (const auto& event : script.events()) {
        Require(event.finger >= 0 && event.finger <= engine::TouchScript::MaxFinger, "fingers stay in range");
        // A NaN duration fails here as well, because both comparisons are false for it.
        Require(event.duration >= 0.0f && event.duration <= 3600.0f, "durations stay in range");
    }
    const std::string normal = script.ToString();
    engine::TouchScript again;
    Require(engine::TouchScript::TryParse(normal, again, error), "the normal form parses");
    // Compares the two written forms, not the input, which may be spelled differently from the
    // normal form.
    Require(again.ToString() == normal, "the normal form reads back as itself");
    Require(again.events().size() == script.events().size(), "the normal form keeps every event");
    Require(engine::TouchScript::TryParse(std::string(engine::Utf::ByteOrderMark) + normal, again, error) &&
                again.ToString() == normal,
            "a byte-order mark before the normal form changes nothing");
    return 0;
}
