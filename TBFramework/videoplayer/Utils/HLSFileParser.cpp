/*
 * Turns an HLS master playlist into a list of quality labels with their variant addresses, and
 * resolves a chosen label to a full address. ParseHLSIndex checks the playlist's address, derives
 * its folder, then pairs each accepted stream-info line with the line after it.
 * GetUrlForResolution later combines that folder with the stored variant address. Malformed input
 * is reported by throwing HLSParseError.
 */
#include "TBFramework/videoplayer/Utils/HLSFileParser.h"

#include <algorithm>

namespace TB::TBVideoPlayer::Utils {
namespace {

// Empty pieces are dropped, so "\r\n" and blank lines yield no entries. The pieces are views into
// the text, which must outlive them.
std::vector<std::string_view> Split(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> pieces;
    size_t start = 0;
    while (start <= text.size()) {
        const size_t end = text.find_first_of(separators, start);
        const auto piece = text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        if (!piece.empty()) pieces.push_back(piece);
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return pieces;
}

// "scheme://host…": the only addresses a playlist is fetched from.
bool IsAbsoluteUrl(std::string_view url) {
    const size_t colon = url.find("://");
    if (colon == std::string_view::npos || colon == 0) return false;
    const bool schemeOk = std::all_of(url.begin(), url.begin() + static_cast<std::ptrdiff_t>(colon), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.';
    });
    // At least one character other than a slash must follow "://", so an address without a host is
    // refused.
    return schemeOk && colon + 3 < url.size() && url[colon + 3] != '/';
}

}  // namespace

const std::string* HLSResolutionData::Property(std::string_view name) const {
    for (const auto& [key, value] : Properties)
        if (key == name) return &value;
    return nullptr;
}

std::vector<std::string> HLSData::GetSupportedResolutions() const {
    std::vector<std::string> labels;
    for (const auto& [label, data] : Resolutions) labels.push_back(label);
    return labels;
}

// The pointer refers into Resolutions and must not be kept across a change to that list.
const HLSResolutionData* HLSData::Find(std::string_view label) const {
    for (const auto& [key, data] : Resolutions)
        if (key == label) return &data;
    return nullptr;
}

std::string HLSData::GetUrlForResolution(std::string_view resolution) const {
    const HLSResolutionData* variant = Find(resolution);
    // An unknown label falls back to the playlist's own address, which leaves the choice of
    // quality to the player.
    if (BaseUrl.empty() || !variant) return AutoResolutionUrl;
    const std::string& relative = variant->RelativeUrl;
    // A variant on another host is taken as it stands, a rooted one on the playlist's host.
    if (IsAbsoluteUrl(relative)) return relative;
    // The search starts behind "://", so the first slash found ends the host and the rooted path
    // is appended there.
    if (relative.starts_with('/')) return BaseUrl.substr(0, BaseUrl.find('/', BaseUrl.find("://") + 3)) + relative;
    return HLSFileParser::JoinPath(BaseUrl, relative);
}

std::string HLSFileParser::JoinPath(std::string_view base, std::string_view relative) {
    if (base.empty() || (!relative.empty() && relative.front() == '/')) return std::string(relative);
    std::string joined(base);
    if (joined.back() != '/') joined += '/';
    joined += relative;
    return joined;
}

std::string HLSFileParser::PrettyResolution(std::string_view resolution) {
    // The first match in this order wins: "1280x720" gives "720p", and "720x480" gives "480p"
    // because 480 is tried before 720. A size such as "3840x2160" matches nothing.
    for (const char* height : {"240", "360", "480", "720", "1080", "1440"}) {
        if (resolution.find(height) != std::string_view::npos) return std::string(height) + "p";
    }
    return "UNKNOWN";
}

HLSResolutionData HLSFileParser::GetResolutionData(std::string_view line) {
    HLSResolutionData data;
    for (std::string_view piece : Split(line, ",:")) {
        const auto parts = Split(piece, "=");
        // This also drops the leading tag name, which has no "=". From
        // "BANDWIDTH=800000,RESOLUTION=640x360" two properties remain.
        if (parts.size() != 2) continue;
        if (data.Property(parts[0])) throw HLSParseError("the attribute " + std::string(parts[0]) + " is given twice");
        data.Properties.emplace_back(std::string(parts[0]), std::string(parts[1]));
    }
    return data;
}

HLSData HLSFileParser::ParseHLSIndex(const std::string& url, std::optional<std::string_view> index) {
    if (!index) throw HLSParseError("no playlist text");
    if (!IsAbsoluteUrl(url)) throw HLSParseError("the playlist address '" + url + "' is no absolute URL");
    // The folder is the address up to its path's last slash; a query after the file name goes with it.
    const size_t pathEnd = std::min(url.find_first_of("?#"), url.size());
    // Searching back from the path's end ignores slashes in a query: "/live/main.m3u8?t=a/b" gives
    // the folder "/live/".
    const size_t lastSlash = url.find_last_of('/', pathEnd - 1);
    // The first test catches an address whose last slash belongs to "://", the second a path that
    // ends in a slash.
    if (lastSlash < url.find("://") + 3 || lastSlash + 1 >= pathEnd)
        throw HLSParseError("the playlist address '" + url + "' names no file");
    HLSData data;
    data.AutoResolutionUrl = url;
    data.BaseUrl = url.substr(0, lastSlash + 1);
    const auto lines = Split(*index, "\r\n");
    // The last line is never read as a stream-info line, since no address could follow it. The sum
    // on the left also keeps an empty playlist from underflowing.
    for (size_t i = 0; i + 1 < lines.size(); ++i) {
        if (!lines[i].starts_with(StreamInfoTag)) continue;
        HLSResolutionData variant = GetResolutionData(lines[i]);
        const std::string* resolution = variant.Property(ResolutionTag);
        // A variant without a resolution cannot be labelled and is skipped, as is one followed by
        // another tag instead of an address.
        if (!resolution || lines[i + 1].starts_with(BaseInfoTag)) continue;
        variant.RelativeUrl = std::string(lines[i + 1]);
        std::string label = PrettyResolution(*resolution);
        // Labels act as keys for Find, so two variants that shorten to the same label are
        // rejected.
        if (data.Find(label)) throw HLSParseError("the quality " + label + " is given twice");
        data.Resolutions.emplace_back(std::move(label), std::move(variant));
    }
    return data;
}

}  // namespace TB::TBVideoPlayer::Utils
