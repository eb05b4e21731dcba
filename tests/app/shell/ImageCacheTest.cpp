/*
 * Runs the picture downloader, and the loader built on it, against an HTTP server on the loopback
 * interface, so that fetches are real while the path decides what comes back. Callbacks and log
 * lines mark how a fetch ended, and the tests step the engine until one of them appears. The
 * request counter tells the network from the cache, and the released flag holds an answer back
 * until the test has set up its situation. Cached pictures are looked up by bare file name under
 * the downloader's own key.
 */
#include <gmock/gmock.h>

#include <atomic>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "TBFramework/TBBase/Caching/TBBaseCacher.h"
#include "TBFramework/testmode/TBBaseTestMode.h"
#include "app/shell/Image/ImageDownloader.h"
#include "app/shell/Image/ImageLoader.h"
#include "app/core/QLLogger.h"
#include "engine/core/SystemInfo.h"
#include "engine/graphics/Texture2D.h"
#include "engine/graphics/TextureCache.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/LoopbackServer.h"

using TB::Base::TBBaseCacher;
using TB::QL::Core::ImageDownloader;
using TB::QL::Core::ImageLoader;

namespace {

// Solid opaque blue, encoded without loss, so a decoded pixel can be compared exactly and cannot
// be mistaken for the red fallback pixel.
std::string PictureBytes(int width, int height) {
    engine::Texture2D picture(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) picture.SetPixel(x, y, engine::Color32(0, 0, 255, 255));
    const auto png = picture.EncodeToPNG();
    return std::string(png.begin(), png.end());
}

// Serves pictures by path and counts the requests; "/slow/..." answers only once released.
class ImageCacheTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The downloader's lines are what tells one completion from another.
        TB::Base::TBBaseTestMode::Instance()->SetEnabled(true);
        TB::QL::QLLogger::Initialize();
        // Each connection carries one request and is then closed, so no idle connection is left
        // open when the server stops.
        server.server().set_keep_alive_max_count(1);
        // Runs on the server's threads while the test steps the engine, hence the atomic counter
        // and flag. Slow requests are counted before they wait.
        server.server().Get(R"(/(.*))", [this](const httplib::Request& request, httplib::Response& response) {
            ++requests;
            // rfind with position 0 can match only at the start, which makes it a prefix test.
            if (request.path.rfind("/slow/", 0) == 0) {
                while (!released) std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            if (request.path == "/missing.png") {
                response.status = 404;
                response.set_content("not here", "text/plain");
            } else if (request.path == "/empty.png") {
                response.set_content("", "image/png");
            } else {
                response.set_content(picture, "image/png");
            }
        });
        server.Start();
    }
    void TearDown() override {
        // A slow handler leaves its wait loop only on this flag, so it must be set before the
        // server is stopped, even when a test failed before releasing it.
        released = true;
        server.Stop();
        EngineTest::TearDown();
    }

    bool IsCached(const std::string& name) { return TBBaseCacher::Instance()->IsCached(ImageDownloader::CacheKey, name); }

    std::string picture = PictureBytes(4, 2);
    std::atomic<int> requests{0};
    std::atomic<bool> released{false};
    // Declared last and so destroyed first: its handler reads the picture, the counter and the
    // flag above.
    engine::testing::LoopbackServer server;
};

TEST_F(ImageCacheTest, TwoLoadsOfOneAddressAreServedByTheFirstAnswerEachWithItsOwnTexture) {
    ImageDownloader downloader;
    std::vector<std::shared_ptr<engine::Texture2D>> textures;
    // The slow path keeps the first answer back until the second fetch has been issued, so the two
    // fetches are sure to overlap.
    const auto url = server.Url("/slow/icon.png");
    downloader.FetchData(url, ImageDownloader::TextureCallback([&](auto texture) { textures.push_back(texture); }));
    downloader.FetchData(url, ImageDownloader::TextureCallback([&](auto texture) { textures.push_back(texture); }));
    released = true;
    ASSERT_TRUE(StepUntilRealTime([&] { return log().Count("load icon.png from remote.") == 2; }));
    ASSERT_EQ(textures.size(), 2u);
    ASSERT_TRUE(textures[0] && textures[1]);
    // Compares pointers: the two callers must not share one texture object, though the content is
    // the same.
    EXPECT_NE(textures[0], textures[1]);
    EXPECT_EQ(textures[0]->width(), 4);
    EXPECT_EQ(textures[1]->height(), 2);
    EXPECT_EQ(textures[0]->GetPixel(0, 0), engine::Color32(0, 0, 255, 255));
    // Both fetches reach the server; an overlapping fetch of the same address sends its own
    // request.
    EXPECT_EQ(requests, 2);
    // Written on a worker: cached once its file is whole.
    EXPECT_TRUE(StepUntilRealTime([&] { return IsCached("icon.png"); }, 60.0));
}

