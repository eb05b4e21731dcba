// A baked vector mesh blob: any bytes read as a record or are refused with SVGFormatError; a
// record's indices lie inside its vertices, and writing it back reads back the same record.
#include <cstdint>
#include <vector>

#include "FuzzSupport.h"
#include "TBFramework/vectorgraphics/SVGSerializer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using quillora::fuzz::Require;
    using namespace TB::VectorGraphics;
    SVGData record;
    try {
        record = SVGSerializer::DeserializeMesh({data, size});
    } catch (const SVGFormatError&) {
        return 0;
    }
    if (!record.Vertices) {
        Require(!record.Settings && !record.Triangles, "a wrong magic reads as an empty record");
        return 0;
    }
    Require(record.Settings.has_value(), "a read record has settings");
    const std::size_t n = record.Vertices->size();
    Require(n * 12 <= size, "no more vertices than the data holds");
    if (record.Triangles)
        for (const auto& submesh : *record.Triangles)
            for (int index : submesh) Require(index >= 0 && static_cast<std::size_t>(index) < n, "indices name vertices");
    const std::vector<std::uint8_t> again = SVGSerializer::SerializeMesh(record);
    const SVGData back = SVGSerializer::DeserializeMesh(again);
    Require(SVGSerializer::SerializeMesh(back) == again, "a written record reads back the same");
    return 0;
}
