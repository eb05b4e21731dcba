// The picture decoders (PNG, JPEG and the other formats stb reads) behind textures loaded from
// content and from bytes, and the PNG encoder on what they decode.
#include <cstdint>
#include <span>
#include <vector>

#include "FuzzSupport.h"
#include "engine/graphics/Texture2D.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using quillora::fuzz::Require;
    engine::Texture2D picture(2, 2);
    const std::vector<engine::Color32> before = picture.GetPixels32();
    if (!picture.LoadImage(std::span<const std::uint8_t>(data, size))) {
        Require(picture.width() == 2 && picture.height() == 2 && picture.GetPixels32() == before,
                "a refused picture leaves the texture as it was");
        return 0;
    }
    Require(picture.width() >= 1 && picture.width() <= engine::Texture2D::MaxSide, "decoded widths are in range");
    Require(picture.height() >= 1 && picture.height() <= engine::Texture2D::MaxSide, "decoded heights are in range");
    Require(picture.GetPixels32().size() == static_cast<size_t>(picture.width()) * static_cast<size_t>(picture.height()),
            "a decoded picture holds width x height pixels");
    // Small pictures go round through PNG unchanged.
    if (picture.width() * picture.height() <= 4096) {
        engine::Texture2D copy(picture.width(), picture.height(), engine::TextureFormat::RGBA32);
        Require(copy.SetPixels32(picture.GetPixels32()), "pixels copy over");
        engine::Texture2D again;
        Require(again.LoadImage(copy.EncodeToPNG()), "what was encoded decodes");
        Require(again.GetPixels32() == picture.GetPixels32(), "PNG keeps every pixel");
    }
    return 0;
}
