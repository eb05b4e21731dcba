#pragma once

#include <filesystem>
#include <string>

#include "RemoteContentBackend.h"

namespace httplib {
class Server;
}

namespace devbackend {

// The video server: "GET /video/<file>" answers a file of <content>/Video/ (the sample streams'
// HLS master playlists, variant playlists and segments, and plain clips) with its media type, as
// a video host answers the app's player. Names are checked as the content server checks them.
class VideoBackend {
public:
    static constexpr const char* Prefix = "/video";

    explicit VideoBackend(std::filesystem::path folder) : _files(std::move(folder)) {}

    void Mount(httplib::Server& server);
    // The media type of a file by its name's extension.
    static std::string ContentTypeOf(const std::string& name);

private:
    RemoteContentBackend _files;
};

}  // namespace devbackend
