// Downloaded pictures and their addresses: any address names a cache file inside the cache
// folder or none, and any answer body gives a texture (the picture, or a red pixel), halved on a
// low-memory device when wide, never larger than the decoder allows.
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "TBFramework/TBBase/Caching/TBBaseCacher.h"
#include "app/shell/Image/ImageDownloader.h"
#include "engine/core/SystemInfo.h"
#include "engine/graphics/Texture2D.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using quillora::fuzz::Require;
    using TB::Base::TBBaseCacher;
    using TB::QL::Core::ImageDownloader;
    const std::string text(quillora::fuzz::Text(data, size));

    const std::string name = ImageDownloader::FileNameOf(text);
    Require(name.find('/') == std::string::npos, "a file name holds no slash");
    const std::string path = TBBaseCacher::GetCacheFilePath(ImageDownloader::CacheKey, name);
    if (!path.empty()) {
        const std::string folder = TBBaseCacher::GetCachePath(ImageDownloader::CacheKey) + "/";
        Require(path.compare(0, folder.size(), folder) == 0, "a picture's cache file is in the cache's folder");
        Require(path.find("/../") == std::string::npos, "and never climbs out");
    }

    // The first byte picks the device's memory, the rest is the server's answer.
    engine::SystemInfo::SetSystemMemorySize(size > 0 && (data[0] & 1) ? 1024 : 4096);
    const auto texture = ImageDownloader::TextureFromBytes(text.substr(size > 0 ? 1 : 0), "fuzz.png");
    Require(texture != nullptr, "every answer gives a texture");
    Require(texture->width() >= 1 && texture->height() >= 1, "of at least one pixel");
    Require(texture->width() <= engine::Texture2D::MaxSide && texture->height() <= engine::Texture2D::MaxSide,
            "and no larger than the decoder allows");
    return 0;
}