TEST_F(ImageCacheTest, ACachedPictureIsFetchedAtOnceOrReadFromTheCacheWithoutTheServer) {
    // Put straight into the cache under the bare file name. The folder in the address plays no
    // part in the lookup, so /art/star.png finds star.png.
    TBBaseCacher::Instance()->WriteToCache(ImageDownloader::CacheKey, "star.png", picture);
    ImageDownloader downloader;
    bool fetched = false;
    downloader.FetchData(server.Url("/art/star.png"), ImageDownloader::FetchCallback([&] { fetched = true; }));
    // Checked without stepping a frame: on a cache hit the callback runs inside FetchData.
    EXPECT_TRUE(fetched);
    EXPECT_TRUE(log().Contains("load star.png from cache."));

    ImageLoader loader;
    std::shared_ptr<engine::Texture2D> texture;
    loader.LoadTexture(server.Url("/art/star.png"), [&](auto loaded) { texture = loaded; });
    ASSERT_TRUE(StepUntilRealTime([&] { return texture != nullptr; }));
    EXPECT_EQ(texture->width(), 4);
    // Holds for the downloader and the loader together, as the counter has not been reset between
    // them.
    EXPECT_EQ(requests, 0);
}

TEST_F(ImageCacheTest, AFailedDownloadAnswersEveryRequesterWithNoTextureAndCachesNothing) {
    struct Case {
        std::string url;
        std::string name;
    };
    // Three ways to fail: an error status that still carries a body, a success with no bytes, and
    // a port on which nobody listens.
    const std::vector<Case> cases = {
        {server.Url("/missing.png"), "missing.png"},
        {server.Url("/empty.png"), "empty.png"},
        {"http://127.0.0.1:" + std::to_string(engine::testing::LoopbackServer::ClosedPort()) + "/gone.png", "gone.png"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        ImageDownloader downloader;
        int answers = 0;
        bool fetched = false;
        // Starts as a real texture, so the null checked below can only have come from the
        // callback.
        std::shared_ptr<engine::Texture2D> texture = std::make_shared<engine::Texture2D>();
        downloader.FetchData(c.url, ImageDownloader::TextureCallback([&](auto t) { ++answers; texture = t; }));
        downloader.FetchData(c.url, ImageDownloader::FetchCallback([&] { fetched = true; }));
        // Each of the two fetches logs its own failure, so two lines mean that both have ended.
        ASSERT_TRUE(StepUntilRealTime([&] { return log().Count("load " + c.name + " failed.") == 2; }, 30.0));
        EXPECT_EQ(answers, 1);
        // This callback carries no result: it also runs after a failure, so a caller cannot take
        // it as proof that the picture is there.
        EXPECT_TRUE(fetched);
        EXPECT_EQ(texture, nullptr);
        EXPECT_FALSE(IsCached(c.name));
    }
}

TEST_F(ImageCacheTest, AnEmptyAddressIsAnErrorAnsweredAtOnce) {
    ImageDownloader downloader;
    bool answered = false;
    downloader.FetchData("", ImageDownloader::TextureCallback([&](auto texture) {
        answered = true;
        EXPECT_EQ(texture, nullptr);
    }));
    // No frame has been stepped, so the answer came from within the call.
    EXPECT_TRUE(answered);
    EXPECT_TRUE(log().Contains(engine::LogType::Error, "the url to fetch is empty."));
}

TEST_F(ImageCacheTest, TheFileNameIsWhatFollowsTheLastSlash) {
    EXPECT_EQ(ImageDownloader::FileNameOf("https://cdn.example/a/b/icon.png"), "icon.png");
    EXPECT_EQ(ImageDownloader::FileNameOf("icon.png"), "icon.png");
    // An address ending in a slash gives an empty name, while one without a slash is taken whole.
    EXPECT_EQ(ImageDownloader::FileNameOf("https://cdn.example/a/"), "");
}

TEST_F(ImageCacheTest, AnAddressThatNamesNoCacheFileIsServedButNotCachedOutsideTheCacheFolder) {
    ImageDownloader downloader;
    std::shared_ptr<engine::Texture2D> texture;
    // %2F is an encoded slash, so the part after the last plain slash decodes to ../../escape.png,
    // a name that would climb two folders. The picture must still arrive, without a file appearing
    // at either place checked below.
    downloader.FetchData(server.Url("/dir/..%2F..%2Fescape.png"),
                         ImageDownloader::TextureCallback([&](auto t) { texture = t; }));
    ASSERT_TRUE(StepUntilRealTime([&] { return texture != nullptr; }));
    EXPECT_EQ(texture->width(), 4);
    EXPECT_FALSE(std::filesystem::exists(dataPath() / "escape.png.tbc"));
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(TBBaseCacher::GetCacheRootPath()) / "escape.png.tbc"));
}

