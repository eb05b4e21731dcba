// HLS master playlists as the video module reads them: any text parses into quality labels whose
// addresses are absolute URLs, or is refused with
// HLSParseError; nothing else escapes.
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "TBFramework/videoplayer/Utils/HLSFileParser.h"

using quillora::fuzz::Require;
using TB::TBVideoPlayer::Utils::HLSFileParser;
using TB::TBVideoPlayer::Utils::HLSParseError;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto text = quillora::fuzz::Text(data, size);
    const std::string master = "http://127.0.0.1:8080/video/Sample/master.m3u8";
    try {
        const auto parsed = HLSFileParser::ParseHLSIndex(master, text);
        const auto labels = parsed.GetSupportedResolutions();
        Require(labels.size() == parsed.Resolutions.size(), "one label per variant");
        for (const auto& label : labels) {
            const std::string url = parsed.GetUrlForResolution(label);
            Require(url.find("://") != std::string::npos, "a variant's address is an absolute URL");
            Require(label.ends_with("p") || label == "UNKNOWN", "a label is a height or UNKNOWN");
        }
        Require(parsed.GetUrlForResolution("智能") == master, "the automatic choice is the playlist itself");
    } catch (const HLSParseError&) {
    }
    // An address the text came from is checked the same way.
    try {
        HLSFileParser::ParseHLSIndex(std::string(text), "#EXTM3U\n");
    } catch (const HLSParseError&) {
    }
    return 0;
}
