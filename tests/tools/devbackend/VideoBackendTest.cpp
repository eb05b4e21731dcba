/*
 * Streams the repository's sample video over loopback HTTP, first as plain files and then through
 * the playlist parser and the video decoder. The fixture mounts the backend and starts the server
 * before each test. The streaming test fetches the master playlist, lets the parser list its
 * qualities, and opens the address of each one with the decoder, so a fault in any of these steps
 * shows here.
 */
#include "VideoBackend.h"

#include <gtest/gtest.h>

#include <httplib.h>

#include "TBFramework/videoplayer/Utils/HLSFileParser.h"
#include "engine/testing/LoopbackServer.h"
#include "engine/video/VideoDecoder.h"

namespace {

using engine::video::VideoDecoder;
using engine::video::VideoFrame;
using TB::TBVideoPlayer::Utils::HLSFileParser;

// The sample stream of the repository's content, served as the development backend serves it.
class VideoBackendTest : public ::testing::Test {
protected:
    void SetUp() override {
        backend.Mount(server.server());
        server.Start();
    }
    // Declared before the server, so it is destroyed after the server that holds its routes.
    devbackend::VideoBackend backend{std::string(QUILLORA_SOURCE_DIR) + "/content/Video"};
    engine::testing::LoopbackServer server;
};

TEST_F(VideoBackendTest, ServesPlaylistsAndSegmentsWithTheirTypesAndNothingOutsideTheFolder) {
    httplib::Client client("127.0.0.1", server.port());
    struct Case {
        const char* path;
        int status;
        const char* type;
    };
    // Types are compared whole, so an added charset would fail. The last path climbs out of the
    // folder and must look like any missing file.
    for (const Case& c : {Case{"/video/Sample/master.m3u8", 200, "application/vnd.apple.mpegurl"},
                          Case{"/video/Sample/v0/segment0.ts", 200, "video/mp2t"},
                          Case{"/video/Sample/missing.m3u8", 404, "text/plain"},
                          Case{"/video/../Resources/TBStarter/IntroEnglish.mp4", 404, "text/plain"}}) {
        auto answer = client.Get(c.path);
        ASSERT_TRUE(answer) << c.path;
        EXPECT_EQ(answer->status, c.status) << c.path;
        EXPECT_EQ(answer->get_header_value("Content-Type"), c.type) << c.path;
    }
}

// The master playlist offers three qualities; each variant's address plays at its own size, and
// the whole stream decodes over HTTP picture by picture.
TEST_F(VideoBackendTest, EachQualityOfTheMasterPlaylistStreamsAtItsOwnSize) {
    const std::string master = server.Url("/video/Sample/master.m3u8");
    httplib::Client client("127.0.0.1", server.port());
    auto answer = client.Get("/video/Sample/master.m3u8");
    ASSERT_TRUE(answer);
    // The parser gets the playlist's own address along with its text, since what it returns for a
    // quality has to be an address the decoder can open by itself.
    const auto playlist = HLSFileParser::ParseHLSIndex(master, answer->body);
    ASSERT_EQ(playlist.GetSupportedResolutions(), (std::vector<std::string>{"240p", "360p", "720p"}));
    struct Case {
        const char* label;
        int width;
        int height;
    };
    for (const Case& c : {Case{"240p", 426, 240}, Case{"360p", 640, 360}, Case{"720p", 1280, 720}}) {
        std::string error;
        auto decoder = VideoDecoder::Open(playlist.GetUrlForResolution(c.label), error);
        ASSERT_TRUE(decoder) << error;
        EXPECT_EQ(decoder->info().width, c.width) << c.label;
        EXPECT_EQ(decoder->info().height, c.height) << c.label;
        EXPECT_NEAR(decoder->info().length, 6.0, 0.1) << c.label;
        // Only the smallest variant is decoded to its end, as the larger ones would cost more
        // time; for them the size and length are enough.
        if (c.width != 426) continue;
        std::vector<float> sound;
        ASSERT_TRUE(decoder->DecodeAudio(sound, error)) << "[" << error << "]";
        // Two samples, one for each channel, make one moment of sound, so size / 2 / AudioRate is
        // the length in seconds.
        EXPECT_NEAR(sound.size() / 2.0 / VideoDecoder::AudioRate, 6.0, 0.1);
        VideoFrame frame;
        int frames = 0;
        while (decoder->NextFrame(frame, error)) ++frames;
        // NextFrame returns false at the end of the stream, and the error text tells that end from
        // a failure.
        EXPECT_EQ(error, "");
        // 6 seconds at 25 pictures a second.
        EXPECT_EQ(frames, 150);
        ASSERT_TRUE(decoder->Seek(4.5, error)) << error;
        ASSERT_TRUE(decoder->NextFrame(frame, error)) << error;
        // 4.5 s * 25 = 112.5, so the picture on show is 112, which starts at 4.48 s.
        EXPECT_EQ(frame.index, 112);
    }
    // The master playlist itself plays too (its best variant).
    std::string error;
    auto automatic = VideoDecoder::Open(master, error);
    ASSERT_TRUE(automatic) << error;
    EXPECT_GT(automatic->info().width, 0);
}

}  // namespace
