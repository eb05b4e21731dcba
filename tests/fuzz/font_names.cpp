// Font files as the text renderer finds its faces in them: the face names read from a
// collection's or a single font's tables. A read either names every face in valid UTF-8 or says
// what is damaged, and leaves the list as it was when it refuses.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "engine/render/FontCollection.h"
#include "engine/text/Utf.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> families = {"before"};
    std::string error;
    if (!engine::render::FontCollection::TryReadFamilies(std::span(data, size), families, error)) {
        quillora::fuzz::Require(!error.empty(), "a refused file says why");
        quillora::fuzz::Require(families.size() == 1 && families[0] == "before", "a refused file leaves the list");
        return 0;
    }
    quillora::fuzz::Require(!families.empty() && families.size() <= engine::render::FontCollection::MaxFaces,
                            "a font has at least one face and no more than the limit");
    for (const auto& family : families) quillora::fuzz::Require(engine::Utf::IsValid(family), "names are UTF-8");
    return 0;
}
