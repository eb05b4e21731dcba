// Touch scripts of the runner (--touch-script).
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "engine/input/TouchScript.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using quillora::fuzz::Require;
    engine::TouchScript script;
    std::string error;
    if (!engine::TouchScript::TryParse(quillora::fuzz::Text(data, size), script, error)) {
        Require(!error.empty(), "a refusal says why");
        Require(script.events().empty(), "a refused script holds no events");
        return 0;
    }
    Require(script.events().size() <= engine::TouchScript::MaxEvents, "the event limit holds");
    for (const auto& event : script.events()) {
        Require(event.finger >= 0 && event.finger <= engine::TouchScript::MaxFinger, "fingers stay in range");
        Require(event.duration >= 0.0f && event.duration <= 3600.0f, "durations stay in range");
    }
    const std::string normal = script.ToString();
    engine::TouchScript again;
    Require(engine::TouchScript::TryParse(normal, again, error), "the normal form parses");
    Require(again.ToString() == normal, "the normal form reads back as itself");
    Require(again.events().size() == script.events().size(), "the normal form keeps every event");
    return 0;
}
