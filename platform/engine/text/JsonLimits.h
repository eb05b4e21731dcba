#pragma once

namespace engine {

// Limits shared by every JSON path of the engine (reader, writer, records and scan), so a text
// one of them accepts is never one another refuses or crashes on.
struct JsonLimits {
    // Objects and arrays nested deeper than this are refused with an error: hostile or broken
    // input must not exhaust the stack of any code that walks a document recursively.
    static constexpr int MaxDepth = 512;
};

}  // namespace engine
