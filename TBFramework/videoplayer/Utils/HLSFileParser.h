#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace TB::TBVideoPlayer::Utils {

// A playlist or its address that cannot be read.
class HLSParseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One variant stream of a master playlist.
struct HLSResolutionData {
    std::string RelativeUrl;
    // Attribute name → value text (quotes kept), in the tag's order.
    std::vector<std::pair<std::string, std::string>> Properties;

    const std::string* Property(std::string_view name) const;
};

// One parsed master playlist: its variants by quality label, in playlist order.
struct HLSData {
    std::string AutoResolutionUrl;  // the master playlist itself: the automatic choice
    std::string BaseUrl;            // the master playlist's folder, ending with a slash
    std::vector<std::pair<std::string, HLSResolutionData>> Resolutions;
    float FrameRate = 25.0f;

    std::vector<std::string> GetSupportedResolutions() const;
    // The variant's address for a label of Resolutions, resolved against the playlist's address
    // (an absolute one as it stands, a rooted one on the playlist's host); the automatic address
    // for any other label.
    std::string GetUrlForResolution(std::string_view resolution) const;
    const HLSResolutionData* Find(std::string_view label) const;
};

// Reads HLS master playlists (RFC 8216) into quality labels and variant addresses.
class HLSFileParser {
public:
    static constexpr const char* BaseInfoTag = "#";
    static constexpr const char* StreamInfoTag = "#EXT-X-STREAM-INF";
    static constexpr const char* ResolutionTag = "RESOLUTION";

    // Throws HLSParseError when there is no text, the address is no absolute URL naming a file,
    // a label or an attribute repeats.
    static HLSData ParseHLSIndex(const std::string& url, std::optional<std::string_view> index);
    // A tag line's attributes; throws HLSParseError on a repeated name.
    static HLSResolutionData GetResolutionData(std::string_view line);
    // "240p" … "1440p" by the first number the resolution text contains, else "UNKNOWN".
    static std::string PrettyResolution(std::string_view resolution);
    // `relative` alone when it begins with a slash or the base is empty, else joined with one slash.
    static std::string JoinPath(std::string_view base, std::string_view relative);
};

}  // namespace TB::TBVideoPlayer::Utils
