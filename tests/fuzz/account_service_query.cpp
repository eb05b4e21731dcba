// The development account service's strict query reading: any text is read or refused with a
// reason, never half-read; what it reads holds no control characters, and every name is unique.
#include <cstdint>
#include <set>
#include <string>

#include "AccountRequest.h"
#include "FuzzSupport.h"

using quillora::fuzz::Require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto text = quillora::fuzz::Text(data, size);
    devbackend::AccountRequest::Pairs pairs;
    std::string error;
    if (!devbackend::AccountRequest::DecodeQuery(text, pairs, error)) {
        Require(!error.empty(), "a refused query says why");
        return 0;
    }
    std::set<std::string> names;
    for (const auto& [name, value] : pairs) {
        Require(!name.empty(), "every name is non-empty");
        Require(names.insert(name).second, "no name twice");
        for (const unsigned char c : name + value) Require(c >= 0x20 && c != 0x7f, "no control characters");
    }
    return 0;
}
