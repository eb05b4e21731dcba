/*
 * Serves video files by letting a RemoteContentBackend, never mounted itself, check names and read
 * bytes, then setting the media type from the name's extension. That inner backend is built
 * without faults, so videos are neither refused nor stalled.
 */
#include "VideoBackend.h"

#include <httplib.h>

namespace devbackend {

std::string VideoBackend::ContentTypeOf(const std::string& name) {
    // The comparison is case-sensitive: "clip.MP4" gets the general binary type.
    const std::string extension = std::filesystem::path(name).extension().string();
    if (extension == ".m3u8") return "application/vnd.apple.mpegurl";
    if (extension == ".ts") return "video/mp2t";
    if (extension == ".mp4") return "video/mp4";
    return "application/octet-stream";
}

void VideoBackend::Mount(httplib::Server& server) {
    server.Get(std::string(Prefix) + "/(.+)", [this](const httplib::Request& request, httplib::Response& response) {
        const std::string name = request.matches[1];
        std::string bytes;
        // Find tells only JSON from other files, so its type is dropped in favour of
        // ContentTypeOf.
        std::string ignored;
        if (!_files.Find(name, bytes, ignored)) {
            response.status = 404;
            response.set_content("no such video file\n", "text/plain");
            return;
        }
        response.set_content(std::move(bytes), ContentTypeOf(name));
    });
}

}  // namespace devbackend
