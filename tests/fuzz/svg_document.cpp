// SVG files as pictures are imported: any text is read into a picture or refused with a reason,
// and a picture's mesh is whole (indexes in range, a colour per vertex).
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "engine/vector/SvgDocument.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string error;
    const auto graphic = engine::vector::SvgDocument::Load(quillora::fuzz::Text(data, size), "fuzz", &error);
    if (!graphic) {
        quillora::fuzz::Require(!error.empty(), "a refused file says why");
        return 0;
    }
    const engine::Mesh& mesh = graphic->mesh();
    quillora::fuzz::Require(mesh.colors.size() == mesh.vertices.size(), "a colour per vertex");
    quillora::fuzz::Require(mesh.triangles.size() % 3 == 0, "three indexes a triangle");
    for (const int index : mesh.triangles)
        quillora::fuzz::Require(index >= 0 && static_cast<std::size_t>(index) < mesh.vertices.size(), "indexes in range");
    quillora::fuzz::Require(graphic->rect().width >= 0 && graphic->rect().height >= 0, "a picture spans a rect");
    return 0;
}