TEST_F(ImageCacheTest, ALowMemoryDeviceHalvesPicturesAtLeast900PixelsWide) {
    engine::SystemInfo::SetSystemMemorySize(1024);
    struct Case {
        int width;
        int expectedWidth;
    };
    // The limit is inclusive: 900 is halved to 450, while 899 stays as it is.
    for (const auto& c : {Case{900, 450}, Case{899, 899}}) {
        auto texture = ImageDownloader::TextureFromBytes(PictureBytes(c.width, 4), "wide.png");
        EXPECT_EQ(texture->width(), c.expectedWidth);
    }
    // The same 900 pixel picture now keeps its width, so the memory size is not remembered from
    // the first decoding.
    engine::SystemInfo::SetSystemMemorySize(4096);
    EXPECT_EQ(ImageDownloader::TextureFromBytes(PictureBytes(900, 4), "wide.png")->width(), 900);
}

TEST_F(ImageCacheTest, BytesThatAreNoPictureGiveASingleRedPixel) {
    auto texture = ImageDownloader::TextureFromBytes(std::string("<html>"), "page.png");
    // Undecodable bytes give a texture that can be used, unlike a failed download, which gives
    // null.
    EXPECT_EQ(texture->width(), 1);
    EXPECT_EQ(texture->GetPixel(0, 0), engine::Color32(255, 0, 0, 255));
}

TEST_F(ImageCacheTest, ClearTakesAwayEveryTextureTheLoaderHandedOut) {
    ImageLoader loader;
    std::vector<std::shared_ptr<engine::Texture2D>> textures;
    loader.LoadTexture(server.Url("/a.png"), [&](auto t) { textures.push_back(t); });
    loader.LoadTexture(server.Url("/b.png"), [&](auto t) { textures.push_back(t); });
    ASSERT_TRUE(StepUntilRealTime([&] { return textures.size() == 2; }));
    // Shows that the textures can be found by name beforehand. The vector goes on holding them, so
    // the nulls after Clear do not come from a last owner letting go.
    for (const auto& texture : textures) EXPECT_EQ(engine::TextureCache::Find(texture->name()), texture);

    loader.Clear();
    for (const auto& texture : textures) EXPECT_EQ(engine::TextureCache::Find(texture->name()), nullptr);
}

TEST_F(ImageCacheTest, ALoadThatEndsAfterItsLoaderIsGoneHandsNothingOut) {
    bool answered = false;
    {
        // The loader dies at the end of this scope while the server still holds the request.
        // Releasing it any earlier could let the answer arrive in time.
        ImageLoader loader;
        loader.LoadTexture(server.Url("/slow/late.png"), [&](auto) { answered = true; });
    }
    released = true;
    // The download itself still runs to its end and is logged; only the callback is dropped.
    ASSERT_TRUE(StepUntilRealTime([&] { return log().Contains("load late.png from remote."); }));
    EXPECT_FALSE(answered);
}

}  // namespace
