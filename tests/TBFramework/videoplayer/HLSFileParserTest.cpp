/*
 * Checks how HLS playlist text becomes a list of video qualities: each variant's resolution is
 * turned into a label, and its URI is resolved against the playlist's own address. Callers then
 * look up an address by label, with the master playlist as the fallback. Unusable input ends in
 * HLSParseError, while incomplete variants are merely left out.
 */
#include "TBFramework/videoplayer/Utils/HLSFileParser.h"

#include <gtest/gtest.h>

namespace {

using TB::TBVideoPlayer::Utils::HLSFileParser;
using TB::TBVideoPlayer::Utils::HLSParseError;

const std::string Master = "http://127.0.0.1:8080/video/Sample/master.m3u8";

// A variant takes two lines, the tag with its attributes and then the URI, so passing another tag
// as the URI produces a variant without one.
std::string Variant(const std::string& attributes, const std::string& uri) {
    return "#EXT-X-STREAM-INF:" + attributes + "\n" + uri + "\n";
}

TEST(HLSFileParserTest, QualityLabelsComeFromTheResolutionByTheFirstHeightItContains) {
    struct Case {
        const char* resolution;
        const char* label;
    };
    // Heights are searched for as text anywhere in the resolution, smallest first, so the width
    // can decide: "1240x720" contains both 240 and 720 and becomes 240p. 2160 is not among the
    // known heights.
    for (const Case& c : {Case{"426x240", "240p"}, Case{"640x360", "360p"}, Case{"854x480", "480p"},
                          Case{"1280x720", "720p"}, Case{"1920x1080", "1080p"}, Case{"2560x1440", "1440p"},
                          Case{"1240x720", "240p"}, Case{"3840x2160", "UNKNOWN"}, Case{"", "UNKNOWN"}}) {
        EXPECT_EQ(HLSFileParser::PrettyResolution(c.resolution), c.label) << c.resolution;
    }
}

TEST(HLSFileParserTest, AMasterPlaylistListsItsVariantsInOrderWithTheirAddresses) {
    // The head uses CRLF and a blank line, the variants plain LF, and both have to be accepted.
    // The first 1280x720 entry has no URI and must be dropped entirely; if it still claimed 720p,
    // the later one would be refused as a duplicate.
    const std::string text = "#EXTM3U\r\n#EXT-X-VERSION:3\r\n\r\n" +
                             Variant("BANDWIDTH=800000,RESOLUTION=640x360,CODECS=\"avc1.64001f,mp4a.40.2\"", "v1/index.m3u8") +
                             Variant("BANDWIDTH=96000,CODECS=\"mp4a.40.2\"", "audio/index.m3u8") +  // sound only
                             Variant("BANDWIDTH=2400000,RESOLUTION=1280x720", "#EXT-X-STREAM-INF:BANDWIDTH=1") +  // no URI
                             Variant("BANDWIDTH=2800000,RESOLUTION=1280x720", "/streams/720.m3u8") +
                             Variant("BANDWIDTH=5000000,RESOLUTION=1920x1080", "https://cdn.example/1080.m3u8") +
                             Variant("BANDWIDTH=1,RESOLUTION=426x240", "v0/index.m3u8") +
                             "#EXT-X-STREAM-INF:BANDWIDTH=9,RESOLUTION=2560x1440";  // the last line is never a tag
    const auto data = HLSFileParser::ParseHLSIndex(Master, text);
    // Labels keep the playlist's order, so 240p comes last. The entry without a resolution adds no
    // label.
    EXPECT_EQ(data.GetSupportedResolutions(), (std::vector<std::string>{"360p", "720p", "1080p", "240p"}));
    EXPECT_EQ(data.BaseUrl, "http://127.0.0.1:8080/video/Sample/");
    // Three kinds of URI: a relative one is appended to BaseUrl, one with a leading slash keeps
    // only scheme, host and port, and an absolute one is used unchanged.
    EXPECT_EQ(data.GetUrlForResolution("360p"), "http://127.0.0.1:8080/video/Sample/v1/index.m3u8");
    EXPECT_EQ(data.GetUrlForResolution("720p"), "http://127.0.0.1:8080/streams/720.m3u8");
    EXPECT_EQ(data.GetUrlForResolution("1080p"), "https://cdn.example/1080.m3u8");
    for (const char* other : {"智能", "480p", ""}) EXPECT_EQ(data.GetUrlForResolution(other), Master) << other;
    const auto* p360 = data.Find("360p");
    ASSERT_TRUE(p360);
    EXPECT_EQ(*p360->Property("BANDWIDTH"), "800000");
    EXPECT_EQ(*p360->Property("CODECS"), "\"avc1.64001f") << "a quoted value is cut at its comma, quotes kept";
    // No variant states a frame rate, so this is the default.
    EXPECT_FLOAT_EQ(data.FrameRate, 25.0f);
}

TEST(HLSFileParserTest, WhatCannotBeReadIsRefused) {
    struct Case {
        std::string url;
        std::optional<std::string> text;
        const char* says;
    };
    // Addresses are looked up by label, so two variants with the same label would leave one of
    // them unreachable.
    const std::string twice720 = Variant("BANDWIDTH=1,RESOLUTION=1280x720", "a.m3u8") + Variant("BANDWIDTH=2,RESOLUTION=1280x720", "b.m3u8");
    for (const Case& c : {Case{Master, std::nullopt, "no playlist text"},
                          Case{Master, twice720, "720p is given twice"},
                          Case{Master, Variant("RESOLUTION=1x1,RESOLUTION=2x2", "a.m3u8") + "#", "RESOLUTION is given twice"},
                          Case{"http://127.0.0.1/video/", "", "names no file"},
                          Case{"video/master.m3u8", "", "no absolute URL"},
                          Case{"http://", "", "no absolute URL"}}) {
        // The message is checked as well as the type, which needs a catch block. ADD_FAILURE
        // records a case that was accepted and lets the remaining ones run.
        try {
            HLSFileParser::ParseHLSIndex(c.url, c.text);
            ADD_FAILURE() << c.url << " was read";
        } catch (const HLSParseError& error) {
            EXPECT_NE(std::string(error.what()).find(c.says), std::string::npos) << error.what();
        }
    }
    // Empty text is a playlist without variants, not an error.
    EXPECT_TRUE(HLSFileParser::ParseHLSIndex(Master + "?token=1/2", "").Resolutions.empty());
    // The query is removed before cutting at the last slash; otherwise the slash in "1/2" would
    // leave the file name in the base.
    EXPECT_EQ(HLSFileParser::ParseHLSIndex(Master + "?token=1/2", "").BaseUrl, "http://127.0.0.1:8080/video/Sample/");
}

TEST(HLSFileParserTest, PathsJoinWithOneSlash) {
    // One slash is added only where it is missing. An empty base, or a second part that starts
    // with a slash, returns the second part alone.
    EXPECT_EQ(HLSFileParser::JoinPath("http://h/a/", "b.m3u8"), "http://h/a/b.m3u8");
    EXPECT_EQ(HLSFileParser::JoinPath("http://h/a", "b.m3u8"), "http://h/a/b.m3u8");
    EXPECT_EQ(HLSFileParser::JoinPath("", "b.m3u8"), "b.m3u8");
    EXPECT_EQ(HLSFileParser::JoinPath("http://h/a/", "/b.m3u8"), "/b.m3u8");
}

}  // namespace
