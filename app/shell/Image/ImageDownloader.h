#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class Texture2D;
}

namespace TB::QL::Core {

// Pictures the server names by address, downloaded once into the framework's file cache and
// turned into textures on demand. Requests for one address wait in one process-wide list and are
// all served by the first fetch of it to finish; later fetches of that address then only log.
// Each converting requester gets a texture of its own. Main thread only: downloads and cache
// reads answer there.
class ImageDownloader {
public:
    static constexpr const char* ClassName = "ImageDownloader";
    static constexpr const char* CacheKey = "QuilloraGameStore";
    using FetchCallback = std::function<void()>;
    // No texture when the picture could not be had.
    using TextureCallback = std::function<void(std::shared_ptr<engine::Texture2D> texture)>;

    // Into the cache only; the callback runs once the fetch has finished, whatever its outcome.
    void FetchData(const std::string& url, FetchCallback callback);
    // Fetches and converts.
    void FetchData(const std::string& url, TextureCallback callback);
    void DoFetch(const std::string& url, bool convert, bool read, TextureCallback callback);

    // The part of the address after its last "/": the picture's name in the cache.
    static std::string FileNameOf(std::string_view url);
    // A texture of the picture in `bytes`, halved on a low-memory device when it is at least
    // 900 pixels wide; a single red pixel without bytes or when they are no picture.
    static std::shared_ptr<engine::Texture2D> TextureFromBytes(const std::optional<std::string>& bytes,
                                                               const std::string& name);

private:
    static void AddDownloadingURL(const std::string& url, bool convert, TextureCallback callback);
    static void SendCallback(const std::string& url, bool success, const std::optional<std::string>& bytes,
                             const std::string& fileName, bool fromCache);
    static void Log(std::string_view text, bool error);
};

}  // namespace TB::QL::Core
