/*
 * Fetches pictures by address, from the local cache or over the network, and answers the waiting
 * callbacks. DoFetch first files the request in a table shared by all instances, then looks for
 * the file in the cache, and starts a web request when it isn't there. The paths that follow end
 * in SendCallback, which takes the address's whole waiting list out of the table and calls it.
 * Downloaded bytes go to the cache in the background after the waiters have been served.
 * TextureFromBytes turns bytes into a named texture, shrinking wide pictures on low-memory
 * devices.
 */
#include "app/shell/Image/ImageDownloader.h"

#include <map>
#include <span>
#include <utility>
#include <vector>

#include "TBFramework/TBBase/Caching/TBBaseCacher.h"
#include "TBFramework/TBBase/Networking/TBWebRequest.h"
#include "app/shell/GameManager.h"
#include "app/shell/QLDeviceHelper.h"
#include "app/core/QLLogger.h"
#include "engine/core/StaticState.h"
#include "engine/graphics/Texture2D.h"

namespace TB::QL::Core {
namespace {

// One waiter for an address. `convert` asks for a texture made from the bytes; without it the
// callback gets null. The callback may be empty, for a fetch that nobody waits on.
struct DownloadRequest {
    bool convert = false;
    ImageDownloader::TextureCallback callback;
};

// Every instance shares it: the first fetch of an address to finish serves all its waiters.
std::map<std::string, std::vector<DownloadRequest>>& DownloadingDictionary() {
    static std::map<std::string, std::vector<DownloadRequest>> table;
    static const engine::StaticStateReset reset("TB::QL::Core::ImageDownloader._downloadingDictionary",
                                                [] { table.clear(); });
    return table;
}

// Counts the textures made so far. The number goes into each texture's name, so two textures of
// the same picture can be told apart.
int& TextureCount() {
    static int count = 0;
    static const engine::StaticStateReset reset("TB::QL::Core::ImageDownloader.TextureCount", [] { count = 0; });
    return count;
}

// Compared with the decoded width alone: on a low-memory device 1024 × 600 becomes 512 × 300,
// while 800 × 2000 stays as it is.
constexpr int LowMemoryHalvingWidth = 900;

// A 2 × 2 box average down to half the width and height.
engine::Texture2D Halved(const engine::Texture2D& source) {
    // Rounds down but never below 1. An odd last column or row is left out: a width of 901 gives
    // 450, which reads columns 0 to 899.
    const int width = std::max(1, source.width() / 2);
    const int height = std::max(1, source.height() / 2);
    engine::Texture2D half(width, height);
    std::vector<engine::Color32> pixels(static_cast<size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            int sum[4] = {0, 0, 0, 0};
            for (int dy = 0; dy < 2; ++dy) {
                for (int dx = 0; dx < 2; ++dx) {
                    const auto c = source.GetPixel(x * 2 + dx, y * 2 + dy);
                    sum[0] += c.r;
                    sum[1] += c.g;
                    sum[2] += c.b;
                    sum[3] += c.a;
                }
            }
            // Adding 2 before dividing by 4 rounds to the nearest value: a sum of 5 gives 1, a sum
            // of 6 gives 2. The largest sum, 1020, gives 255, so the cast to a byte can't
            // overflow.
            pixels[static_cast<size_t>(y) * width + x] =
                engine::Color32(static_cast<uint8_t>((sum[0] + 2) / 4), static_cast<uint8_t>((sum[1] + 2) / 4),
                                static_cast<uint8_t>((sum[2] + 2) / 4), static_cast<uint8_t>((sum[3] + 2) / 4));
        }
    }
    half.SetPixels32(pixels);
    return half;
}

}  // namespace

// The callback is told only that the fetch has ended: it runs after a failure too, with nothing to
// tell the two apart.
void ImageDownloader::FetchData(const std::string& url, FetchCallback callback) {
    DoFetch(url, false, false, [callback = std::move(callback)](std::shared_ptr<engine::Texture2D>) {
        if (callback) callback();
    });
}

void ImageDownloader::FetchData(const std::string& url, TextureCallback callback) {
    DoFetch(url, true, false, std::move(callback));
}

void ImageDownloader::DoFetch(const std::string& url, bool convert, bool read, TextureCallback callback) {
    // Answered at once, before anything enters the table.
    if (url.empty()) {
        Log("the url to fetch is empty.", true);
        if (callback) callback(nullptr);
        return;
    }
    // Must come before the cache check, because SendCallback may run within this very call and
    // finds its waiters only through the table. A callback can therefore run before the fetch call
    // returns.
    AddDownloadingURL(url, convert, std::move(callback));
    const std::string fileName = FileNameOf(url);
    auto* cacher = TB::Base::TBBaseCacher::Instance();
    if (cacher->IsCached(CacheKey, fileName)) {
        if (!read) {
            SendCallback(url, true, std::nullopt, fileName, true);
            return;
        }
        const bool reading = cacher->ReadFromCache(CacheKey, fileName, [url, fileName](std::optional<std::string> bytes) {
            // A read that fails passes no bytes: logged as a failure, and no texture.
            SendCallback(url, bytes.has_value(), bytes, fileName, true);
        });
        // A read that doesn't start is answered here as a failure, so its waiters don't stay in
        // the table.
        if (!reading) SendCallback(url, false, std::nullopt, fileName, true);
        return;
    }
    auto configuration = std::make_shared<TB::Base::TBWebRequest::GetRequestConfiguration>(url);
    // The handlers hold copies of the address and file name and no instance, so the downloader
    // that asked may be gone by the time the response comes.
    TB::Base::TBWebRequest::Create(configuration, [url, fileName](TB::Base::TBWebRequest& request) {
        request.OnRequestDone.Add(
            engine::Delegate<void(const TB::Base::TBWebRequestResponseData&)>(
                [url, fileName](const TB::Base::TBWebRequestResponseData& response) {
                    const auto data = response.BinaryData();
                    // An empty body counts as a failure even without an error, which also keeps an
                    // empty file out of the cache.
                    const bool success = !response.HasError && !data.empty();
                    // An error page is no picture: a failed download hands no bytes on.
                    std::optional<std::string> bytes;
                    if (success) bytes.emplace(reinterpret_cast<const char*>(data.data()), data.size());
                    // Has to run before the cache write, which moves the bytes away; the waiters
                    // still need them here.
                    SendCallback(url, success, bytes, fileName, false);
                    // A file name that cannot be a cache entry is refused (and logged) by the cacher.
                    if (success) TB::Base::TBBaseCacher::Instance()->WriteToCacheInBackground(CacheKey, fileName, std::move(*bytes));
                }));
    });
}

void ImageDownloader::AddDownloadingURL(const std::string& url, bool convert, TextureCallback callback) {
    DownloadingDictionary()[url].push_back(DownloadRequest{convert, std::move(callback)});
}

// `success` and `fromCache` only shape the log line; what a waiter receives depends on `bytes` and
// its own `convert`.
void ImageDownloader::SendCallback(const std::string& url, bool success, const std::optional<std::string>& bytes,
                                   const std::string& fileName, bool fromCache) {
    if (success) {
        Log("load " + fileName + " from " + (fromCache ? "cache" : "remote") + ".", false);
    } else {
        Log("load " + fileName + " failed.", false);
    }
    auto& table = DownloadingDictionary();
    auto found = table.find(url);
    // Normal when two fetches of one address overlap: the first to finish answers both waiters,
    // and the second finds no entry left.
    if (found == table.end()) return;
    // Out of the table before calling anyone: a callback may fetch the same address again.
    auto requests = std::move(found->second);
    table.erase(found);
    for (auto& request : requests) {
        if (!request.callback) continue;
        if (request.convert && bytes) {
            // Decoded anew for each waiter that asked for a texture, so no two of them share one.
            request.callback(TextureFromBytes(bytes, fileName));
        } else {
            request.callback(nullptr);
        }
    }
}

std::shared_ptr<engine::Texture2D> ImageDownloader::TextureFromBytes(const std::optional<std::string>& bytes,
                                                                     const std::string& name) {
    // Starts as a single pixel and is resized once a picture has been decoded, so the result is
    // never null.
    auto texture = std::make_shared<engine::Texture2D>(1, 1, engine::TextureFormat::RGBA32);
    texture->SetName(std::string(ClassName) + "/" + name + "#" + std::to_string(++TextureCount()));
    bool loaded = false;
    if (bytes) {
        const std::span<const uint8_t> data(reinterpret_cast<const uint8_t*>(bytes->data()), bytes->size());
        engine::Texture2D decoded;
        if (decoded.LoadImage(data)) {
            if (GameManager::Device().IsLowMemoryDevice() && decoded.width() >= LowMemoryHalvingWidth) {
                decoded = Halved(decoded);
            }
            texture->Reinitialize(decoded.width(), decoded.height());
            texture->SetPixels32(decoded.GetPixels32());
            loaded = true;
        } else {
            Log("the picture " + name + " cannot be decoded.", true);
        }
    }
    // Without a decoded picture the texture stays 1 × 1 and turns opaque red.
    if (!loaded) texture->SetPixel(0, 0, engine::Color32(255, 0, 0, 255));
    texture->Apply();
    return texture;
}

// Keeps what follows the last slash: "img/a.png" gives "a.png", a text without a slash is kept
// whole, and one ending in a slash gives an empty name. A query stays part of the name, as in
// "a.png?v=2".
std::string ImageDownloader::FileNameOf(std::string_view url) {
    const auto slash = url.rfind('/');
    return std::string(slash == std::string_view::npos ? url : url.substr(slash + 1));
}

// An empty address and an undecodable picture are logged as errors; a failed load is an ordinary
// log line.
void ImageDownloader::Log(std::string_view text, bool error) {
    QLCoreLogger::Log(ClassName, text, error ? QLLogger::Type::Error : QLLogger::Type::Log);
}

}  // namespace TB::QL::Core
